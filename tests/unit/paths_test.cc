#include "base/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace zenta {
namespace {

TEST(OutputStem, IsTheListsNameFromItsLastFolderSeparatorOnWithoutItsExtension) {
  struct StemCase {
    const char* list;
    const char* stem;
  };
  const StemCase cases[] = {
      {"files.lst", "files"},
      {"C:\\lists\\mybbs.lst", "mybbs"},
      {"lists\\files.lst", "files"},
      {"D:files.lst", "files"},
      {"Preis\xE2\x82\xAC.txt", "Preis\xE2\x82\xAC"},
#ifdef _WIN32  // the slash separates folders as the backslash does
      {"lists/files.lst", "files"},
      {"lists.d/files", "files"},
      {"a\\b/c:d/e.lst", "e"},
#else
      {"lists/files.lst", "lists/files"},
      {"lists.d/files", "lists.d/files"},
#endif
  };
  for (const StemCase& c : cases) EXPECT_EQ(output_stem(c.list), c.stem) << c.list;
}

// The input guard knows a list named in UTF-8 under every name of the same file.
TEST(InputGuard, KnowsAListNamedInUtf8UnderEveryNameOfIt) {
  testing::ScratchDir dir;
  const std::string list = dir.write(
      "B\xC3\xBC"
      "cher.txt",
      "list\n");
  clear_inputs();
  register_input(list);
  EXPECT_EQ(input_replaced_by(list), &registered_inputs()[0]);
  EXPECT_EQ(input_replaced_by(dir.path() + "/./B\xC3\xBC"
                                           "cher.txt"),
            &registered_inputs()[0]);
#ifdef _WIN32  // another separator, capitals: the same file
  EXPECT_EQ(input_replaced_by(dir.path() + "\\B\xC3\xBC"
                                           "CHER.TXT"),
            &registered_inputs()[0]);
#endif
  EXPECT_EQ(input_replaced_by(dir.write("Preis\xE2\x82\xAC.txt", "other\n")), nullptr);
  EXPECT_EQ(input_replaced_by(dir.file("missing.txt")), nullptr);
  clear_inputs();
}

}  // namespace
}  // namespace zenta
