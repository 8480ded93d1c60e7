/*
 * Writes a guessed layout out as configuration text whose comments give the evidence for the
 * settings. configuration_text owns the one string that grows; the section functions append to it,
 * a comment before the key line it explains, and groups_section comes last because the lines after
 * GROUPS are read as group and area names. Comments pass through append_comment, which wraps them
 * and replaces control bytes, while key_line writes values byte for byte. The functions that
 * return a note give an empty text when there is nothing to say, so callers append the result
 * without asking.
 */
#include "guess/config_text.h"

#include <algorithm>

#include "base/text.h"
#include "guess/area_names.h"

namespace zenta {

namespace {
// The width counts the "; " that append_comment puts in front, so 76 bytes of text fit on a line.
constexpr std::size_t kCommentWidth = 78;
constexpr std::size_t kShownBytes = 120;  // of a line quoted in a comment

// The division drops the fraction, so 2 of 3 gives "66%", and a `whole` of 0 gives "0%" instead of
// a division by zero.
std::string percent(long long part, long long whole) {
  return std::to_string(whole > 0 ? part * 100 / whole : 0) + "%";
}

std::string number(long long n) {
  return std::to_string(n);
}

// The key's text ends with the blank after '=' ("HEADER = "), so blanks that begin the value must
// follow it unchanged: the value "  Area" comes out with three blanks after '='. Trimming or
// padding here would change the setting.
void key_line(std::string& out, std::string_view key, std::string_view value) {
  out.append(key).append(" = ").append(value).push_back('\n');
}

// Blanks at the start of a value are hard to see in the file, so the comment counts them: the
// first other byte of "  Area" is at index 2, hence 2 blanks. An empty or all-blank value gets no
// note.
std::string leading_blank_note(std::string_view value) {
  const std::size_t blanks = value.find_first_not_of(' ');
  if (blanks == 0 || blanks == std::string_view::npos) return {};
  return " The value begins with " + number(static_cast<long long>(blanks)) +
         " blanks: the one after '=' belongs to the key.";
}

// Each name is shortened by quoted on its own, and an empty list gives an empty text.
std::string name_list(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + quoted(name);
  return text;
}

// FILESLINE counts the first header line as 1, so a value of 4 means a header of 3 lines. That
// count comes from the layout and the numbered items from blockShape; the sentence is right only
// while blockShape holds one item for each header line.
std::string shape_text(const LayoutReading& reading) {
  std::string text = "An area header has " + number(reading.layout.filesLine - 1) +
                     (reading.layout.filesLine == 2 ? " line:" : " lines:");
  for (std::size_t k = 0; k < reading.blockShape.size(); ++k) {
    text.append(" ").append(number(static_cast<long long>(k + 1))).append(". ");
    text.append(reading.blockShape[k]).append(k + 1 < reading.blockShape.size() ? ";" : ".");
  }
  return text;
}

// Must run before the HEADER key line is written, as its comments explain that line. The first
// comment is unconditional; the rest depend on what the guess holds, with an empty text, a zero
// count or a false flag meaning that there is nothing to report.
void header_comments(std::string& out, const LayoutGuess& guess) {
  const LayoutReading& best = guess.best;
  append_comment(out, "HEADER: " + number(best.headerLines) + " lines of the sample begin with " +
                          quoted(best.layout.header) +
                          "; the scan takes each of them as the first "
                          "line of an area header and finds " +
                          number(best.trial.areas) + " areas in the sample." +
                          leading_blank_note(best.layout.header));
  // headerSpellings goes in without quoted, so it has to arrive as text that is ready to read.
  if (!best.headerSpellings.empty()) {
    append_comment(out, "The headers begin with " + best.headerSpellings +
                            ", and the tool compares letter case: HEADER is the start that "
                            "the spellings share.");
  }
  if (!best.blockShape.empty()) append_comment(out, shape_text(best));
  // emptyAreas is the full count, while emptyAreaNames may hold fewer names: a count of 7 with 5
  // names ends in "and more." The cast keeps the comparison between signed numbers.
  if (best.trial.emptyAreas > 0) {
    append_comment(out,
                   "Areas of the sample without a single file entry (a banner, a footer or a "
                   "trailer that begins like a header, or an empty area): " +
                       number(best.trial.emptyAreas) + ", " + name_list(best.trial.emptyAreaNames) +
                       (best.trial.emptyAreas > static_cast<int>(best.trial.emptyAreaNames.size())
                            ? " and more."
                            : "."));
  }
  // looseAreas and looseNames work as the pair above does: the count is complete, the names may be
  // a part.
  if (best.trial.looseAreas > 0) {
    append_comment(
        out,
        "Areas of the sample whose names do not read as names (only a number, a "
        "date or a version, a box's bar, or a file line): " +
            number(best.trial.looseAreas) + ", " + name_list(best.trial.looseNames) +
            (best.trial.looseAreas > static_cast<int>(best.trial.looseNames.size()) ? " and more."
                                                                                    : ".") +
            " No reading of the sample names them better.");
  }
  if (best.trial.repeatedPages > 0) {
    const int pages = best.trial.repeatedPages;
    append_comment(out, "The list repeats its header, page by page: " + number(pages) +
                            (pages == 1 ? " area of the sample has" : " areas of the sample have") +
                            " the name of the area right before it. Each page is an area of its "
                            "own, under the same name.");
  }
  // The word doubles as the flag: when it is empty, the counts of the record are not used.
  if (!guess.record.word.empty()) {
    append_comment(out, "Not HEADER: " + quoted(guess.record.word) + " begins the line after " +
                            number(guess.record.afterEntries) + " of the " +
                            number(guess.record.entries) +
                            " file entries of the sample, the last of an area too: it is the "
                            "second line of a record of two lines, which the tool reads as an "
                            "other line.");
  }
  // `blocked` is used only under its flag. The entries shown are those of the refused reading, so
  // that a reader can weigh them against the layout that was chosen.
  if (guess.hasBlocked) {
    const LayoutReading& other = guess.blocked;
    append_comment(out, "HEADER = " + quoted(other.layout.header) +
                            " with NAMELINE = " + number(other.layout.nameLine) +
                            " and FILESLINE = " + number(other.layout.filesLine) + " would find " +
                            number(other.trial.entries) +
                            " file entries, but the list ends inside the header block that its "
                            "last line begins: the scan would end with error 50. Without that "
                            "last line it would do.");
  }
  // The counts go in pairs, areas then entries, first for the runner-up and then for the best
  // reading; both pairs must keep that order for the comparison to hold.
  if (guess.hasRunnerUp) {
    const LayoutReading& other = guess.runnerUp;
    append_comment(out,
                   "Another reading does about as well: HEADER = " + quoted(other.layout.header) +
                       " with NAMELINE = " + number(other.layout.nameLine) +
                       " and FILESLINE = " + number(other.layout.filesLine) + " finds " +
                       number(other.trial.areas) + " areas and " + number(other.trial.entries) +
                       " file entries, against " + number(best.trial.areas) + " and " +
                       number(best.trial.entries) + " with this one.");
  }
}

/// What the comment on NAMETAG says of a word that every name begins with.
std::string shared_word_note(const NameField& name) {
  // The note is appended to a finished sentence, which is why its text starts with a blank.
  if (name.sharedWord.empty()) return {};
  return " Every name begins with " + quoted(name.sharedWord) +
         ", which belongs to the names: no number follows it in all of them, as one would "
         "after a label.";
}

// keptBracket is a single character with 0 for none; it becomes a string of length 1 because
// quoted takes a text.
std::string kept_bracket_note(const NameField& name) {
  if (name.keptBracket == 0) return {};
  return " The " + quoted(std::string(1, name.keptBracket)) +
         " before each name stays with it, as the name's first word closes it (\"[12] "
         "Games\", not \"12] Games\").";
}

// The example is a whole line of the list, so quoted may cut it, and control bytes in it show as
// '?'.
void name_line_comment(std::string& out, const LayoutReading& best) {
  append_comment(out, "NAMELINE: line " + number(best.layout.nameLine) +
                          " of the header holds the name, e.g. " + quoted(best.exampleNameLine));
}

// The first case that holds decides the comment, so the order matters. configuration_text writes
// the NAMETAG line by layout.nameTag alone; a guess with a droppedTag must therefore leave nameTag
// empty, or the key would follow a comment that says there is none.
void name_tag_comment(std::string& out, const LayoutGuess& guess) {
  const LayoutReading& best = guess.best;
  if (!guess.droppedTag.empty()) {
    append_comment(out, "No NAMETAG: the name lines of the sample all have " +
                            quoted(guess.droppedTag) +
                            " before the name, but one further on in the list lacks it (the "
                            "scan would end with error 3), so the name is taken from column 1.");
  } else if (!best.layout.nameTag.empty()) {
    append_comment(out, "NAMETAG: every name line has " + quoted(best.layout.nameTag) +
                            " before the name." + leading_blank_note(best.layout.nameTag) +
                            shared_word_note(best.name) + kept_bracket_note(best.name));
  } else if (best.name.keptBracket != 0) {
    // Reached only without a tag. With one, the kept bracket is a note at the end of the NAMETAG
    // comment.
    append_comment(out,
                   "No NAMETAG: the name lines share only the bracket that opens each "
                   "name, so the name is taken from column 1 (leading blanks are "
                   "skipped)." +
                       kept_bracket_note(best.name));
  } else if (!best.name.numberTag.empty() && best.name.partly) {
    // `partly` refines the numberTag case, so it has to be tested before the general case below,
    // which would otherwise take both.
    append_comment(out, "No NAMETAG: every name line has " + quoted(best.name.numberTag) +
                            ", but some have only a number after it, so the whole line from "
                            "column 1 names each area.");
  } else if (!best.name.numberTag.empty()) {
    append_comment(out, "No NAMETAG: every name line has " + quoted(best.name.numberTag) +
                            ", but only a number after it, so the whole line from column 1 "
                            "names the area.");
  } else {
    append_comment(out,
                   "No NAMETAG: the name lines share no text before the name, so the name "
                   "is taken from column 1 (leading blanks are skipped).");
  }
}

// Several of these findings can be true at once, and the first in the chain is the one told: a
// name that ends at NAMEEND is explained by that even if `bordered` is set too. The key line that
// follows takes its number from layout.nameLen, so the lengths quoted here must agree with it.
void name_length_comment(std::string& out, const LayoutGuess& guess) {
  const NameField& name = guess.best.name;
  std::string text = "NAMELEN: ";
  if (!guess.droppedTag.empty()) {
    text +=
        "without NAMETAG the name takes its line from column 1, up to the 80 bytes that "
        "the tool keeps.";
  } else if (!name.end.empty()) {
    text += "the name ends before NAMEEND; the longest in the sample has " + number(name.longest) +
            " bytes, and the tool keeps at most 80.";
  } else if (name.bordered) {
    text += "a border in the same column of every name line ends the name after " +
            number(name.length) + " bytes.";
  } else if (!name.fieldAfter.empty()) {
    text += "every name line goes on after a gap of blanks with " + quoted(name.fieldAfter) +
            " in the same column, a field of its own, so the name is cut before it (the "
            "longest has " +
            number(name.length) + " bytes).";
  } else if (name.cut) {
    // Two lengths are told apart here: `length` stops where all names have a blank, and
    // `fullLength` is the value to put in by hand for whole names.
    text +=
        "every name line goes on after the name with decoration that starts in another "
        "column, so the name is cut where all names have a blank (" +
        number(name.length) + " bytes). NAMELEN = " + number(name.fullLength) +
        " would take the whole names, and the shorter ones with the decoration after them.";
  } else if (name.clean) {
    text += "names run to the end of their line; the longest in the sample has " +
            number(name.longest) + " bytes, and the tool keeps at most 80.";
    // A length above kNameLengthKept is explained by blanks before the name, which use up part of
    // it: 1 above gives "the blank", 3 above gives "3 blanks".
    if (name.length > kNameLengthKept)
      text += name.length == kNameLengthKept + 1
                  ? std::string(" NAMELEN counts the blank before a name as well.")
                  : " NAMELEN counts the " + number(name.length - kNameLengthKept) +
                        " blanks before a name as well.";
  } else {
    text += "the longest name in the sample has " + number(name.longest) +
            " bytes; shorter names keep the decoration that follows them on their line.";
  }
  append_comment(out, text);
}

// Columns count from 1, and the numbers in the comments derive from `dc`. With a description
// column of 34, column 33 must be blank, and a continuation line begins with 32 blanks. In the
// counts below, a column number of 0 means that there is no such candidate.
void column_comments(std::string& out, const LayoutGuess& guess) {
  const ColumnGuess& column = guess.column;
  const int dc = guess.best.layout.descriptionColumn;
  // 47 fitting lines of 50 show as 94%. The words about text are added only when a numeric column
  // exists, since the chosen column is then not the last that fits; the comment on that column
  // follows further down.
  append_comment(
      out, "DESCRIPTIONCOLUMN: " + number(column.fitting) + " of " + number(column.entries) +
               " lines shaped like file entries (repeated "
               "lines aside) (" +
               percent(column.fitting, column.entries) + ") have a blank in column " +
               number(dc - 1) + " and fit column " + number(dc) + "; it is the last such column" +
               (column.numeric > 0 ? " where the entries hold text." : "."));
  if (column.continuations > 0) {
    append_comment(out, "Indented lines after entries: " + number(column.continuations) +
                            ", of "
                            "which " +
                            number(column.continuing) + " begin with the " + number(dc - 2) +
                            " blanks that make them continue a description.");
  }
  // Explains why a column that also fits was not taken: its continuation lines would need more
  // blanks than most of them have.
  if (column.wider > 0) {
    append_comment(out, "Column " + number(column.wider) + " fits " + number(column.widerFitting) +
                            " entry lines too, but most continuation lines are indented by only " +
                            number(column.continuationIndent) +
                            " blanks and would no longer "
                            "continue.");
  }
  if (column.numeric > 0) {
    append_comment(out, "Column " + number(column.numeric) + " fits " +
                            number(column.numericFitting) +
                            " entry lines too, but what most of them hold from there on is a "
                            "date or a number without a letter: the field after the "
                            "description, not its text.");
  }
  // With `narrower` 15 and a description column of 34, the field spans columns 15 to 32, as column
  // 33 is the blank before the description.
  if (column.narrower > 0) {
    append_comment(
        out, "Column " + number(column.narrower) + " fits " + number(column.narrowerFitting) +
                 " entry lines as well; it would move the field in columns " +
                 number(column.narrower) + " to " + number(dc - 2) + " into the description.");
  }
  // These counts come from the trial of the best reading, not from ColumnGuess, so they need not
  // add up with the numbers above.
  const TrialResult& trial = guess.best.trial;
  append_comment(out, "On the pages of the sample: file entries " + number(trial.entries) +
                          ", continuation lines " + number(trial.continuations) + ", other lines " +
                          number(trial.others) + ".");
}

// Writes the closing section: a comment, the GROUPS line, then each group's name with its areas
// indented below it. Nothing that is meant as a key line may be appended after this.
void groups_section(std::string& out, const std::vector<GuessedGroup>& groups,
                    const GuessContext& context) {
  // Counts the names before the loop below leaves some out. 120 areas under 100 names read as "the
  // 120 areas (100 names)"; when the numbers are equal, the part in brackets is dropped.
  std::size_t names = 0;
  for (const GuessedGroup& group : groups) names += group.areas.size();
  const std::string underNames =
      names < context.areasFound ? " (" + number(static_cast<long long>(names)) + " names)" : "";
  append_comment(out, "GROUPS: the " + number(static_cast<long long>(context.areasFound)) +
                          " areas" + underNames +
                          " that a scan of the whole list finds with this layout. One group "
                          "for each start that two names or more share (a folder, or a first "
                          "word), the rest in one group; rename and regroup them as you like.");
  out += "GROUPS\n";
  bool first = true;
  for (const GuessedGroup& group : groups) {
    if (!first) out += "\n";
    first = false;
    // The group's name; one that begins with ';' is indented, which the reader skips.
    std::string name;
    // Control bytes are dropped, not replaced, as a line break in the name would split it into two
    // lines.
    for (const char c : group.name) {
      if (static_cast<unsigned char>(c) >= 0x20) name.push_back(c);
    }
    // A name made of control bytes alone is empty by now. The fallback keeps a group line above
    // the areas and makes the look at name[0] below valid.
    if (name.empty()) name = "Areas";
    // The same limit as kMaxNameLength, so the file shows the name as far as it is kept.
    if (name.size() > 80) name.resize(80);
    if (name[0] == ';') out.push_back(' ');
    out.append(name).push_back('\n');
    for (const std::string& area : group.areas) {
      if (survives_reader(area)) {
        // The area name is written unchanged because it has to match the name in the list. The two
        // blanks also keep a leading ';' out of column 1, where it would turn the line into a
        // comment.
        out.append("  ").append(area).push_back('\n');
      } else {
        // The name can still be shown here, since append_comment turns its control bytes into '?'.
        append_comment(out,
                       "Left out: an area whose name holds bytes that this file cannot "
                       "carry (a carriage return or Ctrl-Z): " +
                           quoted(area));
      }
    }
  }
}

}  // namespace

// A text of more than 120 bytes keeps its first 120 and gets "..." inside the quotes, so the
// result has at most 125 bytes. Quotes within the text are not escaped: the result is for people
// and is not parsed again.
std::string quoted(std::string_view text) {
  std::string out(1, '"');
  if (text.size() > kShownBytes) {
    out.append(text.substr(0, kShownBytes)).append("...");
  } else {
    out.append(text);
  }
  out.push_back('"');
  return out;
}

// Cleans the text first and wraps it afterwards, so each output line starts with "; ". The
// replacement matters for text quoted from the list: a line break left in it would end the
// comment, and the remainder would be read as a line of its own.
void append_comment(std::string& out, std::string_view text) {
  std::string clean;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    clean.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
  }
  std::string_view rest = clean;
  // The loop runs at least once, so an empty text still gives one bare comment line.
  do {
    std::size_t take = rest.size();
    const std::size_t room = kCommentWidth - 2;
    if (take > room) {
      // Looks back from index 76 for the last blank, so a word that ends exactly at 76 bytes still
      // fits. A blank at index 0 would give an empty piece and no progress.
      std::size_t blank = rest.rfind(' ', room);
      // Without a usable blank the line runs past the width to the next blank or the end, as a
      // long path or word is better kept whole.
      if (blank == std::string_view::npos || blank == 0) blank = rest.find(' ', room);
      take = blank == std::string_view::npos ? rest.size() : blank;
      // The hard limit comes last: a word longer than that is split in the middle. The 2 stands
      // for the "; " in front.
      take = std::min(take, kLongestCommentLine - 2);
    }
    out += "; ";
    out.append(rest.substr(0, take));
    out += "\n";
    // Blanks at the break are removed, so a run of blanks inside quoted text is lost where a line
    // ends there.
    rest.remove_prefix(take);
    while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
  } while (!rest.empty());
}

