#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "search/fold_table.h"
#include "search/words.h"
#include "word_cases.h"

namespace zenta::search {
namespace {

std::string words_of(std::string_view text) {
  WordSplitter splitter;
  std::string words;
  splitter.split(text, [&](std::string_view word, const WordKey&) {
    if (!words.empty()) words += ' ';
    words += word;
  });
  return words;
}

// The table the search page's script runs too (in the browser test).
TEST(SearchWords, SplitAndFoldAsTheSharedTableSays) {
  const auto cases = testing::read_word_cases(ZENTA_WORD_CASES);
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) EXPECT_EQ(words_of(c.text), c.words) << c.text;
}

TEST(SearchWords, AsciiShortcutAgreesWithTheTables) {
  for (char32_t c = 0; c < 0x80; ++c) {
    std::string folded;
    append_folded(folded, c);
    const char expected = is_word_char(c) ? folded[0] : 0;
    EXPECT_EQ(kAsciiFold[static_cast<unsigned char>(c)], expected) << static_cast<int>(c);
  }
}

// The foldings kept for the characters of two UTF-8 bytes are the table's, expansions
// (U+00DF, U+0149) and all, and the first character past them is looked up again.
TEST(SearchWords, KeptFoldingsAgreeWithTheTable) {
  for (char32_t c = 0x80; c <= 0x800; ++c) {
    char kept[kMaxFoldedBytes];
    char asked[kMaxFoldedBytes];
    const std::string_view fromKept(kept, static_cast<std::size_t>(put_folded(kept, c) - kept));
    const std::string_view fromTable(
        asked, static_cast<std::size_t>(put_folded_by_table(asked, c) - asked));
    ASSERT_EQ(fromKept, fromTable) << static_cast<unsigned>(c);
  }
  std::string folded;
  append_folded(folded, 0x130);  // İ: i and a combining dot, which is dropped
  EXPECT_EQ(folded, "i");
  folded.clear();
  append_folded(folded, 0xDF);  // ß
  EXPECT_EQ(folded, "ss");
}

TEST(SearchWords, LongWordsAreCutAtACharactersEnd) {
  const std::string ascii(kMaxWordBytes + 20, 'a');
  EXPECT_EQ(words_of(ascii), std::string(kMaxWordBytes, 'a'));
  std::string capitals;
  for (std::size_t i = 0; i < kMaxWordBytes; ++i) capitals += "\xC3\x98";  // Ø, two bytes
  std::string expected;
  for (std::size_t i = 0; i < kMaxWordBytes / 2; ++i) expected += "\xC3\xB8";  // ø
  EXPECT_EQ(words_of(capitals), expected);
  std::string threes = "a";  // 1 + 33 * 3 = 100 bytes fit, the 34th character does not
  for (int i = 0; i < 40; ++i) threes += "\xE6\x97\xA5";
  EXPECT_EQ(words_of(threes).size(), 100u);
}

// Where the table's shortcut for ASCII meets other bytes, and where the cut falls inside what
// one character folds to.
TEST(SearchWords, AsciiNextToOtherBytesAndCutsInsideAFolding) {
  const std::string a99(99, 'a');
  const struct {
    std::string text, words;
  } cases[] = {
      {"AB\xC3\x98"
       "CD",
       "ab\xC3\xB8"
       "cd"},  // Ø inside a word
      {"AB\xC2\xA0"
       "CD",
       "ab cd"},  // no-break space
      {"AB\xEF\xBF\xBD"
       "CD",
       "ab cd"},  // U+FFFD as it stands
      {"AB\x80"
       "CD\xE6\x97",
       "ab cd"},                      // stray and cut-short sequences
      {a99 + "\xC3\x98" + "b", a99},  // ø would end past the limit
      {a99 + "\xC3\x9C" + "b", a99 + "u"},  // Ü folds to one byte, which fits
      {std::string(98, 'A') + "\xC3\x98" + "bc", std::string(98, 'a') + "\xC3\xB8"},
      {a99 + "\xEF\xAC\x83", a99 + "f"},  // ﬃ folds to ffi: cut after its f
      {std::string(130, 'A') + "\xC3\x98" + " z", std::string(kMaxWordBytes, 'a') + " z"},
      // Words are looked at sixteen bytes at a time: words of about that length, and other
      // bytes where a block ends.
      {std::string(15, 'A') + " b", std::string(15, 'a') + " b"},
      {std::string(16, 'A'), std::string(16, 'a')},
      {std::string(17, 'A') + "\xC3\x98", std::string(17, 'a') + "\xC3\xB8"},
      {"x" + std::string(14, ' ') + "Y\xC3\x98" + "Z", "x y\xC3\xB8" + std::string("z")},
      {std::string(15, '-') + "\xC3\x98" + "-ab", "\xC3\xB8 ab"},
      {std::string("ab\0cd", 5), "ab cd"},
      // and in windows of 64 bytes: words across a window's end, as long as one, and other
      // bytes where one ends.
      {std::string(60, ' ') + "ABCDEFGH z", "abcdefgh z"},
      {std::string(63, 'A') + " b", std::string(63, 'a') + " b"},
      {std::string(64, 'A') + " b", std::string(64, 'a') + " b"},
      {"b " + std::string(65, 'A'), "b " + std::string(65, 'a')},
      {std::string(62, '-') + "AB\xC3\x98" + "CD", "ab\xC3\xB8" + std::string("cd")},
      {std::string(63, '-') + "\xC3\x98" + "-ab", "\xC3\xB8 ab"},
      {"x" + std::string(126, ' ') + "YZ", "x yz"},
      // A combining mark (U+0308, two bytes) right after an ASCII word continues it, where a
      // block or a window ends too, and up to the cut.
      {std::string(15, 'A') + "\xCC\x88" + "BC d", std::string(15, 'a') + "bc d"},
      {std::string(62, '-') + "AB\xCC\x88" + "CD", "abcd"},
      {std::string(63, 'A') + "\xCC\x88" + "b", std::string(63, 'a') + "b"},
      {a99 + "\xCC\x88" + "bc", a99 + "b"},
      {std::string(130, 'A') + "\xCC\x88" + "b z", std::string(kMaxWordBytes, 'a') + " z"},
      {std::string(63, '-') + "\xCC\x88" + "ab", "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(words_of(c.text), c.words) << c.text;
  EXPECT_EQ(fold_text(a99 + "\xE1\xBA\x9E"), a99 + "s");  // ẞ folds to ss
  EXPECT_EQ(fold_text(std::string(130, 'X') + "\xC3\x98"), std::string(kMaxWordBytes, 'x'));
  EXPECT_EQ(fold_text("A\xC2\xA0\x80"), "a\xC2\xA0\xEF\xBF\xBD");
}

// A term is split and folded whole in one go, as split and fold_text do it one at a time.
TEST(SearchWords, SplitAndFoldGivesTheWordsAndTheWholeFolded) {
  const std::string texts[] = {"",
                               "PKZ204G.EXE     7414 01-07-98",
                               std::string(16, 'Q'),
                               std::string(16, 'Q') + "\xC3\x98",
                               std::string(31, 'Q') + "\x80",
                               "A.B+\xE2\x82\xAC" + std::string(40, 'Z'),
                               std::string(kMaxWordBytes, 'R'),
                               std::string(kMaxWordBytes + 1, 'R')};
  for (const std::string& text : texts) {
    WordSplitter splitter;
    std::string words;
    char whole[kWordRoom];
    const std::size_t size =
        splitter.split_and_fold(text, whole, [&](std::string_view word, const WordKey&) {
          if (!words.empty()) words += ' ';
          words += word;
        });
    EXPECT_EQ(words, words_of(text)) << text;
    EXPECT_EQ(std::string(whole, size), fold_text(text)) << text;
  }
}

// A text read in place is followed by whatever its batch holds next: letters and other
// bytes right after its end must not join its last word.
TEST(SearchWords, SplitInPlaceStopsAtTheTextsEnd) {
  const std::string texts[] = {"abc",
                               "   ",
                               "PKZ204G.EXE     7414 01-07-98",
                               std::string(15, 'Q'),
                               std::string(16, 'Q'),
                               std::string(17, 'Q'),
                               "ab \xC3\x98",
                               std::string(31, 'x') + " y",
                               "\xC3\x98" + std::string(40, 'Z')};
  const std::string nexts[] = {
      "Z ", "Zz-", "\xC3\x98-", std::string(20, 'Z'),
      "\xC3\x98\xC3\x98\xC3\x98\xC3\x98\xC3\x98\xC3\x98\xC3\x98\xC3\x98\xC3\x98"};
  for (const std::string& text : texts) {
    for (const std::string& next : nexts) {
      const std::string batch = text + next + std::string(ascii_block::kSize, '-');
      const char* const end = batch.data() + batch.size();
      WordSplitter splitter;
      std::string words;
      const auto take = [&](std::string_view word, const WordKey& key) {
        EXPECT_EQ(key.hash, word_key(word).hash) << text;
        if (!words.empty()) words += ' ';
        words += word;
      };
      splitter.split(std::string_view(batch).substr(0, text.size()), end, take);
      EXPECT_EQ(words, words_of(text)) << text;
      words.clear();
      char whole[kWordRoom];
      const std::size_t size =
          splitter.split_and_fold(std::string_view(batch).substr(0, text.size()), end, whole, take);
      EXPECT_EQ(words, words_of(text)) << text;
      EXPECT_EQ(std::string(whole, size), fold_text(text)) << text;
    }
  }
}

// A query is split where JavaScript's \s matches (the browser test compares every code
// point with the page's own split), so a term as a whole is kept up to its first blank.
TEST(SearchWords, TermHeadEndsAtTheFirstBlankThatSplitsAQuery) {
  const struct {
    std::string term;
    std::string head;
  } cases[] = {
      {"pkz204g.exe     7414 01-07-98", "pkz204g.exe"},
      {"a\tb", "a"},
      {"a\rb", "a"},
      {"a\xC2\xA0"
       "b",
       "a"},  // no-break space, as IBM437 0xFF decodes
      {"a\xE3\x80\x80"
       "b",
       "a"},  // ideographic space
      {"a\xE2\x80\xA8"
       "b",
       "a"},  // line separator
      {"a\xEF\xBB\xBF"
       "b",
       "a"},  // zero width no-break space
      {"a\xE2\x80\x8B"
       "b",
       "a\xE2\x80\x8B"
       "b"},  // zero width space: no blank to a script
      {"a\xC2\x85"
       "b",
       "a\xC2\x85"
       "b"},  // next line: neither
      {"a\xC0"
       "b",
       "a\xC0"
       "b"},  // a malformed byte is no blank
      {" lead", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(term_head(c.term), c.head) << c.term;
}

// What a character folds to folds to itself, so that a query typed in the folded form (u for
// Ü, ss for ß, i for İ) finds what the index holds.
TEST(SearchWords, FoldingsFoldToThemselves) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string folded;
    append_folded(folded, c);
    ASSERT_EQ(fold_text(folded), folded) << static_cast<unsigned>(c);
  }
}

TEST(SearchWords, WholeTextFoldsEveryCharacter) {
  EXPECT_EQ(fold_text("PKZ204G.EXE"), "pkz204g.exe");
  EXPECT_EQ(fold_text("Stra\xC3\x9F"
                      "e+\xFF"),
            "strasse+\xEF\xBF\xBD");
  EXPECT_EQ(fold_text(""), "");
}

}  // namespace
}  // namespace zenta::search

namespace zenta::search {
namespace {

// The page's table (search/chars.js) says of every character what the index writer does.
TEST(SearchCharacterTable, AgreesWithTheWriterOnEveryCharacter) {
  const std::string script = character_table_script();
  const std::size_t rangesEnd = script.find("],[");
  ASSERT_EQ(script.rfind("ZS.c([", 0), 0u);
  ASSERT_NE(rangesEnd, std::string::npos);
  std::vector<bool> word(0x110000, false);
  const char* at = script.c_str() + 6;
  while (at < script.c_str() + rangesEnd) {
    char* next;
    const long first = std::strtol(at, &next, 10);
    const long last = std::strtol(next + 1, &next, 10);
    for (long c = first; c <= last; ++c) word[c] = true;
    at = next + 1;
  }
  std::vector<bool> folds(0x110000, false);
  for (at = script.c_str() + rangesEnd + 3; *at >= '0' && *at <= '9';) {
    char* next;
    folds[std::strtol(at, &next, 10)] = true;
    at = std::strchr(next + 2, '"') + 2;  // past the folded string and its comma
  }
  for (char32_t c = 0; c < 0x110000; ++c) {
    ASSERT_EQ(word[c], is_word_char(c)) << static_cast<unsigned>(c);
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string folded, itself;
    append_folded(folded, c);
    append_utf8(itself, c);
    ASSERT_EQ(folds[c], folded != itself) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace zenta::search

namespace zenta::search {
namespace {

// The page tells a nonspacing mark from its table alone: a character other than a word
// character that folds to nothing, or to word characters only (U+0345 folds to ι). Should a
// later Unicode version break that, the page needs the marks in its table.
TEST(SearchCharacterTable, TellsTheMarksAsTheWriterDoes) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string folded, itself;
    append_folded(folded, c);
    append_utf8(itself, c);
    bool toWordCharacters = folded != itself && !is_word_char(c);
    for (std::size_t at = 0; toWordCharacters && at < folded.size();) {
      toWordCharacters = is_word_char(next_code_point(folded, at));
    }
    ASSERT_EQ(toWordCharacters, is_word_mark(c)) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace zenta::search

namespace zenta::search {
namespace {

// The key read in pieces of eight past a word's end is the key of the word alone, and heads
// order words as their first bytes do.
TEST(SearchWordKey, PaddedReadsAgreeAndHeadsFollowTheBytes) {
  for (const std::string& word :
       std::vector<std::string>{"", "a", "ab", "abcdefg", "abcdefgh", "abcdefghi",
                                std::string(kMaxWordBytes, 'q'), std::string("a\0", 2)}) {
    std::string padded = word + std::string(8, '\xFF');
    const WordKey key = word_key(word), fromPadded = word_key_padded(padded.data(), word.size());
    EXPECT_EQ(key.head, fromPadded.head) << word;
    EXPECT_EQ(key.hash, fromPadded.hash) << word;
  }
  EXPECT_EQ(word_key("ab").head, 0x6162000000000000ull);
  EXPECT_EQ(word_key("abcdefghXYZ").head, word_key("abcdefgh").head);
  EXPECT_LT(word_key("ab").head, word_key("b").head);
  EXPECT_LT(word_key("z").head, word_key("\xC3\xB8").head);
}

}  // namespace
}  // namespace zenta::search
