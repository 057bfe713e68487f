/*
 * Turns the bridge's JSON answer into a list of names; text that does not parse gives an empty
 * list.
 */
#include "plugins/events/native_bridge.h"

#include "engine/core/json.h"

namespace yarl::ZREvents::NativeBridge {

std::vector<std::string> GetSocialNetworks() {
  const std::optional<Json> networks = TryParseJson(nativeBridge->GetSocialNetworks());
  if (!networks || !networks->is_array()) return {};
  std::vector<std::string> names;
  for (const Json& network : *networks) {
    // An entry that is not a string is kept as its JSON text, so 7 becomes "7".
    names.push_back(network.is_string() ? network.get<std::string>() : WriteJson(network));
  }
  return names;
}

}  // namespace yarl::ZREvents::NativeBridge
