// Loaded into the game with LD_PRELOAD, it makes the system fail reads of one stretch of one file with EIO, as it does
// for a bad block: READ_ERROR_FILE names the file, READ_ERROR_AT and READ_ERROR_SIZE the stretch in bytes, and
// READ_ERROR_TIMES how many reads fail before the block reads again (none for every read).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static atomic_long failed;

// Whether a read of `size` bytes at `at` in the file behind `handle` is to fail.
static int Fails(int handle, off_t at, size_t size) {
  const char* name = getenv("READ_ERROR_FILE");
  const char* times = getenv("READ_ERROR_TIMES");
  struct stat target, file;
  if (!name || size == 0 || stat(name, &target) != 0 || fstat(handle, &file) != 0) return 0;
  if (file.st_dev != target.st_dev || file.st_ino != target.st_ino) return 0;
  const off_t from = atoll(getenv("READ_ERROR_AT") ? getenv("READ_ERROR_AT") : "0");
  const off_t to = from + atoll(getenv("READ_ERROR_SIZE") ? getenv("READ_ERROR_SIZE") : "0");
  if (at + (off_t)size <= from || at >= to) return 0;
  return !times || atomic_fetch_add(&failed, 1) < atol(times);
}

ssize_t pread64(int handle, void* buffer, size_t size, off_t at) {
  static ssize_t (*next)(int, void*, size_t, off_t);
  if (!next) next = (ssize_t(*)(int, void*, size_t, off_t))dlsym(RTLD_NEXT, "pread64");
  if (Fails(handle, at, size)) return errno = EIO, -1;
  return next(handle, buffer, size, at);
}

ssize_t pread(int handle, void* buffer, size_t size, off_t at) {
  static ssize_t (*next)(int, void*, size_t, off_t);
  if (!next) next = (ssize_t(*)(int, void*, size_t, off_t))dlsym(RTLD_NEXT, "pread");
  if (Fails(handle, at, size)) return errno = EIO, -1;
  return next(handle, buffer, size, at);
}

ssize_t read(int handle, void* buffer, size_t size) {
  static ssize_t (*next)(int, void*, size_t);
  if (!next) next = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  const off_t at = lseek(handle, 0, SEEK_CUR);
  if (at >= 0 && Fails(handle, at, size)) return errno = EIO, -1;
  return next(handle, buffer, size);
}
