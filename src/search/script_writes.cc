/*
 * Files go through lanes taken in turn, or straight to disk on the caller's thread when
 * background_ is false. Each background call waits for its lane's previous job, rethrowing that
 * job's failure, before it fills the lane and starts the next. Job and caller share the lane's
 * fields without a lock, so this order keeps them apart.
 */
#include "search/script_writes.h"

#include "search/script_file.h"

namespace zenta::search {
namespace {

constexpr std::size_t kKeptBody = 64 << 10;

}  // namespace

ScriptWrites::~ScriptWrites() {
  // Drops a failure not yet collected: only finish() or a later write throws it.
  for (Lane& lane : lanes_) lane.job.finish();
}

void ScriptWrites::collect(Lane& lane) {
  lane.job.finish();
  if (lane.failure) {
    const FileFailure failure = *lane.failure;
    // Cleared before the throw, so that one failure is thrown once.
    lane.failure.reset();
    throw failure;
  }
}

void ScriptWrites::finish() {
  for (Lane& lane : lanes_) collect(lane);
}

ScriptWrites::Lane& ScriptWrites::next_lane() {
  Lane& lane = lanes_[next_];
  next_ = (next_ + 1) % kLanes;
  collect(lane);
  return lane;
}

void ScriptWrites::start(Lane& lane) {
  lane.job.start([&lane] {
    try {
      if (lane.make) {
        lane.body.clear();
        lane.make(lane.body);
      }
      if (!lane.path.empty()) ScriptFile::write_whole(lane.path, lane.body);
      for (const File& file : lane.files) ScriptFile::write_whole(file.path, file.text);
    } catch (const FileFailure& failure) {
      lane.failure = failure;
    }
    lane.make = nullptr;
    // write() and write_text() don't set `files`, so a list left here would be written again.
    lane.files.clear();
    // A large text (a summary list) is not kept for the next, mostly small, file.
    if (lane.body.capacity() > kKeptBody) std::string().swap(lane.body);
  });
}

void ScriptWrites::write(std::string path, std::function<void(std::string&)> make) {
  if (!background_) {
    atOnceBody_.clear();
    make(atOnceBody_);
    ScriptFile::write_whole(path, atOnceBody_);
    if (atOnceBody_.capacity() > kKeptBody) std::string().swap(atOnceBody_);
    return;
  }
  Lane& lane = next_lane();
  lane.path = std::move(path);
  lane.make = std::move(make);
  start(lane);
}

void ScriptWrites::write_text(std::string path, std::string text) {
  if (!background_) {
    ScriptFile::write_whole(path, text);
    return;
  }
  Lane& lane = next_lane();
  lane.path = std::move(path);
  lane.make = nullptr;
  lane.body = std::move(text);
  start(lane);
}

void ScriptWrites::write_texts(std::vector<File> files) {
  if (!background_) {
    for (const File& file : files) ScriptFile::write_whole(file.path, file.text);
    return;
  }
  Lane& lane = next_lane();
  // An empty path makes the job skip `body` and write just the list.
  lane.path.clear();
  lane.make = nullptr;
  lane.body.clear();
  lane.files = std::move(files);
  start(lane);
}

}  // namespace zenta::search
