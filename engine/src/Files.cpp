#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

ReadStatus readFileBlocks(const std::string& path, const std::function<bool(std::string_view)>& block) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::missing : ReadStatus::unreadable;
    // Non-blocking, so that a FIFO does not hold the caller until a writer comes.
    Descriptor d;
    d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (d.fd < 0) return ReadStatus::unreadable;
    if (::fstat(d.fd, &st) != 0) return ReadStatus::unreadable;
    if (!S_ISREG(st.st_mode)) return ReadStatus::notRegular;
    std::vector<char> buf(64 * 1024);
    for (;;) {
        ssize_t n = ::read(d.fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadStatus::unreadable;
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
    std::string tmp = path + ".XXXXXX";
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

std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return (std::filesystem::path(dir) / name).string();
}

}  // namespace eng
