#include "cli/options.h"

#include <cstdio>

#include "config/configuration.h"
#include "base/console.h"
#include "base/fatal.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/version.h"

namespace zenta {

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

RunOptions parse_arguments(const std::vector<std::string>& args, bool* systemNameGiven,
                           std::string* givenSystemName) {
  RunOptions options;
  *systemNameGiven = false;
  options.fileListName = args.at(0);
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (compare_nocase(arg, "/split") == 0 || compare_nocase(arg, "/s") == 0) {
      options.split = true;
    } else if (compare_nocase(arg, "/a") == 0) {
      options.listsOnly = true;
    } else if (compare_nocase(arg, "/c") == 0) {
      if (i + 1 >= args.size()) fatal_exit(4, "option /c needs a configuration file");
      options.configPath = args[++i];
    } else if (compare_nocase(arg, "/nu") == 0) {
      options.omitUndefined = true;
    } else if (compare_nocase(arg, "/d") == 0) {
      options.dateInTitle = true;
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
}

std::string derive_system_name(const std::string& fileListName) {
  std::size_t start = fileListName.rfind('\\');
  if (start == std::string::npos) start = fileListName.rfind(':');
  std::string name = start == std::string::npos ? fileListName : fileListName.substr(start + 1);
  return cut_extension(name);
}

}  // namespace zenta
