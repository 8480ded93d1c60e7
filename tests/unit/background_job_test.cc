/*
 * Checks where a job's callback runs: in the calling thread while background threads are switched
 * off, and in a separate thread otherwise.
 */
#include "base/background_job.h"

#include <gtest/gtest.h>

#include <thread>

namespace zenta {
namespace {

TEST(BackgroundJob, WithoutBackgroundThreadsAJobRunsInTheCaller) {
  allow_background_threads(false);
  BackgroundJob job;
  std::thread::id ranOn;
  job.start([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // Even a job that already ran inside start() stays pending until finish() is called.
  EXPECT_TRUE(job.pending());
  job.finish();
  EXPECT_FALSE(job.pending());
  allow_background_threads(true);
}

TEST(BackgroundJob, AJobRunsOnAThreadOfItsOwn) {
  BackgroundJob job;
  std::thread::id ranOn;
  job.start([&] { ranOn = std::this_thread::get_id(); });
  job.finish();
  EXPECT_NE(ranOn, std::thread::id());
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace zenta
