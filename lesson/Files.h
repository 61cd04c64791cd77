#pragma once
// The program's files, read and written safely whatever the path names.
//
// Reading a set-up: only a regular file or a pipe is read, and never blocks: a pipe is given
// kPipeReadTimeout to deliver its end and at most kMaxReadBytes are read; a folder, a device or a
// socket is refused.
//
// Writing: "-" and /dev/stdout are standard output, /dev/stderr, /dev/fd/N and /proc/self/fd/N the
// program's own descriptors, written as they are open (appending after the shell's ">>"). Any other
// path is taken apart into a folder, opened once, and a name in it; everything after goes through
// that folder's descriptor and that name (fstatat without following, openat, renameat), so no check
// and its use can be separated by a swap of a folder or a link. A symbolic link is followed (read
// once, its target taken apart the same way, at most 40 of them) when this user or root made it; a
// link another user made is refused, as one to nothing is. A target that is not a regular file (a
// device, a FIFO, a terminal) is written in place, never replaced. A regular file, new or existing, is
// written whole or not at all: into a temporary file beside it, given the old file's owner and mode
// through its own descriptor (or refused when they cannot be kept), then renamed onto the name. The
// temporary is named ".NAME.vendrimar-XXXXXX" and locked while it is written; one left by a killed
// program is unlocked, so the next write to the same target removes it. Every failure leaves the
// target as it was and no temporary behind.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace vendrimar::lesson {

inline constexpr std::chrono::milliseconds kPipeReadTimeout{1000};
inline constexpr std::size_t kMaxReadBytes = (1 << 20) + 1;  // one byte more than a set-up may have

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file's bytes (at most kMaxReadBytes), or the reason it cannot be read, in Russian.
struct FileBytes {
    std::string bytes;
    std::optional<std::string> failure;
    std::optional<FileIdentity> identity;
};
FileBytes ReadInputFile(const std::string& path);

// The file a path names, through its links ("-" and the program's own descriptors: the file the
// descriptor has open, as the shell's ">" or ">>" opened it); nothing when it does not exist.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// An output stream onto a file descriptor that keeps the first error of its writes (errno).
// Writes are retried after a signal unless `interrupted()` says the program is to stop.
class FdStreamBuf final : public std::streambuf {
public:
    explicit FdStreamBuf(int fd);
    ~FdStreamBuf() override;
    int error() const { return error_; }
    void fail(int errnum) { if (!error_) error_ = errnum; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool drain();
    int fd_;
    int error_ = 0;
    std::vector<char> buffer_;
};

// Writes what `produce` puts on the stream into `path` as described above; the reason, in Russian,
// when the file is not written. `produce` may stop early by setting the stream's failbit.
using Producer = std::function<void(std::ostream&)>;
std::optional<std::string> WriteOutputFile(const std::string& path, const Producer& produce);

// The same for bytes at hand.
std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& bytes);

// The name pattern of the temporaries beside `target`: ".NAME.vendrimar-" and six characters.
std::string TemporaryPrefix(const std::string& fileName);

// Set by a handler of SIGINT, SIGTERM or SIGHUP that the caller installed (see InterruptGuard):
// the signal's number, or 0. A write in progress stops at its next chunk and removes its temporary.
int InterruptSignal();
void ResetInterruptSignal();   // the signal has been dealt with: later writes go on
std::string SignalName(int signo);  // "SIGINT"

// While alive, SIGINT, SIGTERM and SIGHUP set InterruptSignal() instead of ending the program, and
// SIGPIPE and SIGXFSZ are ignored so that the write that meets them fails with EPIPE or EFBIG.
class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
};

}  // namespace vendrimar::lesson
