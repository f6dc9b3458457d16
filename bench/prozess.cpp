#include "bench/prozess.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace glimmo::bench {

pid_t starte(const std::string& programm, const std::vector<std::string>& argumente) {
    std::vector<std::string> alle{programm};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t kind = -1;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int fehler = posix_spawn(&kind, programm.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    return fehler == 0 ? kind : -1;
}

prozess_ende warte(pid_t kind) {
    prozess_ende e;
    int status = 0;
    rusage r{};
    if (kind < 0 || wait4(kind, &status, 0, &r) != kind) return e;
    e.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    e.maxrss_mb = static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return e;
}

double prozessorzeit(pid_t kind) {
    // Each thread's time on a processor, in nanoseconds: the first field of its schedstat.
    double ns = 0;
    const std::filesystem::path aufgaben = "/proc/" + std::to_string(kind) + "/task";
    std::error_code fehler;
    for (const auto& a : std::filesystem::directory_iterator(aufgaben, fehler)) {
        std::ifstream f(a.path() / "schedstat");
        double laufzeit = 0;
        if (f >> laufzeit) ns += laufzeit;
    }
    return ns * 1e-9;
}

prozess_ende beende(pid_t kind) {
    if (kind > 0) kill(kind, SIGTERM);
    return warte(kind);
}

}  // namespace glimmo::bench
