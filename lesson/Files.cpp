#include "lesson/Files.h"
#include "core/Language.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <utility>

#include "lesson/SystemError.h"

namespace vendrimar::lesson {
namespace {

volatile std::sig_atomic_t g_interrupt = 0;
bool g_guarded = false;

// the temporary being written (its folder's descriptor and its name), for a handler that must
// remove it before the program ends
char g_temporary[NAME_MAX + 1] = {};
volatile std::sig_atomic_t g_temporaryFolder = -1;
volatile std::sig_atomic_t g_temporaryActive = 0;

void recordSignal(int signo) { g_interrupt = signo; }

// Without an InterruptGuard, a signal that ends the program first removes the temporary.
void removeTemporaryAndDie(int signo) {
    if (g_temporaryActive) ::unlinkat(g_temporaryFolder, g_temporary, 0);
    ::signal(signo, SIG_DFL);
    ::raise(signo);
}

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};
constexpr std::array kFailingSignals{SIGPIPE, SIGXFSZ};

struct sigaction handler(void (*f)(int), int flags = 0) {
    struct sigaction sa {};
    sa.sa_handler = f;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    return sa;
}

// The signal handling of one atomic write, put back when it ends.
class TemporaryScope {
public:
    TemporaryScope(int folder, const std::string& name) {
        std::strncpy(g_temporary, name.c_str(), NAME_MAX);
        g_temporaryFolder = folder;
        g_temporaryActive = 1;
        if (g_guarded) return;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            struct sigaction sa = handler(removeTemporaryAndDie);
            ::sigaction(kEndingSignals[i], nullptr, &ending_[i]);
            if (ending_[i].sa_handler == SIG_DFL) ::sigaction(kEndingSignals[i], &sa, nullptr);
        }
        struct sigaction sa = handler(SIG_IGN);
        ::sigaction(SIGXFSZ, &sa, &xfsz_);
    }
    ~TemporaryScope() {
        if (!g_guarded) {
            for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
                if (ending_[i].sa_handler == SIG_DFL) ::sigaction(kEndingSignals[i], &ending_[i], nullptr);
            ::sigaction(SIGXFSZ, &xfsz_, nullptr);
        }
        g_temporaryActive = 0;
    }
    TemporaryScope(const TemporaryScope&) = delete;
    TemporaryScope& operator=(const TemporaryScope&) = delete;

private:
    std::array<struct sigaction, kEndingSignals.size()> ending_{};
    struct sigaction xfsz_ {};
};

std::string reason(int errnum) { return SystemReason(errnum); }

