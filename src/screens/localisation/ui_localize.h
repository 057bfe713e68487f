#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {
class Text;
class TextMesh;
struct TextStyle;
}  // namespace yarl

namespace yarl::LocalizeSpace {

/// A switch for one language.
struct LangBool {
  std::string Language;
  bool Use = false;
};

/// Keeps the `Text`, or else the `TextMesh`, of its object showing a word in the current language.
class UILocalize : public Component {
 public:
  enum class Capitalization { None, ToUpperCase, ToLowerCase, ToTitleCase, ToSentenceCase };

  /// One that the localiser lacks is replaced by its first.
  std::string Key = "Yes";
  Capitalization Capitalize = Capitalization::None;
  /// Whether a language has a font or a size of its own. These lists, like the fonts and the sizes,
  /// follow the order of the localiser's languages.
  std::vector<LangBool> checkFont;
  std::vector<LangBool> checkSize;
  /// Leaves the element's text alone; the word goes to `LocalizedString` only.
  bool LocalizeToString = false;
  std::string LocalizedString;

  /// An empty list is first given a blank for each language.
  std::vector<std::string>& LangFont();
  std::vector<int>& LangSize();
  void SetLangFont(std::vector<std::string> fonts) { langFont_ = std::move(fonts); }
  void SetLangSize(std::vector<int> sizes) { langSize_ = std::move(sizes); }

  void Init();
  /// Whether the object has a text element.
  bool isEnabled() const { return Style() != nullptr; }
  void LocalizeWord();
  void HandleLanguageChanged();

  /// Empty, and -1, when the object has no text element.
  std::string GetFont() const;
  int GetFontSize() const;

 private:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnStart() override;
  TextStyle* Style() const;
  void Restyle(TextStyle& style);

  Ref<Text> TextCanvas_;
  Ref<TextMesh> TextNoCanvas_;
  std::string DefaultFont_;
  int DefaultSize_ = 0;
  std::vector<std::string> langFont_;
  std::vector<int> langSize_;
  bool IsUsedStart_ = false;
};

}  // namespace yarl::LocalizeSpace
