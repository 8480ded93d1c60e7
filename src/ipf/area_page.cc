#include "ipf/area_page.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "ipf/wrap.h"
#include "base/fatal.h"
#include "base/text.h"

namespace zenta {

namespace {

constexpr std::size_t kLineLimit = 257;

// What stands before the texts of a page's lines.
constexpr Markup kLinePrefix("\n");
constexpr Markup kTermPrefix("\n:dt.");
constexpr Markup kDefinitionPrefix("\n:dd.");

}  // namespace

bool is_file_entry(std::string_view line, std::int64_t dc) {
  auto blank_at = [&](std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(line.size()) &&
           line[static_cast<std::size_t>(i)] == ' ';
  };
  if (line.empty() || line[0] == ' ' || line[0] == '\n') return false;
  return blank_at(12) && blank_at(dc - 2);
}

namespace {

/// Writes one area page; it lives for the page only.
class AreaPageWriter {
 public:
  AreaPageWriter(PageContext& context, OutputFile& out)
      : ctx_(context),
        layout_(context.layout),
        out_(out),
        reader_(context.fileList),
        dc_(context.layout.descriptionColumn) {}

  void write_heading(const AreaRecord& area, const std::string& groupTitle) {
    std::string name = area.name;
    ipf_escape(name, kLineLimit);
    write_out(out_, "\n:h2.%s", name.c_str());
    write_out(out_, "\n:p.\n:hp2. Group&colon. %s,  Name&colon. %s:ehp2.", groupTitle.c_str(),
              name.c_str());
    write_out(out_, "\n:i1.%s  {%s}", name.c_str(), groupTitle.c_str());
    ctx_.lineBudget += 4;
    out_.write(Markup("\n:lines align=left."));
    out_.write(Markup("\n:font facename=Courier size=10x10."));
    ctx_.lineBudget += 2;
  }

  void write_body(const AreaRecord& area) {
    reader_.seek(area.headerOffset, read_ahead_for(area.headerOffset));
    std::string_view line;
    for (std::int64_t i = 1; i < layout_.filesLine; ++i) {
      read_or_fail(line, 51, 112);
      write_text_line(kLinePrefix, line);
      ctx_.lineBudget += 1;
    }
    out_.write(Markup("\n:elines."));
    out_.write(Markup("\n:font facename=default."));
    write_out(out_, "\n:dl break=fit tsize=%lld.", static_cast<long long>(std::int64_t{dc_} + 8));
    ctx_.lineBudget += 1;

    read_or_fail(line, 52, 213);
    bool more = true;
    while (more && !ends_area(line)) {
      if (is_file_entry(line, dc_)) {
        more = write_file_entry(line);
      } else {
        more = write_other_line(line);
      }
    }
    out_.write(Markup("\n:edl.\n"));
    ctx_.lineBudget += 1;
  }

 private:
  /// Where reading may stop for the page at `offset`: one line past the next area's start.
  std::int64_t read_ahead_for(std::int64_t offset) const {
    const auto next = std::upper_bound(ctx_.areaStarts.begin(), ctx_.areaStarts.end(), offset);
    if (next == ctx_.areaStarts.end()) return -1;
    return *next + static_cast<std::int64_t>(kMaxRead) + 1;
  }

  /// Ends the page (and, unless it runs ahead on a worker, the run) with an error.
  [[noreturn]] void fail(int code, const char* what, bool withPath) {
    const int savedErrno = errno;
    std::string message = what;
    if (withPath) message += ctx_.fileListPath;
    errno = savedErrno;
    ctx_.host->fail(code, message);
  }

  void read_or_fail(std::string_view& line, int endCode, int errorCode) {
    const FileListReader::Result status = reader_.read_line(line);
    if (status == FileListReader::Result::End) fail(endCode, "unexpected end of file in ", true);
    if (status == FileListReader::Result::Error) fail(errorCode, "error reading file ", true);
  }

  /// Reads the next line inside the entry loop; false at the end of the file.
  bool read_next(std::string_view& line, int errorCode) {
    const FileListReader::Result status = reader_.read_line(line);
    if (status == FileListReader::Result::Error) fail(errorCode, "error reading file ", true);
    return status == FileListReader::Result::Line;
  }

  bool ends_area(std::string_view line) const {
    return starts_with(line, layout_.header) ||
           (!layout_.trailer.empty() && starts_with(line, layout_.trailer));
  }

  /// Strips, escapes and writes a line after `prefix`.
  void write_text_line(MarkupText prefix, std::string_view line) {
    write_escaped(prefix, line.substr(0, stripped_length(line)));
  }

  /// Escapes and writes a text after `prefix`, as it is.
  void write_escaped(MarkupText prefix, std::string_view text) {
    if (out_.write_escaped(prefix, text, kLineLimit) == kTooLong)
      fail(26, "too many symbols in description", false);
  }

  bool write_other_line(std::string_view& line) {
    if (stripped_length(line) > 0) {
      write_text_line(kTermPrefix, line);
      out_.write(Markup("\n:dd."));
      ctx_.lineBudget += 2;
    }
    return read_next(line, 113);
  }

