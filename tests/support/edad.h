// Files made old on purpose: what a later start would find, without waiting for the clock.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace selva::prueba {

// Sets the last change of f (a link itself, not what it names) to edad ago; false when that could not be done.
inline bool envejecer(const std::filesystem::path& f, std::chrono::seconds edad) {
    const std::time_t t = std::time(nullptr) - edad.count();
    const timespec ts[2] = {{t, 0}, {t, 0}};
    return ::utimensat(AT_FDCWD, f.c_str(), ts, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace selva::prueba
