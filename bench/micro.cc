// Microbenchmarks of the inner loops: escaping, description wrapping, line reading, the
// gathering of words for the web book's search.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "base/text.h"
#include "index/file_list.h"
#include "ipf/wrap.h"
#include "list_gen.h"
#include "search/word_gatherer.h"

namespace {

std::string g_listPath;  // generated 10 MB list, removed at exit
std::int64_t g_listBytes = 0;

void BM_IpfEscape(benchmark::State& state) {
  const std::string input = zenta_bench::sample_text(static_cast<std::size_t>(state.range(0)));
  const std::size_t limit = input.size() * 8 + 8;
  std::string text;
  for (auto _ : state) {
    text = input;  // the copy is part of every caller's work as well
    zenta::ipf_escape(text, limit);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_IpfEscape)->Arg(30)->Arg(300)->Arg(4096)->Arg(2 << 20);

// The bounded escape that writes area pages straight into the output buffer.
void BM_EscapeBounded(benchmark::State& state) {
  const std::string input = zenta_bench::sample_text(static_cast<std::size_t>(state.range(0)));
  const std::size_t limit = input.size() * 8 + 8;
  std::string out(limit + 128, '\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(zenta::escape_bounded_line(input, out.data(), limit));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_EscapeBounded)->Arg(30)->Arg(200)->Arg(4096)->Arg(1 << 20);

void BM_WriteDescription(benchmark::State& state) {
  std::string escaped = zenta_bench::sample_text(static_cast<std::size_t>(state.range(0)));
  zenta::ipf_escape(escaped, escaped.size() * 8 + 8);
  zenta::OutputFile out;
  if (!out.open("/dev/null")) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  std::int64_t lineBudget = 0;
  for (auto _ : state) {
    zenta::write_description(out, escaped, lineBudget);
  }
  benchmark::DoNotOptimize(lineBudget);
  out.close();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(escaped.size()));
}
BENCHMARK(BM_WriteDescription)->Arg(100)->Arg(600)->Arg(64 << 10)->Arg(2 << 20);

// Reads the whole generated list line by line; with range(0) == 1 also asks for the
// offset after every line, as the area scan does.
void BM_FileListReader(benchmark::State& state) {
  zenta::FileListReader reader;
  if (!reader.open(g_listPath)) {
    state.SkipWithError("cannot open the generated list");
    return;
  }
  const bool tell = state.range(0) != 0;
  std::int64_t lines = 0;
  for (auto _ : state) {
    reader.seek(0);
    std::string_view text, raw;
    std::int64_t offset = 0;
    while (reader.read_line(text, raw) == zenta::FileListReader::Result::Line) {
      ++lines;
      if (tell) reader.tell(offset);
    }
    benchmark::DoNotOptimize(offset);
  }
  reader.close();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * g_listBytes);
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FileListReader)->ArgName("tell")->Arg(0)->Arg(1);

// The file entries of the generated list roughly as the web book hands them to its search:
// the term is the line's first 30 columns, the description the rest and its continuation
// lines (bytes 0x80 and up are left as they are, where the book decodes them).
std::vector<zenta::search::EntryBatch> list_entries() {
  std::vector<zenta::search::EntryBatch> batches(1);
  std::ifstream in(g_listPath, std::ios::binary);
  std::string line, term, description;
  std::uint32_t count = 0;
  const auto flush = [&] {
    if (term.empty()) return;
    if (batches.back().sizes.size() >= 3 * 1024) {
      batches.emplace_back();
      batches.back().firstEntry = count;
    }
    batches.back().add(term, description, "a");
    ++count;
    term.clear();
    description.clear();
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() <= 31) {
      flush();
    } else if (line[0] == ' ') {
      description += ' ';
      description.append(line, 31);
    } else {
      flush();
      term.assign(line, 0, 30);
      description.assign(line, 31);
    }
  }
  flush();
  return batches;
}

// Splits, folds and gathers the words of every entry of the generated list in the budget of
// a run without workers, spilling to $TMPDIR (or /tmp); the merge of the runs is left out.
void BM_GatherWords(benchmark::State& state) {
  const std::vector<zenta::search::EntryBatch> batches = list_entries();
  const char* dir = std::getenv("TMPDIR");
  const std::string prefix = std::string(dir && *dir ? dir : "/tmp") + "/zenta_micro_" +
                             std::to_string(getpid()) + "_spill-";
  std::int64_t entries = 0;
  for (auto _ : state) {
    auto gatherer =
        std::make_unique<zenta::search::WordGatherer>(prefix, 4 << 20, 512 * 1024 + 64, 0, 1);
    for (const auto& batch : batches) gatherer->take(batch);
    state.PauseTiming();
    gatherer.reset();  // removes its spill files
    state.ResumeTiming();
    entries +=
        batches.back().firstEntry + static_cast<std::int64_t>(batches.back().sizes.size() / 3);
  }
  state.counters["entries"] =
      benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GatherWords)->Unit(benchmark::kMillisecond);

bool make_list() {
  const char* dir = std::getenv("TMPDIR");
  g_listPath =
      std::string(dir && *dir ? dir : "/tmp") + "/zenta_micro_" + std::to_string(getpid()) + ".lst";
  std::string configPath = g_listPath + ".cfg";
  zenta_bench::ListShape shape;
  zenta_bench::parse_shape("10M", shape);
  std::FILE* list = std::fopen(g_listPath.c_str(), "wb");
  std::FILE* config = std::fopen(configPath.c_str(), "wb");
  zenta_bench::GenStats stats;
  bool ok = list && config && zenta_bench::generate(shape, list, config, stats);
  if (list) ok = std::fclose(list) == 0 && ok;
  if (config) std::fclose(config);
  std::remove(configPath.c_str());
  g_listBytes = static_cast<std::int64_t>(stats.bytes);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!make_list()) {
    std::perror("micro: cannot write the generated list");
    std::remove(g_listPath.c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(g_listPath.c_str());
  return 0;
}
