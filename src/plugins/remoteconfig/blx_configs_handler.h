#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

/// The client of the remote configuration service. The last adopted configuration is kept in the
/// preferences, and a packaged one stands behind that.
namespace yarl::BLXconfigsHandler {

inline constexpr std::string_view kStoredConfigKey = "default_storage_configs";

/// One request, which holds up the frame for at most its time limit. The reply, or "error".
std::string GetConfigs();
/// Once in a run: adopts a configuration and reports its versions to analytics.
void BLXConfigs();
/// This run's configuration, for the windows, which must not wait on the network: what
/// `BLXConfigs` adopted. Before it has run, what the preferences keep, read afresh each time.
const Json& Adopted();

/// What the request of `BLXConfigs` got: the reply, or "error".
const std::string& default_storage_configs_load();
/// The body of the last reply that arrived, whatever its status.
const std::string& postRequestResult();
/// "error" once the request of `BLXConfigs` has failed in this run.
const std::string& balancer_config();

// The parameters of the adopted configuration. All but the first log one that is missing.
std::string GetParamToString(std::string_view provider, std::string_view param);
int GetParamToInt(std::string_view provider, std::string_view param);
float GetParamFloat(std::string_view provider, std::string_view param);
bool GetParamBool(std::string_view provider, std::string_view param);
/// None for a value that is no object; the empty text for a missing one.
std::optional<Json> GetParamObject(std::string_view provider, std::string_view param);
/// None for a value that is no array; an empty array for a missing one.
std::optional<Json> GetParamJSONArray(std::string_view provider, std::string_view param);

}  // namespace yarl::BLXconfigsHandler
