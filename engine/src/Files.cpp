#include "engine/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace eng {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool writeAll(int fd, const std::string& s) {
    std::size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the folder survive a power cut. Some file systems cannot sync a folder: that is no failure of
// the write, which is already whole under its new name.
void syncFolder(const std::filesystem::path& dir) {
    Descriptor d;
    d.fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd >= 0) ::fsync(d.fd);
}

// Errors that say nothing about the file: the same read may work a moment later.
bool transient(int err) { return err == EMFILE || err == ENFILE || err == EINTR || err == EAGAIN || err == EBUSY; }

ReadStatus failure() { return transient(errno) ? ReadStatus::busy : ReadStatus::unreadable; }

constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kUniqueLetters = 6;  // mkstemp's six X

// Whether name is of the form temporaryPattern gives for base: ".", base, the mark, six letters or digits.
bool isTemporaryOf(const std::string& name, const std::string& base) {
    std::string prefix = temporaryPattern(base);
    prefix.resize(prefix.size() - kUniqueLetters);
    if (name.size() != prefix.size() + kUniqueLetters || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

ReadStatus readFileBlocks(const std::string& path, const std::function<bool(std::string_view)>& block) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::missing : failure();
    // Non-blocking, so that a FIFO does not hold the caller until a writer comes.
    Descriptor d;
    d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (d.fd < 0) return failure();
    if (::fstat(d.fd, &st) != 0) return failure();
    if (!S_ISREG(st.st_mode)) return ReadStatus::notRegular;
    std::vector<char> buf(64 * 1024);
    for (;;) {
        ssize_t n = ::read(d.fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure();
        if (n == 0 || !block(std::string_view(buf.data(), static_cast<std::size_t>(n)))) return ReadStatus::ok;
    }
}

std::optional<std::string> readTextFile(const std::string& path, std::size_t maxBytes) {
    std::string s;
    bool tooLarge = false;
    ReadStatus r = readFileBlocks(path, [&](std::string_view b) {
        if (b.size() > maxBytes - s.size()) {
            tooLarge = true;
            return false;
        }
        s.append(b);
        return true;
    });
    if (r != ReadStatus::ok || tooLarge) return std::nullopt;
    return s;
}

bool writeFileAtomic(const std::string& path, const std::string& contents) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // mkstemp creates the name exclusively: two writers never share a temporary file, and a link planted at a
    // guessable name is never followed.
    std::string tmp = temporaryPattern(path);
    Descriptor d;
    d.fd = ::mkstemp(tmp.data());
    if (d.fd < 0) return false;
    bool ok = writeAll(d.fd, contents);
    ok = ok && ::fsync(d.fd) == 0;
    ok = ::close(d.fd) == 0 && ok;
    d.fd = -1;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(p.parent_path());
    return true;
}

std::string temporaryPattern(const std::string& path) {
    const std::filesystem::path p(path);
    // Appended piece by piece: GCC 12 at -O3 takes a literal put in front of a string for an overlapping copy.
    std::string name(1, '.');
    name += p.filename().string();
    name += kTemporaryMark;
    name.append(kUniqueLetters, 'X');
    return (p.parent_path() / name).string();
}

std::size_t removeLeftoverTemporaries(const std::string& path, std::chrono::seconds minAge) {
    namespace fs = std::filesystem;
    const fs::path p(path);
    const std::string base = p.filename().string();
    const std::time_t now = std::time(nullptr);
    std::error_code ec;
    std::size_t removed = 0;
    for (fs::directory_iterator it(p.has_parent_path() ? p.parent_path() : fs::path("."), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& f = it->path();
        if (!isTemporaryOf(f.filename().string(), base)) continue;
        struct stat st {};
        if (::lstat(f.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A change in the future (a clock set back) is as young as can be.
        if (now - st.st_mtime < minAge.count()) continue;
        if (::unlink(f.c_str()) == 0) ++removed;
    }
    return removed;
}

bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system without the flag: the check and the rename below, a moment apart.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace eng