  /// Writes a file entry and its joined description; leaves in `line` the first line after
  /// it that does not continue the description. False when the file ended.
  bool write_file_entry(std::string_view& line) {
    const std::size_t n = stripped_length(line);
    const std::size_t dc = static_cast<std::size_t>(dc_);  // is_file_entry holds: dc >= 3
    DescriptionBuffer& description = ctx_.description;
    description.clear();
    if (n >= dc) description.assign(line.substr(dc - 1, n - (dc - 1)));
    // The term keeps the blanks that stand before the description column.
    write_escaped(kTermPrefix, line.substr(0, std::min(n, dc - 2)));
    ctx_.lineBudget += 1;

    bool more;
    while ((more = read_next(line, 215)) && starts_with_blanks(line, dc - 2)) {
      const std::string_view rest = line.size() > dc - 1 ? line.substr(dc - 1) : std::string_view();
      description.join_continuation(rest.substr(skip_blanks(rest)));
      if (static_cast<std::int64_t>(description.size()) > ctx_.descriptionCapacity / 2) grow();
    }
    if (static_cast<std::int64_t>(description.size()) > ctx_.longestDescription)
      ctx_.longestDescription = static_cast<std::int64_t>(description.size());
    write_escaped_description();
    return more;
  }

  /// Escapes the joined description and writes it as one or more definitions.
  void write_escaped_description() {
    const std::string_view description = ctx_.description.view();
    // Most descriptions fit one piece: they go straight into the file. The piece is written
    // without its leading blanks, which escaping leaves as they are.
    // (Escaping never shortens a text, so a longer one needs the general path anyway.)
    const std::size_t lead = description.size() <= kMaxPiece ? skip_blanks(description) : kMaxPiece;
    if (lead < kMaxPiece) {
      const std::size_t rest =
          out_.write_escaped(kDefinitionPrefix, description.substr(lead), kMaxPiece - lead + 1);
      if (rest != kTooLong) {
        note_escaped_length(lead + rest);
        ctx_.lineBudget += 1;
        return;
      }
    }
    // The work area only grows, so it is not cleared before each use; escaping gives up as
    // soon as the escaped form reaches the buffer's capacity.
    std::string& work = ctx_.escapedDescription;
    std::size_t escapedSize = escape_into_work(description);
    if (escapedSize == kTooLong) {
      // A page rendered ahead knows only the descriptions it has seen; the run's buffer may
      // have grown larger before it.
      const std::int64_t runCapacity = ctx_.host->run_capacity(ctx_.longestDescription);
      if (runCapacity > ctx_.descriptionCapacity) {
        ctx_.descriptionCapacity = runCapacity;
        escapedSize = escape_into_work(description);
      }
      if (escapedSize == kTooLong) fail(26, "too many symbols in description", false);
    }
    note_escaped_length(escapedSize);
    write_description(out_, std::string_view(work.data(), escapedSize), ctx_.lineBudget);
  }

  /// Escapes into the work area, giving up once the escaped form reaches the capacity.
  std::size_t escape_into_work(std::string_view description) {
    const std::size_t capacity = static_cast<std::size_t>(ctx_.descriptionCapacity);
    std::string& work = ctx_.escapedDescription;
    if (work.size() < capacity + 128) or_out_of_memory([&] { work.resize(capacity + 128); });
    return escape_bounded(description, work.data(), capacity);
  }

  void note_escaped_length(std::size_t escapedSize) {
    if (static_cast<std::int64_t>(escapedSize) > ctx_.longestEscaped)
      ctx_.longestEscaped = static_cast<std::int64_t>(escapedSize);
  }

  void grow() {
    ctx_.descriptionCapacity *= 2;
    or_out_of_memory(
        [&] { ctx_.description.reserve(static_cast<std::size_t>(ctx_.descriptionCapacity)); });
  }

  /// Runs an allocation; one that fails ends the page with error 24.
  template <typename Allocation>
  void or_out_of_memory(Allocation allocation) {
    try {
      allocation();
    } catch (const std::bad_alloc&) {
      fail(24, "out of memory", false);
    } catch (const std::length_error&) {
      fail(24, "out of memory", false);
    }
  }

  PageContext& ctx_;
  const ListLayout& layout_;
  OutputFile& out_;
  FileListReader& reader_;
  const std::int32_t dc_;
};

}  // namespace

void PageHost::fail(int code, const std::string& message) {
  end_page(code, message);
  std::abort();  // end_page() throws; a host that returned would leave the page half done
}

void PageHost::end_page(int code, const std::string& message) {
  fatal_exit(code, "%s", message.c_str());
}

PageHost& PageHost::ending_the_run() {
  static PageHost host;
  return host;
}

std::int64_t description_capacity_for(std::int64_t longestDescription) {
  // The buffer doubles whenever a description outgrows half of it.
  std::int64_t capacity = kInitialDescriptionCapacity;
  while (longestDescription > capacity / 2) capacity *= 2;
  return capacity;
}

void write_area_heading(PageContext& context, OutputFile& out, const AreaRecord& area,
                        const std::string& groupTitle) {
  AreaPageWriter(context, out).write_heading(area, groupTitle);
}

void write_area_body(PageContext& context, OutputFile& out, const AreaRecord& area) {
  AreaPageWriter(context, out).write_body(area);
}

void write_area_page(PageContext& context, OutputFile& out, const AreaRecord& area,
                     const std::string& groupTitle) {
  write_area_heading(context, out, area, groupTitle);
  write_area_body(context, out, area);
}

}  // namespace zenta
