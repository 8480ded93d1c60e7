// End-to-end case runner: runs the zenta binary once inside a scratch
// directory prepared from a case folder and compares exit code, standard
// output, standard error and the resulting directory tree with the case's
// expectations.  The case layout is described in tests/e2e/README.md.
//
// usage: e2e_runner <zenta-binary> <case-dir>
//
// Exit status: 0 when the case passes, 1 when it fails or cannot be set up
// (missing folder, unreadable case files, failing setup.sh, ...).

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultTimeoutSeconds = 60;

// Raised for problems with the case folder or the host, not with the
// program under test.
struct SetupError {
  std::string what;
};

[[noreturn]] void setup_fail(const std::string& what) {
  throw SetupError{what};
}

std::string errno_text() {
  return std::strerror(errno);
}

bool exists_nofollow(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool is_dir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads a whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> read_bytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

// A file of the case that may be absent (absent reads as empty).
std::string read_case_file_or_empty(const std::string& path) {
  if (!exists_nofollow(path)) return {};
  auto data = read_bytes(path);
  if (!data) setup_fail("cannot read " + path + ": " + errno_text());
  return *data;
}

void write_bytes(const std::string& path, const std::string& data, mode_t mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) setup_fail("cannot create " + path + ": " + errno_text());
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      setup_fail("cannot write " + path + ": " + errno_text());
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) setup_fail("cannot close " + path + ": " + errno_text());
  // O_CREAT applies the umask; set the bits the source had.
  ::chmod(path.c_str(), mode);
}

std::vector<std::string> list_dir(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) setup_fail("cannot open directory " + dir + ": " + errno_text());
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return names;
}

// Copies the tree under src into dst (which exists): regular files byte for
// byte with their permission bits, directories, and symbolic links as links.
void copy_tree(const std::string& src, const std::string& dst) {
  for (const std::string& name : list_dir(src)) {
    std::string from = src + "/" + name;
    std::string to = dst + "/" + name;
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) setup_fail("cannot stat " + from + ": " + errno_text());
    if (S_ISDIR(st.st_mode)) {
      if (::mkdir(to.c_str(), 0700) != 0) setup_fail("cannot create " + to + ": " + errno_text());
      copy_tree(from, to);
      ::chmod(to.c_str(), st.st_mode & 07777);
    } else if (S_ISLNK(st.st_mode)) {
      std::vector<char> target(static_cast<size_t>(st.st_size) + 1 + 4096);
      ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
      if (n < 0) setup_fail("cannot read link " + from + ": " + errno_text());
      std::string t(target.data(), static_cast<size_t>(n));
      if (::symlink(t.c_str(), to.c_str()) != 0)
        setup_fail("cannot create link " + to + ": " + errno_text());
    } else if (S_ISREG(st.st_mode)) {
      auto data = read_bytes(from);
      if (!data) setup_fail("cannot read " + from + ": " + errno_text());
      write_bytes(to, *data, st.st_mode & 07777);
    } else {
      setup_fail("unsupported file type in case input: " + from);
    }
  }
}

// One entry of a directory tree, as compared before and after the run.
struct Entry {
  enum class Kind { Regular, Directory, Symlink, Other };
  Kind kind = Kind::Other;
  std::optional<std::string> bytes;  // regular files; nullopt if unreadable
  off_t size = 0;                    // regular files
  std::string linkTarget;            // symbolic links
};

const char* kind_name(Entry::Kind k) {
  switch (k) {
    case Entry::Kind::Regular:
      return "regular file";
    case Entry::Kind::Directory:
      return "directory";
    case Entry::Kind::Symlink:
      return "symbolic link";
    case Entry::Kind::Other:
      return "special file";
  }
  return "?";
}

using Tree = std::map<std::string, Entry>;  // relative path -> entry

