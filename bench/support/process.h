#pragma once
// What the benchmarks read of their own process: memory from /proc, the time since it was launched, and running a
// part of a benchmark in a process of its own.

#include <string>
#include <vector>

namespace bench {

double mib(std::size_t bytes);
// The resident size now (VmRSS) and its peak since the process began (VmHWM), from /proc/self/status, in MiB.
double residentMiB();
double peakResidentMiB();
// The heap in use (glibc's mallinfo2), in MiB; 0 where the C library cannot tell.
double heapMiB();

// The milliseconds since this process was launched, and `how` says from what: the instant the program that
// launched it with runProgram noted just before it forked, or else the kernel's start time of the process
// (/proc/self/stat, in steps of 10 ms).
double msSinceLaunch(std::string& how);

// Runs this program again with `args`, its output and errors into `log`, and waits for it. Returns its exit
// status, or -1 when it could not be run or did not exit by itself.
int runProgram(const std::vector<std::string>& args, const std::string& log);

}  // namespace bench
