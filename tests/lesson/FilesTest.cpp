// Files by every kind of path: what a write does to a regular file, a link, a device, a FIFO, a
// folder and a missing one, a full disk, a killed or signalled save; and what reading a set-up does
// with the same kinds. Every fixture lives in a fresh temporary folder; devices are nodes made there
// (a copy of the null and full devices), never the system's own.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include "lesson/Files.h"
#include "lesson/SystemError.h"

namespace vendrimar::lesson {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Folder {
    Folder() {
        std::string templ = (fs::temp_directory_path() / "vendrimar-files-XXXXXX").string();
        path = ::mkdtemp(templ.data());
    }
    ~Folder() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Every temporary of the writer anywhere under the folder.
std::vector<std::string> temporaries(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.path().filename().string().find(".vendrimar-") != std::string::npos) found.push_back(e.path().string());
    return found;
}

bool makeDevice(const std::string& path, unsigned minor) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

const std::string kNew = "T, с;fi1, град\r\n0;0\r\n";

struct PathKind {
    const char* name;
    // makes the target in the folder; its path, or empty when this machine cannot make it
    std::function<std::string(const Folder&)> make;
    const char* failure;  // a part of the reason, or null when the write succeeds
    // what the folder holds afterwards
    std::function<void(const Folder&, const std::string&)> check;
};

TEST(WriteOutputFile, EachKindOfPath) {
    const mode_t oldMask = ::umask(022);
    const PathKind kinds[] = {
        {"new regular file", [](const Folder& d) { return d / "new.csv"; }, nullptr,
         [](const Folder&, const std::string& p) {
             EXPECT_EQ(readAll(p), kNew);
             EXPECT_EQ(modeOf(p), 0644u);  // 0666 less the umask
         }},
        {"existing 0600 file with a second hard link",
         [](const Folder& d) {
             writeAll(d / "old.csv", "old", 0600);
             ::link((d / "old.csv").c_str(), (d / "old-link.csv").c_str());
             return d / "old.csv";
         },
         nullptr,
         [](const Folder& d, const std::string& p) {
             EXPECT_EQ(readAll(p), kNew);
             EXPECT_EQ(modeOf(p), 0600u);
             EXPECT_EQ(readAll(d / "old-link.csv"), "old");  // replaced, not rewritten in place
         }},
        {"symbolic link from another folder",
         [](const Folder& d) {
             writeAll(d / "real.csv", "old", 0640);
             fs::create_directory(d.path / "sub");
             fs::create_symlink("../real.csv", d.path / "sub" / "link.csv");
             return d / "sub/link.csv";
         },
         nullptr,
         [](const Folder& d, const std::string& p) {
             EXPECT_TRUE(fs::is_symlink(p));
             EXPECT_EQ(fs::read_symlink(p), "../real.csv");
             EXPECT_EQ(readAll(d / "real.csv"), kNew);
             EXPECT_EQ(modeOf(d / "real.csv"), 0640u);
         }},
        {"symbolic link to nothing",
         [](const Folder& d) {
             fs::create_symlink("missing.csv", d.path / "dangling.csv");
             return d / "dangling.csv";
         },
         "ссылка",
         [](const Folder& d, const std::string& p) {
             EXPECT_TRUE(fs::is_symlink(p));
             EXPECT_FALSE(fs::exists(d / "missing.csv"));
         }},
        {"device (a null device's node)",
         [](const Folder& d) { return makeDevice(d / "null", 3) ? d / "null" : std::string(); }, nullptr,
         [](const Folder&, const std::string& p) { EXPECT_TRUE(fs::is_character_file(p)); }},
        {"full disk (a full device's node)",
         [](const Folder& d) { return makeDevice(d / "full", 7) ? d / "full" : std::string(); },
         "на устройстве не осталось места",
         [](const Folder&, const std::string& p) { EXPECT_TRUE(fs::is_character_file(p)); }},
        {"FIFO without a reader",
         [](const Folder& d) {
             ::mkfifo((d / "fifo").c_str(), 0644);
             return d / "fifo";
         },
         "нет читающей стороны", [](const Folder&, const std::string& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
        {"a name of 255 bytes, the longest a folder holds",
         [](const Folder& d) { return d / (std::string(251, 'x') + ".csv"); }, nullptr,
         [](const Folder&, const std::string& p) { EXPECT_EQ(readAll(p), kNew); }},
        {"folder", [](const Folder& d) { return d.path.string(); }, "это папка",
         [](const Folder& d, const std::string&) { EXPECT_TRUE(fs::is_directory(d.path)); }},
        {"missing folder", [](const Folder& d) { return d / "нет/run.csv"; }, "нет папки",
         [](const Folder& d, const std::string&) { EXPECT_FALSE(fs::exists(d / "нет")); }},
        // as root a read-only folder is writable all the same: a regular file where the folder should
        // be stands for a folder that cannot be written
        {"a file in place of the folder",
         [](const Folder& d) {
             writeAll(d / "file.txt", "keep");
             return d / "file.txt/run.csv";
         },
         "не папка", [](const Folder& d, const std::string&) { EXPECT_EQ(readAll(d / "file.txt"), "keep"); }},
    };
    for (const PathKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Folder dir;
        const std::string target = kind.make(dir);
        if (target.empty()) {
            std::cout << "[ skipped ] " << kind.name << ": mknod is not permitted here\n";
            continue;
        }
        const auto begun = Clock::now();
        const auto failure = WriteOutputFile(target, kNew);
        // nothing waits: a write that blocked would wait for good; the bound is loose for a loaded machine
        EXPECT_LT(Clock::now() - begun, std::chrono::seconds(5));
        if (kind.failure) {
            ASSERT_TRUE(failure.has_value());
            EXPECT_NE(failure->find(kind.failure), std::string::npos) << *failure;
        } else {
            EXPECT_FALSE(failure.has_value()) << *failure;
        }
        kind.check(dir, target);
        EXPECT_EQ(temporaries(dir.path), std::vector<std::string>{});
    }
    ::umask(oldMask);
}

// A FIFO with a reader gets the bytes in place and stays a FIFO.
TEST(WriteOutputFile, AFifoWithAReaderIsWrittenInPlace) {
    Folder dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string got;
    std::thread reader([&] { got = readAll(fifo); });
    std::optional<std::string> failure;
    for (int i = 0; i < 200; ++i) {  // until the reader has opened its end
        failure = WriteOutputFile(fifo, kNew);
        if (!failure) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_FALSE(failure.has_value());
    EXPECT_EQ(got, kNew);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A producer that writes a megabyte, tells the parent through a pipe, then waits to be ended.
void writeAndWait(const std::string& target, int tellFd) {
    WriteOutputFile(target, [&](std::ostream& out) {
        out << std::string(1 << 20, 'x') << std::flush;
        [[maybe_unused]] auto n = ::write(tellFd, "w", 1);
        for (int i = 0; i < 100 && out; ++i) {
            ::usleep(100'000);
            out << 'y' << std::flush;
        }
    });
}

// Forks a child that is mid-save to `target`; its pid, once it has written its first megabyte.
pid_t childMidSave(const std::string& target, const std::function<void()>& before = {}) {
    int tell[2];
    if (::pipe(tell) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tell[0]);
        if (before) before();
        writeAndWait(target, tell[1]);
        ::_exit(0);
    }
    ::close(tell[1]);
    char c;
    [[maybe_unused]] auto n = ::read(tell[0], &c, 1);
    ::close(tell[0]);
    return pid;
}

int endChild(pid_t pid, int signo) {
    ::kill(pid, signo);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// kill -9 cannot be caught: the temporary stays, hidden and named for its target, the old file
// intact; the next save to the same target removes it, but never one whose writer is alive.
TEST(WriteOutputFile, AKilledSaveLeavesTheOldFileAndAStaleTemporaryTheNextSaveRemoves) {
    Folder dir;
    const std::string target = dir / "run.csv";
    writeAll(target, "old");
    ::link(target.c_str(), (dir / "run-link.csv").c_str());
    const int status = endChild(childMidSave(target), SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readAll(target), "old");
    const auto stale = temporaries(dir.path);
    ASSERT_EQ(stale.size(), 1u);
    const std::string name = fs::path(stale[0]).filename().string();
    EXPECT_EQ(name.rfind(TemporaryPrefix("run.csv"), 0), 0u) << name;
    EXPECT_EQ(name.size(), TemporaryPrefix("run.csv").size() + 6);

    EXPECT_FALSE(WriteOutputFile(target, kNew).has_value());
    EXPECT_EQ(readAll(target), kNew);
    EXPECT_EQ(readAll(dir / "run-link.csv"), "old");
    EXPECT_EQ(temporaries(dir.path), std::vector<std::string>{});

    const pid_t alive = childMidSave(target);  // a save in progress beside the next one
    const auto live = temporaries(dir.path);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_FALSE(WriteOutputFile(target, "newer").has_value());
    EXPECT_EQ(readAll(target), "newer");
    EXPECT_EQ(temporaries(dir.path), live);
    endChild(alive, SIGKILL);
}

// SIGTERM, SIGINT and SIGHUP during a save: the program ends as it would have, its temporary removed
// first; under an InterruptGuard (the batch) the save fails with the signal named and the program
// goes on. SIGXFSZ (a file size limit) makes the write fail with its reason.
TEST(WriteOutputFile, SignalsDuringASaveLeaveNoTemporary) {
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signo);
        Folder dir;
        const std::string target = dir / "run.csv";
        writeAll(target, "old");
        const int status = endChild(childMidSave(target), signo);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo) << status;
        EXPECT_EQ(readAll(target), "old");
        EXPECT_EQ(temporaries(dir.path), std::vector<std::string>{});
    }
    {
        Folder dir;
        const std::string target = dir / "run.csv";
        writeAll(target, "old");
        int tell[2];
        ASSERT_EQ(::pipe(tell), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            InterruptGuard guard;
            const auto failure = WriteOutputFile(target, [&](std::ostream& out) {
                out << std::string(1 << 20, 'x') << std::flush;
                [[maybe_unused]] auto n = ::write(tell[1], "w", 1);
                for (int i = 0; i < 100 && out; ++i) {
                    ::usleep(100'000);
                    out << 'y' << std::flush;
                }
            });
            ::_exit(failure && failure->find("прервано сигналом SIGTERM") != std::string::npos ? 0 : 3);
        }
        char c;
        ASSERT_EQ(::read(tell[0], &c, 1), 1);
        const int status = endChild(pid, SIGTERM);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(readAll(target), "old");
        EXPECT_EQ(temporaries(dir.path), std::vector<std::string>{});
    }
    {
        Folder dir;
        const std::string target = dir / "run.csv";
        writeAll(target, "old");
        const pid_t pid = ::fork();
        if (pid == 0) {
            const rlimit small{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &small);
            const auto failure = WriteOutputFile(target, std::string(1 << 20, 'x'));
            ::_exit(failure && failure->find("файл слишком велик") != std::string::npos ? 0 : 3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(readAll(target), "old");
        EXPECT_EQ(temporaries(dir.path), std::vector<std::string>{});
    }
}

// Standard output: "-" writes it in place, and a failed write is reported with the system's reason.
TEST(WriteOutputFile, StandardOutputIsCheckedToTheEnd) {
    const int saved = ::dup(STDOUT_FILENO);
    ::close(STDOUT_FILENO);
    const auto failure = WriteOutputFile("-", kNew);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "поток закрыт");
}

struct ReadKind {
    const char* name;
    std::function<std::string(const Folder&)> make;
    const char* failure;  // null: read
};

TEST(ReadInputFile, EachKindOfPathWithoutWaiting) {
    const ReadKind kinds[] = {
        {"regular file", [](const Folder& d) { writeAll(d / "a.txt", "vendrimar-setup 1\n"); return d / "a.txt"; }, nullptr},
        {"symbolic link", [](const Folder& d) {
             writeAll(d / "a.txt", "vendrimar-setup 1\n");
             fs::create_symlink("a.txt", d.path / "l.txt");
             return d / "l.txt";
         }, nullptr},
        {"missing", [](const Folder& d) { return d / "нет.txt"; }, "файла нет"},
        {"folder", [](const Folder& d) { return d.path.string(); }, "это папка"},
        {"device", [](const Folder& d) { return makeDevice(d / "null", 3) ? d / "null" : std::string(); }, "устройство"},
        {"FIFO without a writer", [](const Folder& d) {
             ::mkfifo((d / "fifo").c_str(), 0644);
             return d / "fifo";
         }, "канал не закрылся"},
    };
    for (const ReadKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Folder dir;
        const std::string path = kind.make(dir);
        if (path.empty()) continue;
        const auto begun = Clock::now();
        const FileBytes file = ReadInputFile(path);
        EXPECT_LT(Clock::now() - begun, kPipeReadTimeout + std::chrono::seconds(4));
        if (kind.failure) {
            ASSERT_TRUE(file.failure.has_value());
            EXPECT_NE(file.failure->find(kind.failure), std::string::npos) << *file.failure;
            EXPECT_EQ(file.bytes, "");
        } else {
            EXPECT_FALSE(file.failure.has_value()) << *file.failure;
            EXPECT_EQ(file.bytes, "vendrimar-setup 1\n");
        }
    }
}

// A pipe is read to its end, or given up after the time bound when its writer neither writes nor
// closes; what is read is bounded too.
TEST(ReadInputFile, APipeIsReadWithinItsBounds) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    std::thread writer([&] {
        [[maybe_unused]] auto n = ::write(p[1], "vendrimar-setup 1\n", 18);
        ::close(p[1]);
    });
    FileBytes file = ReadInputFile("/dev/fd/" + std::to_string(p[0]));
    writer.join();
    ::close(p[0]);
    EXPECT_FALSE(file.failure.has_value());
    EXPECT_EQ(file.bytes, "vendrimar-setup 1\n");

    ASSERT_EQ(::pipe(p), 0);  // a writer that holds its end open
    const auto begun = Clock::now();
    file = ReadInputFile("/dev/fd/" + std::to_string(p[0]));
    EXPECT_LT(Clock::now() - begun, kPipeReadTimeout + std::chrono::seconds(4));
    ASSERT_TRUE(file.failure.has_value());
    EXPECT_NE(file.failure->find("канал не закрылся за 1 с"), std::string::npos) << *file.failure;
    ::close(p[0]);
    ::close(p[1]);
}

}  // namespace
}  // namespace vendrimar::lesson

namespace vendrimar::lesson {
namespace {

// Each error a file can meet has a Russian text of its own; anything else is named by its number.
TEST(SystemReason, EachFileErrorHasItsOwnRussianText) {
    const int errors[] = {ENOENT, EACCES, EPERM,  ENOSPC, EDQUOT, EROFS, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP,
                          EFBIG,  EIO,    EEXIST, EXDEV,  EBUSY,  ETXTBSY, EMFILE, ENFILE, ENXIO,       EAGAIN};
    std::set<std::string> texts;
    for (int e : errors) {
        const std::string text = SystemReason(e);
        EXPECT_EQ(text.find("системная ошибка"), std::string::npos) << e;
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xd0; }))
            << text;  // Cyrillic
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), std::size(errors));
    EXPECT_EQ(SystemReason(ENOSPC), "на устройстве не осталось места");
    EXPECT_EQ(SystemReason(EHWPOISON), "системная ошибка номер " + std::to_string(EHWPOISON));
}

}  // namespace
}  // namespace vendrimar::lesson
