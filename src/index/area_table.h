#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenta {

/// Most areas a file list may have.
inline constexpr std::size_t kMaxAreas = 999;

/// One area found in the file list.
struct AreaRecord {
  std::string name;
  std::string group;
  std::int64_t headerOffset = 0;     // where the first line of the area header begins
  std::int64_t headerLine = 0;       // the file's line of it, from 1 (line feeds before it + 1)
  std::int64_t nameLine = 0;         // the file's line that holds the name (lines read in pieces count once)
  std::uint32_t groupAreaCount = 0;  // set on the first record of each group after sorting
};

/// What the scan of the file list yields besides the open file itself.
struct ScanResult {
  std::vector<AreaRecord> areas;
  std::string fileListPath;        // the name under which the file list was opened
  std::string basePath;            // fileListPath cut before the '.' of its last component
  std::int64_t trailerOffset = 0;  // 0 when the list has no trailer
};

}  // namespace zenta
