#include "html/stylesheet.h"

// style.css of this folder, embedded by the build with a closing zero byte.
extern "C" const unsigned char zenta_style_sheet[];

namespace zenta {

const std::string_view kStylesheet(reinterpret_cast<const char*>(zenta_style_sheet));

}  // namespace zenta
