/*
 * Matches an ORDER value exactly, so "Name" gives nothing, which the configuration reader turns
 * into error 68.
 */
#include "config/area_order.h"

namespace zenta {

std::optional<AreaOrder> area_order_named(std::string_view value) {
  if (value == "name") return AreaOrder::Name;
  if (value == "natural") return AreaOrder::Natural;
  if (value == "config") return AreaOrder::Config;
  if (value == "list") return AreaOrder::List;
  return std::nullopt;
}

}  // namespace zenta
