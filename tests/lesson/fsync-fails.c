/* Preloaded into the program by a test: every fsync fails as a disk that lost the write would
   make it (EIO), so that a save that skipped the call or ignored its answer is seen. */
#include <errno.h>

int fsync(int fd) {
    (void)fd;
    errno = EIO;
    return -1;
}