// Records every entry under root without following symbolic links.
void snapshot_into(const std::string& root, const std::string& rel, Tree& tree) {
  std::string dir = rel.empty() ? root : root + "/" + rel;
  for (const std::string& name : list_dir(dir)) {
    std::string relPath = rel.empty() ? name : rel + "/" + name;
    std::string full = root + "/" + relPath;
    struct stat st {};
    if (::lstat(full.c_str(), &st) != 0) setup_fail("cannot stat " + full + ": " + errno_text());
    Entry e;
    if (S_ISDIR(st.st_mode)) {
      e.kind = Entry::Kind::Directory;
      tree[relPath] = e;
      // A directory that cannot be listed (chmod 000) is recorded as such.
      if (::access(full.c_str(), R_OK | X_OK) == 0) snapshot_into(root, relPath, tree);
      continue;
    }
    if (S_ISLNK(st.st_mode)) {
      e.kind = Entry::Kind::Symlink;
      std::vector<char> target(static_cast<size_t>(st.st_size) + 1 + 4096);
      ssize_t n = ::readlink(full.c_str(), target.data(), target.size());
      if (n >= 0) e.linkTarget.assign(target.data(), static_cast<size_t>(n));
    } else if (S_ISREG(st.st_mode)) {
      e.kind = Entry::Kind::Regular;
      e.size = st.st_size;
      e.bytes = read_bytes(full);
    } else {
      e.kind = Entry::Kind::Other;
    }
    tree[relPath] = e;
  }
}

Tree snapshot(const std::string& root) {
  Tree tree;
  snapshot_into(root, "", tree);
  return tree;
}

// Escapes bytes for a one-line excerpt: \r, \n, \t, \\ and \xNN for every
// other byte outside the printable ASCII range.
std::string escape(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      default:
        if (c >= 0x20 && c < 0x7F) {
          out += static_cast<char>(c);
        } else {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        }
    }
  }
  return out;
}

// Describes where two byte strings first differ; empty when they are equal.
std::string describe_difference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  size_t off = 0;
  size_t common = std::min(expected.size(), actual.size());
  while (off < common && expected[off] == actual[off]) ++off;
  size_t line = 1;
  for (size_t i = 0; i < off; ++i)
    if (expected[i] == '\n') ++line;

  constexpr size_t kBefore = 24;
  constexpr size_t kAfter = 40;
  size_t from = off > kBefore ? off - kBefore : 0;
  auto excerpt = [&](const std::string& s) {
    if (from >= s.size()) return std::string("(end)");
    std::string piece = s.substr(from, off - from + kAfter);
    std::string text = "\"" + escape(piece) + "\"";
    if (from + piece.size() >= s.size()) text += " (end)";
    return text;
  };

  std::string msg = "    first difference at offset " + std::to_string(off) + " (line " +
                    std::to_string(line) + "); expected " + std::to_string(expected.size()) +
                    " bytes, got " + std::to_string(actual.size()) + "\n";
  if (off == actual.size()) msg += "    actual output ends there\n";
  if (off == expected.size()) msg += "    expected output ends there; actual has more\n";
  msg += "    excerpt from offset " + std::to_string(from) + ":\n";
  msg += "      expected: " + excerpt(expected) + "\n";
  msg += "      actual:   " + excerpt(actual) + "\n";
  return msg;
}

std::vector<std::string> read_lines(const std::string& data) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < data.size()) {
    size_t nl = data.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back(data.substr(pos));  // tolerate a final line without LF
      break;
    }
    lines.push_back(data.substr(pos, nl - pos));
    pos = nl + 1;
  }
  return lines;
}

