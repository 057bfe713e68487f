#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace yarl {

class AdSlot;
class Image;

/// What the desktop shows where a phone shows ads: "AdBanner", "AdInterstitial" and "AdVideo", on
/// kept canvases above the game's. Each exists only while it shows, and is told its state in every
/// frame.
class AdPlaceholders {
 public:
  static glm::ivec2 BannerPixels();

  /// The "close" of the banner and of the interstitial. A video has none: it pays when it ends.
  std::function<void()> onCross;
  std::function<void()> onSkip;

  void ShowBanner(bool visible, bool withCross);
  void ShowInterstitial(const AdSlot& slot);
  void ShowVideo(const AdSlot& slot);

  struct View {
    Ref<Object> canvas;
    Ref<Object> cross;
    Ref<Image> progress;
  };

 private:
  View banner_;
  View interstitial_;
  View video_;
};

}  // namespace yarl
