#pragma once
// Whole-file reads and writes.

#include <chrono>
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
    busy,        // it could not be read just now (too many open files, interrupted, locked): nothing is wrong with it
};

// Reads a regular file block by block, handing each block to `block` until the end or until `block` returns false.
ReadStatus readFileBlocks(const std::string& path, const std::function<bool(std::string_view)>& block);

// Writes the whole file through a temporary file of a unique name, created in the same folder (never one that
// exists, never through a link), flushed to the disk before it is renamed over the file; the folder is flushed after
// the rename. So at any moment the file is either the old one or the new one, whole, also after a power cut.
// The temporary is named by temporaryPattern(path), a hidden name that nobody gives a file of their own.
// Creates the folder when missing. Returns true on success; on failure the old file is left as it was.
bool writeFileAtomic(const std::string& path, const std::string& contents);

// The name writeFileAtomic gives its temporary beside path: a dot, path's file name, ".saving-" and six letters or
// digits in place of the X: "dir/.datos.txt.saving-XXXXXX".
std::string temporaryPattern(const std::string& path);

// Removes what writeFileAtomic leaves when its process dies between creating the temporary file and renaming it:
// the regular files of exactly temporaryPattern(path)'s form, beside path, that nothing has changed for minAge (a
// younger one may belong to a write still going on in another process). Nothing else is touched (a link of that
// name stays, and so does every name of another form). Returns how many were removed.
std::size_t removeLeftoverTemporaries(const std::string& path, std::chrono::seconds minAge);

// Renames from to to unless something named to exists (a link, even a dangling one, counts), in one step where the
// file system can. False with errno EEXIST when the name is taken, or with the error of the rename.
bool renameNoReplace(const std::string& from, const std::string& to);

// Joins a folder and a file name.
std::string joinPath(const std::string& dir, const std::string& name);

}  // namespace eng