std::string interruptedReason() {
    return Fill(Phrase{"прервано сигналом {signal}", "interrupted by the signal {signal}"}, {{"{signal}", SignalName(g_interrupt)}});
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    void reset(int fd) {
        reset();
        fd_ = fd;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Runs the producer onto the descriptor; the error of the first write that failed, or 0.
int produceOnto(int fd, const Producer& produce) {
    FdStreamBuf buffer(fd);
    std::ostream out(&buffer);
    produce(out);
    out.flush();
    if (buffer.error()) return buffer.error();
    if (g_interrupt) return EINTR;
    return out ? 0 : EIO;
}

std::string describe(int errnum) { return errnum == EINTR && g_interrupt ? interruptedReason() : reason(errnum); }

// Reads a pipe until its end, at most kMaxReadBytes and kPipeReadTimeout.
std::optional<std::string> readPipe(int fd, std::string& bytes) {
    const auto deadline = std::chrono::steady_clock::now() + kPipeReadTimeout;
    std::array<char, 65536> chunk;
    while (bytes.size() < kMaxReadBytes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            if (g_interrupt) return interruptedReason();
            continue;
        }
        if (ready < 0) return reason(errno);
        if (ready == 0) break;
        const ssize_t n = ::read(fd, chunk.data(), std::min(chunk.size(), kMaxReadBytes - bytes.size()));
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n < 0) return reason(errno);
        if (n == 0) return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    if (bytes.size() >= kMaxReadBytes) return std::nullopt;  // the parser refuses it as too large
    return Fill(Phrase{"канал не закрылся за {seconds} с: данные не дочитаны", "the pipe did not close within {seconds} s: the data were not read to the end"},
                {{"{seconds}", std::to_string(kPipeReadTimeout.count() / 1000)}});
}

std::optional<std::string> readRegular(int fd, std::string& bytes) {
    bytes.resize(kMaxReadBytes);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR && !g_interrupt) continue;
        if (n < 0) return describe(errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return std::nullopt;
}

// The reasons of the writer's own, beside the system's.
constexpr Phrase kNoReader{"у канала нет читающей стороны", "the pipe has no reader"};
constexpr Phrase kSwapped{"файл подменён во время записи", "the file was replaced while being written"};
constexpr Phrase kDanglingLink{"символьная ссылка ведёт к несуществующему файлу", "the symbolic link leads to a file that does not exist"};
constexpr Phrase kForeignLink{"символьная ссылка принадлежит другому пользователю: по ней не записываю",
                               "the symbolic link belongs to another user: nothing is written through it"};
constexpr Phrase kSocket{"это сокет, а не файл", "this is a socket, not a file"};
constexpr Phrase kNoTerminal{"устройство недоступно (например, терминал без управляющего терминала)",
                              "the device is not available (a terminal without a controlling terminal, say)"};
constexpr Phrase kOwnerLost{"владельца файла не сохранить: ", "the file's owner cannot be kept: "};
constexpr Phrase kModeLost{"права доступа файла не сохранить: ", "the file's permissions cannot be kept: "};
constexpr Phrase kNotReplaced{"файл не заменён: ", "the file was not replaced: "};
constexpr Phrase kNoFile{"файла нет", "there is no such file"};
constexpr Phrase kWontOpen{"файл не открывается: ", "the file does not open: "};
constexpr Phrase kFolder{"это папка, а не файл", "this is a folder, not a file"};
constexpr Phrase kDevice{"это устройство, а не файл", "this is a device, not a file"};
constexpr Phrase kNoFolder{"нет папки «{folder}»: {reason}", "there is no folder “{folder}”: {reason}"};
constexpr int kMostLinks = 40;  // as the kernel follows them

constexpr Phrase kNoTemporary{"не удалось создать временный файл в папке «{folder}»", "could not create a temporary file in the folder “{folder}”"};
std::string noTemporary(const std::string& folder) { return Fill(kNoTemporary, {{"{folder}", folder}}); }

// A name in a folder held open: every check and every change below goes through the folder's
// descriptor and that one name, so no path is looked up twice and a swap of a folder or a link
// between the check and the change cannot redirect the change elsewhere.
struct Entry {
    Fd folder;
    std::string folderName;  // for messages
    std::string name;
};

// A device, FIFO or terminal: opened as it is, never created, truncated or replaced. A FIFO without
// a reader is an error at once rather than a wait.
std::optional<std::string> writeInPlace(const Entry& at, const struct stat& seen, const Producer& produce) {
    if (S_ISSOCK(seen.st_mode)) return std::string(kSocket);
    Fd fd(::openat(at.folder.get(), at.name.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0 && errno == ENXIO) return std::string(S_ISFIFO(seen.st_mode) ? kNoReader : kNoTerminal);
    if (fd.get() < 0) return reason(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return reason(errno);
    if ((st.st_mode & S_IFMT) != (seen.st_mode & S_IFMT)) return std::string(kSwapped);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (const int e = produceOnto(fd.get(), produce)) return describe(e);
    if (::close(fd.release()) != 0) return reason(errno);
    return std::nullopt;
}

bool sameInode(int fd, int folder, const std::string& name) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::fstatat(folder, name.c_str(), &b, AT_SYMLINK_NOFOLLOW) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

// Temporaries of earlier writes to the same target whose writer is gone (no one holds their lock).
void removeStaleTemporaries(int folder, const std::string& prefix) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        Fd fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a write in progress
        if (sameInode(fd.get(), folder, name)) ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(dir);
}

std::string randomSuffix() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;  // afresh each time: a forked child must not repeat its parent's names
    std::string s(6, 'x');
    for (char& c : s) c = kChars[random() % (sizeof kChars - 1)];
    return s;
}

// The temporary's name in the folder, removed on every way out but the rename.
class Temporary {
public:
    explicit Temporary(int folder) : folder_(folder) {}
    ~Temporary() {
        if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    void hold(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void renamed() { name_.clear(); }

private:
    int folder_;
    std::string name_;
};

// Replaces the entry `at.name` (a regular file, `old`, or nothing) by a temporary written beside it.
// The temporary is made by this program (O_EXCL, never through a link), given the old file's owner
// and mode through its descriptor, and renamed onto the one name in the folder held open: whatever
// another user puts under that name meanwhile is only that entry replaced, and no other file's
// owner, mode or bytes change.
std::optional<std::string> writeAtomically(const Entry& at, const struct stat* old, const Producer& produce) {
    const int folder = at.folder.get();
    const std::string prefix = TemporaryPrefix(at.name);
    removeStaleTemporaries(folder, prefix);

    Temporary temporary(folder);
    Fd fd;
    // made private when it replaces a file, and given that file's mode once its owner is set
    const mode_t mode = old ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        const std::string name = prefix + randomSuffix();
        fd.reset(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.get() < 0 && errno != EEXIST) return noTemporary(at.folderName) + ": " + reason(errno);
        if (fd.get() < 0) continue;
        temporary.hold(name);
        // locked while written; one removed in the instant before the lock was taken is made again
        if (::flock(fd.get(), LOCK_EX) != 0 || !sameInode(fd.get(), folder, name)) {
            fd.reset();
            temporary.renamed();  // not ours to remove any more
        }
    }
    if (fd.get() < 0) return noTemporary(at.folderName);

    TemporaryScope scope(folder, temporary.name());
    if (old) {
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0
            && old->st_uid != ::geteuid())
            return std::string(kOwnerLost) + reason(errno);
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0) return std::string(kModeLost) + reason(errno);
    }
    if (const int e = produceOnto(fd.get(), produce)) return describe(e);
    if (::fsync(fd.get()) != 0) return reason(errno);
    if (g_interrupt) return interruptedReason();
    if (::renameat(folder, temporary.name().c_str(), folder, at.name.c_str()) != 0) return std::string(kNotReplaced) + reason(errno);
    temporary.renamed();
    ::close(fd.release());
    ::fsync(folder);
    return std::nullopt;
}

