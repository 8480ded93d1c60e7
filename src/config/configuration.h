#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/area_order.h"

namespace zenta {

/// Longest group or area name kept; longer names keep their first bytes on both sides, so
/// names from the configuration and from the file list still match.
inline constexpr std::size_t kMaxNameLength = 80;

/// Most area lines the GROUPS section may hold.
inline constexpr std::size_t kMaxDefinitions = 1000;

/// The group of areas that no definition names.
inline constexpr const char* kUndefinedGroup = "_group undefined";

/// The layout settings of the file list; an empty text or 0 means "not given".
struct ListLayout {
  std::string header;
  std::int32_t nameLine = 0;
  std::string nameTag;
  std::int32_t nameLen = 0;
  std::string trailer;
  std::int32_t filesLine = 0;
  std::int32_t descriptionColumn = 0;
  std::int32_t tabSize = 0;    // TABSIZE: 0 when not given (TABs stay), -1 for a bad value
  std::int32_t nameWidth = 0;  // NAMEWIDTH: 0 when not given (12 then), -1 for a bad value
  std::string nameEnd{};       // NAMEEND: the text before which a name ends; empty: none
};

/// How many columns a file entry's name fills when NAMEWIDTH is not given: an 8.3 name.
inline constexpr std::int32_t kDefaultNameWidth = 12;

/// Most columns NAMEWIDTH may give a file entry's name.
inline constexpr std::int32_t kMaxNameWidth = 250;

/// The columns a file entry's name fills under `layout`: NAMEWIDTH, else 12.
inline std::int32_t entry_name_width(const ListLayout& layout) {
  return layout.nameWidth > 0 ? layout.nameWidth : kDefaultNameWidth;
}

/// One area line of the GROUPS section.
struct AreaDefinition {
  std::string name;
  std::string group;
};

/// Everything the configuration file yields.
struct Configuration {
  ListLayout layout;
  std::vector<AreaDefinition> definitions;
  std::vector<std::string> groupNames;  // every group name of the GROUPS section, in its order
  std::string orderText;                // ORDER as written; empty when the key is not given
  AreaOrder order = AreaOrder::Name;
  std::string charset;  // CHARSET as written: the list's character set; empty when not given
};

}  // namespace zenta
