// The writer against another user who owns the folder it saves into and keeps swapping the target
// between a regular file of theirs and a link to a file only root may write: as root, every save
// replaces the swapped name and nothing else, and the root-only file keeps its bytes, owner and
// mode. The attacker is a forked child that has become the user nobody; without root (or without
// that user) the test says so and is skipped.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lesson/Files.h"

namespace vendrimar::lesson {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

std::string madeFolder() {
    std::string pattern = (fs::temp_directory_path() / "vendrimar-race-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The attacker's loop, as nobody in its own folder: the target a file of theirs, then a link to
// the secret, each put in place by one rename so the name is never missing.
[[noreturn]] void swapForEver(const std::string& folder, const std::string& secret) {
    if (::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    const std::string target = folder + "/out.csv", file = folder + "/f", link = folder + "/l";
    for (;;) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd >= 0) {
            ::fchmod(fd, 0666);
            ::close(fd);
            ::rename(file.c_str(), target.c_str());
        }
        ::unlink(link.c_str());
        if (::symlink(secret.c_str(), link.c_str()) == 0) ::rename(link.c_str(), target.c_str());
    }
}

TEST(WriterRace, AnotherUserSwappingTheTargetGetsNothingOfRoots) {
    if (::geteuid() != 0) GTEST_SKIP() << "not root: another user cannot be played here";
    const std::string theirs = madeFolder(), roots = madeFolder();
    ASSERT_FALSE(theirs.empty() || roots.empty());
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNogroup), 0);
    const std::string secret = roots + "/secret";
    std::ofstream(secret) << "root's own";
    ::chmod(secret.c_str(), 0600);

    // a plain save onto their file keeps its owner and mode
    const std::string target = theirs + "/out.csv";
    std::ofstream(target) << "theirs";
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNogroup), 0);
    ::chmod(target.c_str(), 0666);
    ASSERT_FALSE(WriteOutputFile(target, "T;fi1\r\n").has_value());
    struct stat st {};
    ASSERT_EQ(::lstat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    const pid_t attacker = ::fork();
    ASSERT_GE(attacker, 0);
    if (attacker == 0) swapForEver(theirs, secret);
    int written = 0, refused = 0;
    for (int i = 0; i < 200; ++i) (WriteOutputFile(target, "T;fi1\r\n0;0\r\n") ? refused : written)++;
    ::kill(attacker, SIGKILL);
    int status = 0;
    ::waitpid(attacker, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the attacker could not become nobody: " << status;

    ASSERT_EQ(::lstat(secret.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(readAll(secret), "root's own");
    EXPECT_GT(written, 0);  // the regular file was replaced whenever a save met it
    std::cout << "[ race    ] " << written << " saves written, " << refused << " refused\n";
    fs::remove_all(theirs);
    fs::remove_all(roots);
}

}  // namespace
}  // namespace vendrimar::lesson