// "a/b/c" as the folder "a/b" and the name "c"; a name alone is in ".", one under the root in "/".
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

FdStreamBuf::FdStreamBuf(int fd) : fd_(fd), buffer_(1 << 16) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdStreamBuf::~FdStreamBuf() { drain(); }

bool FdStreamBuf::drain() {
    const char* p = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (error_) return false;
    while (left > 0) {
        if (g_interrupt) {
            fail(EINTR);
            return false;
        }
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {  // a descriptor someone made non-blocking
            pollfd wait{fd_, POLLOUT, 0};
            ::poll(&wait, 1, -1);
            continue;
        }
        if (n <= 0) {
            fail(n < 0 ? errno : EIO);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

FdStreamBuf::int_type FdStreamBuf::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FdStreamBuf::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        if (pptr() == epptr() && !drain()) return done;
        const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), n - done);
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(room));
        pbump(static_cast<int>(room));
        done += room;
    }
    return done;
}

int FdStreamBuf::sync() { return drain() ? 0 : -1; }

// A long name is cut so that the temporary's name stays within the 255 bytes a folder entry holds.
std::string TemporaryPrefix(const std::string& fileName) {
    constexpr std::size_t kLongest = 255 - std::char_traits<char>::length("..vendrimar-XXXXXX");
    return "." + fileName.substr(0, kLongest) + ".vendrimar-";
}

int InterruptSignal() { return g_interrupt; }

void ResetInterruptSignal() { g_interrupt = 0; }

std::string SignalName(int signo) {
    switch (signo) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return std::to_string(signo);
    }
}

namespace {
// the dispositions an InterruptGuard replaced, put back when it ends
std::array<struct sigaction, kEndingSignals.size() + kFailingSignals.size()> g_before{};
}  // namespace

