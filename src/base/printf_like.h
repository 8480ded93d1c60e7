#pragma once

/// Marks a function that takes a printf format: MinGW builds with the C99 printf
/// (__USE_MINGW_ANSI_STDIO), whose conversions are GNU's, not those of Microsoft's C library.
#ifdef __MINGW32__
#define ZENTA_PRINTF_LIKE(formatAt, firstAt) __attribute__((format(gnu_printf, formatAt, firstAt)))
#else
#define ZENTA_PRINTF_LIKE(formatAt, firstAt) __attribute__((format(printf, formatAt, firstAt)))
#endif
