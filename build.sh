#!/usr/bin/env bash
# Sets up, builds and runs glimmo on a Debian 12 machine.
#   ./build.sh test   install what is missing, build, run every test; then the same
#                     for web edition 0 in build-web
#   ./build.sh ci     the CI run, warnings as errors: `test` in Release (as a user
#                     builds), the Release suite once more with clang (build-clang),
#                     then the suite under ASan and UBSan (clang, build-san), then a
#                     few seconds of each fuzz target
#   ./build.sh bench  build in Release and run the benchmarks
#   ./build.sh play   install what is missing, build in Release and start the game
#   ./build.sh soak [SEED] [GAMES]  build in Release and run the long soak run
set -euo pipefail
cd "$(dirname "$0")"

pakete=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
        libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
        libcurl4-openssl-dev libcpp-httplib-dev)

# The fuzz targets and the sanitized suite need clang with its runtimes.
pakete_ci=(clang-14 libclang-rt-14-dev)

# Installs the packages named (default: the build's) that are missing, and only
# those: no recommends, nothing installed is upgraded. apt's output goes to a log
# that is shown only when it fails.
installiere() {
    local fehlend=()
    local gesucht=("${pakete[@]}" "$@")
    for p in "${gesucht[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "installing: ${fehlend[*]}"
    local als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/glimmo-apt.XXXXXX.log")
    if ! { "${als_root[@]}" apt-get update &&
           DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y \
               --no-install-recommends --no-upgrade "${fehlend[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        echo "build.sh: installing failed (log: $log)" >&2
        return 1
    fi
    # apt names how many it installed, the packages they need included.
    local anzahl
    anzahl=$(grep -oE '[0-9]+ newly installed' "$log" | head -n 1 | cut -d ' ' -f 1)
    rm -f "$log"
    echo "installed ${anzahl:-${#fehlend[@]}} packages"
}

jobs=$(nproc 2>/dev/null || echo 4)
# A test that runs longer than this has hung: it fails instead of holding up the run.
testzeit=60

# The build type of `test`, and whether warnings stop the build (CI: they do).
bauart=Debug
werror=OFF

# Every test of the local-store edition in build, then of web edition 0 in build-web.
alle_tests() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE="$bauart" -DGLIMMO_WERROR="$werror"
    cmake --build build -j "$jobs"
    ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs" --timeout "$testzeit"
    cmake -S . -B build-web -DCMAKE_BUILD_TYPE="$bauart" -DGLIMMO_EDITION=0 -DGLIMMO_BENCH=OFF \
        -DGLIMMO_WERROR="$werror"
    cmake --build build-web -j "$jobs"
    # The whole suite once more in the web edition: its fixtures answer the load with a
    # stand-in reply; cases of one edition only are built in that edition.
    ctest --test-dir build-web --no-tests=error --output-on-failure -j "$jobs" --timeout "$testzeit"
}

# The Release suite of the local-store edition built with clang, as a user of
# clang builds it.
clang_tests() {
    cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DGLIMMO_BENCH=OFF -DGLIMMO_WERROR="$werror" \
        -DCMAKE_CXX_COMPILER="$(command -v clang++-14)"
    cmake --build build-clang -j "$jobs"
    ctest --test-dir build-clang --no-tests=error --output-on-failure -j "$jobs" --timeout "$testzeit"
}

# The suite once more, built with clang under ASan and UBSan; the same folder
# holds the fuzz targets.
sanitizer_tests() {
    cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DGLIMMO_FUZZ=ON -DGLIMMO_BENCH=OFF -DGLIMMO_WERROR="$werror" \
        -DCMAKE_CXX_COMPILER="$(command -v clang++-14)"
    cmake --build build-san -j "$jobs"
    UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" ctest --test-dir build-san --no-tests=error --output-on-failure \
        -j "$jobs" --timeout "$testzeit"
}

# Each fuzz target for a few seconds on its seed corpus; inputs it finds go to
# build-san, never into the corpus.
fuzz_laeufe() {
    local ziel
    for ziel in speicher server; do
        local neu="build-san/fuzz-funde/$ziel"
        mkdir -p "$neu"
        echo "fuzz target glimmo_fuzz_$ziel"
        "./build-san/glimmo_fuzz_$ziel" -max_total_time=5 -print_final_stats=1 \
            -dict="build-san/$ziel.dict" -artifact_prefix=build-san/ "$neu" "fuzz/korpus_$ziel"
    done
}

# Runs a phase and prints how long it took.
zeiten=()
phase() {
    local name=$1
    shift
    local anfang=$SECONDS
    echo "=== phase $name"
    "$@"
    zeiten+=("$name $((SECONDS - anfang)) s")
    echo "=== phase $name: $((SECONDS - anfang)) s"
}

case "${1:-test}" in
test)
    installiere
    alle_tests
    ;;
ci)
    # Release as a user builds it; the sanitized suite below is the Debug build,
    # with the checks that only a debug build makes.
    bauart=Release
    werror=ON
    phase install installiere "${pakete_ci[@]}"
    phase test alle_tests
    phase clang clang_tests
    phase sanitizers sanitizer_tests
    phase fuzz fuzz_laeufe
    echo "=== phase times:"
    printf '    %s\n' "${zeiten[@]}" "total $SECONDS s"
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
    echo "usage: ./build.sh test|ci|bench|soak|play" >&2
    exit 2
    ;;
esac
