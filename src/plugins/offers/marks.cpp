/*
 * Turns marks in the game into window requests, and holds up an input block while a delayed
 * request waits. A mark finds its key by index in a document read from the resources, and Send
 * asks the relay for a window only if that key is switched on. BlockManager and BlockView take no
 * part in that choice; they react to the block events alone.
 */
#include "plugins/offers/marks.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "engine/ui/controls.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "plugins/remoteconfig/config_values.h"

namespace yarl {
namespace Kitwork::InterstitialManager {
namespace {

std::optional<MarkData> ReadMarkData() {
  constexpr DocumentKind kind = MarkData::kDocument;
  const auto text = Resources::Text(kind.path, kind.limits);
  if (!text) return std::nullopt;
  // Held by value, because the parsed document is a temporary that ends with this statement.
  const Json keys = Member(ConfigValue::Parse(*text, kind.path, kind.limits), "InterstitialKeys");
  if (!keys.is_array()) {
    Log::Error(fmt::format("{} holds no array \"InterstitialKeys\"", kind.path));
    return std::nullopt;
  }
  MarkData marks;
  for (const Json& entry : keys) {
    marks.InterstitialKeys.push_back({ConfigValue::AsText(Member(entry, "key")),
                                      ConfigValue::AsBool(Member(entry, "isShowing"))});
  }
  return marks;
}

// An empty optional records a failed read, so a missing or malformed document gives null from Load
// for the rest of the run.
struct Asset {
  std::optional<MarkData> marks = ReadMarkData();
};
PerRun<Asset> asset;

// The source is taken by value because the routine outlives its caller: a view would dangle after
// the first wait. The key's switch is looked up after the wait, so a change made meanwhile counts.
Routine SendAfter(std::string source, float duration) {
  co_await RealSeconds(duration);
  Mark::Send(source);
}

}  // namespace

MarkData* MarkData::Load() { return asset->marks ? &*asset->marks : nullptr; }

std::vector<std::string> Mark::Keys() {
  std::vector<std::string> keys;
  if (!markInfo()) return keys;
  for (const InterstitialKey& entry : markInfo()->InterstitialKeys) keys.push_back(entry.key);
  return keys;
}

std::string Mark::CurrentKey() const {
  const std::vector<std::string> keys = Keys();
  return index >= 0 && index < std::ssize(keys) ? keys[index] : "";
}

// An unknown key counts as switched off. Among duplicate keys the first entry decides.
bool Mark::ContainKey(std::string_view source) {
  if (!markInfo()) return false;
  const auto& keys = markInfo()->InterstitialKeys;
  const auto found = std::ranges::find(keys, source, &InterstitialKey::key);
  return found != keys.end() && found->isShowing;
}

void Mark::SendMark() {
  const std::string key = CurrentKey();
  // With mark data loaded, an index outside it ends here, before a block goes up.
  if (key.empty() && markInfo()) return;
  if (delay > 0) {
    SendInterstitialWithDelay(key, delay);
  } else {
    Send(key);
  }
}

void Mark::Send(std::string_view source) {
  if (ContainKey(source)) InterstitialEventManager::ShowInterstitial();
}

void Mark::SendInterstitialWithDelay(std::string source, float duration) {
  // The block lasts for BlockManager's own duration, 5 seconds by default, and not for the delay
  // given here.
  BlockManager::CallBlock();
  Start(SendAfter(std::move(source), duration));
}

void ButtonMark::OnEnable() {
  if (auto* currentButton = object().TryGet<Button>()) {
    WhileEnabled(currentButton->onClick.Subscribe([this] { SendMark(); }));
  }
}

void BlockManager::OnEnable() {
  WhileEnabled(OnCallBlockOnDuration->Subscribe([this] {
    // A new call drops the wait in progress, so the block runs from the last call. With a duration
    // of 5, calls at 0 and 3 seconds lift it at 8, and the old wait cannot lift it at 5.
    StopAllRoutines();
    Start(Block());
  }));
}

Routine BlockManager::Block() const {
  ActivateBlock(true);
  co_await RealSeconds(duration);
  ActivateBlock(false);
}

}  // namespace Kitwork::InterstitialManager

void BlockView::OnEnable() {
  using Kitwork::InterstitialManager::BlockManager;
  // The view has to be another object than this component's own: switching that one off would end
  // the subscription, and the next block would go unheard.
  WhileEnabled(BlockManager::OnActivateBlock->Subscribe([this](bool status) {
    if (view) view->SetActive(status);
  }));
}

}  // namespace yarl
