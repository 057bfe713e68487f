#pragma once

#include <string>

#include "engine/ports/input_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace yarl {

/// Something that answers touches on its object and its descendants. Pressed, it dips and darkens;
/// inert, it fades. Both looks are applied in drawing, and leave the object's own values alone.
class Control : public Component {
 public:
  Control() : Component(KindNumber(UiKind::control)) {}

  /// When off, the control looks inert. A disabled one does not answer either, but looks as usual.
  bool interactable = true;
  /// Off for a control with no look of its own, such as a backdrop.
  bool showsState = true;

  /// A finger came down on the control; it lifted, or turned into a drag.
  Event<> onPress;
  Event<> onRelease;

  /// While a filter is set, the controls that it turns down look as usual but do not answer.
  using Filter = std::function<bool(const Control&)>;
  static void SetFilter(Filter passes);

  /// Live, interactable, under no group that is not, and let through by the filter.
  bool Answers() const;
  bool IsPressed() const { return pressed_; }
  /// False for one that is there only to be looked at.
  virtual bool CatchesTouches() const { return true; }

 protected:
  /// One of the controls' kinds.
  explicit Control(UiKind kind) : Component(KindNumber(kind)) {}

 private:
  friend class Pointer;

  /// Whether a moving finger stays with this control. Points are in the object's own space.
  virtual bool TakesDrags() const { return false; }
  virtual void Press(Vec2 /*point*/) {}
  virtual void Drag(Vec2 /*point*/) {}
  virtual void Click(Vec2 /*point*/) {}

  bool pressed_ = false;
};

/// A touch that turns into a drag is no click.
class Button : public Control {
 public:
  Event<> onClick;

 private:
  void Click(Vec2 /*point*/) override { onClick.Raise(); }
};

class Toggle;

/// Keeps exactly one of its toggles on, once one is.
class ToggleGroup : public Component {
 private:
  friend Toggle;
  Ref<Toggle> chosen_;
};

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
  /// Switching off the one of a group is allowed here, though not by a tap.
  void SetOn(bool on);

 protected:
  void OnEnable() override;

 private:
  void Click(Vec2 point) override;
  void Show();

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

  /// The point of the object's own space that stands for a fraction of the range.
  Vec2 PointAt(float fraction) const;
  bool CatchesTouches() const override { return interactable || showsState; }

 protected:
  void OnEnable() override { Show(); }

 private:
  bool TakesDrags() const override { return true; }
  void Press(Vec2 point) override { Drag(point); }
  void Drag(Vec2 point) override;
  void Show();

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
  /// Typing stops at this many bytes.
  std::size_t mostBytes = std::string::npos;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void Focus();
  void Unfocus();
  /// The field that has the focus, or null.
  static InputField* Focused();

  /// Puts text in at the caret, without its control characters.
  void Type(std::string_view typed);
  void Edit(Key key);

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override { Unfocus(); }

 private:
  void Click(Vec2 point) override;
  void Show();

  std::string text_;
  /// In bytes.
  std::size_t caret_ = 0;
};

/// Shows the part of a tall child that fits the object's rectangle, and lets a finger drag it.
class ScrollView : public Control {
 public:
  ScrollView() : Control(UiKind::scrollView) {}

  Ref<Object> content;

  /// 1 at the top, 0 at the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  /// Puts the content where the scrolling has taken it, as far as its height allows.
  void PlaceContent();

 private:
  bool TakesDrags() const override { return true; }
  void Press(Vec2 point) override;
  void Drag(Vec2 point) override;
  void OnFrame() override;
  float Range() const;

  /// How much of the content is above the top edge.
  float offset_ = 0;
  float lastOffset_ = 0;
  float fingerY_ = 0;
  /// Units a second, with which the content glides on when let go.
  float speed_ = 0;
};

}  // namespace yarl