std::string find_in_path(const std::string& prog, const std::string& pathVar) {
  size_t pos = 0;
  while (pos <= pathVar.size()) {
    size_t colon = pathVar.find(':', pos);
    if (colon == std::string::npos) colon = pathVar.size();
    std::string dir = pathVar.substr(pos, colon - pos);
    if (!dir.empty()) {
      std::string candidate = dir + "/" + prog;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    pos = colon + 1;
  }
  return "/bin/" + prog;
}

struct RunResult {
  bool timedOut = false;
  bool signaled = false;
  int code = 0;  // exit code, or signal number when signaled
};

// Runs argv[0] with the given arguments and environment in workDir; stdin is
// /dev/null, stdout and stderr go to the given files (or are inherited when
// empty).  The child gets its own process group so that a timeout can end
// everything it started.
RunResult run_process(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, const std::string& workDir,
                      const std::string& stdoutPath, const std::string& stderrPath,
                      int timeoutSeconds) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = ::fork();
  if (pid < 0) setup_fail("fork failed: " + errno_text());
  if (pid == 0) {
    ::setpgid(0, 0);
    auto redirect = [](const std::string& path, int target, int flags) {
      int fd = ::open(path.c_str(), flags, 0600);
      if (fd < 0 || ::dup2(fd, target) < 0) _exit(126);
      ::close(fd);
    };
    redirect("/dev/null", STDIN_FILENO, O_RDONLY);
    if (!stdoutPath.empty()) redirect(stdoutPath, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    if (!stderrPath.empty()) redirect(stderrPath, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    if (::chdir(workDir.c_str()) != 0) _exit(126);
    ::execve(program.c_str(), argv.data(), envp.data());
    std::fprintf(stderr, "e2e_runner: cannot execute %s: %s\n", program.c_str(),
                 std::strerror(errno));
    _exit(127);
  }
  ::setpgid(pid, pid);  // also from the parent, so the group exists before any kill

  RunResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) setup_fail("waitpid failed: " + errno_text());
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      result.timedOut = true;
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFSIGNALED(status)) {
    result.signaled = true;
    result.code = WTERMSIG(status);
  } else {
    result.code = WEXITSTATUS(status);
  }
  return result;
}

// Makes every directory below root searchable and writable again, so that a
// case that removed permissions can still be cleaned up.
void restore_permissions(const std::string& dir) {
  ::chmod(dir.c_str(), 0700);
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  std::vector<std::string> subdirs;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string full = dir + "/" + name;
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) subdirs.push_back(full);
  }
  ::closedir(d);
  for (const auto& s : subdirs) restore_permissions(s);
}

std::string absolute_path(const std::string& p) {
  char* r = ::realpath(p.c_str(), nullptr);
  if (r == nullptr) setup_fail("cannot resolve " + p + ": " + errno_text());
  std::string out = r;
  std::free(r);
  return out;
}

class Failures {
 public:
  void add(const std::string& msg) { items_.push_back(msg); }
  bool empty() const { return items_.empty(); }
  void print() const {
    for (const auto& m : items_) std::printf("FAIL: %s", m.c_str());
  }

 private:
  std::vector<std::string> items_;
};

void compare_bytes(Failures& failures, const std::string& what, const std::string& expected,
                   const std::string& actual) {
  std::string diff = describe_difference(expected, actual);
  if (!diff.empty()) failures.add(what + " differs\n" + diff);
}

// True when `rel` is one of `removed` or lies below one of them.
bool listed_as_removed(const std::vector<std::string>& removed, const std::string& rel) {
  for (const std::string& gone : removed) {
    if (rel == gone || (rel.size() > gone.size() && rel.compare(0, gone.size(), gone) == 0 &&
                        rel[gone.size()] == '/'))
      return true;
  }
  return false;
}

