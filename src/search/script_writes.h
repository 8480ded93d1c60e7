#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/background_job.h"
#include "search/file_failure.h"

namespace zenta::search {

/// Writes whole script files on threads of their own, so that the caller goes on with the
/// next one meanwhile (where background threads are not allowed, at once). The text of a
/// file may be made there too. A failure is thrown (FileFailure) by a later call, or by
/// finish().
class ScriptWrites {
 public:
  /// `background`: false writes every file at once on the caller's thread (for a caller that
  /// runs beside others already).
  explicit ScriptWrites(bool background = true) : background_(background) {}
  ScriptWrites(const ScriptWrites&) = delete;
  ScriptWrites& operator=(const ScriptWrites&) = delete;
  ~ScriptWrites();

  /// Writes the file `path` with the text that `make` appends to the string it is given.
  void write(std::string path, std::function<void(std::string&)> make);

  /// Writes the file `path` with `text`.
  void write_text(std::string path, std::string text);

  /// A file's name and text.
  struct File {
    std::string path;
    std::string text;
  };
  /// Writes several files in one go: each file handed to a thread costs a wake of it, which
  /// takes longer than making a small file's text.
  void write_texts(std::vector<File> files);

  /// Waits for every file.
  void finish();

  /// True when files are written at once, on the caller's thread.
  bool at_once() const { return !background_; }

 private:
  // Files are made and written by a few threads in turn: creating a file and copying its
  // bytes into the system take longer than making its text.
  struct Lane {
    std::string path;
    std::function<void(std::string&)> make;
    std::string body;
    std::vector<File> files;  // written after it
    std::optional<FileFailure> failure;
    BackgroundJob job;  // last: ends before what it uses
  };
  static constexpr std::size_t kLanes = 2;

  Lane& next_lane();
  void start(Lane& lane);
  void collect(Lane& lane);

  bool background_;
  std::string atOnceBody_;  // the text of a file written at once, kept for the next
  std::array<Lane, kLanes> lanes_;
  std::size_t next_ = 0;
};

}  // namespace zenta::search
