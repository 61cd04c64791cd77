/* glibc's internal header: glibc-build.h gives what it gives */
