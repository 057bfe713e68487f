/*
 * Picks one configuration for the run: the service's reply, else the text kept in the preferences,
 * else the packaged file. GetConfigs first loads the packaged settings into BLXStaticData, because
 * both the request and the pairing in ProviderVersions use them. ChooseConfig judges the reply,
 * and BLXConfigs stores the result and reports it. The parameter getters read the document held in
 * the per-run state, except GetParamToInt, which goes to the preferences.
 */
#include "plugins/remoteconfig/blx_configs_handler.h"

#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/stores.h"
#include "engine/system/http.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/remoteconfig/blx_static_data.h"
#include "plugins/remoteconfig/config_values.h"

namespace yarl::BLXconfigsHandler {
namespace {

// Making the state may write to the preferences, as GetUniqueID stores a new identifier when there
// is none. jsonNode stays null until BLXConfigs has chosen a document, and unadopted only backs
// the reference that Adopted returns before that.
struct State {
  std::string mod = BLXStaticData::GetMod();
  std::string UID = BLXStaticData::GetUniqueID();
  std::string default_storage_configs_load;
  std::string postRequestResult;
  std::string balancer_config;
  Json jsonNode;
  Json unadopted;
};
PerRun<State> state;

std::string ToAscii(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) bytes += unit < 128 ? static_cast<char>(unit) : '?';
  return bytes;
}

// Needs parse_app_config to have run, since the domain and the options come from there.
HttpRequest MakeRequest() {
  // Doubled braces are literal ones to fmt. The mode and the identifier are quoted and escaped by
  // WriteJson, while options_ovt is JSON text already and goes in as it is.
  const std::string body =
      fmt::format(R"({{"mode": {},"uid": {}, "configs":{}}})", WriteJson(state->mod),
                  WriteJson(state->UID), *BLXStaticData::options_ovt);
  return {.method = "POST",
          .url = *BLXStaticData::main_ovt_domain + std::string(BLXStaticData::url_ovt),
          .body = ToAscii(body),
          // The service has always been sent this name, odd as it is.
          .headers = {{"Content%20Type", "application/json"}},
          .timeLimit = BLXStaticData::TimeLimit()};
}

/// A reply that is no configuration counts as a failed request: it would be kept, and read again
/// at every later start.
std::optional<Json> Configuration(const std::string& reply) {
  // GetConfigs has no other sign of failure, so this case leaves without the warning below.
  if (reply == BLXStaticData::kError) return std::nullopt;
  Json document = ConfigValue::Parse(reply);
  if (document.is_object()) return document;
  Log::Warning(
      "The remote configuration's reply is not kept: it is no JSON object within its limits");
  return std::nullopt;
}

/// The configuration text to adopt, and its document.
std::pair<std::string, Json> ChooseConfig() {
  // The request comes first even if a stored text exists. It also fills listProvider, which
  // BLXConfigs needs whichever source wins.
  std::string reply = GetConfigs();
  if (std::optional<Json> document = Configuration(reply)) {
    state->default_storage_configs_load = reply;
    return {std::move(reply), *std::move(document)};
  }
  state->default_storage_configs_load = state->balancer_config = BLXStaticData::kError;
  // After a change of version BLXConfigs has deleted the key, so a failed request then leads to
  // the packaged file and not to a text kept by the older version.
  std::string config =
      Preferences::HasKey(kStoredConfigKey)
          ? Preferences::GetString(kStoredConfigKey)
          : BLXStaticData::ReadPackagedFile("default_storage_config.json",
                                            ConfigValue::kShippedDocument.limits.bytes);
  // This may be null if the fallback cannot be read; BLXConfigs then stores nothing, and the
  // getters treat every parameter as missing.
  Json document = ConfigValue::Parse(config);
  return {std::move(config), std::move(document)};
}

/// Providers and the document's members are paired by position, not by name.
StringMap ProviderVersions(const Json& document) {
  StringMap versions;
  std::unordered_set<std::string_view> named;
  auto member = document.is_object() ? document.begin() : document.end();
  for (const std::string& provider : *BLXStaticData::listProvider) {
    // The position advances for each provider, even one that is skipped below. Providers "a", "",
    // "a", "b" against versions 1, 2, 3, 4 give a=1 and b=4. Providers beyond the last member get
    // an empty version.
    const std::string version =
        member == document.end() ? "" : ConfigValue::AsText(Member(*member++, "version"));
    if (!provider.empty() && named.insert(provider).second)
      versions.emplace_back(provider, version);
  }
  return versions;
}

// A value that is present but null counts as missing too. The result may refer into the document,
// which must therefore outlive it.
const Json& Required(const Json& document, std::string_view provider, std::string_view param) {
  const Json& value = Member(document, provider, "config", param);
  if (value.is_null()) Log::Error(fmt::format("Не Найден \"{}\" параметр", param));
  return value;
}

}  // namespace

