#pragma once

#include <string>
#include <vector>

#include "config/configuration.h"
#include "guess/description_column.h"
#include "guess/header_candidates.h"
#include "guess/line_kinds.h"
#include "guess/name_field.h"
#include "guess/sample.h"
#include "guess/trial.h"

namespace zenta {

/// A layout that the sample supports, with what was seen on the way to it.
struct LayoutReading {
  ListLayout layout;
  int tabSize = 0;
  NameField name;
  TrialResult trial;
  int headerLines = 0;                  // sample lines that begin with HEADER
  std::vector<std::string> blockShape;  // one text per header line, from line 1
  std::string exampleNameLine;
  std::string headerSpellings;  // the header word's spellings that differ in case, or empty
};

/// Everything the guess found in the sample.
struct LayoutGuess {
  bool found = false;
  std::string nearest;  // when nothing was found: what came closest
  std::string reason;   // when the list cannot be read as lines at all: why, and what to do
  LayoutReading best;
  bool hasRunnerUp = false;
  LayoutReading runnerUp;  // another header reading that does about as well
  std::string droppedTag;  // NAMETAG of the sample, which a name line further on lacks
  bool hasBlocked = false;
  LayoutReading blocked;  // a better reading that fails: the list ends inside a header block
  ColumnGuess column;
  RecordLine record;                           // a start left out as the second line of records
  NameWidthGuess nameWidth;                    // the width of file names
  std::vector<std::pair<int, int>> tabTrials;  // tab size and the entries it gives
  int trailerLine = -1;                        // sample line where TRAILER was seen
  int trailerSeen = 0;
};

/// Works out the layout of the list from its sample.
LayoutGuess guess_layout(const ListSample& sample);

}  // namespace zenta
