#!/usr/bin/env bash
# Sets up, builds and runs glimmo on a Debian 12 machine.
#   ./build.sh test   install what is missing, build, run every test; then the same
#                     for web edition 0 in build-web
#   ./build.sh bench  build in Release and run the benchmarks
#   ./build.sh play   install what is missing, build in Release and start the game
#   ./build.sh soak [SEED] [GAMES]  build in Release and run the long soak run
set -euo pipefail
cd "$(dirname "$0")"

pakete=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
        libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
        libcurl4-openssl-dev libcpp-httplib-dev)

installiere() {
    local fehlend=()
    for p in "${pakete[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "installing: ${fehlend[*]}"
    local als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

jobs=$(nproc 2>/dev/null || echo 4)

case "${1:-test}" in
test)
    installiere
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
    cmake --build build -j "$jobs"
    ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs" --timeout 120
    cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Debug -DGLIMMO_EDITION=0 -DGLIMMO_BENCH=OFF
    cmake --build build-web -j "$jobs"
    # The web edition differs from the local-store edition in start-up, the store and the
    # server exchange; the game itself is the same code and is tested above.
    ctest --test-dir build-web --no-tests=error --output-on-failure -j "$jobs" --timeout 120 \
        -R '^(server|store|speicher|lokaler_speicher|einschalten|leerlauf|kopflos|schritt|automat|maschine|Walzenfenster|ErstePosition|dauerlauf)'

    ;;
bench)
    installiere
    cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DGLIMMO_TESTS=OFF
    cmake --build build-rel -j "$jobs" --target glimmo_bench
    ./build-rel/glimmo_bench
    ;;
soak)
    installiere
    cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DGLIMMO_TESTS=OFF
    cmake --build build-rel -j "$jobs" --target glimmo-dauerlauf
    exec ./build-rel/glimmo-dauerlauf "${@:2}"
    ;;
play)
    installiere
    cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DGLIMMO_TESTS=OFF
    cmake --build build-rel -j "$jobs" --target glimmo
    exec ./build-rel/glimmo "${@:2}"
    ;;
*)
    echo "usage: ./build.sh test|bench|soak|play" >&2
    exit 2
    ;;
esac
