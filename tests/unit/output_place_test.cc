/*
 * Checks the path that OutputPlace gives an output, with and without a folder for the outputs.
 * Tables of folder, name and expected path go through path_for; a test for Windows adds folders
 * that end in a backslash and creates one whose name is not plain ASCII.
 */
#include "base/output_place.h"

#include <gtest/gtest.h>

#include <string>

#include "base/file_system.h"
#include "test_support.h"

namespace zenta {
namespace {

struct PlaceCase {
  const char* folder;  // nullptr: no /o
  std::string name;
  std::string expected;
};

TEST(OutputPlace, PutsEveryOutputIntoTheFolderUnderItsLastComponent) {
  const PlaceCase cases[] = {
      {nullptr, "lists/files.are", "lists/files.are"},
      {nullptr, "zenta01.ipf", "zenta01.ipf"},
      {"book", "files.are", "book/files.are"},
      {"book", "lists/files.are", "book/files.are"},
      {"book/", "lists/files.txt", "book/files.txt"},
      {"/tmp/out", "/home/ann/files.ipf", "/tmp/out/files.ipf"},
      {"book", "C:\\lists\\files.are", "book/files.are"},
      {"book", "D:files.are", "book/files.are"},
      {"/", "files.are", "/files.are"},
      {".", "lists/zenta02.ipf", "./zenta02.ipf"},
  };
  for (const PlaceCase& c : cases) {
    // Without a folder the name comes back unchanged, its own folders included. With one, only the
    // part after the last slash, backslash or drive colon is kept.
    const OutputPlace place = c.folder ? OutputPlace(c.folder) : OutputPlace();
    EXPECT_EQ(place.path_for(c.name), c.expected)
        << (c.folder ? c.folder : "(none)") << " " << c.name;
  }
}

#ifdef _WIN32
// /o with a folder that ends in a backslash, as Windows writes folders.
TEST(OutputPlace, TakesAFolderEndedByABackslashOnWindows) {
  const PlaceCase cases[] = {
      {"book\\", "files.are", "book\\files.are"},
      {"C:\\out\\", "lists\\files.ipf", "C:\\out\\files.ipf"},
      {"book\\", "lists/zenta01.ipf", "book\\zenta01.ipf"},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(OutputPlace(c.folder).path_for(c.name), c.expected);

  testing::ScratchDir dir;
  // The literal is split after \xBC because the c that follows is a hex digit and would be read as
  // part of the escape.
  const std::string folder = dir.path() +
                             "\\b\xC3\xBC"
                             "cher\\";
  const OutputPlace place(folder);
  // The folder does not exist yet when check_folder runs; create_folder then makes it, and
  // path_kind finds it under its name without the final backslash.
  place.check_folder();
  place.create_folder();
  EXPECT_EQ(path_kind(dir.path() + "/b\xC3\xBC"
                                   "cher"),
            PathKind::Folder);
  place.create_folder();  // a folder that is there already is taken as it is
}
#endif

}  // namespace
}  // namespace zenta
