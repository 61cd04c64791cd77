#include "lesson/Files.h"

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

// the temporary being written, for a handler that must remove it before the program ends
char g_temporary[PATH_MAX + 1] = {};
volatile std::sig_atomic_t g_temporaryActive = 0;

void recordSignal(int signo) { g_interrupt = signo; }

// Without an InterruptGuard, a signal that ends the program first removes the temporary.
void removeTemporaryAndDie(int signo) {
    if (g_temporaryActive) ::unlink(g_temporary);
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
    explicit TemporaryScope(const std::string& path) {
        std::strncpy(g_temporary, path.c_str(), PATH_MAX);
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
    return "прервано сигналом " + SignalName(g_interrupt);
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
    return "канал не закрылся за " + std::to_string(kPipeReadTimeout.count() / 1000) + " с: данные не дочитаны";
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

// A device, FIFO or terminal: opened as it is, never created, truncated or replaced. A FIFO without
// a reader is an error at once rather than a wait.
std::optional<std::string> writeInPlace(const std::string& path, const Producer& produce) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENXIO ? "у канала нет читающей стороны" : reason(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return reason(errno);
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return "файл подменён во время записи";
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (const int e = produceOnto(fd.get(), produce)) return describe(e);
    if (::close(fd.release()) != 0) return reason(errno);
    return std::nullopt;
}

bool sameInode(int fd, const std::string& path) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Temporaries of earlier writes to the same target whose writer is gone (no one holds their lock).
void removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = folder + "/" + name;
        Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a write in progress
        if (sameInode(fd.get(), path)) ::unlink(path.c_str());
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

// `target` is the resolved path; `old` the file it replaces, if any.
std::optional<std::string> writeAtomically(const std::string& target, const struct stat* old,
                                           const Producer& produce) {
    const auto slash = target.rfind('/');
    const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
    const std::string prefix = TemporaryPrefix(target.substr(slash + 1));
    removeStaleTemporaries(folder, prefix);

    std::string temporary;
    Fd fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        temporary = folder + (folder == "/" ? "" : "/") + prefix + randomSuffix();
        fd.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST) return "не удалось создать временный файл в папке «" + folder + "»: " + reason(errno);
        if (fd.get() < 0) continue;
        // locked while written; one removed in the instant before the lock was taken is made again
        if (::flock(fd.get(), LOCK_EX) != 0 || !sameInode(fd.get(), temporary)) fd.reset();
    }
    if (fd.get() < 0) return "не удалось создать временный файл в папке «" + folder + "»";

    TemporaryScope scope(temporary);
    auto fail = [&](const std::string& why) {
        ::unlink(temporary.c_str());
        return why;
    };
    if (old) {
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0
            && old->st_uid != ::geteuid())
            return fail("владельца файла не сохранить: " + reason(errno));
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0) return fail("права доступа файла не сохранить: " + reason(errno));
    }
    if (const int e = produceOnto(fd.get(), produce)) return fail(describe(e));
    if (::fsync(fd.get()) != 0) return fail(reason(errno));
    if (g_interrupt) return fail(interruptedReason());
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("файл не заменён: " + reason(errno));
    ::close(fd.release());
    if (Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.get() >= 0) ::fsync(dir.get());
    return std::nullopt;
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
        file.failure = errno == ENOENT ? "файла нет" : "файл не открывается: " + reason(errno);
        return file;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        file.failure = "файл не открывается: " + reason(errno);
        return file;
    }
    file.identity = FileIdentity{st.st_dev, st.st_ino};
    if (S_ISDIR(st.st_mode)) file.failure = "это папка, а не файл";
    else if (S_ISREG(st.st_mode)) file.failure = readRegular(fd.get(), file.bytes);
    else if (S_ISFIFO(st.st_mode)) file.failure = readPipe(fd.get(), file.bytes);
    else file.failure = S_ISSOCK(st.st_mode) ? "это сокет, а не файл" : "это устройство, а не файл";
    if (file.failure) file.bytes.clear();
    return file;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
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
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return reason(EISDIR);
        if (!S_ISREG(st.st_mode)) return writeInPlace(path, produce);
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) return reason(errno);
        const std::string target = resolved;
        std::free(resolved);
        return writeAtomically(target, &st, produce);
    }
    if (errno != ENOENT) return reason(errno);
    if (::lstat(path.c_str(), &st) == 0) return "символьная ссылка ведёт к несуществующему файлу";
    if (path.back() == '/') return reason(EISDIR);
    const auto slash = path.rfind('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name == "." || name == "..") return reason(EISDIR);
    char* resolved = ::realpath(parent.c_str(), nullptr);
    if (!resolved) return "нет папки «" + parent + "»: " + reason(errno);
    const std::string folder = resolved;
    std::free(resolved);
    return writeAtomically(folder + (folder == "/" ? "" : "/") + name, nullptr, produce);
}

std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& bytes) {
    return WriteOutputFile(path, [&](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); });
}

}  // namespace vendrimar::lesson
