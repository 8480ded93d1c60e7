#pragma once

// The few POSIX calls the unit tests use to set up their files and environment, in Windows'
// terms: included before every unit test file of the Windows build.

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <sys/time.h>
#include <sys/utime.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

inline char* mkdtemp(char* pattern) {
  if (_mktemp_s(pattern, std::strlen(pattern) + 1) != 0 || _mkdir(pattern) != 0) return nullptr;
  return pattern;
}

inline int setenv(const char* name, const char* value, int) {
  return _putenv_s(name, value);
}

inline int unsetenv(const char* name) {
  return _putenv_s(name, "");
}

inline int utimes(const char* path, const struct timeval times[2]) {
  __utimbuf64 stamps{times[0].tv_sec, times[1].tv_sec};
  return _utime64(path, &stamps);
}
#endif
