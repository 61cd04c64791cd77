/* glibc's include/endian.h: the system's, and the word order glibc-build.h names */
#include_next <endian.h>
