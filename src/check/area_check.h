#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/report.h"
#include "config/book_options.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "reading/area_reader.h"
#include "reading/area_sink.h"
#include "reading/reading_host.h"

namespace zenta {

/// The rules of the IPF writer that its book's findings depend on; the run that puts the
/// writers together hands them over, so that one writer does not reach into another.
struct IpfRules {
  /// The description buffer's capacity once the longest description so far had this many
  /// bytes.
  std::function<std::int64_t(std::int64_t)> descriptionCapacity;
  /// How many definitions an escaped description is cut into.
  std::function<std::int64_t(std::string_view)> definitions;
};

/// The findings on each area as the shared reading hands its lines on: the counts of file
/// entries, continuation lines and other lines, an area without file entries, a
/// DESCRIPTIONCOLUMN that makes few lines entries when another would make most of them,
/// and for the IPF book the texts that are too long once escaped (error 26), the
/// descriptions cut into several definitions and the counted lines of the document.
class AreaCheck : public AreaSink, public ReadingHost {
 public:
  /// `rules`: the run writes the IPF book, whose limits apply (nullptr: it does not).
  AreaCheck(Report& report, const ListLayout& layout, const BookOptions& options,
            const std::string& fileListPath, const IpfRules* rules);

  /// Before each area is read.
  void begin_area(const AreaRecord& area);

  void header_line(const ReadLine& line) override;
  void header_end() override;
  void entry_term(const ReadLine& line, std::string_view term) override;
  void entry_description(std::string_view description, std::int64_t continuationLines) override;
  void other_line(const ReadLine& line) override;
  void area_end(AreaEnd how, const LinePlace& place) override;

  /// After the last area: the findings on the description column, which need the whole
  /// list (the areas concerned are read once more), and every finding not yet reported, in
  /// line order.
  void finish(AreaReader& reader);

  const Report::Totals& totals() const { return totals_; }
  /// The counted lines of each area page of the IPF book, by the area's header offset.
  const std::unordered_map<std::int64_t, std::int64_t>& page_lines() const { return pageLinesAt_; }

 protected:
  void end_reading(int code, const std::string& message) override;

 private:
  void check_escaped(const ReadLine& line, std::string_view text, const char* what);
  /// A line that starts with a byte other than a blank could be a file entry for some
  /// DESCRIPTIONCOLUMN; these lines are counted for the column finding.
  void note_candidate(const ReadLine& line, bool isEntry);
  /// Counts the areas whose first line after the header looks like a ruler.
  void look_at_first_body_line(const ReadLine& line);
  /// Findings wait until the end (or an error) and are reported in line order.
  void add(bool warning, std::int64_t line, std::string text);
  void flush();

  class GainedLines;
  static constexpr std::size_t kColumns = 256;
  /// For the description column finding: the lines of an area that start with a byte
  /// other than a blank, which could be file entries, and per column c (at c-2) how many of
  /// them that column would make entries.
  struct ColumnStats {
    const AreaRecord* area = nullptr;
    std::int64_t candidates = 0;
    std::int64_t entries = 0;  // entries with the configured column
    std::array<std::int32_t, kColumns> entriesAt{};
  };
  Report& report_;
  const ListLayout& layout_;
  const BookOptions& options_;
  const std::string& path_;
  const bool ipfBook_;
  const IpfRules rules_;
  const std::size_t nameWidth_;  // a file entry has a blank at this byte
  // A description column before the name's blank and the one after it would cut into the
  // name (column 15 for 8.3 names).
  const std::size_t firstSensibleColumn_;

  // The area being read.
  const AreaRecord* area_ = nullptr;
  bool inBook_ = false;  // the IPF book has a page for it (/nu leaves some out)
  std::int64_t entries_ = 0;
  std::int64_t continuations_ = 0;
  std::int64_t others_ = 0;
  std::int64_t entryLine_ = 0;  // the line of the entry last begun
  std::int64_t cutDescriptions_ = 0;
  std::int64_t tooLong_ = 0;  // lines too long for IPF
  std::vector<std::int64_t> cutLines_;
  ColumnStats column_;
  bool firstBodyLine_ = false;  // the next line is the first after the header

  // The whole list.
  std::vector<ColumnStats> fewEntries_;  // areas where fewer than half are entries
  std::int64_t allCandidates_ = 0;
  std::array<std::int64_t, kColumns> allEntriesAt_{};
  PendingFindings pending_;
  std::int64_t areasWithBody_ = 0;  // areas with a line after their header
  std::int64_t rulerAreas_ = 0;     // of them, those whose first such line is a ruler
  std::vector<std::int64_t> rulerLines_;

  Report::Totals totals_;
  std::int64_t pageLines_ = 0;  // of the area being read
  std::unordered_map<std::int64_t, std::int64_t> pageLinesAt_;
  std::set<std::string> groupsSeen_;  // case-folded groups whose name has been looked at
  std::string escaped_;               // work area for escaped descriptions
};

}  // namespace zenta
