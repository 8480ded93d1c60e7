/*
 * Builds a benchmark list in memory-light fashion: entries are drawn from one fixed-seed random
 * stream and written straight to the list, while byte and line counts steer how much follows. A
 * run first invents the areas, since the configuration and the list must name the same ones, then
 * writes the configuration, the opening text, the areas and the trailer. Sentences for the
 * descriptions come from the same stream as names, sizes and dates, so adding, removing or moving
 * a single draw changes the output after it. Layout constants feed both outputs, and a failed
 * write is remembered and reported at the end.
 */
#include "list_gen.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace zenta_bench {
namespace {

// Layout of the generated list; the configuration states the same values.
constexpr int kDescriptionColumn = 32;  // DC: descriptions begin in this column
// A normal entry's fields and their blanks take 12 + 1 + 8 + 1 + 8 + 1 = 31 columns, so text from
// column 32 ends at 32 + 48 - 1 = 79.
constexpr int kTextWidth = 48;          // description text per line: columns 32 to 79
constexpr int kLineWidth = 78;          // banner and dash lines
constexpr const char* kHeader = "====[";
constexpr const char* kNameTag = "Area:";
constexpr const char* kTrailer = "End of list";
constexpr std::uint64_t kSeed = 0x5A454E5441424E43ull;
// A 1M list gets 1000000 / 10000 = 100 areas; 10M would give 1000 and is held at 999.
constexpr std::uint64_t kBytesPerArea = 10000;  // normal lists: one area per 10 kB, capped
// Keeps the running number in area names within three digits.
constexpr unsigned kMaxAreas = 999;

// Holds nothing but the 64-bit state, so the sequence depends on the seed and on how many draws
// came before.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {  // splitmix64
    // Unsigned arithmetic wraps by definition, so the overflow here and in the products below is
    // well defined.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1; n must not be 0, as the remainder would be undefined.
  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }
  // chance(10) is true for the draws 0 to 9 of 0 to 99. It uses up one draw whatever the answer.
  bool chance(unsigned percent) { return below(100) < percent; }
  template <std::size_t N>
  const char* pick(const std::array<const char*, N>& items) {
    return items[below(N)];
  }

 private:
  std::uint64_t state_;
};

// Counts what is written and keeps the first failure in mind, so callers can write many lines and
// ask once at the end. It does not own the file and leaves closing it to the caller.
class Out {
 public:
  explicit Out(std::FILE* file) : file_(file) {}
  // The text must hold no line break of its own, or the line count would be too low. The CR LF
  // adds two bytes to the byte count.
  void line(std::string_view text) {
    put(text);
    put("\r\n");
    ++lines_;
  }
  void put(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
      ok_ = false;
    // Counted even after a failed write: area_body loops until the count reaches its goal and
    // would not end on a full disk otherwise.
    bytes_ += bytes.size();
  }
  std::uint64_t bytes() const { return bytes_; }
  std::uint64_t lines() const { return lines_; }
  // Stays false once a write has failed. Buffered bytes may still fail later, so the caller has to
  // check fclose as well.
  bool ok() const { return ok_; }

 private:
  std::FILE* file_;
  std::uint64_t bytes_ = 0;
  std::uint64_t lines_ = 0;
  bool ok_ = true;
};

// Takes the digits from the right and then reads them backwards: 305 is stored as 5, 0, 3. The
// loop body runs once for 0, giving "0", and the 24 places hold the 20 digits of the largest
// value.
std::string number(std::uint64_t value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::string text;
  while (n > 0) text += digits[--n];
  return text;
}

