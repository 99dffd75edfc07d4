#pragma once
// The console: every line the engine or the game prints goes through here, so that scripts can look for it.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Prints one line to standard output and records it (scripts read it with `expect-console`).
void log(std::string_view line);

// Prints a line only the first time this exact line is given (missing files are named once).
void logOnce(std::string_view line);

// Every line printed since the start or the last call, taken away.
std::vector<std::string> takeConsoleLines();

}  // namespace eng