InterruptGuard::InterruptGuard() {
    g_interrupt = 0;
    g_guarded = true;
    std::size_t i = 0;
    for (int s : kEndingSignals) {
        struct sigaction sa = handler(recordSignal);  // no SA_RESTART: a blocked write returns
        ::sigaction(s, &sa, &g_before[i++]);
    }
    for (int s : kFailingSignals) {
        struct sigaction sa = handler(SIG_IGN);
        ::sigaction(s, &sa, &g_before[i++]);
    }
}

InterruptGuard::~InterruptGuard() {
    std::size_t i = 0;
    for (int s : kEndingSignals) ::sigaction(s, &g_before[i++], nullptr);
    for (int s : kFailingSignals) ::sigaction(s, &g_before[i++], nullptr);
    g_guarded = false;
}

FileBytes ReadInputFile(const std::string& path) {
    FileBytes file;
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        file.failure = errno == ENOENT ? std::string(kNoFile) : std::string(kWontOpen) + reason(errno);
        return file;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        file.failure = std::string(kWontOpen) + reason(errno);
        return file;
    }
    file.identity = FileIdentity{st.st_dev, st.st_ino};
    if (S_ISDIR(st.st_mode)) file.failure = kFolder.text();
    else if (S_ISREG(st.st_mode)) file.failure = readRegular(fd.get(), file.bytes);
    else if (S_ISFIFO(st.st_mode)) file.failure = readPipe(fd.get(), file.bytes);
    else file.failure = (S_ISSOCK(st.st_mode) ? kSocket : kDevice).text();
    if (file.failure) file.bytes.clear();
    return file;
}

std::optional<int> ownDescriptor(const std::string& path);

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (const auto fd = ownDescriptor(path)) {
        if (::fstat(*fd, &st) != 0) return std::nullopt;
    } else if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return FileIdentity{st.st_dev, st.st_ino};
}

// The descriptor a name of one of the program's own open files stands for: "-", /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N. Written through that descriptor, as the shell opened it
// (appending after ">>"), never reopened or replaced.
std::optional<int> ownDescriptor(const std::string& path) {
    if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (const std::string prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = path.substr(prefix.size());
        if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoi(digits);
    }
    return std::nullopt;
}

std::optional<std::string> WriteOutputFile(const std::string& path, const Producer& produce) {
    if (const auto fd = ownDescriptor(path)) {
        if (::fcntl(*fd, F_GETFL) < 0) return reason(EBADF);
        if (const int e = produceOnto(*fd, produce)) return describe(e);
        return std::nullopt;
    }
    if (path.empty()) return reason(ENOENT);
    // the name, then each link it leads through: a link is read once and never looked up again
    std::string current = path;
    Fd linkFolder;  // the folder of the link that gave `current`, where a relative one starts
    for (int hop = 0;; ++hop) {
        if (current.back() == '/') current += ".";  // a name that must be a folder
        auto [folderName, name] = splitPath(current);
        Entry at;
        at.folder.reset(::openat(linkFolder.get() >= 0 ? linkFolder.get() : AT_FDCWD, folderName.c_str(),
                                 O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
        if (at.folder.get() < 0) return Fill(kNoFolder, {{"{folder}", folderName}, {"{reason}", reason(errno)}});
        at.folderName = folderName;
        at.name = name;
        if (name == "." || name == "..") return reason(EISDIR);
        struct stat st {};
        if (::fstatat(at.folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return reason(errno);
            if (hop > 0) return std::string(kDanglingLink);
            return writeAtomically(at, nullptr, produce);
        }
        if (S_ISDIR(st.st_mode)) return reason(EISDIR);
        if (S_ISREG(st.st_mode)) return writeAtomically(at, &st, produce);
        if (!S_ISLNK(st.st_mode)) return writeInPlace(at, st, produce);
        // a link another user made is not followed: as root in that user's folder it could lead anywhere
        if (st.st_uid != ::geteuid() && st.st_uid != 0) return std::string(kForeignLink);
        if (hop == kMostLinks) return reason(ELOOP);
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(at.folder.get(), name.c_str(), target.data(), target.size());
        if (n < 0) return reason(errno);
        if (n == 0 || static_cast<std::size_t>(n) >= target.size()) return reason(ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(n));
        current = target;
        linkFolder.reset(at.folder.release());
    }
}

std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& bytes) {
    return WriteOutputFile(path, [&](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

}  // namespace vendrimar::lesson
