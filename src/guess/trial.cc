#include "guess/trial.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "base/text.h"
#include "guess/area_names.h"
#include "index/scan.h"
#include "reading/line_rules.h"

namespace zenta {

namespace {

constexpr std::size_t kNamesKept = 5;

bool holds_alnum(const std::string& name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
  });
}

/// Lines of a header block that the scan reads without testing them: through line
/// FILESLINE, or through the name line when FILESLINE is not beyond it.
std::size_t block_length(const ListLayout& layout) {
  // At least 1, so that the scan moves on past a header whatever the layout holds.
  return static_cast<std::size_t>(std::max({1, layout.nameLine, layout.filesLine}));
}

/// Counts one area's page from its line FILESLINE to the next line that ends it; returns its
/// file entries.
int count_page(const std::vector<std::string_view>& lines, const std::vector<LineKind>& kinds,
               std::size_t header, std::size_t first, std::size_t end, const ListLayout& layout,
               const std::string& name, bool named, TrialResult& result) {
  const std::int64_t dc = layout.descriptionColumn;
  const std::size_t pad = dc > 2 ? static_cast<std::size_t>(dc - 2) : 0;
  bool continuing = false;
  int entries = 0;
  for (std::size_t i = first; i < end; ++i) {
    const std::string_view line = lines[i];
    if (continuing && starts_with_blanks(line, pad)) {
      ++result.continuations;
      continue;
    }
    continuing = false;
    if (starts_with(line, layout.header) ||
        (!layout.trailer.empty() && starts_with(line, layout.trailer))) {
      break;
    }
    if (kinds[i] == LineKind::Entry) ++result.entryShaped;
    if (is_file_entry(line, dc, entry_name_width(layout))) {
      ++result.entries;
      // Column titles pass the entry rule too; only lines shaped like entries count.
      if (kinds[i] == LineKind::Entry) {
        ++entries;
      } else {
        ++result.falseEntries;
      }
      continuing = true;
    } else if (stripped_length(line) > 0) {
      ++result.others;
    }
  }
  if (named) result.namedEntries += entries;
  if (entries == 0) {
    ++result.emptyAreas;
    if (result.emptyAreaNames.size() < kNamesKept) result.emptyAreaNames.push_back(name);
  } else {
    result.filledHeaderLines.push_back(header);
  }
  return entries;
}

}  // namespace

std::vector<std::size_t> find_header_lines(const std::vector<std::string_view>& lines,
                                           const std::vector<SampleSegment>& segments,
                                           std::string_view header, int filesLine) {
  std::vector<std::size_t> found;
  const std::size_t block = static_cast<std::size_t>(std::max(1, filesLine));
  for (const SampleSegment& segment : segments) {
    for (std::size_t i = segment.firstLine; i < segment.endLine; ++i) {
      if (!starts_with(lines[i], header)) continue;
      // Later lines of the segment have even less room, so none of them could begin a whole block.
      if (i + block > segment.endLine) break;
      found.push_back(i);
      i += block - 1;
    }
  }
  return found;
}