// Compares the scratch tree after the run with the inputs, the expected output files and
// the inputs that the run must remove.
void compare_tree(Failures& failures, const Tree& inputs, const Tree& expectedFiles,
                  const std::vector<std::string>& removed, const Tree& actual) {
  // Directories that must exist because an expected file lies below them.
  std::set<std::string> impliedDirs;
  for (const auto& [rel, e] : expectedFiles) {
    for (size_t slash = rel.find('/'); slash != std::string::npos; slash = rel.find('/', slash + 1))
      impliedDirs.insert(rel.substr(0, slash));
  }

  for (const auto& [rel, want] : expectedFiles) {
    if (want.kind == Entry::Kind::Directory) continue;
    auto it = actual.find(rel);
    if (it == actual.end()) {
      failures.add("expected output file " + rel + " was not created\n");
      continue;
    }
    const Entry& got = it->second;
    if (got.kind != Entry::Kind::Regular) {
      failures.add("output " + rel + " is a " + kind_name(got.kind) +
                   ", expected a regular file\n");
      continue;
    }
    if (!got.bytes) {
      failures.add("output file " + rel + " cannot be read\n");
      continue;
    }
    compare_bytes(failures, "output file " + rel, *want.bytes, *got.bytes);
  }

  for (const auto& [rel, before] : inputs) {
    if (expectedFiles.count(rel)) continue;
    auto it = actual.find(rel);
    if (listed_as_removed(removed, rel)) {
      if (it != actual.end()) failures.add("input " + rel + " should be gone after the run\n");
      continue;
    }
    if (it == actual.end()) {
      failures.add("input " + rel + " (" + kind_name(before.kind) + ") is gone after the run\n");
      continue;
    }
    const Entry& after = it->second;
    if (after.kind != before.kind) {
      failures.add("input " + rel + " was a " + kind_name(before.kind) + " and is now a " +
                   kind_name(after.kind) + "\n");
      continue;
    }
    if (before.kind == Entry::Kind::Symlink && before.linkTarget != after.linkTarget) {
      failures.add("input link " + rel + " changed its target from \"" + escape(before.linkTarget) +
                   "\" to \"" + escape(after.linkTarget) + "\"\n");
    }
    if (before.kind == Entry::Kind::Regular) {
      if (before.bytes && after.bytes) {
        compare_bytes(failures, "input file " + rel + " (changed by the run)", *before.bytes,
                      *after.bytes);
      } else if (before.size != after.size) {
        failures.add("unreadable input file " + rel + " changed its size from " +
                     std::to_string(before.size) + " to " + std::to_string(after.size) + "\n");
      }
    }
  }

  for (const auto& [rel, got] : actual) {
    if (inputs.count(rel) || expectedFiles.count(rel)) continue;
    if (got.kind == Entry::Kind::Directory && impliedDirs.count(rel)) continue;
    std::string msg =
        "unexpected " + std::string(kind_name(got.kind)) + " " + rel + " after the run";
    if (got.kind == Entry::Kind::Regular && got.bytes) {
      std::string head = got.bytes->substr(0, 60);
      msg += " (" + std::to_string(got.bytes->size()) + " bytes: \"" + escape(head) + "\"" +
             (got.bytes->size() > head.size() ? "..." : "") + ")";
    }
    failures.add(msg + "\n");
  }
}

// `expected/same-as`: "OUTPUT SOURCE" lines; the run must write OUTPUT (relative to the work
// folder) with the bytes of SOURCE (relative to the case folder), a file that the program
// copies as it is, so that the case holds no copy of it to keep up to date.
void add_same_as_files(Tree& expectedFiles, const std::string& caseDir, const std::string& text) {
  for (const std::string& line : read_lines(text)) {
    if (line.empty()) continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 == line.size())
      setup_fail("expected/same-as: \"" + escape(line) + "\" is not \"OUTPUT SOURCE\"");
    const std::string rel = line.substr(0, blank);
    if (expectedFiles.count(rel)) setup_fail("expected/same-as: " + rel + " is also in files/");
    const std::string source = caseDir + "/" + line.substr(blank + 1);
    Entry entry;
    entry.kind = Entry::Kind::Regular;
    entry.bytes = read_bytes(source);
    if (!entry.bytes) setup_fail("expected/same-as: cannot read " + source + ": " + errno_text());
    entry.size = static_cast<off_t>(entry.bytes->size());
    expectedFiles[rel] = std::move(entry);
  }
}

std::optional<int> parse_exit_code(const std::string& text) {
  std::string t = text;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
  if (t.empty() || t.size() > 3) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoi(t);
}

