/*
 * Applies the remote configuration to an offer's captions and to the corner of its cross.
 * OfferButtonText reads the stored configuration, while OvtButtonText and CrossParser read the one
 * adopted for this run, so the two sources can differ. Captions pass through one parser into a map
 * by language code, from which the device's language is picked.
 */
#include "plugins/offers/offer_texts.h"

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/stores.h"
#include "engine/system/language_code.h"
#include "engine/system/screen.h"
#include "engine/ui/text.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "plugins/remoteconfig/config_values.h"

namespace yarl::Kitwork::InterstitialManager {

namespace OfferButtonTextParser {

Captions ParseJsonToDictionary(const Json& jsonButtonText) {
  Captions captions;
  // Only the listed codes are taken over. A missing caption gets no entry at all, which is what
  // lets the lookups tell it from an empty text and fall back.
  for (const std::string_view code : Keys) {
    const Json& caption = Member(jsonButtonText, code);
    if (!caption.is_null()) captions.emplace(code, ConfigValue::AsText(caption));
  }
  return captions;
}

std::string CurrentButtonText(const Captions& buttonText, std::string_view key) {
  // With captions for EN and DE, the key FR gives the English one; with DE alone it gives an empty
  // string. A caption that is present but empty is returned as it is.
  const auto found = buttonText.find(buttonText.contains(key) ? key : "EN");
  return found == buttonText.end() ? "" : found->second;
}

std::string CurrentButtonText(const Captions& buttonText, SystemLanguage systemLanguage) {
  return CurrentButtonText(buttonText, LanguageCode(systemLanguage));
}

std::string CurrentButtonText(const InterstitialData& interstitialData,
                              SystemLanguage systemLanguage) {
  // Kept in a named variable for the whole function, since the captions below may refer into it.
  const Json stored =
      ConfigValue::Parse(Preferences::GetString(BLXconfigsHandler::kStoredConfigKey));
  const Json& captions =
      Member(stored, "offers", "config", "Interstitial", interstitialData.id, "button_text");
  return CurrentButtonText(ParseJsonToDictionary(captions), systemLanguage);
}

}  // namespace OfferButtonTextParser

void OfferButtonText::OnCreate() {
  if (!interstitialData) return;
  ShowOutsideText(object().Get<Text>(), OfferButtonTextParser::CurrentButtonText(
                                            *interstitialData, ThisDevice().language));
}

void OvtButtonText::OnEnable() {
  const auto captions = OfferButtonTextParser::ParseJsonToDictionary(
      Member(BLXconfigsHandler::Adopted(), PROVIDER, CONFIG_NAME, TEXTS, id));
  // There is no step through English here: a language without a caption goes straight to
  // defaultText.
  const auto found = captions.find(LanguageCode(ThisDevice().language));
  ShowOutsideText(object().Get<Text>(), found == captions.end() ? defaultText : found->second);
}

void CrossParser::OnEnable() {
  // The order must follow the values of CrossPosition, which serve as the index below; a value
  // outside 0 to 3 makes at() throw.
  constexpr std::array kCorners{"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
  const std::string id = interstitialWindow ? interstitialWindow->id : "";
  const std::string corner = ConfigValue::AsText(Member(
      BLXconfigsHandler::Adopted(), provider, configName, interstitialName, id, cross_position));
  // Spaces around the value and its case do not matter: " topleft " still matches TopLeft.
  object().SetActive(EqualsIgnoreCase(Trim(corner), kCorners.at(static_cast<int>(crossPosition))));
}

}  // namespace yarl::Kitwork::InterstitialManager
