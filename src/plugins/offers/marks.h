#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/text_limits.h"
#include "engine/scene/object.h"

namespace yarl {
namespace Kitwork::InterstitialManager {

struct InterstitialKey {
  std::string key;
  bool isShowing = false;
};

/// The keys of all marks, with their switches.
struct MarkData {
  /// 8 values ship; room for many thousand marks.
  static constexpr DocumentKind kDocument{
      .path = "Offers/Mark/MarkData",
      .limits = {.bytes = std::size_t{1} << 20U, .entries = 65'536}};
  /// The run's one copy; null when the build has none that can be read.
  static MarkData* Load();

  std::vector<InterstitialKey> InterstitialKeys;
};

/// A point in the game at which a window may come up, if its key is switched on.
class Mark : public Component {
 public:
  /// Its key's place in `MarkData`.
  int index = 0;
  /// Real seconds to wait, behind the block, before asking.
  float delay = 0;

  static MarkData* markInfo() { return MarkData::Load(); }
  static std::vector<std::string> Keys();
  /// Empty when `index` has no key.
  std::string CurrentKey() const;
  static bool ContainKey(std::string_view source);

  void SendMark();
  static void Send(std::string_view source);
  void SendInterstitialWithDelay(std::string source, float duration);
};

/// Sends its mark on each click of its object's button.
class ButtonMark : public Mark {
  void OnEnable() override;
};

/// Sends its mark each time it is enabled.
class WindowMark : public Mark {
 public:
  void Show() { SendMark(); }

 private:
  void OnEnable() override { SendMark(); }
};

class CustomMark : public Mark {
 public:
  void SendCustomMark() { SendMark(); }
};

/// Keeps the input block up for a while after each call.
class BlockManager : public Component {
 public:
  static inline PerRun<Event<bool>> OnActivateBlock;
  static inline PerRun<Event<>> OnCallBlockOnDuration;

  /// Real seconds.
  float duration = 5;

  static void CallBlock() { OnCallBlockOnDuration->Raise(); }
  static void ActivateBlock(bool status) { OnActivateBlock->Raise(status); }

 private:
  void OnEnable() override;
  Routine Block() const;
};

}  // namespace Kitwork::InterstitialManager

/// Switches the overlay that swallows touches while the block is up.
class BlockView : public Component {
 public:
  Ref<Object> view;

 private:
  void OnEnable() override;
};

}  // namespace yarl
