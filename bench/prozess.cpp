#include "bench/prozess.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace glimmo::bench {

// The child is traced by this process for one event only: its exit, where it
// stops with its memory still mapped, so that /proc shows its own peak.
pid_t starte(const std::string& programm, const std::vector<std::string>& argumente) {
    std::vector<std::string> alle{programm};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t kind = fork();
    if (kind < 0) return -1;
    if (kind == 0) {  // only calls that are safe after fork from here on
        const int leer = open("/dev/null", O_WRONLY);
        if (leer >= 0) dup2(leer, STDOUT_FILENO);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execve(programm.c_str(), argv.data(), environ);
        _exit(127);
    }
    // A traced child stops after its exec: from there on only its exit stops it.
    int status = 0;
    if (waitpid(kind, &status, 0) != kind) return -1;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return -1;  // it could not start
    ptrace(PTRACE_SETOPTIONS, kind, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    ptrace(PTRACE_CONT, kind, nullptr, nullptr);
    return kind;
}

namespace {

// The child's peak resident memory in megabytes, from /proc; 0 when not found.
double spitze_mb(pid_t kind) {
    std::ifstream f("/proc/" + std::to_string(kind) + "/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::stod(zeile.substr(6)) / 1024.0;  // in kB
    return 0;
}

}  // namespace

prozess_ende warte(pid_t kind) {
    prozess_ende e;
    if (kind < 0) return e;
    double spitze = 0;
    for (;;) {
        int status = 0;
        rusage r{};
        if (wait4(kind, &status, 0, &r) != kind) return e;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            e.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            e.maxrss_mb = spitze > 0 ? spitze : static_cast<double>(r.ru_maxrss) / 1024.0;
            return e;
        }
        if (!WIFSTOPPED(status)) continue;
        int signal = WSTOPSIG(status);
        if (signal == SIGTRAP && (status >> 16) == PTRACE_EVENT_EXIT) {
            spitze = spitze_mb(kind);  // about to exit: its memory is still there
            signal = 0;
        }
        ptrace(PTRACE_CONT, kind, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(signal)));
    }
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
