// Writing a file so that it survives a power cut and a second writer: what reaches the disk, and in what order.
#include "engine/Files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every fsync of the process, by the path its descriptor names at that moment, while recording is on.
std::mutex g_mutex;
// Guarded by g_mutex and filled in call order, so a test can read an index as the moment a path
// was synced: entry 0 went to the disk before entry 1.
std::vector<std::string> g_synced;
// Atomic because fsync looks at it before taking the lock. It starts off, so writes that only
// prepare a test leave no entries.
std::atomic<bool> g_recording{false};

}  // namespace

// Stands in front of the C library's fsync for this test program.
extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    // RTLD_NEXT finds the next definition after this one in the search order. Calling fsync by
    // name here would come straight back into this function and never end.
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    if (g_recording) {
        char buf[4096];
        // The /proc link gives the name the open file has now, not the one it was opened with,
        // which is what tells a sync before the rename from one after it. readlink adds no
        // terminating zero, so the length must come from n; on failure an empty path is stored and
        // the call still counts.
        ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), buf, sizeof buf - 1);
        std::lock_guard<std::mutex> l(g_mutex);
        g_synced.emplace_back(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    // Runs after the path is noted, so a sync that fails is recorded too, and the caller gets the
    // real result.
    return real(fd);
}

namespace eng {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one test, emptied on entry and removed when the object leaves scope,
// which also covers a test that returns early from a failed ASSERT.
struct Carpeta {
    fs::path dir;
    explicit Carpeta(const std::string& name)
        : dir(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The path must exist before canonical can resolve it, so this follows the creation. Links
        // in the temporary path have to be resolved because the sync test compares this path with
        // the one the kernel reports, which has none.
        dir = fs::canonical(dir);
    }
    ~Carpeta() { fs::remove_all(dir); }
};

TEST(Files, TheNewFileReachesTheDiskBeforeItsRenameAndTheFolderAfter) {
    Carpeta c("engine-files-sync");
    const std::string f = (c.dir / "datos.txt").string();
    // Done before recording starts, so the write that is measured replaces an existing file.
    ASSERT_TRUE(writeFileAtomic(f, "old, "));
    {
        std::lock_guard<std::mutex> l(g_mutex);
        g_synced.clear();
    }
    g_recording = true;
    ASSERT_TRUE(writeFileAtomic(f, "new, "));
    g_recording = false;
    // Has to stop the test on failure, since the checks below index entries 0 and 1.
    ASSERT_EQ(g_synced.size(), 2u);
    // The data under its temporary name (so before the rename), of a name of its own in the same folder...
    EXPECT_EQ(fs::path(g_synced[0]).parent_path(), c.dir);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with this
    // prefix".
    EXPECT_EQ(fs::path(g_synced[0]).filename().string().rfind(".datos.txt.saving-", 0), 0u) << g_synced[0];
    // ...then the folder, which holds the rename.
    EXPECT_EQ(g_synced[1], c.dir.string());
    EXPECT_EQ(readTextFile(f).value_or(""), "new, ");
}

// Two threads replace one file 60 times each while a third keeps reading it. Each read must give
// one whole text or the other, never a mixture, a part or nothing.
TEST(Files, TwoWritersOfOneFileNeverLeaveItCut) {
    Carpeta c("engine-files-two");
    const std::string f = (c.dir / "datos.txt").string();
    // Equal lengths with different letters: a mixture of both has the right size and is caught
    // only by its content.
    const std::string a(1199, 'a'), b(1199, 'b');
    ASSERT_TRUE(writeFileAtomic(f, a));
    std::atomic<bool> done{false};
    std::atomic<int> failed{0};
    auto writer = [&](const std::string& s) {
        for (int i = 0; i < 60; ++i)
            if (!writeFileAtomic(f, s)) ++failed;
    };
    // Touched by the reader thread alone until it is joined, so it needs no lock.
    std::vector<std::string> seen;
    std::thread reader([&] {
        while (!done) {
            // "(none)" equals neither text, so a moment without the file counts as a bad read.
            // That is why the file is written once before the threads start.
            std::string s = readTextFile(f).value_or("(none)");
            if (s != a && s != b) seen.push_back(s.substr(0, 20) + " (" + std::to_string(s.size()) + " bytes)");
        }
    });
    std::thread one(writer, a), two(writer, b);
    one.join();
    two.join();
    // Set only after both writers have ended, so the reader is looking during all 120 writes.
    done = true;
    reader.join();
    EXPECT_EQ(failed, 0);
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(seen.empty()) << seen.size() << " bad reads, the first " << seen.front();
    std::string last = readTextFile(f).value_or("");
    EXPECT_TRUE(last == a || last == b);
    int files = 0;
    for (const auto& e : fs::directory_iterator(c.dir)) files += e.is_regular_file() || e.is_symlink();
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST(Files, ReadingTellsMissingUnreadableAndNotRegularApart) {
    Carpeta c("engine-files-read");
    const fs::path d = c.dir;
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // next line runs.
    std::ofstream(d / "plain") << "1, 2, ";
    fs::create_symlink(d / "nowhere", d / "dangling");
    fs::create_symlink(d / "loop", d / "loop");
    fs::create_symlink(d / "plain", d / "link");
    ::mkfifo((d / "fifo").c_str(), 0600);
    fs::create_directory(d / "folder");
    struct Caso {
        const char* name;
        ReadStatus status;
    };
    // A dangling link and an absent name both fail to open with ENOENT, yet must be told apart:
    // "missing" is only for a name that is not there at all.
    for (Caso k : {Caso{"plain", ReadStatus::ok}, Caso{"link", ReadStatus::ok}, Caso{"none", ReadStatus::missing},
                   Caso{"dangling", ReadStatus::unreadable}, Caso{"loop", ReadStatus::unreadable},
                   Caso{"fifo", ReadStatus::notRegular}, Caso{"folder", ReadStatus::notRegular}}) {
        std::string got;
        // The blocks are joined in got, so the check does not depend on how the content is
        // divided; the comma makes the callback return true after appending.
        EXPECT_EQ(readFileBlocks((d / k.name).string(), [&](std::string_view b) { return got.append(b), true; }),
                  k.status)
            << k.name;
        if (k.status == ReadStatus::ok) {
            EXPECT_EQ(got, "1, 2, ") << k.name;
        }
    }
    // The FIFO is refused at once, not waited on, also by the whole-file read.
    EXPECT_FALSE(readTextFile((d / "fifo").string()).has_value());
}

TEST(Files, TooManyOpenFilesIsABusyMomentNotABadFile) {
    Carpeta c("engine-files-busy");
    const std::string f = (c.dir / "datos.txt").string();
    ASSERT_TRUE(writeFileAtomic(f, "1, "));
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &antes), 0);
    // No descriptor is left below the limit: the next open fails with EMFILE.
    const int libre = ::dup(0);
    ASSERT_GE(libre, 0);
    ::close(libre);
    rlimit lleno = antes;
    // dup took the lowest free number and close gave it back. The limit is one above the highest
    // number allowed: if libre is 5, then 0 to 4 are taken and 5 is refused.
    lleno.rlim_cur = static_cast<rlim_t>(libre);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lleno), 0);
    // The result is kept and compared only after the limit is restored, so a failed comparison
    // cannot leave later tests without descriptors.
    const ReadStatus entonces = readFileBlocks(f, [](std::string_view) { return true; });
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &antes), 0);
    EXPECT_EQ(entonces, ReadStatus::busy);
    EXPECT_EQ(readFileBlocks(f, [](std::string_view) { return true; }), ReadStatus::ok);
}

