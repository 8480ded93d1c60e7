/*
 * Counts the CPUs in the process affinity mask and falls back to hardware_concurrency when the
 * call fails or yields an empty mask.
 */
#include <windows.h>

#include <bit>
#include <thread>

#include "base/usable_cpus.h"

namespace zenta {

unsigned usable_cpus_of_this_process() {
  DWORD_PTR processMask = 0;
  DWORD_PTR systemMask = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) && processMask != 0)
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(processMask)));
  return std::thread::hardware_concurrency();
}

}  // namespace zenta
