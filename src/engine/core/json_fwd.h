#pragma once

#include <nlohmann/json_fwd.hpp>

namespace yarl {

/// A JSON value whose members keep their order.
using Json = nlohmann::ordered_json;

}  // namespace yarl
