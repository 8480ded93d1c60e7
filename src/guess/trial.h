#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/configuration.h"
#include "guess/line_kinds.h"

namespace zenta {

/// What the tool would make of the sample with one layout: the scan's areas and the
/// pages' line kinds, counted.
struct TrialResult {
  bool scanFails = false;    // the scan would end: NAMETAG absent from a name line (error 3),
                             // or the list ends inside a header block (error 50)
  bool endsInBlock = false;  // the second of these
  int areas = 0;
  int namedAreas = 0;    // areas with entries under distinct, readable names
  int looseEntries = 0;  // file entries under distinct names that do not read as names
  int looseAreas = 0;    // areas with entries under such names
  std::vector<std::string> looseNames;  // the first few of them
  int namedEntries = 0;  // file entries on pages of areas with a distinct, readable name
  int entries = 0;       // file entries on all pages, as the tool takes them
  int falseEntries = 0;  // of them, lines not shaped like entries (column titles)
  int continuations = 0;
  int others = 0;         // lines on pages that are neither entries nor continuations
  int emptyAreas = 0;     // areas without a single file entry
  int swallowed = 0;      // entry-shaped lines inside header blocks
  int entryShaped = 0;    // entry-shaped lines on pages
  int entryLines = 0;     // entry-shaped lines in the whole sample
  int repeatedPages = 0;  // areas with the name of the area right before them (pages)
  std::vector<std::size_t> headerLines;        // sample line of each area's header
  std::vector<std::size_t> filledHeaderLines;  // the same for the areas with entries
  std::vector<std::string> emptyAreaNames;     // the first few areas without entries
};

/// Runs the scan's and the pages' rules over every segment of the sample.
TrialResult run_trial(const std::vector<std::string_view>& lines,
                      const std::vector<LineKind>& kinds,
                      const std::vector<SampleSegment>& segments, const ListLayout& layout);

/// The sample lines at which the scan would find area headers with `header` and
/// `filesLine`, names aside (as if every name were found and not empty).
std::vector<std::size_t> find_header_lines(const std::vector<std::string_view>& lines,
                                           const std::vector<SampleSegment>& segments,
                                           std::string_view header, int filesLine);

/// A trial's worth: twice its entries under readable names, once those under distinct
/// names that do not read as names (numbers, dates, box bars, file lines), less twenty for
/// each entry taken into a header block (a sign of a wrong block shape).
long long trial_worth(const TrialResult& trial);

/// The same for a trial whose scan fails only because the list ends inside a header block.
long long trial_worth_unfailed(const TrialResult& trial);

/// The order of trials, best first. The trials within 2% of the sample's entries of the best are
/// ranked first, by more distinct names of areas with entries, then more areas with entries,
/// then fewer areas without, then fewer other lines (column titles taken as entries among
/// them) on the pages, then worth; the rest follow by worth.
/// A trial whose scan would fail comes last.
std::vector<std::size_t> rank_trials(const std::vector<const TrialResult*>& trials);

}  // namespace zenta
