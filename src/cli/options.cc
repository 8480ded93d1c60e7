/*
 * Turns the command line into RunOptions and prints the texts that go with it. parse_arguments
 * walks the arguments once, checking each option against those before it, and leaves the system
 * name to the caller, which calls derive_system_name when none was typed. echo_options works from
 * the finished options, so its lines do not depend on the order of typing.
 */
#include "cli/options.h"

#include <cstdio>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "base/console.h"
#include "base/fatal.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/version.h"

namespace zenta {

// Shown by run_zenta when there are no arguments at all; "--help" gives the longer text of
// show_help.
void show_usage() {
  std::FILE* out = console().out;
  std::fprintf(out, "\n ZENTA  V%s\n\n", kVersion);
  std::fputs(
      " usage:  ZENTA  filelist [systemname] [/split] [/a] [/c CfgFile] [/nu] [/d]\n"
      "             filelist    : the ascii filelist\n"
      "             systemname  : name of the mailbox, ftp-host, ...\n"
      "             /split      : create several ipf files\n"
      "             /a          : create lists of areas and groups only\n"
      "             /c CfgFile  : use CfgFile instead of zenta.cfg\n"
      "             /nu         : don't include _group undefined\n"
      "             /d          : append date of file list to titlebar\n",
      out);
  std::fflush(out);
}

namespace {

// One value per meaning, not per spelling: "/s" and "/split" are both Split.
enum class OptionWord { Split, ListsOnly, Config, OmitUndefined, Date, Html, Check, Guess, Output };

/// True when the two options cannot be given together.
bool exclude_each_other(OptionWord a, OptionWord b) {
  // Compares in both directions, so a pair is listed once and the order of typing does not matter.
  auto pair_is = [&](OptionWord x, OptionWord y) {
    return (a == x && b == y) || (a == y && b == x);
  };
  if (pair_is(OptionWord::Html, OptionWord::Split) ||
      pair_is(OptionWord::Html, OptionWord::ListsOnly) ||
      pair_is(OptionWord::Check, OptionWord::Guess))
    return true;
  // /guess reads no configuration, so /c is the one option it tolerates.
  if (a == OptionWord::Guess) return b != OptionWord::Config;
  // Mirrors the test above for the case where /guess is typed second.
  if (b == OptionWord::Guess) return a != OptionWord::Config;
  return false;
}

// Keeps the spelling the user typed, so that the error message can quote it.
struct TypedOption {
  OptionWord word;
  std::string typed;
};

}  // namespace

// An argument that matches no option is taken as the system name, and a later one replaces an
// earlier one.
RunOptions parse_arguments(const std::vector<std::string>& args, bool* systemNameGiven,
                           std::string* givenSystemName) {
  RunOptions options;
  *systemNameGiven = false;
  // at() throws on an empty vector; run_zenta has dealt with that case before.
  options.fileListName = args.at(0);
  std::vector<TypedOption> seen;
  // Called for an option before its setting is stored. With "/a /HTML" the second call finds
  // ListsOnly in seen and ends the run with error 6, naming both as typed.
  auto note = [&](OptionWord word, const std::string& typed) {
    for (const TypedOption& earlier : seen) {
      if (exclude_each_other(earlier.word, word))
        fatal_exit(6, "options %s and %s cannot be used together", earlier.typed.c_str(),
                   typed.c_str());
    }
    seen.push_back({word, typed});
  };
  // Starts at 1: the first argument is the file list even when it looks like an option.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (compare_nocase(arg, "/split") == 0 || compare_nocase(arg, "/s") == 0) {
      note(OptionWord::Split, arg);
      options.split = true;
    } else if (compare_nocase(arg, "/a") == 0) {
      note(OptionWord::ListsOnly, arg);
      options.listsOnly = true;
    } else if (compare_nocase(arg, "/c") == 0) {
      if (i + 1 >= args.size()) fatal_exit(4, "option /c needs a configuration file");
      note(OptionWord::Config, arg);
      // Steps over the value, so it is never read as an option itself: "/c /a" reads a
      // configuration named "/a".
      options.configPath = args[++i];
    } else if (compare_nocase(arg, "/nu") == 0) {
      note(OptionWord::OmitUndefined, arg);
      options.omitUndefined = true;
    } else if (compare_nocase(arg, "/d") == 0) {
      note(OptionWord::Date, arg);
      options.dateInTitle = true;
    } else if (compare_nocase(arg, "/html") == 0) {
      note(OptionWord::Html, arg);
      options.html = true;
    } else if (compare_nocase(arg, "/check") == 0) {
      note(OptionWord::Check, arg);
      options.check = true;
    } else if (compare_nocase(arg, "/guess") == 0) {
      note(OptionWord::Guess, arg);
      options.guess = true;
    } else if (compare_nocase(arg, "/o") == 0) {
      // Tested before the exclusions, so "/guess /o" with nothing after it ends with error 5, not
      // 6.
      if (i + 1 >= args.size()) fatal_exit(5, "option /o needs a folder");
      note(OptionWord::Output, arg);
      options.outputFolderGiven = true;
      options.outputFolder = args[++i];
      // The place that later maps output paths; outputFolder keeps the typed text for messages.
      options.outputPlace = OutputPlace(options.outputFolder);
    } else {
      *systemNameGiven = true;
      *givenSystemName = arg;
    }
  }
  return options;
}

void echo_options(const RunOptions& options) {
  if (options.listsOnly) progress(" creating lists of areas and groups only \n");
  if (options.omitUndefined) progress(" %s won't be included \n", kUndefinedGroup);
  if (options.dateInTitle) progress(" date of file list into titlebar\n");
  if (options.html) progress(" creating the book as web pages \n");
  if (options.check) progress(" checking only, no file is written \n");
  if (options.outputFolderGiven) progress(" writing into %s \n", options.outputFolder.c_str());
}

// "C:\lists\files.lst" and "C:files.lst" both give "files". A '/' does not separate here, so
// "lists/files.lst" gives "lists/files".
std::string derive_system_name(const std::string& fileListName) {
  std::size_t start = fileListName.rfind('\\');
  // The colon counts only without a backslash.
  if (start == std::string::npos) start = fileListName.rfind(':');
  std::string name = start == std::string::npos ? fileListName : fileListName.substr(start + 1);
  return cut_extension(name);
}

}  // namespace zenta
