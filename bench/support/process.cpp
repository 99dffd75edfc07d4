/*
 * Reads the process's own figures from /proc, the C library and the system clocks, and starts the
 * same program again as a child. The two sides meet in one environment variable: runProgram stores
 * a monotonic time in it just before forking, and msSinceLaunch in the child subtracts it from the
 * present.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

extern char** environ;

namespace bench {

namespace {

constexpr const char* kLaunchedVariable = "SELVA_BENCH_LAUNCHED_NS";

double statusKiB(const std::string& field) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1);
    return 0;
}

double clockMs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

double residentMiB() { return statusKiB("VmRSS") / 1024.0; }

double peakResidentMiB() { return statusKiB("VmHWM") / 1024.0; }

double heapMiB() {
#if defined(__GLIBC__)
    struct mallinfo2 m = ::mallinfo2();
    // Blocks that malloc maps on their own are counted in hblkhd, not in uordblks, so both are
    // added.
    return mib(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

double msSinceLaunch(std::string& how) {
    if (const char* launched = std::getenv(kLaunchedVariable)) {
        how = "from the instant before the benchmark forked and ran it";
        // CLOCK_MONOTONIC is the same for all processes, so a reading from the parent can be
        // compared here. The variable holds nanoseconds.
        return clockMs(CLOCK_MONOTONIC) - std::atof(launched) / 1e6;
    }
    // Field 22 of /proc/self/stat, the start in clock ticks since boot; the fields after the name (which may hold
    // spaces) start at the last ')'.
    std::ifstream f("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::istringstream rest(all.substr(all.rfind(')') + 1));
    std::string field;
    // The first word after the name is field 3, so the twentieth word read is field 22.
    for (int i = 3; i <= 22 && rest >> field; ++i) {}
    how = "from the process's start time in /proc/self/stat (steps of 10 ms)";
    // The kernel counts start ticks on the boot clock, which includes suspended time. With 100
    // ticks a second, 250 ticks are 2500 ms.
    return clockMs(CLOCK_BOOTTIME) - std::atof(field.c_str()) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int runProgram(const std::vector<std::string>& args, const std::string& log) {
    // Everything the child needs is made before the fork: the child of a process with threads may only exec.
    std::vector<std::string> env;
    // An inherited launch time is dropped, so that the child finds only the new one.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(std::string(kLaunchedVariable) + "=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    env.push_back(std::string(kLaunchedVariable) + "=" +
                  std::to_string(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    // Pointers are taken only after the last push_back, since a growing vector moves its strings.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace bench