int run_case(const std::string& binaryArg, const std::string& caseArg) {
  const std::string binary = absolute_path(binaryArg);
  const std::string caseDir = absolute_path(caseArg);
  if (!is_dir(caseDir)) setup_fail("not a case folder: " + caseDir);
  const std::string caseName = fs::path(caseDir).filename().string();

  // Arguments: one per line.
  std::vector<std::string> args;
  if (exists_nofollow(caseDir + "/args"))
    args = read_lines(read_case_file_or_empty(caseDir + "/args"));

  const std::string expectedDir = caseDir + "/expected";
  std::string exitText = read_case_file_or_empty(expectedDir + "/exit_code");
  if (!exists_nofollow(expectedDir + "/exit_code")) setup_fail("case has no expected/exit_code");
  std::optional<int> expectedExit = parse_exit_code(exitText);
  if (!expectedExit)
    setup_fail("expected/exit_code does not hold a decimal number: \"" + escape(exitText) + "\"");
  const std::string expectedStdout = read_case_file_or_empty(expectedDir + "/stdout");
  const std::string expectedStderr = read_case_file_or_empty(expectedDir + "/stderr");
  const std::vector<std::string> removed =
      read_lines(read_case_file_or_empty(expectedDir + "/removed"));
  Tree expectedFiles;
  if (is_dir(expectedDir + "/files")) expectedFiles = snapshot(expectedDir + "/files");
  for (const auto& [rel, e] : expectedFiles) {
    if (e.kind != Entry::Kind::Regular && e.kind != Entry::Kind::Directory)
      setup_fail("expected/files/" + rel + " must be a regular file");
    if (e.kind == Entry::Kind::Regular && !e.bytes) setup_fail("cannot read expected/files/" + rel);
  }
  add_same_as_files(expectedFiles, caseDir, read_case_file_or_empty(expectedDir + "/same-as"));

  // Scratch area: <root>/work is the working directory and HOME of the run;
  // the captured streams sit beside it so they are not part of the tree.
  const char* tmp = std::getenv("TMPDIR");
  std::string tmpBase = (tmp != nullptr && *tmp != '\0' && is_dir(tmp)) ? tmp : "/tmp";
  std::string templ = tmpBase + "/zenta-e2e-" + caseName + "-XXXXXX";
  std::vector<char> templBuf(templ.begin(), templ.end());
  templBuf.push_back('\0');
  if (::mkdtemp(templBuf.data()) == nullptr)
    setup_fail("mkdtemp " + templ + " failed: " + errno_text());
  const std::string root = templBuf.data();
  const std::string work = root + "/work";
  const std::string stdoutPath = root + "/stdout";
  const std::string stderrPath = root + "/stderr";
  if (::mkdir(work.c_str(), 0755) != 0) setup_fail("cannot create " + work + ": " + errno_text());

  auto keep_scratch = [&]() { std::printf("scratch directory kept: %s\n", root.c_str()); };

  try {
    if (is_dir(caseDir + "/in")) copy_tree(caseDir + "/in", work);

    // Environment: fixed and minimal, plus the case's own entries.
    const char* pathEnv = std::getenv("PATH");
    std::string pathVar =
        (pathEnv != nullptr && *pathEnv != '\0') ? pathEnv : "/usr/local/bin:/usr/bin:/bin";
    std::map<std::string, std::string> envMap = {
        {"PATH", pathVar}, {"HOME", work}, {"LANG", "C"}, {"TZ", "UTC"}};
    // A whole suite can run with a thread count and sanitizer options set by its caller.
    // A cross-built program runs under its emulator, which keeps its settings (wine's folder).
    for (const char* name : {"ZENTA_THREADS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS",
                             "WINEPREFIX", "WINEDEBUG"}) {
      if (const char* value = std::getenv(name); value != nullptr) envMap[name] = value;
    }
    // wine, with HOME set to the scratch folder, would set up a whole prefix of its own there.
    if (std::getenv("ZENTA_E2E_EMULATOR") != nullptr && envMap.count("WINEPREFIX") == 0) {
      if (const char* home = std::getenv("HOME"); home != nullptr)
        envMap["WINEPREFIX"] = std::string(home) + "/.wine";
    }
    if (exists_nofollow(caseDir + "/env")) {
      for (const std::string& line : read_lines(read_case_file_or_empty(caseDir + "/env"))) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
          setup_fail("env line without KEY=: \"" + escape(line) + "\"");
        envMap[line.substr(0, eq)] = line.substr(eq + 1);
      }
    }
    std::vector<std::string> env;
    for (const auto& [k, v] : envMap) env.push_back(k + "=" + v);

    int timeout = kDefaultTimeoutSeconds;
    if (const char* t = std::getenv("ZENTA_E2E_TIMEOUT"); t != nullptr && std::atoi(t) > 0)
      timeout = std::atoi(t);

    if (exists_nofollow(caseDir + "/setup.sh")) {
      std::vector<std::string> setupEnv = env;
      setupEnv.push_back("ZENTA_CASE=" + caseDir);
      RunResult r = run_process(find_in_path("bash", pathVar), {caseDir + "/setup.sh"}, setupEnv,
                                work, "", "", timeout);
      if (r.timedOut) setup_fail("setup.sh timed out");
      if (r.signaled) setup_fail("setup.sh was killed by signal " + std::to_string(r.code));
      if (r.code != 0) setup_fail("setup.sh failed with exit code " + std::to_string(r.code));
    }

    const Tree inputs = snapshot(work);

    // ZENTA_E2E_EMULATOR: the words of a command that runs the program (a cross build's).
    std::string program = binary;
    std::vector<std::string> programArgs = args;
    if (const char* emulator = std::getenv("ZENTA_E2E_EMULATOR"); emulator != nullptr) {
      std::vector<std::string> words;
      std::string word;
      for (const char* c = emulator;; ++c) {
        if (*c == ' ' || *c == '\0') {
          if (!word.empty()) words.push_back(word);
          word.clear();
          if (*c == '\0') break;
        } else {
          word += *c;
        }
      }
      if (!words.empty()) {
        program = find_in_path(words[0], pathVar);
        programArgs.assign(words.begin() + 1, words.end());
        programArgs.push_back(binary);
        programArgs.insert(programArgs.end(), args.begin(), args.end());
      }
    }
    RunResult r = run_process(program, programArgs, env, work, stdoutPath, stderrPath, timeout);

    Failures failures;
    if (r.timedOut) {
      failures.add("the program did not end within " + std::to_string(timeout) +
                   " s and was killed\n");
    } else if (r.signaled) {
      failures.add("the program was killed by signal " + std::to_string(r.code) + " (" +
                   strsignal(r.code) + ")\n");
    } else if (r.code != *expectedExit) {
      failures.add("exit code " + std::to_string(r.code) + ", expected " +
                   std::to_string(*expectedExit) + "\n");
    }
    auto gotStdout = read_bytes(stdoutPath);
    auto gotStderr = read_bytes(stderrPath);
    if (!gotStdout || !gotStderr) setup_fail("cannot read the captured output streams");
    // ZENTA_E2E_CONSOLE_CRLF=1: the console of the program's system ends its lines with CR LF.
    if (const char* crlf = std::getenv("ZENTA_E2E_CONSOLE_CRLF"); crlf != nullptr && *crlf == '1') {
      for (std::string* stream : {&*gotStdout, &*gotStderr}) {
        std::string lf;
        for (std::size_t i = 0; i < stream->size(); ++i) {
          if ((*stream)[i] == '\r' && i + 1 < stream->size() && (*stream)[i + 1] == '\n') continue;
          lf += (*stream)[i];
        }
        *stream = lf;
      }
    }
    compare_bytes(failures, "stdout", expectedStdout, *gotStdout);
    compare_bytes(failures, "stderr", expectedStderr, *gotStderr);

    compare_tree(failures, inputs, expectedFiles, removed, snapshot(work));

    if (!failures.empty()) {
      std::printf("case %s FAILED\n", caseName.c_str());
      failures.print();
      keep_scratch();
      return 1;
    }
  } catch (const SetupError&) {
    keep_scratch();
    throw;
  }

  restore_permissions(root);
  std::error_code ec;
  fs::remove_all(root, ec);  // does not follow symbolic links
  if (ec) std::printf("warning: cannot remove %s: %s\n", root.c_str(), ec.message().c_str());
  std::printf("case %s passed\n", caseName.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <zenta-binary> <case-dir>\n", argv[0]);
    return 1;
  }
  try {
    return run_case(argv[1], argv[2]);
  } catch (const SetupError& e) {
    std::printf("case setup error: %s\n", e.what.c_str());
    return 1;
  }
}
