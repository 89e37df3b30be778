// Loaded into the game with LD_PRELOAD, it makes the system refuse to write files whose path begins with
// WRITE_ERROR_FILE, as a full or failing disk does, with the error number WRITE_ERROR_ERRNO. With WRITE_ERROR_OPENS
// set, opening such a file for writing fails; otherwise writes fail: WRITE_ERROR_SKIP of them pass first, then
// WRITE_ERROR_TIMES fail (every one after, without it).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static atomic_long writes;

static long Setting(const char* name, long fallback) {
  const char* value = getenv(name);
  return value ? atol(value) : fallback;
}

// Whether the path is one of those that the disk refuses to write.
static int Refused(const char* path) {
  const char* prefix = getenv("WRITE_ERROR_FILE");
  return prefix && path && strncmp(path, prefix, strlen(prefix)) == 0;
}

static int RefusedHandle(int handle) {
  char link[64], path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", handle);
  const ssize_t size = readlink(link, path, sizeof path - 1);
  if (size <= 0) return 0;
  path[size] = '\0';
  return Refused(path);
}

// Whether this write of the handle's file is to fail, as the settings count them.
static int WriteFails(int handle) {
  if (getenv("WRITE_ERROR_OPENS") || !RefusedHandle(handle)) return 0;
  const long number = atomic_fetch_add(&writes, 1), skipped = Setting("WRITE_ERROR_SKIP", 0);
  return number >= skipped && number < skipped + Setting("WRITE_ERROR_TIMES", LONG_MAX - skipped);
}

static int OpenFails(const char* path, int flags) {
  return getenv("WRITE_ERROR_OPENS") && (flags & (O_WRONLY | O_RDWR)) && Refused(path);
}

static int Refuse(void) {
  errno = (int)Setting("WRITE_ERROR_ERRNO", EIO);
  return -1;
}

ssize_t write(int handle, const void* buffer, size_t size) {
  static ssize_t (*next)(int, const void*, size_t);
  if (!next) next = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  if (WriteFails(handle)) return Refuse();
  return next(handle, buffer, size);
}

ssize_t pwrite(int handle, const void* buffer, size_t size, off_t at) {
  static ssize_t (*next)(int, const void*, size_t, off_t);
  if (!next) next = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
  if (WriteFails(handle)) return Refuse();
  return next(handle, buffer, size, at);
}

ssize_t pwrite64(int handle, const void* buffer, size_t size, off_t at) {
  static ssize_t (*next)(int, const void*, size_t, off_t);
  if (!next) next = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite64");
  if (WriteFails(handle)) return Refuse();
  return next(handle, buffer, size, at);
}

// The mode is read only where the flags create a file, as the system itself does.
static mode_t ModeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

typedef int (*OpenCall)(const char*, int, ...);

static int OpenThrough(const char* symbol, OpenCall* next, const char* path, int flags, mode_t mode) {
  if (!*next) *next = (OpenCall)dlsym(RTLD_NEXT, symbol);
  if (OpenFails(path, flags)) return Refuse();
  return (*next)(path, flags, mode);
}

int open(const char* path, int flags, ...) {
  static OpenCall next;
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenThrough("open", &next, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  static OpenCall next;
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenThrough("open64", &next, path, flags, mode);
}