// Sets the last change of f (a link itself) to edad ago.
bool envejecer(const fs::path& f, std::chrono::seconds edad) {
    // A negative age gives a time in the future: -1h sets the change one hour ahead.
    const std::time_t t = std::time(nullptr) - edad.count();
    const timespec ts[2] = {{t, 0}, {t, 0}};
    // Without the no-follow flag, ageing a link would change the time of the file it points to.
    return ::utimensat(AT_FDCWD, f.c_str(), ts, AT_SYMLINK_NOFOLLOW) == 0;
}

TEST(Files, OnlyTheTemporariesOfAnUnfinishedWriteAreRemovedOnceTheyAreOld) {
    using namespace std::chrono_literals;
    Carpeta c("engine-files-leftovers");
    const fs::path d = c.dir;
    const fs::path fuera = d / "fuera";
    fs::create_directories(fuera);
    std::ofstream(fuera / "ajeno") << "not ours";
    EXPECT_EQ(fs::path(temporaryPattern((d / "datos.txt").string())), d / ".datos.txt.saving-XXXXXX");
    const std::vector<std::string> viejos = {".datos.txt.saving-Ab3xY9", ".datos.txt.saving-000000"};
    // Names a player gives a copy, the older form of the game's own temporaries, other lengths, alphabets and
    // files: none is ever removed, however old.
    const std::vector<std::string> ajenos = {"datos.txt",
                                             "datos.txt.bak",
                                             "datos.txt.backup",
                                             "datos.txt.copia1",
                                             "datos.txt.251231",
                                             "datos.txt.OLDOLD",
                                             "datos.txt.bak.backup",
                                             "datos.txt.old",
                                             "datos.txt.Ab3xY9",
                                             ".datos.txt.saving-Ab3xY",
                                             ".datos.txt.saving-Ab3xY90",
                                             ".datos.txt.saving-ab-def",
                                             "datos.txt.saving-abcdef",
                                             ".otro.txt.saving-abcdef",
                                             ".datos.txt.bak.saving-Qw12E"};
    for (const std::string& n : viejos) std::ofstream(d / n) << "cut";
    // Each file holds its own name, so one later comparison shows both that it is still there and
    // that its content is untouched.
    for (const std::string& n : ajenos) std::ofstream(d / n) << n;
    // The name fits the pattern fully, so only its age, 30 s against a limit of 60 s, keeps it.
    std::ofstream(d / ".datos.txt.saving-Fresh1") << "another copy saving now";
    fs::create_symlink(fuera / "ajeno", d / ".datos.txt.saving-ZZZZZZ");
    fs::create_directory(d / ".datos.txt.saving-QQQQQQ");
    // The link and the two folders are aged as well, so that being recent cannot be what spares
    // them.
    for (const auto& f : fs::directory_iterator(d))
        if (f.path().filename() != ".datos.txt.saving-Fresh1") {
            ASSERT_TRUE(envejecer(f.path(), 2h));
        }
    ASSERT_TRUE(envejecer(d / ".datos.txt.saving-Fresh1", 30s));
    // Five entries have a fitting name; the link, the folder and the fresh file are left out,
    // which leaves the two in viejos.
    EXPECT_EQ(removeLeftoverTemporaries((d / "datos.txt").string(), 60s), 2u);
    for (const std::string& n : ajenos) EXPECT_EQ(readTextFile((d / n).string()).value_or(""), n) << n;
    EXPECT_TRUE(fs::is_symlink(d / ".datos.txt.saving-ZZZZZZ"));
    EXPECT_EQ(readTextFile((fuera / "ajeno").string()).value_or(""), "not ours");
    EXPECT_TRUE(fs::is_directory(d / ".datos.txt.saving-QQQQQQ"));
    EXPECT_TRUE(fs::exists(d / ".datos.txt.saving-Fresh1"));  // may be another process's write going on
    for (const std::string& n : viejos) EXPECT_FALSE(fs::exists(d / n)) << n;
    // The backup's own temporaries, by its own name; a change in the future is no age.
    std::ofstream(d / ".datos.txt.bak.saving-Qw12Er") << "cut";
    std::ofstream(d / ".datos.txt.bak.saving-Futur1") << "cut";
    ASSERT_TRUE(envejecer(d / ".datos.txt.bak.saving-Qw12Er", 61s));
    ASSERT_TRUE(envejecer(d / ".datos.txt.bak.saving-Futur1", -1h));
    // Of the three names with this prefix, Qw12Er is 61 s old and goes, Futur1 has an age of -3600
    // s and stays, and Qw12E, though two hours old, is one character short.
    EXPECT_EQ(removeLeftoverTemporaries((d / "datos.txt.bak").string(), 60s), 1u);
    EXPECT_FALSE(fs::exists(d / ".datos.txt.bak.saving-Qw12Er"));
    EXPECT_TRUE(fs::exists(d / ".datos.txt.bak.saving-Futur1"));
}

TEST(Files, ARenameNeverTakesANameThatIsThere) {
    Carpeta c("engine-files-noreplace");
    const fs::path d = c.dir;
    std::ofstream(d / "a") << "a";
    std::ofstream(d / "b") << "b";
    // A check that follows links would find nothing at this name, although the name itself is
    // taken.
    fs::create_symlink(d / "nowhere", d / "dangling");
    errno = 0;
    EXPECT_FALSE(renameNoReplace((d / "a").string(), (d / "b").string()));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_FALSE(renameNoReplace((d / "a").string(), (d / "dangling").string()));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(readTextFile((d / "b").string()).value_or(""), "b");
    EXPECT_TRUE(renameNoReplace((d / "a").string(), (d / "c").string()));
    EXPECT_EQ(readTextFile((d / "c").string()).value_or(""), "a");
    EXPECT_FALSE(fs::exists(d / "a"));
}

}  // namespace
}  // namespace eng
