/*
 * Builds interface objects out of a few small steps. At, Sized and Inside work out rectangles, Box
 * places a child in one, and the other builders add pictures, text or controls to such boxes. The
 * larger pieces are made from the smaller ones: a text button is a plank with a caption, a knob
 * slider is a bar with a handle, and a window frame joins panels, a title and an empty body. The
 * builders return references to what they added, so callers go on setting it up.
 */
#include "scenes/kit/kit.h"

#include <array>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "screens/localisation/ui_localize.h"
#include "screens/widgets/unaffordable_look.h"

namespace yarl::kit {
namespace {

constexpr float kGrooveHeight = 28;
// In the order of the Paint enumerators, which serve as indices. A new paint needs its picture at
// the same place, or at() throws.
constexpr std::array kPlanks{"ui/button_green", "ui/button_gold", "ui/button_red", "ui/button_wood",
                             "ui/button_stone"};

}  // namespace

Transform At(Vec2 anchor, Vec2 offset, Vec2 size) {
  // With both anchors on one point nothing stretches, so the size difference is the size itself.
  return {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = offset, .sizeDelta = size};
}

Transform Sized(Vec2 size) { return At(kCentre, {}, size); }

Transform Inside(Insets margins) {
  const auto [left, top, right, bottom] = margins;
  // The anchors span the parent, so the size difference is negative by the margins and the centre
  // moves by half of their imbalance. Margins of {14, 0, 14, 8} on a 224 by 64 plank leave 196 by
  // 56, moved up by 4.
  return {.anchorMin = kBottomLeft,
          .anchorMax = kTopRight,
          .anchoredPosition = Vec2(left - right, bottom - top) / 2.f,
          .sizeDelta = -Vec2(left + right, top + bottom)};
}

Object& Box(Object& parent, std::string name, const Transform& place) {
  Object& box = parent.AddChild(std::move(name));
  box.transform = place;
  return box;
}

Object& Screen(Object& parent, std::string name, int sortOrder) {
  Object& screen = parent.AddChild(std::move(name));
  screen.Add<Canvas>().sortOrder = sortOrder;
  auto& scaler = screen.Add<CanvasScaler>();
  scaler.referenceSize = theme::kCanvas;
  scaler.showsWhole = true;
  return screen;
}

Image& Picture(Object& parent, std::string_view picture, const Transform& place) {
  // The part behind the last slash, so "icons/lock" gives "lockPicture". Without a slash, rfind
  // gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
  const std::string name(picture.substr(picture.rfind('/') + 1));
  auto& image = Box(parent, name + "Picture", place).Add<Image>();
  image.sprite = Pictures::Get(picture);
  image.fit = Image::Fit::contain;
  // A rectangle from Inside() has a zero size difference too, but its anchors lie apart. Both
  // tests are needed to tell it from a place without a size.
  if (place.sizeDelta == Vec2(0) && place.anchorMin == place.anchorMax) image.SetNativeSize();
  return image;
}

Image& Panel(Object& parent, std::string name, std::string_view picture, const Transform& place) {
  auto& image = Box(parent, std::move(name), place).Add<Image>();
  image.sprite = Pictures::Get(picture);
  image.fit = Image::Fit::sliced;
  return image;
}

Text& Label(Object& parent, std::string name, const theme::Type& type, const Transform& place) {
  auto& label = Box(parent, std::move(name), place).Add<Text>();
  label.colour = type.colour;
  label.style = {.font = type.font,
                 .size = type.size,
                 .minSize = theme::kSmallestText,
                 .overflow = type.overflow,
                 .outline = type.outline,
                 .outlineColour = theme::kInk};
  return label;
}

Text& Caption(Object& parent, const std::string& key, const theme::Type& type,
              const Transform& place) {
  Text& caption = Label(parent, key + "Caption", type, place);
  caption.object().Add<LocalizeSpace::UILocalize>().Key = key;
  return caption;
}

LayoutGroup& Row(Object& parent, std::string name, float spacing, const Transform& place) {
  auto& row = Box(parent, std::move(name), place).Add<LayoutGroup>();
  row.spacing = spacing;
  return row;
}

LayoutGroup& Column(Object& parent, std::string name, float spacing, const Transform& place) {
  LayoutGroup& column = Row(parent, std::move(name), spacing, place);
  column.direction = LayoutGroup::Direction::column;
  return column;
}

Object& Plank(Object& parent, std::string name, Paint paint, const Transform& place) {
  return Panel(parent, std::move(name), kPlanks.at(static_cast<int>(paint)), place).object();
}

// The plank must already have its image and its normal paint, since the current sprite is kept as
// the affordable look.
void LockWhenUnaffordable(Object& plank) {
  auto& look = plank.Add<UnaffordableLook>();
  look.plank = plank.Get<Image>();
  look.affordable = look.plank->sprite;
  look.unaffordable = Pictures::Get(kPlanks.at(static_cast<int>(Paint::stone)));
  // The lock's centre is 6 units inside the corner, so a lock of 38 sticks out by 13 on both
  // sides.
  look.lock = Picture(plank, "icons/lock", At(kTopRight, {-6, -6}, {38, 38})).object();
  look.lock->SetActive(false);
}

Transform OnPlank() { return Inside({14, 0, 14, 8}); }

CustomButton& TextButton(Object& parent, std::string name, const std::string& key, Paint paint,
                         const Transform& place) {
  Object& plank = Plank(parent, std::move(name), paint, place);
  Caption(plank, key, theme::kButtonLabel, OnPlank());
  return plank.Add<CustomButton>();
}

CustomButton& RoundButton(Object& parent, std::string name, std::string_view icon,
                          const Transform& place) {
  Object& button = Box(parent, std::move(name), place);
  Picture(button, "ui/round_button", Inside());
  // The icon takes 62 of a button of 100, so the place needs a fixed size. With a size of zero,
  // Picture would fall back to the icon's own size.
  Picture(button, icon, At(kCentre, {0, 1.5f}, place.sizeDelta * 0.62f));
  return button.Add<CustomButton>();
}

Slider& Bar(Object& parent, std::string name, Colour colour, const Transform& place) {
  auto& bar = Box(parent, std::move(name), place).Add<Slider>();
  bar.interactable = bar.showsState = false;
  // Keeps the groove at its height in the middle of a taller touch area: a height of 56 leaves 14
  // above and below. The place must therefore give a fixed height and not a stretched one.
  const float margin = (place.sizeDelta.y - kGrooveHeight) / 2;
  Image& groove = Panel(bar.object(), "groove", "ui/bar_back", Inside({0, margin, 0, margin}));
  bar.fill = Panel(groove.object(), "fill", "ui/bar_fill", Inside({4, 4, 4, 4}));
  bar.fill->colour = colour;
  return bar;
}

Slider& KnobSlider(Object& parent, std::string name, const Transform& place) {
  Slider& slider = Bar(parent, std::move(name), theme::kGo, place);
  // Turns on again what Bar has switched off.
  slider.interactable = slider.showsState = true;
  // The knob gets a parent that is 20 units shorter at both ends, which leaves room for its own
  // width there.
  Object& travel = Box(slider.object(), "travel", Inside({20, 0, 20, 0}));
  slider.handle = Picture(travel, "ui/knob").object();
  return slider;
}

void Spin(Object& object, float secondsPerTurn) {
  const auto turn = [](Object& turning, float progress) {
    turning.transform.rotation = -360 * progress;
  };
  auto& animator = object.Add<Animator>();
  animator.timeline = Timeline::real;
  animator.SetController(std::make_shared<AnimatorController>(
      AnimatorController{{{"turn", secondsPerTurn, true, turn}}}));
}

void Pop(Object& object) {
  // A pop that is still running would go on changing the scale against the new one. Other tweens
  // on the object are cancelled as well.
  Tween::CancelAll(object);
  object.transform.scale = Vec2(0.88f);
  // The easing goes a little past the full size before it settles.
  Tween::Scale(object, Vec2(1), 0.22f).With(Ease::outBack).InRealTime();
}

WindowParts Frame(Object& canvas, std::string name, const std::string& titleKey, Vec2 size) {
  Object& root = Box(canvas, std::move(name));
  Object& dimming = Box(root, "backdrop");
  dimming.Add<Fill>().colour = theme::kDimming;
  auto& backdrop = dimming.Add<Button>();
  backdrop.showsState = false;

  Image& frame = Panel(root, "frame", "ui/window", Sized(size));
  // Keeps a tap on the frame from falling through to the backdrop button behind it.
  frame.catchesTouches = true;
  // In a frame of 560 by 460 this leaves a body of 480 by 364.
  Object& body = Box(frame.object(), "body", Inside({40, 56, 40, 40}));
  // A frame 560 wide gets a ribbon of 450. From a width of 630 on, the ribbon stays at 520.
  const Vec2 ribbonSize{std::min(size.x - 110, 520.f), 60};
  Panel(frame.object(), "ribbon", "ui/ribbon", At(kTop, {0, -12}, ribbonSize));
  const Transform onRibbon = At(kTop, {0, -7}, ribbonSize - Vec2(104, 10));
  // The title's object is named differently in the two cases, so reach it through the returned
  // parts and not by name.
  Text& title = titleKey.empty() ? Label(frame.object(), "title", theme::kTitle, onRibbon)
                                 : Caption(frame.object(), titleKey, theme::kTitle, onRibbon);
  return {root, backdrop, frame.object(), title, body};
}

CustomButton& CloseCross(Object& frame, std::string name, Vec2 corner) {
  // Points from the corner towards the middle, 18 units along both axes: {-18, -18} for the top
  // right and {18, -18} for the top left.
  const Vec2 inward = (kCentre - corner) * 36.f;
  Object& cross = Box(frame, std::move(name), At(corner, inward, {60, 60}));
  Picture(cross, "ui/close_button", Inside());
  return cross.Add<CustomButton>();
}

}  // namespace yarl::kit
