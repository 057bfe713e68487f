#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace yarl {

/// Something that answers touches on its object and its descendants. Pressed, it dips and darkens;
/// inert, it fades. Both looks are applied in drawing, and leave the object's own values alone.
class Control : public Component {
 public:
  /// When off, the control looks inert. A disabled one does not answer either, but looks as usual.
  bool interactable = true;
  /// Off for a control with no look of its own, such as a backdrop.
  bool showsState = true;

  /// A finger came down on the control; it lifted, or turned into a drag.
  Event<> onPress;
  Event<> onRelease;
};

/// A touch that turns into a drag is no click.
class Button : public Control {
 public:
  Event<> onClick;
};

class Toggle;

/// Keeps exactly one of its toggles on, once one is.
class ToggleGroup : public Component {};

class Toggle : public Control {
 public:
  /// Active while the toggle is on.
  Ref<Object> checkMark;
  /// The toggle's own picture, for those who restyle it.
  Ref<Image> image;
  Ref<ToggleGroup> group;
  /// Announces changes only.
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 private:
  bool on_ = false;
};

/// A value from 0 to a maximum, shown along the object's width. Made inert with `showsState` off,
/// it is a progress bar.
class Slider : public Control {
 public:
  /// Its `fillAmount` follows the value.
  Ref<Image> fill;
  /// Anchored at the value's place along its parent.
  Ref<Object> handle;
  bool wholeNumbers = false;
  /// Announces changes only.
  Event<float> onValueChanged;

  float value() const { return value_; }
  /// Clamped to the range.
  void SetValue(float value);
  float maxValue() const { return max_; }
  /// Pulls the value back into the range.
  void SetMaxValue(float max);

 private:
  float value_ = 0;
  float max_ = 1;
};

/// One line of text that the player types. A tap gives it the focus.
class InputField : public Control {
 public:
  /// Shows the text and the caret.
  Ref<Text> textView;
  /// Shows while the text is empty.
  Ref<Text> placeholder;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void Focus();
  void Unfocus();

 private:
  std::string text_;
};

/// Shows the part of a tall child that fits the object's rectangle, and lets a finger drag it.
class ScrollView : public Control {
 public:
  Ref<Object> content;

  /// 1 at the top, 0 at the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
};

}  // namespace yarl
