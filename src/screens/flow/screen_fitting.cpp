/*
 * Compares the screen's shape with known ratios to choose a layout, a scaler setting or a kind of
 * device. Ratios are width over height, so a test that should hold for both orientations has to
 * try the inverse as well.
 */
#include "screens/flow/screen_fitting.h"

#include "engine/core/numbers.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "plugins/config/zr_parse_json_config.h"

namespace yarl {
namespace {

/// Either way up.
bool ScreenIsShaped(float longSide, float shortSide) {
  const float ratio = Screen::AspectRatio();
  return Approximately(ratio, longSide / shortSide) || Approximately(ratio, shortSide / longSide);
}

}  // namespace

void AspectRatioVariations::UpdateAspectRatio() const {
  const auto nearest = std::ranges::min_element(Configs, {}, [](const AspectRatioConfig& config) {
    return std::abs(config.aspectRatio - Screen::AspectRatio());
  });
  // Compares panels, not entries, so a panel listed under several ratios stays shown when one of
  // them is nearest. With no entries, `nearest` is the end, but the loop then never reads it.
  for (const auto& config : Configs) config.panel->SetActive(config.panel == nearest->panel);
}

void IPhoneXResizer::OnStart() {
  const float ratio = Screen::AspectRatio();
  // The value 1 fits the height and 0 the width: 2340 by 1080, about 2.17, gives 1, and 1920 by
  // 1080, about 1.78, gives 0.
  object().Get<CanvasScaler>().matchWidthOrHeight = ratio > 2.f && ratio < 2.3f ? 1 : 0;
}

// The shape is judged before the build, so `Amazon` is the answer only for a screen that none of
// the shapes above it fits. A side of exactly twice the other does not count as an `IphoneX`.
DeviceType::Device DeviceType::GetDeviceType() {
  if (ScreenIsShaped(4, 3)) return Device::Ipad;
  if (ScreenIsShaped(16, 9)) return Device::Iphone;
  if (Screen::Width() > 2 * Screen::Height() || Screen::Height() > 2 * Screen::Width()) {
    return Device::IphoneX;
  }
  return IsAmazon() ? Device::Amazon : Device::Other;
}

bool DeviceType::IsAmazon() {
  const auto build = ZRConfigsParser::ZRParseJsonConfig::GetZRBuildParams();
  return build && build->innerID.find("amazon") != std::string::npos;
}

}  // namespace yarl
