#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// Components that write a word into the `Text` of their object once, at the start.
namespace yarl {

/// Writes the word as it is.
class TextRename : public Component {
 public:
  std::string key;
  bool isUpper = false;

 private:
  void OnStart() override;
};

/// Something to put in a placeholder.
class AbstractIngoingText : public Component {
 public:
  virtual std::string Text() const = 0;
};

class IngoingText : public AbstractIngoingText {
 public:
  std::string text;

  std::string Text() const override { return text; }
};

/// Takes `text` for a key, and gives its word.
class IngoingLocalize : public IngoingText {
 public:
  std::string Text() const override;
};

class IngoingPlatformName : public AbstractIngoingText {
 public:
  std::string Text() const override { return "Google Play"; }
};

/// Fills the word's placeholders {0}, {1} and so on. A word that does not fit its inputs is logged
/// and written as it is.
class FormatedLocalizeKey : public Component {
 public:
  std::string key;
  std::vector<Ref<AbstractIngoingText>> formatInputs;
  bool isUpper = false;
  /// Raised once the text is written.
  Event<> onEndInit;

 private:
  void OnStart() override;
  std::string Filled(const std::string& word) const;
};

}  // namespace yarl
