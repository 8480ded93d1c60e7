// runstat: runs a command and reports its wall time and peak resident memory.
//
//   runstat <statfile> [--stdout FILE] <command> [args...]
//
// Writes "<seconds> <peak RSS in KiB> <exit status>" to statfile and exits with the
// command's exit status (128 + signal number when it was killed). With --stdout the
// command's standard output goes to FILE (created or truncated).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
  int first = 2;
  const char* outPath = nullptr;
  if (argc > 3 && std::strcmp(argv[2], "--stdout") == 0) {
    outPath = argv[3];
    first = 4;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: runstat <statfile> [--stdout FILE] <command> [args...]\n");
    return 2;
  }
  int outFd = -1;
  if (outPath) {
    outFd = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0) {
      std::perror(outPath);
      return 2;
    }
  }
  timespec start{}, stop{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    if (outFd >= 0 && dup2(outFd, STDOUT_FILENO) < 0) _exit(127);
    if (outFd >= 0) close(outFd);
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }
  if (outFd >= 0) close(outFd);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) {
    std::perror("wait4");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &stop);
  double seconds = static_cast<double>(stop.tv_sec - start.tv_sec) +
                   static_cast<double>(stop.tv_nsec - start.tv_nsec) / 1e9;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::FILE* stat = std::fopen(argv[1], "w");
  if (!stat) {
    std::perror(argv[1]);
    return 2;
  }
  std::fprintf(stat, "%.6f %ld %d\n", seconds, usage.ru_maxrss, code);
  std::fclose(stat);
  return code;
}
