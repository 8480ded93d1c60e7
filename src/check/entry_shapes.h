#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "check/report.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "reading/area_sink.h"

namespace zenta {

/// The findings on the shape of an area's lines, as the shared reading hands them on: a
/// line of the header block that starts with HEADER or TRAILER and is read as a file line
/// or as header text,
/// lines that fail the entry rule only at the blank after the name (NAMEWIDTH), a line start
/// that follows nearly every file entry (a record of two lines), and descriptions that are
/// mostly dates or numbers while the terms hold the text (DESCRIPTIONCOLUMN).
class EntryShapes {
 public:
  EntryShapes(const ListLayout& layout, PendingFindings& findings);

  void begin_area(const AreaRecord& area);
  void header_line(const ReadLine& line);
  void header_end();
  void entry(const ReadLine& line);
  void continuations(std::int64_t count);
  void other(const ReadLine& line);
  void area_end();
  /// The findings that need the whole list.
  void finish();

 private:
  static constexpr std::size_t kColumns = 256;
  /// Counts one more line of the area's files and warns when the scan did not test it.
  void count_read(const ReadLine& line);
  /// Warns about a line the scan did not test that starts with HEADER or TRAILER: the
  /// file's line `fileLine`, read `read` of the area that begins on line `areaLine`.
  void untested_marked(std::int64_t fileLine, std::int64_t read, std::int64_t areaLine,
                       const char* marker, const char* readAs);
  /// Warns about the copy of the header line noted in swallowed_ when the line where its
  /// name would stand holds NAMETAG.
  void look_for_swallowed_name(const ReadLine& line);
  /// Notes a header text line that looks like a header or the trailer, for finish().
  struct Swallowed;
  void note_swallowed(const Swallowed& header);
  /// Counts, for a line that starts with a byte other than a blank, which NAMEWIDTH values
  /// would make it a file entry.
  void note_name_width(const ReadLine& line, bool isEntry);
  void note_description(const ReadLine& line);
  void note_line_after_entry(const ReadLine& line);
  /// A record's second line can pass the entry rule: it is then a file entry of its own.
  void note_entry_after_entry(const ReadLine& line);

  struct StartSeen {
    std::int64_t count = 0;    // lines with this start right after an entry (of another start)
    std::int64_t entries = 0;  // file entries with this start
    std::int64_t firstLine = 0;
    std::string example;  // the first such line, trimmed
  };

  const ListLayout& layout_;
  PendingFindings& findings_;
  const std::int64_t nameWidth_;
  const std::int64_t dc_;
  const std::int64_t lastUntested_;
  const std::int64_t headerReads_;

  // The area being read.
  const AreaRecord* area_ = nullptr;
  std::int64_t reads_ = 0;  // of the area, its header line as 1
  std::string firstLine_;   // the area's header line, trimmed
  struct Swallowed {
    std::int64_t read = 0;  // of its area; 0: none
    std::int64_t line = 0;  // of the file
    std::int64_t areaLine = 0;
    bool trailer = false;  // it starts with TRAILER, not HEADER
  };
  Swallowed swallowed_;  // a header text line that repeats the header line, maybe a header
  std::int64_t entries_ = 0;
  std::int64_t narrowOnly_ = 0;  // lines that fail the entry rule only at the name's blank
  std::vector<std::int64_t> narrowLines_;
  std::array<std::int32_t, kColumns> narrowFit_{};  // by NAMEWIDTH: such lines it would take
  std::array<std::int32_t, kColumns> entryFit_{};   // by NAMEWIDTH: entries it would keep

  // The whole list.
  std::int64_t areas_ = 0;
  std::vector<Swallowed> swallowedHeaders_;  // header text lines like a header or the trailer
  // By read and marker (HEADER or TRAILER): how many areas have such a line there.
  std::map<std::pair<std::int64_t, bool>, std::int64_t> swallowedAt_;
  std::int64_t untestedMarked_ = 0;  // untested header block lines with HEADER or TRAILER
  std::int64_t firstUncounted_ = 0;  // the first of them that got no finding of its own
  static constexpr int kAsFileLine = 1, kAsHeaderText = 2;
  int uncountedReadAs_ = 0;  // how those without a finding of their own are read: both bits
  bool afterEntry_ = false;  // the last line read was a file entry or one of its continuations
  std::int64_t allEntries_ = 0;
  std::map<std::string, StartSeen> startsAfterEntry_;       // of other lines
  std::map<std::string, StartSeen> entryStartsAfterEntry_;  // of file entries
  std::string lastEntryStart_;                              // of the file entry read last
  std::int64_t bareDescriptions_ = 0;  // only a date or a number, with the text in the term
  std::vector<std::int64_t> bareLines_;
  std::array<std::int64_t, kColumns> textColumns_{};  // where those lines' text begins
};

}  // namespace zenta
