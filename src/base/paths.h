#pragma once

#include <string>
#include <vector>

namespace zenta {

/// Index just past the last '/', '\' or ':' in `path` (0 when there is none): where the last
/// component of a path begins.
std::size_t last_component_start(const std::string& path);

/// `path` cut before its last '.', when that '.' stands in the last component; else `path`.
std::string cut_extension(const std::string& path);

/// The name an output for `fileListPath` is named after: its last '\' or ':' component (so
/// the output lands in the current directory, while a '/' path stays), cut before the '.' of
/// its last component.
std::string output_stem(const std::string& fileListPath);

/// Ends the run with error 30 when `outputPath` exists and is the same file as one of the
/// run's inputs (same device and inode, so links and other letter cases are caught too).
void guard_against_input(const std::string& outputPath);

/// The registered input that `outputPath` is the same file as, or nullptr.
const std::string* input_replaced_by(const std::string& outputPath);

/// Registers an input file that no output may replace.
void register_input(const std::string& inputPath);

/// The inputs registered so far, in order.
const std::vector<std::string>& registered_inputs();

/// Forgets the registered inputs (a new run starts).
void clear_inputs();

}  // namespace zenta
