#include "check/output_check.h"

#include "base/paths.h"

namespace zenta {

void check_outputs(Report& report, const std::vector<std::string>& outputs) {
  for (const std::string& output : outputs) {
    const std::string* input = input_replaced_by(output);
    if (input == nullptr) continue;
    report.warning({*input, 0}, "the output " + output +
                                    " is this input file: the run would end with error 30 "
                                    "before writing it");
  }
}

}  // namespace zenta