std::string GetConfigs() {
  BLXStaticData::parse_app_config();
  const HttpRequest request = MakeRequest();
  std::string failure(BLXStaticData::kError);
  // A missing main domain is held as the same "error" text, so nothing is sent.
  if (*BLXStaticData::main_ovt_domain == failure) return failure;
  const HttpReply reply = Http::Fetch(request);
  if (reply.timedOut) {
    Log::Info("timeOut превышен");
    return failure;
  }
  // Kept before the error check, so that the body of a refused request can still be looked at. A
  // timeout leaves the earlier text.
  state->postRequestResult = reply.body;
  return reply.error.empty() ? reply.body : failure;
}

void BLXConfigs() {
  if (*BLXStaticData::one_call) return;
  // Must come before ChooseConfig, which would otherwise fall back on the older version's text.
  if (BLXStaticData::UpdateVersionApp()) Preferences::DeleteKey(kStoredConfigKey);
  auto [config, document] = ChooseConfig();
  // A packaged file that is no configuration is not kept either: escaped, it could grow the
  // preferences past what they may hold, and no later setting would be saved.
  if (document.is_object()) Preferences::SetString(kStoredConfigKey, config);
  // Called even when no text was set, so that the deletion above is saved as well.
  Preferences::Save();
  // The document is moved only after the check above has used it, and before ProviderVersions
  // reads it from the state.
  state->jsonNode = std::move(document);
  const Tallyra::DataMap versions = Tallyra::MakeData(ProviderVersions(state->jsonNode));
  // A provider that bears a reserved name must not cost the game its configuration.
  Guarded([&] {
    Tallyra::EventManager::LogEvent("init balancer", versions);
    Tallyra::EventManager::SetCustomData(versions);
  });
  *BLXStaticData::one_call = true;
}

const Json& Adopted() {
  if (*BLXStaticData::one_call) return state->jsonNode;
  // Stored in the state so that the reference outlives this call; the next call before adoption
  // overwrites it.
  return state->unadopted = ConfigValue::Parse(Preferences::GetString(kStoredConfigKey));
}

const std::string& default_storage_configs_load() { return state->default_storage_configs_load; }
const std::string& postRequestResult() { return state->postRequestResult; }
const std::string& balancer_config() { return state->balancer_config; }

std::string GetParamToString(std::string_view provider, std::string_view param) {
  // This is the JSON form, so a text value keeps its double quotes.
  return WriteJson(Member(state->jsonNode, provider, "config", param));
}

int GetParamToInt(std::string_view provider, std::string_view param) {
  // Parses the whole stored text on every call, so keep the result instead of asking in a loop.
  // The local document lives until the number has been read.
  const Json stored = ConfigValue::Parse(Preferences::GetString(kStoredConfigKey));
  return ConfigValue::AsInt(Required(stored, provider, param));
}

float GetParamFloat(std::string_view provider, std::string_view param) {
  return ConfigValue::AsFloat(Required(state->jsonNode, provider, param));
}

bool GetParamBool(std::string_view provider, std::string_view param) {
  return ConfigValue::AsBool(Required(state->jsonNode, provider, param));
}

std::optional<Json> GetParamObject(std::string_view provider, std::string_view param) {
  const Json& value = Required(state->jsonNode, provider, param);
  if (value.is_null()) return Json("");
  return value.is_object() ? std::make_optional(value) : std::nullopt;
}

std::optional<Json> GetParamJSONArray(std::string_view provider, std::string_view param) {
  const Json& value = Required(state->jsonNode, provider, param);
  if (value.is_null()) return Json::array();
  return value.is_array() ? std::make_optional(value) : std::nullopt;
}

}  // namespace yarl::BLXconfigsHandler