// True when the name can be written as an area line and read back as the same bytes. With the two
// blanks that groups_section puts in front, the longest name allowed makes a line of 255 bytes.
bool survives_reader(std::string_view name) {
  if (name.empty() || name.size() > 253) return false;
  // The explicit length 4 makes the NUL one of the bytes searched for; without it the view would
  // end before the NUL. The reader drops carriage returns and cuts a line at a NUL.
  if (name.find_first_of(std::string_view("\r\x1A\n\0", 4)) != std::string_view::npos) return false;
  // Blanks at either end would be lost in reading. The cast keeps bytes from 0x80 up from
  // comparing as negative numbers.
  return static_cast<unsigned char>(name[0]) > 0x20 && stripped_length(name) == name.size();
}

// HEADER, NAMELINE, NAMELEN, FILESLINE and DESCRIPTIONCOLUMN are written for every guess. The
// other keys appear only when the guess has a value for them, since an empty text or 0 in
// ListLayout already means "not given".
std::string configuration_text(const LayoutGuess& guess, const GuessContext& context,
                               const std::vector<GuessedGroup>& groups) {
  const ListLayout& layout = guess.best.layout;
  std::string out;
  append_comment(out, "Configuration guessed by zenta /guess from " + context.fileListPath + " (" +
                          number(context.listSize) + " bytes; the layout was read from " +
                          number(context.sampledBytes) +
                          " of them: the start of the list and "
                          "windows further on). Check it with /check, then run the tool.");
  header_comments(out, guess);
  key_line(out, "HEADER", layout.header);
  name_line_comment(out, guess.best);
  key_line(out, "NAMELINE", number(layout.nameLine));
  name_tag_comment(out, guess);
  // The comment is written either way, so the file also says why there is no tag.
  if (!layout.nameTag.empty()) key_line(out, "NAMETAG", layout.nameTag);
  name_length_comment(out, guess);
  key_line(out, "NAMELEN", number(layout.nameLen));
  if (!layout.nameEnd.empty()) {
    // An ending that closes with a box's side may be absent from some name lines, while other
    // decoration is on every one; hence the two wordings.
    if (trailing_box_bar(layout.nameEnd) != 0) {
      append_comment(out, "NAMEEND: the name lines end with " + quoted(layout.nameEnd) +
                              " after a blank, in a column that follows the name (a box as "
                              "wide as each name), or lack it: the name ends before it, "
                              "without the box's bar.");
    } else {
      append_comment(out, "NAMEEND: every name line ends with " + quoted(layout.nameEnd) +
                              " after a blank, in a column that follows the name: the name "
                              "ends before that decoration.");
    }
    key_line(out, "NAMEEND", layout.nameEnd);
  }
  append_comment(out, "FILESLINE: the file entries of an area begin on line " +
                          number(layout.filesLine) +
                          " of its header block, the line that begins with HEADER counting as 1.");
  key_line(out, "FILESLINE", number(layout.filesLine));
  column_comments(out, guess);
  key_line(out, "DESCRIPTIONCOLUMN", number(layout.descriptionColumn));
  // Columns are named one past the width, where the blank must stand: column 13 for the default of
  // 12, column 21 for a width of 20.
  if (layout.nameWidth > 0) {
    const NameWidthGuess& width = guess.nameWidth;
    append_comment(out, "NAMEWIDTH: " + number(width.longLines) +
                            " lines of the sample that read as file lines (not prose, nor "
                            "headers) begin in column 1 without a blank in column " +
                            number(kDefaultNameWidth + 1) + " after a name of up to " +
                            number(kDefaultNameWidth) + " columns, against " +
                            number(width.shortEntries) + " with one; " + number(width.fitting) +
                            " of them have a blank in column " + number(layout.nameWidth + 1) +
                            ": the file names are wider (a catalog number before the name, or "
                            "long names), and with " +
                            number(layout.nameWidth) +
                            " columns for the name these lines are file entries.");
    key_line(out, "NAMEWIDTH", number(layout.nameWidth));
  }
  if (!layout.trailer.empty()) {
    append_comment(out, "TRAILER: the first line after the last area's entries begins with " +
                            quoted(layout.trailer) + ", and no other line of the sample does.");
    key_line(out, "TRAILER", layout.trailer);
  }
  // The size is taken from the reading itself, not from layout.tabSize. Each trial holds the size
  // first, but the text turns the pair round: size 8 with 412 entries reads "412 with stops every
  // 8".
  if (guess.best.tabSize > 0) {
    std::string tried;
    for (const auto& [size, entries] : guess.tabTrials)
      tried += (tried.empty() ? "" : ", ") + number(entries) + " with stops every " + number(size);
    append_comment(out,
                   "TABSIZE: the list holds TAB bytes, which are expanded before any rule "
                   "looks at a line. File entries under named areas: " +
                       tried + ".");
    key_line(out, "TABSIZE", number(guess.best.tabSize));
  }
  groups_section(out, groups, context);
  return out;
}

}  // namespace zenta
