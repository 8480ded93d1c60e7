// Writes a small web book with its search from a table of entries, without the rest of the
// program: area pages with one anchor per entry, the index, search.html and search.js.
//   search_book FOLDER TABLE     TABLE lines: "area<TAB>title" or "entry<TAB>term<TAB>text"
//   search_book FOLDER TABLE LEAF_BYTES LIST_CHARS   the same with fragments of other sizes
//   search_book FOLDER --list LIST  the entries of a generated file list (for the benchmark)
//   search_book FOLDER --word-cases CASES   an empty book and word_cases.html, which runs the
//                                 page's word rules on the table of word_cases.txt
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "base/fatal.h"
#include "search/script_string.h"
#include "search/search_index_writer.h"
#include "search/words.h"
#include "word_cases.h"

namespace {

std::string html_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

class Book {
 public:
  Book(const std::string& folder, zenta::search::FragmentLimits limits)
      : folder_(folder), search_(folder, 2, limits) {}

  void area(const std::string& title) {
    end_page();
    ++areas_;
    char name[32];
    std::snprintf(name, sizeof name, "area-%03d.html", areas_);
    href_ = name;
    entries_ = 0;
    page_ = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
            html_text(title) + "</title>\n</head>\n<body>\n<h1>" + html_text(title) +
            "</h1>\n<dl>\n";
    search_.begin_area(href_, title);
  }

  void entry(const std::string& term, const std::string& description) {
    const std::string anchor = "f" + std::to_string(++entries_);
    if (keepPages_) {
      page_ += "<dt id=\"" + anchor + "\">" + html_text(term) + "</dt><dd>" +
               html_text(description) + "</dd>\n";
    }
    search_.add_entry(term, description, anchor);
  }

  void finish() {
    end_page();
    search_.finish({"Test book", "style.css", "index.html"});
  }

  bool keepPages_ = true;

 private:
  void end_page() {
    if (areas_ == 0 || !keepPages_) return;
    std::ofstream(folder_ + "/" + href_) << page_ << "</dl>\n</body>\n</html>\n";
  }

  std::string folder_;
  zenta::search::SearchIndexWriter search_;
  int areas_ = 0;
  int entries_ = 0;
  std::string href_;
  std::string page_;
};

void read_table(Book& book, std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string kind = line.substr(0, tab);
    const std::string rest = line.substr(tab + 1);
    if (kind == "area") {
      book.area(rest);
    } else if (kind == "entry") {
      const std::size_t second = rest.find('\t');
      book.entry(rest.substr(0, second),
                 second == std::string::npos ? "" : rest.substr(second + 1));
    }
  }
}

// The layout of bench/gen_list: "Area: " lines, names in columns 1-12, descriptions from
// column 32, continuation lines indented by 30 blanks.
void read_list(Book& book, std::istream& in) {
  std::string line, term, description;
  bool open = false;
  auto flush = [&] {
    if (open) book.entry(term, description);
    open = false;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Area: ", 0) == 0) {
      flush();
      book.area(line.substr(6));
    } else if (line.size() > 32 && line.compare(0, 30, std::string(30, ' ')) == 0 && open) {
      description += ' ';
      description += line.substr(line[30] == '|' ? 32 : 31);
    } else if (line.size() > 31 && line[0] != ' ' && line[0] != '=' && line[0] != '-') {
      flush();
      term = line.substr(0, line.find(' '));
      description = line.substr(31);
      open = true;
    }
  }
  flush();
}

void write_word_cases(const std::string& folder, const std::string& table) {
  std::string script = "var CASES = [";
  for (const auto& c : zenta::search::testing::read_word_cases(table)) {
    script += "\n[";
    zenta::search::append_script_string(script, c.text);
    script += ',';
    zenta::search::append_script_string(script, c.words);
    script += "],";
  }
  // The code points at which the index cuts a term, to hold against those at which the
  // page splits a query.
  script += "];\nvar BLANKS = [";
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (zenta::search::is_query_blank(c)) script += std::to_string(c) + ",";
  }
  std::ofstream(folder + "/word_cases.js") << script << "];\n";
  std::ofstream(folder + "/word_cases.html")
      << "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>Word cases</title>\n"
         "<pre id=\"out\"></pre>\n<script src=\"search.js\"></script>\n"
         "<script src=\"search/chars.js\"></script>\n<script src=\"word_cases.js\"></script>\n"
         "<script>\nvar wrong = CASES.filter(function (c) { return ZS.words(c[0]).join(\" \") !== "
         "c[1]; }).map(function (c) { return JSON.stringify(c[0]) + \" gives \" + "
         "JSON.stringify(ZS.words(c[0]).join(\" \")) + \", not \" + JSON.stringify(c[1]); });\n"
         "var blanks = [];\nfor (var cp = 0; cp <= 0x10ffff; cp++) {\n"
         "  if (/\\s/.test(String.fromCodePoint(cp))) blanks.push(cp);\n}\n"
         "if (blanks.join() !== BLANKS.join()) wrong.push(\"blanks \" + blanks.join() + \", not \" "
         "+ "
         "BLANKS.join());\n"
         "document.getElementById(\"out\").textContent = wrong.length === 0 ? \"all agree\" : "
         "wrong.join(\"\\n\");\n</script>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: search_book FOLDER TABLE | search_book FOLDER --list LIST\n";
    return 2;
  }
  try {
    zenta::search::FragmentLimits limits;
    if (argc > 4 && argv[2][0] != '-') {
      limits.leafBytes = std::stoul(argv[3]);
      limits.listChars = std::stoul(argv[4]);
    }
    Book book(argv[1], limits);
    const std::string mode = argv[2];
    if (mode == "--word-cases" && argc > 3) {
      write_word_cases(argv[1], argv[3]);
    } else if (mode == "--list" && argc > 3) {
      book.keepPages_ = false;
      std::ifstream in(argv[3], std::ios::binary);
      read_list(book, in);
    } else {
      std::ifstream in(argv[2], std::ios::binary);
      read_table(book, in);
    }
    book.finish();
  } catch (const zenta::RunEnded& ended) {
    return ended.exitCode;
  }
  return 0;
}
