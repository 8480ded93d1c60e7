#include "ipf/area_page.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "base/fatal.h"
#include "base/text.h"
#include "ipf/wrap.h"
#include "reading/area_pass.h"

namespace zenta {

namespace {

constexpr std::size_t kLineLimit = 257;

// What stands before the texts of a page's lines.
constexpr Markup kLinePrefix("\n");
constexpr Markup kTermPrefix("\n:dt.");
constexpr Markup kDefinitionPrefix("\n:dd.");

/// Writes one area page from what the reading hands on; it lives for the page only.
class AreaPageWriter final : public AreaSink {
 public:
  static constexpr bool kIgnoresPlaces = true;  // IPF pages say nothing of where lines lie

  AreaPageWriter(PageContext& context, OutputFile& out) : ctx_(context), out_(out) {}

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

  void write_body(const AreaRecord& area) { read_area(ctx_.reader, area, *this); }

  void header_line(const ReadLine& line) override {
    write_escaped(kLinePrefix, line.text);
    ctx_.lineBudget += 1;
  }

  void header_end() override {
    out_.write(Markup("\n:elines."));
    out_.write(Markup("\n:font facename=default."));
    write_out(out_, "\n:dl break=fit tsize=%lld.",
              static_cast<long long>(std::int64_t{ctx_.reader.layout().descriptionColumn} + 8));
    ctx_.lineBudget += 1;
  }

  void entry_term(const ReadLine&, std::string_view term) override {
    write_escaped(kTermPrefix, term);
    ctx_.lineBudget += 1;
  }

  [[gnu::always_inline]] void entry_description(std::string_view description,
                                                std::int64_t) override {
    const std::int64_t size = static_cast<std::int64_t>(description.size());
    // The buffer doubles whenever a description outgrows half of it; its capacity is the
    // escaping limit of this and every later description.
    if (size > ctx_.descriptionCapacity / 2) grow_capacity(size);
    if (size > ctx_.longestDescription) ctx_.longestDescription = size;
    write_escaped_description(description);
  }

  void other_line(const ReadLine& line) override {
    if (line.text.empty()) return;
    write_escaped(kTermPrefix, line.text);
    out_.write(Markup("\n:dd."));
    ctx_.lineBudget += 2;
  }

  void area_end(AreaEnd, const LinePlace&) override {
    out_.write(Markup("\n:edl.\n"));
    ctx_.lineBudget += 1;
  }

 private:
  [[noreturn]] void fail(int code, const char* what) { ctx_.host->fail(code, what); }

  /// Escapes and writes a text after `prefix`, as it is.
  void write_escaped(MarkupText prefix, std::string_view text) {
    if (out_.write_escaped(prefix, text, kLineLimit) == kTooLong)
      fail(26, "too many symbols in description");
  }

  /// Escapes the joined description and writes it as one or more definitions.
  void write_escaped_description(std::string_view description) {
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
    write_long_description(description);
  }

  /// The general path: escaped into the work area, then cut into pieces.
  [[gnu::noinline]] void write_long_description(std::string_view description) {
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
      if (escapedSize == kTooLong) fail(26, "too many symbols in description");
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

  void grow_capacity(std::int64_t size) {
    while (size > ctx_.descriptionCapacity / 2) ctx_.descriptionCapacity *= 2;
  }

  /// Runs an allocation; one that fails ends the page with error 24.
  template <typename Allocation>
  void or_out_of_memory(Allocation allocation) {
    try {
      allocation();
    } catch (const std::bad_alloc&) {
      fail(24, "out of memory");
    } catch (const std::length_error&) {
      fail(24, "out of memory");
    }
  }

  PageContext& ctx_;
  OutputFile& out_;
};

}  // namespace

void PageHost::end_reading(int code, const std::string& message) {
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
