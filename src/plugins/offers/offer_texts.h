#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/ports/device.h"
#include "plugins/offers/interstitial_data.h"

// What the remote configuration says about the look of an offer. Captions come from a server, so
// they are shown as plain text on one line of their element.
namespace yarl::Kitwork::InterstitialManager {

namespace OfferButtonTextParser {

using Captions = std::map<std::string, std::string, std::less<>>;

inline constexpr std::array<std::string_view, 10> Keys{"EN", "DE", "IT", "ES", "PT",
                                                       "FR", "ZH", "JA", "RU", "KO"};

Captions ParseJsonToDictionary(const Json& jsonButtonText);
/// The caption in that language, else in English, else empty.
std::string CurrentButtonText(const Captions& buttonText, std::string_view key);
std::string CurrentButtonText(const Captions& buttonText, SystemLanguage systemLanguage);
/// From the stored configuration.
std::string CurrentButtonText(const InterstitialData& interstitialData,
                              SystemLanguage systemLanguage);

}  // namespace OfferButtonTextParser

/// Captions an offer's button once, from the stored configuration.
class OfferButtonText : public Component {
 public:
  const InterstitialData* interstitialData = nullptr;

 private:
  void OnCreate() override;
};

/// Takes its text from this run's configuration each time it is enabled.
class OvtButtonText : public Component {
 public:
  static constexpr std::string_view PROVIDER = "offers";
  static constexpr std::string_view CONFIG_NAME = "config";
  static constexpr std::string_view TEXTS = "texts";

  std::string id;
  /// Shown when the configuration has no text in the device's language.
  std::string defaultText;

 private:
  void OnEnable() override;
};

enum class CrossPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

/// Switches its cross off unless this run's configuration puts the window's cross in this corner.
class CrossParser : public Component {
 public:
  static constexpr std::string_view provider = "offers";
  static constexpr std::string_view configName = "config";
  static constexpr std::string_view interstitialName = "InterstitialWindow";
  static constexpr std::string_view cross_position = "cross_position";

  CrossPosition crossPosition = CrossPosition::TopLeft;
  const InterstitialWindow* interstitialWindow = nullptr;

 private:
  void OnEnable() override;
};

}  // namespace yarl::Kitwork::InterstitialManager
