/*
 * Checks where an output file goes: without a folder its name is used as it stands, and with one
 * only the last component of the name is kept and put under the folder.
 */
#include "base/output_place.h"

#include <gtest/gtest.h>

#include <string>

namespace zenta {
namespace {

struct PlaceCase {
  const char* folder;  // nullptr: no /o
  std::string name;
  std::string expected;
};

TEST(OutputPlace, PutsEveryOutputIntoTheFolderUnderItsLastComponent) {
  // Slash, backslash and a drive's colon each end the part that is dropped, and a folder already
  // ending in a slash gets no second one.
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
    const OutputPlace place = c.folder ? OutputPlace(c.folder) : OutputPlace();
    EXPECT_EQ(place.path_for(c.name), c.expected)
        << (c.folder ? c.folder : "(none)") << " " << c.name;
  }
}

}  // namespace
}  // namespace zenta
