/*
 * Answers the arguments that ask for information instead of a run. The caller first has the
 * arguments classified and then calls the matching writer, or goes on with a run when nothing was
 * asked for. Both writers use the console's current output stream and flush it before they return.
 */
#include "cli/help.h"

#include <cstdio>

#include "base/console.h"
#include "base/version.h"

namespace zenta {

// The texts are compared exactly, so "-H" or "--Help" is no request and counts as a file list
// name.
InfoRequest info_request(const std::vector<std::string>& args) {
  // With a second argument, as in "--help systemname", even a help word is taken as the file list.
  // No arguments at all also give None; run_zenta shows the usage text before it gets here.
  if (args.size() != 1) return InfoRequest::None;
  const std::string& arg = args[0];
  if (arg == "--help" || arg == "-h" || arg == "/?") return InfoRequest::Help;
  if (arg == "--version") return InfoRequest::Version;
  return InfoRequest::None;
}

// Written in two calls: only the first part is a format, with the version filled in. The option
// and key texts repeat by hand what the argument parser and the configuration reader accept, so a
// change there needs one here.
void show_help() {
  std::FILE* out = console().out;
  // This text is a format string: a literal percent sign in it would have to be doubled, and
  // kVersion must stay its only argument.
  std::fprintf(out,
               "zenta %s - turns the file list of a BBS or ftp host into an IPF book\n"
               "\n"
               "usage: zenta filelist [systemname] [option ...]\n"
               "       zenta --help | -h | /?     this text\n"
               "       zenta --version            the version\n"
               "\n",
               kVersion);
  // Goes through fputs, which prints a percent sign as it stands, so this part can be edited
  // without care for format rules. The pieces are joined into one string, so each line needs its
  // own line feed.
  std::fputs(
      "  filelist       the file list, opened as typed, else with .lst appended\n"
      "  systemname     the name of the mailbox or ftp host in the book's title;\n"
      "                 without it the name comes from filelist\n"
      "\n"
      "options, from the second argument on, in any letter case:\n"
      "  /split, /s     write the book as zenta01.ipf, zenta02.ipf, ...\n"
      "  /a             write only the area listing and the group listing\n"
      "  /c CfgFile     read the configuration from CfgFile instead of zenta.cfg\n"
      "  /nu            leave the areas of _group undefined out of the book\n"
      "  /d             append the file list's date to every title\n"
      "  /check         report what the configuration and the list give, on standard\n"
      "                 output, with a warning for what looks wrong; no file is written\n"
      "  /html          write the book as web pages instead of the IPF document\n"
      "  /guess         print a configuration worked out from the list; nothing else\n"
      "                 is read or written\n"
      "  /o DIR         write every output into the folder DIR\n"
      "\n"
      "configuration keys, in column 1, upper case, one blank each side of '=':\n"
      "  HEADER = text            how the first line of every area header begins\n"
      "  NAMELINE = n             the header line that holds the area's name\n"
      "  NAMETAG = text           the text after which the name begins (optional)\n"
      "  NAMELEN = n              how many bytes the name can take\n"
      "  TRAILER = text           how the first line of the trailer begins (optional)\n"
      "  FILESLINE = n            the line of an area on which its files begin\n"
      "  DESCRIPTIONCOLUMN = n    the column in which descriptions begin\n"
      "  TABSIZE = n              expand TABs to stops every n columns (optional)\n"
      "  CHARSET = name           the list's character set for /html (optional)\n"
      "  ORDER = name|natural|config|list   the order of groups and areas (optional)\n"
      "  NAMEWIDTH = n            file names fill up to n columns, else 12 (optional)\n"
      "  NAMEEND = text           the text before which the name ends (optional)\n"
      "  GROUPS                   then a group name, its area names below it, and an\n"
      "                           empty line before the next group\n"
      "\n"
      "outputs: base.are and base.txt next to the file list (base: its path without\n"
      "the extension), and name.ipf in the current directory (or the /split series).\n"
      "\n"
      "exit status: 0 on success, 1 when /check found a warning, else the error's code.\n"
      "See the manual page zenta(1) for everything in detail.\n",
      out);
  // Pushes the buffered text out now, so that it does not wait for the stream to be closed or the
  // program to end.
  std::fflush(out);
}

// Prints the same kVersion as the first line of the help, so the two cannot differ.
void show_version() {
  std::fprintf(console().out, "zenta %s\n", kVersion);
  std::fflush(console().out);
}

}  // namespace zenta
