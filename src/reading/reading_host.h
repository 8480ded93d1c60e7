#pragma once

#include <string>

namespace zenta {

/// Where the reading of an area reports its errors. Areas are read on worker threads too, so
/// nothing below the host ends the run: the host of the main thread does (fatal_exit), a
/// worker's host hands the error back to the main thread, which reports it in order.
class ReadingHost {
 public:
  virtual ~ReadingHost() = default;

  /// Ends the reading with an error through end_reading(); errno is kept for a file error
  /// (codes of 100 and above). Never returns.
  [[noreturn]] void fail(int code, const std::string& message);

 protected:
  /// Must throw (or end the run); fail() aborts when it returns.
  virtual void end_reading(int code, const std::string& message) = 0;
};

}  // namespace zenta
