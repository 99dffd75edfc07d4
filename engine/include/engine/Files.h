#pragma once
// Whole-file reads and writes.

#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// The file's whole contents, or nothing when it is missing, unreadable or larger than maxBytes.
std::optional<std::string> readTextFile(const std::string& path, std::size_t maxBytes = 1 << 20);

// Writes the whole file through a temporary file in the same folder and a rename, so that the old file stays whole
// when the write fails. Creates the folder when missing. Returns true on success.
bool writeFileAtomic(const std::string& path, const std::string& contents);

// Joins a folder and a file name.
std::string joinPath(const std::string& dir, const std::string& name);

}  // namespace eng
