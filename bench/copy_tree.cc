// copy_tree: writes a copy of a folder's files from memory and reports how long the writing
// took: the least that any run writing the same files can take on this machine.
//
//   copy_tree [--join N] <from> <to>
//
// Every file under <from> is read into memory first; then <to> (which must not exist) and its
// folders are made and each file is created and written whole, as the tool writes its files.
// With --join N, every N files of a folder (in name order) are written as one, to see what
// fewer and larger files would cost. Prints "<files> files <bytes> bytes <seconds> s".

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path relative;               // to <from> and <to>
  std::vector<std::string> names;  // of its files, in name order
  std::vector<std::string> texts;  // their bytes
};

std::vector<Folder> read_tree(const fs::path& from) {
  std::vector<Folder> folders;
  std::vector<fs::path> pending{fs::path()};
  while (!pending.empty()) {
    Folder folder{pending.back(), {}, {}};
    pending.pop_back();
    std::vector<fs::directory_entry> entries(fs::directory_iterator(from / folder.relative), {});
    std::sort(entries.begin(), entries.end());
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      if (entry.is_directory()) {
        pending.push_back(folder.relative / name);
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      folder.names.push_back(name);
      folder.texts.emplace_back(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
    }
    folders.push_back(std::move(folder));
  }
  return folders;
}

bool write_whole(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t at = 0; ok && at < text.size();) {
    const ssize_t n = write(fd, text.data() + at, text.size() - at);
    ok = n > 0;
    if (ok) at += static_cast<std::size_t>(n);
  }
  return close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t join = 1;
  int first = 1;
  if (argc == 5 && std::strcmp(argv[1], "--join") == 0) {
    join = std::max(1L, std::strtol(argv[2], nullptr, 10));
    first = 3;
  }
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: copy_tree [--join N] <from> <to>\n");
    return 2;
  }
  const fs::path from = argv[first];
  const fs::path to = argv[first + 1];
  if (fs::exists(to)) {
    std::fprintf(stderr, "copy_tree: %s exists\n", to.c_str());
    return 2;
  }
  const std::vector<Folder> folders = read_tree(from);

  const auto start = std::chrono::steady_clock::now();
  std::size_t files = 0, bytes = 0;
  for (const Folder& folder : folders) {
    const std::string place = (to / folder.relative).string();
    if (mkdir(place.c_str(), 0777) != 0) {
      std::perror(place.c_str());
      return 1;
    }
    for (std::size_t i = 0; i < folder.names.size(); i += join) {
      std::string text = folder.texts[i];
      for (std::size_t k = i + 1; k < std::min(i + join, folder.names.size()); ++k) {
        text += folder.texts[k];
      }
      const std::string path = place + "/" + folder.names[i];
      if (!write_whole(path, text)) {
        std::perror(path.c_str());
        return 1;
      }
      ++files;
      bytes += text.size();
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%zu files %zu bytes %.3f s\n", files, bytes, took.count());
  return 0;
}
