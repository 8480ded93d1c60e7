#pragma once

// The few POSIX calls the unit tests use to set up their files and environment, in Windows'
// terms: included before every unit test file of the Windows build.

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <process.h>
#include <sys/time.h>
#include <sys/utime.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

// The X's of the pattern become letters from a counter, the clock and the process id, tried
// until a new folder is made: _mktemp_s alone names the same folder in two processes whose
// ids repeat, as wine's do.
inline char* mkdtemp(char* pattern) {
  const std::size_t length = std::strlen(pattern);
  if (length < 6) return nullptr;
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    unsigned long long seed = (static_cast<unsigned long long>(std::time(nullptr)) << 20) ^
                              (static_cast<unsigned long long>(_getpid()) << 8) ^ ++counter ^
                              (static_cast<unsigned long long>(std::clock()) << 32);
    for (std::size_t i = length - 6; i < length; ++i) {
      pattern[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[seed % 36];
      seed = seed / 36 + 0x9E3779B97F4A7C15ull * (i + 1);
    }
    if (_mkdir(pattern) == 0) return pattern;
  }
  return nullptr;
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