// Keeps the last two digits: 7 gives "07", and the year 0 gives "00".
std::string two_digits(unsigned value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Text already at or over the width is returned whole, not cut, so an overlong field would push
// the later columns to the right.
std::string pad_right(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string pad_left(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// ---------------------------------------------------------------------------------------
// Vocabulary

struct GroupTopic {
  const char* group;
  std::array<const char*, 4> subjects;
};

// Area::group is an index into this table, and the configuration lists its groups in this order.
const std::array<GroupTopic, 20> kGroups = {{
    {"Communication", {"Terminals", "Fax & Voice", "Mailers", "BBS Software"}},
    {"Graphics & Imaging", {"Viewers", "Paint", "Ray Tracing", "Clip Art"}},
    {"Games", {"Arcade", "Adventure", "Board Games", "Strategy"}},
    {"Programming", {"C/C++", "REXX", "Pascal", "Assembler"}},
    {"Utilities", {"Disk Tools", "File Managers", "Shells", "Backup"}},
    {"Text & Office", {"Editors", "Word Processing", "Spreadsheets", "Printing"}},
    {"Networking", {"TCP/IP", "LAN Tools", "Novell", "Remote Access"}},
    {"Multimedia", {"Sound", "MIDI", "Video", "CD-ROM"}},
    {"System", {"Drivers", "Patches & Fixes", "Monitors", "Boot Managers"}},
    {"Education", {"Languages", "Sch\x81ler", "Geography", "Typing"}},
    {"Science & Math", {"Math", "Astronomy", "Chemistry", "Statistics"}},
    {"Business", {"Accounting", "Databases", "Time Keeping", "Inventory"}},
    {"Archivers", {"ZIP", "ARJ & LHA", "Compression", "Converters"}},
    {"Fonts", {"Type 1", "TrueType", "Bitmap", "Font Tools"}},
    {"Emulators", {"Home Computers", "Consoles", "CPU", "Calculators"}},
    {"Security", {"Virus Scanners", "Encryption", "Passwords", "Access Control"}},
    {"Internet", {"WWW", "E-Mail", "News Readers", "FTP Clients"}},
    {"Hobby", {"Amateur Radio", "Genealogy", "Cooking", "Music"}},
    {"Desktop", {"Icons", "Bitmaps", "Workplace Shell", "Screen Savers"}},
    {"Miscellaneous", {"Text Files", "Humor", "Uploads", "Specials"}},
}};

const std::array<const char*, 6> kPlatforms = {"OS/2", "DOS", "Windows", "Win32", "Unix", "Java"};
const std::array<const char*, 6> kKinds = {"Programs", "Tools",      "Utilities",
                                           "Demos",    "Collection", "Archive"};
// Repeated entries act as weights: ZIP fills 3 of the 12 places, so about a quarter of the files
// get it.
const std::array<const char*, 12> kExtensions = {"ZIP", "ZIP", "ZIP", "ARJ", "LZH", "EXE",
                                                 "TXT", "RAR", "ZOO", "INF", "DOC", "GIF"};
const std::array<const char*, 10> kSyllables = {"PM", "OS",   "FAX", "ZIP", "VU",
                                                "ED", "TERM", "RX",  "GO",  "MAN"};

// The size must match the number of words: a place left over would be a null pointer, which pick
// could hand on to a std::string.
const std::array<const char*, 98> kWords = {
    "the",       "a",         "and",      "for",       "with",         "of",
    "to",        "in",        "on",       "is",        "from",         "all",
    "your",      "new",       "fast",     "small",     "powerful",     "simple",
    "complete",  "easy",      "free",     "shareware", "freeware",     "utility",
    "program",   "tool",      "package",  "version",   "release",      "update",
    "fixes",     "bugs",      "adds",     "supports",  "includes",     "source",
    "code",      "editor",    "viewer",   "manager",   "driver",       "files",
    "archive",   "directory", "disk",     "drive",     "memory",       "printer",
    "modem",     "terminal",  "Zmodem",   "BBS",       "door",         "game",
    "players",   "levels",    "graphics", "sound",     "music",        "fonts",
    "icons",     "bitmaps",   "REXX",     "script",    "Presentation", "Manager",
    "Workplace", "Shell",     "OS/2",     "DOS",       "Windows",      "TCP/IP",
    "FTP",       "mail",      "news",     "reader",    "requires",     "VGA",
    "SVGA",      "mouse",     "386",      "486",       "Pentium",      "HPFS",
    "FAT",       "network",   "server",   "client",    "registered",   "users",
    "German",    "English",   "docs",     "help",      "online",       "support",
    "author",    "upload"};

// Some literals are split after a hex escape because a following letter such as "e" or "a" would
// be read as one more hex digit.
const std::array<const char*, 24> kSpecials = {"R&D",
                                               "Q&A",
                                               "e.g.",
                                               "i.e.",
                                               "Note:",
                                               "Req:",
                                               "(c)",
                                               "[beta]",
                                               "{demo}",
                                               "ca.",
                                               "etc.",
                                               "Rel.",
                                               "M\x81ller",
                                               "Gr\x94\xE1"
                                               "e",
                                               "caf\x82",
                                               "na\x8Bve",
                                               "\xAE"
                                               "free\xAF",
                                               "\x9C"
                                               "5",
                                               "Stra\xE1"
                                               "e",
                                               "\x84rger",
                                               "d\x82j\x85",
                                               "100%",
                                               "Fa\x87"
                                               "ade",
                                               "B\x81ro"};

const std::array<const char*, 8> kRemarks = {
    "Uploaded by: the sysop",
    "Files below are for registered users only.",
    "Note: this area is updated every week.",
    "*** New uploads & updates ***",
    "See the file INDEX.TXT for details.",
    "Mirror of ftp.example.org: /pub/os2",
    "Gepr\x81"
    "ft auf Viren.",
    "Request by name: FREQ & magic names work.",
};

// Yields the words of an endless run of sentences.
class Prose {
 public:
  explicit Prose(Rng& rng) : rng_(rng) {}
  // Of 100 draws, 6 give a special, 3 a version, 1 a size in K and 90 a plain word. The result is
  // not empty, which the looks at its first and last byte rely on.
  std::string word() {
    std::string w;
    unsigned r = rng_.below(100);
    if (r < 6) {
      w = rng_.pick(kSpecials);
    } else if (r < 9) {
      w = "v" + number(rng_.below(5)) + "." + number(rng_.below(30));
    } else if (r < 10) {
      w = number(1 + rng_.below(999)) + "K";
    } else {
      w = rng_.pick(kWords);
    }
    // A new sentence starts here and gets 4 to 14 words, this one included.
    if (wordsLeft_ == 0) {
      wordsLeft_ = 4 + rng_.below(11);
      // Lower and upper case ASCII letters lie 32 apart. Words starting with a digit, a sign or a
      // byte from 0x80 up stay as they are.
      if (w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 32);
    }
    // Stops a second mark after words that bring their own, so "etc." at the end of a sentence
    // does not become "etc..".
    bool punctuated = std::strchr(".:!,%)]}", w.back()) != nullptr;
    if (--wordsLeft_ == 0) {
      if (!punctuated) w += rng_.chance(15) ? "!" : ".";
    } else if (!punctuated && rng_.chance(4)) {
      w += rng_.chance(50) ? "," : ":";
    }
    return w;
  }

  // Text of at most `width` bytes (at least one word, cut if a word is longer).
  std::string line(std::size_t width) {
    std::string text;
    for (;;) {
      // A word that did not fit the previous line is used first, so no word is lost between lines.
      if (pending_.empty()) pending_ = word();
      // The extra 1 is the blank before the word: 44 bytes of text and a word of 4 need 49, which
      // is over 48, so the word waits for the next line.
      std::size_t need = text.empty() ? pending_.size() : text.size() + 1 + pending_.size();
      if (need > width) {
        // A word too long for an empty line is cut and its rest dropped. Keeping it pending would
        // return empty lines forever.
        if (text.empty()) {
          text = pending_.substr(0, width);
          pending_.clear();
        }
        return text;
      }
      if (!text.empty()) text += ' ';
      text += pending_;
      pending_.clear();
    }
  }

 private:
  // A reference, not a copy: prose and the other draws advance the same state.
  Rng& rng_;
  // Outlives a call, so the text runs on from one description into the next, even in the middle of
  // a sentence.
  std::string pending_;
  // Words still to come in the current sentence; 0 means the next word opens a new one.
  unsigned wordsLeft_ = 0;
};

// ---------------------------------------------------------------------------------------

struct Area {
  std::string name;
  unsigned group;
  // False leaves the area out of the configuration's groups, though its section is still written
  // to the list.
  bool defined;
};

// Serves one run: the counts, the random state and the unfinished sentence carry on from step to
// step and are not reset.
class Generator {
 public:
  Generator(const ListShape& shape, std::FILE* list, GenStats& stats)
      : shape_(shape), out_(list), stats_(stats), rng_(kSeed), prose_(rng_) {}

  std::vector<Area> make_areas(unsigned count) {
    std::vector<Area> areas;
    for (unsigned i = 0; i < count; ++i) {
      Area area;
      area.group = rng_.below(kGroups.size());
      const GroupTopic& topic = kGroups[area.group];
      std::string subject = topic.subjects[rng_.below(topic.subjects.size())];
      std::string number3 = number(i + 1);
      // Pads with zeros to three digits: "7" gets two and becomes "007", "120" gets none. The
      // number keeps names apart when two areas draw the same words.
      number3.insert(0, 3 - std::min<std::size_t>(3, number3.size()), '0');
      switch (rng_.below(3)) {
        case 0:
          area.name = std::string(rng_.pick(kPlatforms)) + " " + subject + " " + rng_.pick(kKinds);
          break;
        case 1:
          area.name = std::string(rng_.pick(kPlatforms)) + " - " + subject;
          break;
        default:
          area.name = std::string(topic.group) + ": " + subject;
          break;
      }
      area.name += " (" + number3 + ")";
      // About one area in ten stays without a group.
      area.defined = !rng_.chance(10);
      areas.push_back(std::move(area));
    }
    return areas;
  }

  void opening() {
    // The 76 bars and two corners make 78 columns; the text rows below are padded to 77 and closed
    // by one more bar.
    std::string box(kLineWidth - 2, '\xCD');
    out_.line("\xC9" + box + "\xBB");
    out_.line(pad_right("\xBA  The Example Mailbox - file list of all areas", kLineWidth - 1) +
              "\xBA");
    out_.line(pad_right("\xBA  Node 1: +49-30-5550123 (V.34), Node 2: +49-30-5550124 (ISDN)",
                        kLineWidth - 1) +
              "\xBA");
    out_.line("\xC8" + box + "\xBC");
    out_.line("");
    const std::array<const char*, 12> lines = {
        "Welcome to our file base. All files may be downloaded by every registered",
        "user; new users get 30 minutes & 2 MB per day. File requests (FREQ) are",
        "answered 24 hours a day, except during the mail hour 02:00-03:00.",
        "",
        "  Magic names: FILES (this list), NEWFILES (files of the last 30 days).",
        "",
        "Please upload only complete archives. Uploads are checked for viruses;",
        "credits: 1 kB upload = 2 kB download. Sysop: A. M\x81ller",
        "",
        "Gr\x81\xE1"
        "e an alle Benutzer! Questions: use the comment door.",
        "",
        "------------------------------------------------------------------------------",
    };
    for (const char* text : lines) out_.line(text);
    out_.line("");
  }

  // Writes three lines, with the name on the second, so files start on the fourth. NAMELINE and
  // FILESLINE in write_config state these positions as plain numbers and must change along with
  // the lines here.
  void area_header(const Area& area) {
    std::string banner = std::string(kHeader) + " " + area.name + " ]";
    // Fills the banner up to 78 columns. A banner already that long still gets four signs, and the
    // test also keeps the unsigned subtraction from wrapping.
    banner.append(banner.size() < kLineWidth ? kLineWidth - banner.size() : 4, '=');
    out_.line(banner);
    out_.line(std::string(kNameTag) + " " + area.name);
    out_.line(pad_right("Filename", 12) + " " + pad_left("Size", 8) + " " + pad_right("Date", 8) +
              " Description");
  }

  // The base has 3 to 8 characters and the extension 3, so with the dot a name fits the 12-column
  // field. Names are not checked for duplicates.
  std::string file_name() {
    std::string base;
    unsigned len = 3 + rng_.below(6);
    if (rng_.chance(40)) base = rng_.pick(kSyllables);
    while (base.size() < len) {
      // 0 to 25 give A to Z and 26 to 35 give 0 to 9; 30, for instance, gives "4".
      unsigned r = rng_.below(36);
      base += static_cast<char>(r < 26 ? 'A' + r : '0' + (r - 26));
    }
    base.resize(std::min<std::size_t>(base.size(), 8));
    return base + "." + rng_.pick(kExtensions);
  }

  std::string entry_fields() {
    std::string name = file_name();
    std::uint64_t size = 100 + rng_.next() % 900;
    // Appends up to four digits to a three-digit number, which spreads sizes from 100 to 9999999.
    // Seven digits still fit the 8-column field.
    for (unsigned k = rng_.below(5); k > 0; --k) size = size * 10 + rng_.below(10);
    const std::array<unsigned, 18> years = {88, 89, 90, 91, 92, 93, 94, 95, 95,
                                            96, 96, 97, 97, 98, 99, 0,  1,  2};
    // Days stop at 28, so the date exists in whichever month was drawn.
    std::string date = two_digits(1 + rng_.below(12)) + "-" + two_digits(1 + rng_.below(28)) + "-" +
                       two_digits(years[rng_.below(years.size())]);
    return pad_right(name, 12) + " " + pad_left(number(size), 8) + " " + date;
  }

  // Most entries are short: 30 in 100 have one line, 25 two, 17 three, 11 four, 7 five, and the
  // last 10 have 6 to 12.
  unsigned description_lines() {
    unsigned r = rng_.below(100);
    if (r < 30) return 1;
    if (r < 55) return 2;
    if (r < 72) return 3;
    if (r < 83) return 4;
    if (r < 90) return 5;
    return 6 + rng_.below(7);
  }

  // One file entry. Continuation lines are added until the joined description reaches
  // `minDescription` bytes or `lines` lines were written.
  void file_entry(unsigned lines, bool barStyle, std::uint64_t minDescription = 0) {
    ++stats_.files;
    std::string fields = entry_fields();
    if (rng_.chance(1)) {  // no description at all: an other line, not a file entry
      out_.line(fields);
      return;
    }
    std::string first = prose_.line(kTextWidth);
    out_.line(fields + " " + first);
    // Measures the description as if its lines were joined by one byte: lines of 48 and 47 bytes
    // count 48 + 1 + 47 = 96.
    std::uint64_t joined = first.size();
    std::string pad(kDescriptionColumn - 2, ' ');
    // The plain form brings the pad to 31 columns, so text starts in column 32. The bar form puts
    // the bar in column 31 and the text in column 33.
    pad += barStyle ? "| " : " ";
    std::string text;
    // Goes on while either limit is unmet. With one line and a minimum of 2000000 the length
    // decides; with a minimum of 0 the line count does.
    for (unsigned n = 1; n < lines || joined < minDescription; ++n) {
      // The last line of a normal entry is limited to a random 8 to 48 bytes, which varies where
      // descriptions end. Other lines use the full width, less one byte where the bar has moved
      // the text to the right.
      std::size_t width = (n + 1 == lines && minDescription == 0) ? 8 + rng_.below(kTextWidth - 7)
                                                                  : kTextWidth - (barStyle ? 1 : 0);
      text = prose_.line(width);
      out_.put(pad);
      out_.line(text);
      joined += 1 + text.size();
    }
    stats_.longestDescription = std::max(stats_.longestDescription, joined);
  }

  // Remarks start in columns 2 to 4 or 5 to 10, far left of column 32, so they do not have the
  // shape of a continuation line.
  void other_line() {
    switch (rng_.below(4)) {
      case 0:
        out_.line(std::string(1 + rng_.below(3), ' ') + rng_.pick(kRemarks));
        break;
      case 1:
        out_.line(std::string(kLineWidth, '-'));
        break;
      case 2:
        out_.line("");
        break;
      default:
        out_.line(std::string(4 + rng_.below(6), ' ') + rng_.pick(kRemarks));
        break;
    }
  }

  // Writes entries until the list has reached `endBytes` (at least one entry).
  void area_body(std::uint64_t endBytes, bool barStyle) {
    do {
      file_entry(description_lines(), barStyle);
      if (rng_.chance(3)) other_line();
    } while (out_.bytes() < endBytes);
  }

  // Has to come after the last area, because it prints the final file count.
  void trailer() {
    out_.line(std::string(kTrailer) + " - " + number(stats_.files) + " files in " +
              number(stats_.areas) + " areas");
    out_.line("");
    out_.line("This list was generated automatically. Have fun & happy downloading!");
  }

  void write_config(std::FILE* config, const std::vector<Area>& areas) {
    Out cfg(config);
    cfg.line("; layout of the generated benchmark file list");
    cfg.line(std::string("HEADER = ") + kHeader);
    cfg.line("NAMELINE = 2");
    cfg.line(std::string("NAMETAG = ") + kNameTag);
    cfg.line("NAMELEN = 60");
    cfg.line("FILESLINE = 4");
    cfg.line("DESCRIPTIONCOLUMN = " + number(kDescriptionColumn));
    cfg.line(std::string("TRAILER = ") + kTrailer);
    cfg.line("GROUPS");
    for (unsigned g = 0; g < kGroups.size(); ++g) {
      bool named = false;
      for (const Area& area : areas) {
        // Scans the areas once per group, so names come out in group order and, within a group, in
        // the order of the list.
        if (area.group != g || !area.defined) continue;
        // The title waits for the first matching area, so a group without one leaves no empty
        // heading.
        if (!named) {
          cfg.line("");
          cfg.line(kGroups[g].group);
          named = true;
        }
        cfg.line("  " + area.name);
        ++stats_.groupedAreas;
      }
    }
    // The writer is local to this method, so its result is saved for run to return.
    configOk_ = cfg.ok();
  }

  bool run(std::FILE* config) {
    bool pathological = shape_.longDescriptionBytes != 0;
    // A long-description list has a fixed 9 areas. The lower bound matters for small lists: 5K
    // gives 5000 / 10000 = 0, which is raised to 1.
    unsigned count = pathological ? 9
                                  : static_cast<unsigned>(std::clamp<std::uint64_t>(
                                        shape_.listBytes / kBytesPerArea, 1, kMaxAreas));
    std::vector<Area> areas = make_areas(count);
    stats_.areas = count;
    write_config(config, areas);
    opening();
    std::uint64_t target = pathological ? count * 20000ull : shape_.listBytes;
    for (unsigned i = 0; i < count; ++i) {
      bool barStyle = rng_.chance(20);
      area_header(areas[i]);
      // With 9 areas this is index 4, the middle one. The long entry stands between ordinary
      // entries, and the area skips the size goal below.
      if (pathological && i == count / 2) {
        file_entry(2, barStyle);
        file_entry(1, false, shape_.longDescriptionBytes);
        for (int k = 0; k < 5; ++k) file_entry(description_lines(), barStyle);
        continue;
      }
      // The goal counts from the start of the list, so an area that runs over leaves less for the
      // next. In a 1M list the first area ends near 10000 bytes and the second near 20000. Once
      // the list is past the goal, an area still gets one entry.
      area_body(target * (i + 1) / count, barStyle);
    }
    trailer();
    stats_.bytes = out_.bytes();
    stats_.lines = out_.lines();
    return out_.ok() && configOk_;
  }

 private:
  ListShape shape_;
  Out out_;
  GenStats& stats_;
  Rng rng_;
  // Refers to rng_ of this same object, so a copied Generator would draw its prose from the
  // original's state.
  Prose prose_;
  bool configOk_ = false;
};

}  // namespace

// Leaves shape untouched when it returns false.
bool parse_shape(const std::string& text, ListShape& shape) {
  std::string_view rest = text;
  bool pathological = rest.substr(0, 4) == "path";
  if (pathological) rest.remove_prefix(4);
  // Demands a digit and a unit, and keeps back() away from an empty view, as "path" alone would
  // leave.
  if (rest.size() < 2) return false;
  std::uint64_t unit = rest.back() == 'M' ? 1000000 : rest.back() == 'K' ? 1000 : 0;
  if (unit == 0) return false;
  rest.remove_suffix(1);
  std::uint64_t value = 0;
  for (char c : rest) {
    // Testing the value before it grows limits it to 1000009, so the product with the unit and the
    // later one with the area count fit in 64 bits.
    if (c < '0' || c > '9' || value > 100000) return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  // Zero is refused because a long description of 0 bytes means a normal list.
  if (value == 0) return false;
  // Clears both fields first, as just one of them is set below and run tells the kinds of list
  // apart by the other being 0.
  shape = ListShape{};
  (pathological ? shape.longDescriptionBytes : shape.listBytes) = value * unit;
  return true;
}

// Mixing the length into the seed gives each length its own text, while the same length repeats
// the same one.
std::string sample_text(std::size_t bytes) {
  Rng rng(kSeed ^ bytes);
  Prose prose(rng);
  std::string text;
  while (text.size() < bytes) {
    if (!text.empty()) text += ' ';
    text += prose.word();
  }
  // The last word may run past the length and is cut here; for 0 bytes the loop is skipped and the
  // text stays empty.
  text.resize(bytes);
  return text;
}

bool generate(const ListShape& shape, std::FILE* list, std::FILE* config, GenStats& stats) {
  // The generator adds to these counts and takes maxima from them, so left-over values would spoil
  // the trailer and the area goals' report.
  stats = GenStats{};
  Generator generator(shape, list, stats);
  return generator.run(config);
}

}  // namespace zenta_bench
