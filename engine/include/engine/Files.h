#pragma once
// Whole-file reads and writes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The file's whole contents, or nothing when it is missing, unreadable, not a regular file or larger than maxBytes.
std::optional<std::string> readTextFile(const std::string& path, std::size_t maxBytes = 1 << 20);

// What became of an attempt to read a file.
enum class ReadStatus {
    ok,
    missing,     // nothing of that name (a dangling link is not missing: it is unreadable)
    unreadable,  // it is there but does not open (no permission, a dangling or looping link, an error while reading)
    notRegular,  // a folder, a FIFO, a device: refused without waiting on it
    busy,        // it could not be read just now (too many open files, interrupted): nothing is wrong with it
};

// Reads a regular file block by block, handing each block to `block` until the end or until `block` returns false.
ReadStatus readFileBlocks(const std::string& path, const std::function<bool(std::string_view)>& block);

// Writes the whole file through a temporary file of a unique name, created in the same folder (never one that
// exists, never through a link), flushed to the disk before it is renamed over the file; the folder is flushed after
// the rename. So at any moment the file is either the old one or the new one, whole, also after a power cut.
// Creates the folder when missing. Returns true on success; on failure the old file is left as it was.
bool writeFileAtomic(const std::string& path, const std::string& contents);

// Removes what writeFileAtomic leaves when its process dies between creating the temporary file and renaming it:
// the regular files named path, a dot and six letters or digits, beside path. Nothing else is touched (a link of
// that name stays). Returns how many were removed.
std::size_t removeLeftoverTemporaries(const std::string& path);

// Joins a folder and a file name.
std::string joinPath(const std::string& dir, const std::string& name);

}  // namespace eng
