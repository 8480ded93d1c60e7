#pragma once

namespace zenta {

/// The program version, printed by the usage text, both listings and the IPF document.
inline constexpr const char* kVersion = "1.0";

}  // namespace zenta
