#include "engine/Log.h"

#include <cstdio>
#include <set>

namespace eng {
namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
}
}  // namespace

void log(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    // Kept for scripts to read; a long session without a script drops the oldest.
    if (lines().size() >= 20000) lines().erase(lines().begin(), lines().begin() + 10000);
    lines().emplace_back(line);
}

void logOnce(std::string_view line) {
    static std::set<std::string, std::less<>> seen;
    if (seen.count(line)) return;
    seen.emplace(line);
    log(line);
}

std::vector<std::string> takeConsoleLines() {
    std::vector<std::string> out;
    out.swap(lines());
    return out;
}

}  // namespace eng
