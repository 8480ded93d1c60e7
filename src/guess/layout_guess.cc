#include "guess/layout_guess.h"

#include <algorithm>
#include <unordered_map>

#include "base/text.h"
#include "guess/config_text.h"
#include "guess/header_candidates.h"
#include "guess/line_kinds.h"
#include "guess/trailer.h"

namespace zenta {

namespace {
constexpr std::size_t kCandidates = 16;
constexpr int kLongestHeaderBlock = 12;
constexpr int kFewestHeaders = 2;
// Factors on the quality of a name line; a clean field counts in full. A quality of 0.8 becomes
// 0.72 with cut names and 0.4 with decorated ones.
constexpr double kCutNames = 0.9;
constexpr double kDecoratedNames = 0.5;
// The order matters: guess_layout replaces its choice only for strictly more entries, so 8 wins a
// tie, and 8 also supplies the message when no size works.
constexpr int kTabSizes[] = {8, 4, 2};

/// Short description of header line `k` of the blocks: empty, a ruler, the same text
/// everywhere, the name, or text that differs; "mostly" when a fifth or less differ.
std::string describe_block_line(const std::vector<std::string_view>& lines,
                                const std::vector<std::size_t>& headers, std::size_t k,
                                int nameLine) {
  // k counts from 0 but nameLine from 1, so k = 2 is the name line when nameLine is 3.
  if (static_cast<int>(k) + 1 == nameLine) return "the name line";
  if (k == 0) return "the line that begins with HEADER";
  std::size_t empty = 0;
  std::size_t rulers = 0;
  std::unordered_map<std::string_view, std::size_t> texts;
  std::string_view common;
  std::size_t commonCount = 0;
  char rulerByte = 0;
  for (const std::size_t h : headers) {
    const std::string_view line = lines[h + k].substr(0, stripped_length(lines[h + k]));
    if (skip_blanks(line) == line.size()) {
      ++empty;
    } else if (line.size() >= 3 && line.find_first_not_of(line[0]) == std::string_view::npos) {
      ++rulers;
      rulerByte = line[0];
    }
    // Empty lines and rulers are counted here too, so the order of the tests below decides which
    // description wins.
    const std::size_t n = ++texts[line];
    if (n > commonCount) {
      commonCount = n;
      common = line;
    }
  }
  const std::size_t all = headers.size();
  // Four fifths in whole numbers: of 10 headers, 8 are enough (40 >= 40) and 7 are not (35 < 40).
  auto most = [&](std::size_t n) { return n * 5 >= all * 4; };
  auto how = [&](std::size_t n) { return std::string(n == all ? "" : "mostly "); };
  if (most(empty)) return how(empty) + "empty";
  if (most(commonCount)) return how(commonCount) + "always " + quoted(common);
  // A ruler that is the same in most blocks has already returned as fixed text, so what gets here
  // differs from block to block.
  if (most(rulers))
    return how(rulers) + "a ruler of " + quoted(std::string(3, rulerByte)) + " as long as the name";
  for (const std::size_t h : headers) {
    const std::string_view line = lines[h + k].substr(0, stripped_length(lines[h + k]));
    if (skip_blanks(line) != line.size()) return "text that differs, e.g. " + quoted(line);
  }
  return "text that differs";
}

/// The spellings of the header lines' first word when they differ only in letter case
/// ("VOLUME" and "Volume"), quoted; else empty.
std::string spellings_of_first_word(const std::vector<std::string_view>& lines,
                                    const std::vector<std::size_t>& headers) {
  std::vector<std::string_view> words;
  for (const std::size_t h : headers) {
    std::string_view word = lines[h].substr(0, stripped_length(lines[h]));
    word = word.substr(0, word.find(' ', skip_blanks(word)));
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
  }
  if (words.size() < 2) return {};
  for (const std::string_view word : words) {
    if (folded_case(word) != folded_case(words[0])) return {};
  }
  std::string text;
  for (const std::string_view word : words) text += (text.empty() ? "" : " and ") + quoted(word);
  return text;
}

// Tells whether two trials tie on every count compared here, which lets read_with_header prefer
// the longer header block without giving up any result.
bool same_counts(const TrialResult& a, const TrialResult& b) {
  return a.namedEntries == b.namedEntries && a.areas == b.areas && a.emptyAreas == b.emptyAreas &&
         a.others == b.others && a.falseEntries == b.falseEntries && a.swallowed == b.swallowed;
}

/// The best reading of the sample with one HEADER: every FILESLINE up to the longest
/// header block, with the name line that serves best for each.
bool read_with_header(const std::vector<std::string_view>& lines,
                      const std::vector<LineKind>& kinds, const ListSample& sample,
                      const std::string& header, int descriptionColumn, std::int32_t nameWidth,
                      LayoutReading& best, LayoutReading& blocked) {
  std::vector<LayoutReading> readings;
  for (int filesLine = 1; filesLine <= kLongestHeaderBlock; ++filesLine) {
    const std::vector<std::size_t> headers =
        find_header_lines(lines, sample.segments, header, filesLine);
    if (static_cast<int>(headers.size()) < kFewestHeaders) break;
    // The name line: the header line whose texts differ and hold letters.
    int nameLine = 1;
    double bestQuality = -1;
    NameField bestField;
    for (int k = 1; k <= std::max(1, filesLine - 1); ++k) {
      std::vector<std::string_view> nameLines;
      std::size_t entryShaped = 0;
      for (const std::size_t h : headers) {
        nameLines.push_back(lines[h + k - 1]);
        if (kinds[h + k - 1] == LineKind::Entry) ++entryShaped;
      }
      // File entries are no name lines: a header line that is a file line in more than a
      // tenth of the blocks is the first line of the entries.
      if (entryShaped * 10 > headers.size()) continue;
      NameField field = find_name_field(nameLines);
      // Names that end by themselves beat names cut at a shared blank, which beat names
      // that carry decoration.
      const double shape = field.cut ? kCutNames : field.clean ? 1.0 : kDecoratedNames;
      const double quality = name_line_quality(nameLines) * shape;
      if (quality > bestQuality) {
        bestQuality = quality;
        nameLine = k;
        bestField = std::move(field);
      }
    }
    LayoutReading reading;
    reading.layout.header = header;
    reading.layout.nameLine = nameLine;
    reading.layout.nameTag = bestField.tag;
    reading.layout.nameLen = bestField.length;
    reading.layout.nameEnd = bestField.end;
    reading.layout.filesLine = filesLine;
    reading.layout.descriptionColumn = descriptionColumn;
    reading.layout.nameWidth = nameWidth;
    reading.name = bestField;
    reading.trial = run_trial(lines, kinds, sample.segments, reading.layout);
    // A reading that the list's end breaks is kept aside, to be named if it was the best.
    if (reading.trial.endsInBlock &&
        trial_worth_unfailed(reading.trial) > trial_worth_unfailed(blocked.trial))
      blocked = reading;
    if (reading.trial.scanFails || reading.trial.areas == 0) continue;
    readings.push_back(std::move(reading));
  }
  if (readings.empty()) return false;
  // Of readings that do equally well, the one with the longest header block.
  std::vector<const TrialResult*> trials;
  for (const LayoutReading& r : readings) trials.push_back(&r.trial);
  const std::vector<std::size_t> order = rank_trials(trials);
  std::size_t chosen = order[0];
  for (const std::size_t i : order) {
    if (same_counts(readings[i].trial, readings[chosen].trial) &&
        readings[i].layout.filesLine > readings[chosen].layout.filesLine)
      chosen = i;
  }
  best = std::move(readings[chosen]);
  best.headerLines = lines_starting_with(header, lines);
  best.headerSpellings = spellings_of_first_word(lines, best.trial.headerLines);
  // The shape of the areas that have entries: banners that begin like headers differ.
  const std::vector<std::size_t>& headers =
      best.trial.filledHeaderLines.empty() ? best.trial.headerLines : best.trial.filledHeaderLines;
  for (int k = 0; k + 1 < best.layout.filesLine; ++k)
    best.blockShape.push_back(describe_block_line(lines, headers, k, best.layout.nameLine));
  const std::string_view example = lines[headers[0] + best.layout.nameLine - 1];
  best.exampleNameLine = std::string(example.substr(0, stripped_length(example)));
  return true;
}

struct TabReading {
  int tabSize = 0;
  bool found = false;
  LayoutReading best;
  bool hasRunnerUp = false;
  LayoutReading runnerUp;
  LayoutReading blocked;
  ColumnGuess column;
  NameWidthGuess width;
  RecordLine record;
  std::string nearest;
};

TabReading read_sample_with_tabs(const ListSample& sample, int tabSize) {
  TabReading result;
  result.tabSize = tabSize;
  const ExpandedLines expanded(sample, tabSize);
  const std::vector<std::string_view>& lines = expanded.lines();
  result.width = guess_name_width(lines);
  const std::size_t width = result.width.width;
  std::vector<LineKind> kinds = classify_lines(lines, sample.segments, width);
  result.column = guess_description_column(lines, kinds, width);
  // Wide names may hold blanks, so a line of text can pass the wider rule by chance; with
  // the description column known, an entry needs the blank before it too, as in the tool.
  if (width > static_cast<std::size_t>(kDefaultNameWidth) && result.column.entries > 0) {
    kinds = classify_lines(lines, sample.segments, width, result.column.column);
    result.column = guess_description_column(lines, kinds, width);
  }
  // NAMEWIDTH only where names are wider than the 12 columns the tool assumes.
  const std::int32_t nameWidth =
      width > static_cast<std::size_t>(kDefaultNameWidth) ? static_cast<std::int32_t>(width) : 0;
  if (result.column.entries == 0) {
    result.nearest =
        "no line looks like a file entry (a name of up to 12 bytes in column 1, "
        "a blank in column 13, then more text)";
    return result;
  }
  const std::vector<HeaderCandidate> candidates =
      header_candidates(lines, kinds, sample.segments, kCandidates, result.record);
  std::vector<LayoutReading> readings;
  for (const HeaderCandidate& candidate : candidates) {
    LayoutReading reading;
    if (read_with_header(lines, kinds, sample, candidate.text, result.column.column, nameWidth,
                         reading, result.blocked))
      readings.push_back(std::move(reading));
  }
  {
    std::vector<const TrialResult*> trials;
    for (const LayoutReading& r : readings) trials.push_back(&r.trial);
    const std::vector<std::size_t> order = rank_trials(trials);
    std::vector<LayoutReading> ranked;
    for (const std::size_t i : order) ranked.push_back(std::move(readings[i]));
    readings = std::move(ranked);
  }
  if (readings.empty() || trial_worth(readings[0].trial) <= 0) {
    if (!candidates.empty()) {
      result.nearest = "the line start \"" + candidates[0].text + "\" (" +
                       std::to_string(candidates[0].lines) +
                       " lines) comes before runs of entries, but no layout with it gives an "
                       "area with file entries";
    } else {
      result.nearest = std::to_string(result.column.entries) +
                       " lines look like file entries, but no line start repeats before them";
    }
    return result;
  }
  result.found = true;
  result.best = readings[0];
  // Another reading is worth naming when it finds nine tenths of the entries and eight
  // tenths of the areas with entries, or more.
  for (std::size_t i = 1; i < readings.size(); ++i) {
    const TrialResult& other = readings[i].trial;
    const TrialResult& best = readings[0].trial;
    const std::string& otherHeader = readings[i].layout.header;
    const std::string& bestHeader = readings[0].layout.header;
    // A longer or shorter form of the same header is no other reading.
    const bool related =
        starts_with(otherHeader, bestHeader) || starts_with(bestHeader, otherHeader);
    if (!related && trial_worth(other) * 10 >= trial_worth(best) * 9 &&
        (other.areas - other.emptyAreas) * 10 >= (best.areas - best.emptyAreas) * 8) {
      result.hasRunnerUp = true;
      result.runnerUp = readings[i];
      break;
    }
  }
  return result;
}

// For 1000 bytes sampled, 50 control bytes still pass as text and 51 do not.
bool binary(const ListSample& sample) {
  return sample.controlBytes * 20 > sample.sampledBytes;  // more than 5% of the bytes
}

}  // namespace

LayoutGuess guess_layout(const ListSample& sample) {
  LayoutGuess guess;
  if (sample.lines.empty()) {
    guess.nearest = "the list is empty";
    return guess;
  }
  if (sample.loneReturns > sample.lineFeeds) {
    guess.reason =
        "its lines end with a carriage return alone (as on a classic Mac OS), and the tool "
        "reads a line up to a line feed: convert the list first, e.g. with tr '\\r' '\\n'";
    return guess;
  }
  if (binary(sample)) {
    guess.nearest =
        "the list holds binary data: " +
        std::to_string(sample.controlBytes * 100 / std::max<std::int64_t>(1, sample.sampledBytes)) +
        "% of the bytes sampled are control bytes that text does not hold";
    return guess;
  }
  std::vector<TabReading> readings;
  if (sample.holdsTabs) {
    for (const int tabSize : kTabSizes) readings.push_back(read_sample_with_tabs(sample, tabSize));
  } else {
    readings.push_back(read_sample_with_tabs(sample, 0));
  }
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (sample.holdsTabs)
      guess.tabTrials.emplace_back(readings[i].tabSize,
                                   readings[i].found ? readings[i].best.trial.namedEntries : 0);
    if (readings[i].found) {
      // Tab sizes give different entry counts: compare the entries themselves.
      if (!readings[chosen].found ||
          trial_worth(readings[i].best.trial) > trial_worth(readings[chosen].best.trial))
        chosen = i;
    }
  }
  TabReading& reading = readings[chosen];
  if (!reading.found) {
    guess.nearest = reading.nearest;
    return guess;
  }
  guess.found = true;
  guess.best = std::move(reading.best);
  guess.best.tabSize = reading.tabSize;
  guess.hasRunnerUp = reading.hasRunnerUp;
  if (trial_worth_unfailed(reading.blocked.trial) > trial_worth(guess.best.trial)) {
    guess.hasBlocked = true;
    guess.blocked = std::move(reading.blocked);
  }
  guess.runnerUp = std::move(reading.runnerUp);
  guess.column = reading.column;
  guess.record = reading.record;
  guess.nameWidth = reading.width;

  const ExpandedLines expanded(sample, reading.tabSize);
  const std::vector<LineKind> kinds =
      classify_lines(expanded.lines(), sample.segments, reading.width.width,
                     guess.best.layout.nameWidth > 0 ? guess.column.column : 0);
  const TrailerGuess trailer =
      guess_trailer(expanded.lines(), kinds, sample.segments, guess.best.layout, guess.best.trial);
  guess.best.layout.tabSize = reading.tabSize;
  if (!trailer.text.empty()) {
    guess.best.layout.trailer = trailer.text;
    guess.trailerLine = static_cast<int>(trailer.line);
    guess.best.trial = run_trial(expanded.lines(), kinds, sample.segments, guess.best.layout);
  }
  return guess;
}

}  // namespace zenta