TrialResult run_trial(const std::vector<std::string_view>& lines,
                      const std::vector<LineKind>& kinds,
                      const std::vector<SampleSegment>& segments, const ListLayout& layout) {
  TrialResult result;
  result.entryLines = static_cast<int>(std::count(kinds.begin(), kinds.end(), LineKind::Entry));
  std::unordered_set<std::string> names;
  std::string previousName;
  int pageEntries = 0;  // entries on the further pages of an area
  const std::size_t nameAt = static_cast<std::size_t>(std::max(1, layout.nameLine)) - 1;
  const std::size_t block = block_length(layout);
  const std::size_t pageAt = static_cast<std::size_t>(std::max(1, layout.filesLine)) - 1;
  for (const SampleSegment& segment : segments) {
    std::size_t i = segment.firstLine;
    while (i < segment.endLine) {
      const std::string_view line = lines[i];
      if (!layout.trailer.empty() && starts_with(line, layout.trailer)) break;
      if (!starts_with(line, layout.header)) {
        ++i;
        continue;
      }
      // A window that ends inside the block says nothing more; the list's end there would
      // end the scan.
      if (i + nameAt >= segment.endLine) {
        result.scanFails = result.endsInBlock = segment.atListEnd;
        break;
      }
      std::string name;
      if (!extract_area_name(layout, lines[i + nameAt], name)) {
        result.scanFails = true;
        return result;
      }
      if (name.empty()) {
        i += nameAt + 1;
        continue;
      }
      if (i + block > segment.endLine) {
        result.scanFails = result.endsInBlock = segment.atListEnd;
        break;
      }
      ++result.areas;
      result.headerLines.push_back(i);
      for (std::size_t b = i + 1; b < i + pageAt && b < segment.endLine; ++b) {
        if (kinds[b] == LineKind::Entry) ++result.swallowed;
      }
      // A name counts once, or again right after itself: a list printed in pages repeats
      // the header of an area on every page. A file line is no name line.
      const bool fresh = names.insert(name).second;
      const bool nextPage = !fresh && name == previousName;
      if (nextPage) ++result.repeatedPages;
      const bool readableName = reads_as_name(name) && kinds[i + nameAt] != LineKind::Entry;
      const bool named = readableName && fresh;
      // A distinct name that does not read as one (a number, a box's bar, a file line)
      // still beats none, at half the weight.
      const bool loose = !readableName && fresh && holds_alnum(name);
      previousName = name;
      const int entries = count_page(lines, kinds, i, std::min(i + pageAt, segment.endLine),
                                     segment.endLine, layout, name, named, result);
      if (named && entries > 0) ++result.namedAreas;
      if (loose && entries > 0) {
        result.looseEntries += entries;
        if (result.looseNames.size() < kNamesKept) result.looseNames.push_back(name);
        ++result.looseAreas;
      }
      if (readableName && nextPage) pageEntries += entries;
      i += block;
    }
  }
  // Pages only where names change: a line that is the same above every block of entries
  // (column titles) names nothing.
  if (names.size() >= 2) {
    result.namedEntries += pageEntries;
  } else {
    result.repeatedPages = 0;
  }
  return result;
}

namespace {
constexpr long long kSwallowWeight = 10;
constexpr long long kNamedWeight = 2;  // an entry under a name, against one under a number
constexpr long long kTierPercent = 2;

}  // namespace

long long trial_worth_unfailed(const TrialResult& trial) {
  return kNamedWeight * trial.namedEntries + trial.looseEntries -
         kNamedWeight * kSwallowWeight * trial.swallowed;
}

long long trial_worth(const TrialResult& trial) {
  if (trial.scanFails) return -(1LL << 40);
  return trial_worth_unfailed(trial);
}

std::vector<std::size_t> rank_trials(const std::vector<const TrialResult*>& trials) {
  std::vector<std::size_t> order(trials.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (trials.empty()) return order;
  long long best = trial_worth(*trials[0]);
  for (const TrialResult* trial : trials) best = std::max(best, trial_worth(*trial));
  auto in_tier = [&](const TrialResult& t) {
    return !t.scanFails &&
           (best - trial_worth(t)) * 100 <= kNamedWeight * kTierPercent * std::max(1, t.entryLines);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const TrialResult& a = *trials[x];
    const TrialResult& b = *trials[y];
    if (in_tier(a) != in_tier(b)) return in_tier(a);
    if (in_tier(a)) {
      if (a.namedAreas != b.namedAreas) return a.namedAreas > b.namedAreas;
      const int aFilled = a.areas - a.emptyAreas;
      const int bFilled = b.areas - b.emptyAreas;
      if (aFilled != bFilled) return aFilled > bFilled;
      if (a.emptyAreas != b.emptyAreas) return a.emptyAreas < b.emptyAreas;
      const int aOthers = a.others + a.falseEntries;
      const int bOthers = b.others + b.falseEntries;
      if (aOthers != bOthers) return aOthers < bOthers;
    }
    return trial_worth(a) > trial_worth(b);
  });
  return order;
}

}  // namespace zenta
