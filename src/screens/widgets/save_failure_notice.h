#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace yarl {

class Text;

/// Tells the player each time the game could not be saved. A save that fails while the game is
/// paused, or while the notice is hidden, is told when the player can see it.
class SaveFailureNotice : public Component {
 public:
  Ref<Text> notice;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnPause(bool paused) override;

  void Tell();

  bool owed_ = false;
  std::int64_t toldInFrame_ = -1;
};

}  // namespace yarl
