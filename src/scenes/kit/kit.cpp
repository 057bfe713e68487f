#include "scenes/kit/kit.h"

#include <array>

#include "engine/system/screen.h"
#include "screens/localisation/ui_localize.h"

namespace yarl::kit {

Transform At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = offset, .sizeDelta = size};
}

Transform Sized(Vec2 size) { return At(kCentre, {}, size); }

Transform Inside(Insets margins) {
  const auto [left, top, right, bottom] = margins;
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
  const bool wide = yarl::Screen::AspectRatio() > theme::kCanvas.x / theme::kCanvas.y;
  scaler.matchWidthOrHeight = wide ? 1 : 0;
  return screen;
}

Image& Picture(Object& parent, std::string_view picture, const Transform& place) {
  const std::string name(picture.substr(picture.rfind('/') + 1));
  auto& image = Box(parent, name + "Picture", place).Add<Image>();
  image.sprite = Pictures::Get(picture);
  image.fit = Image::Fit::contain;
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
  constexpr std::array kPictures{"ui/button_green", "ui/button_gold", "ui/button_red",
                                 "ui/button_wood"};
  return Panel(parent, std::move(name), kPictures.at(static_cast<int>(paint)), place).object();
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
  Picture(button, icon, At(kCentre, {0, 1.5f}, place.sizeDelta * 0.62f));
  return button.Add<CustomButton>();
}

WindowParts Frame(Object& canvas, std::string name, const std::string& titleKey, Vec2 size) {
  Object& root = Box(canvas, std::move(name));
  Object& dimming = Box(root, "backdrop");
  dimming.Add<Fill>().colour = theme::kDimming;
  auto& backdrop = dimming.Add<Button>();
  backdrop.showsState = false;

  Image& frame = Panel(root, "frame", "ui/window", Sized(size));
  frame.catchesTouches = true;
  Object& body = Box(frame.object(), "body", Inside({40, 56, 40, 40}));
  const Vec2 ribbonSize{std::min(size.x - 110, 520.f), 60};
  Object& ribbon =
      Panel(frame.object(), "ribbon", "ui/ribbon", At(kTop, {0, -12}, ribbonSize)).object();
  const Transform onRibbon = Inside({52, 0, 52, 10});
  Text& title = titleKey.empty() ? Label(ribbon, "title", theme::kTitle, onRibbon)
                                 : Caption(ribbon, titleKey, theme::kTitle, onRibbon);
  return {root, backdrop, frame.object(), title, body};
}

CustomButton& CloseCross(Object& frame, std::string name, Vec2 corner) {
  const Vec2 inward = (kCentre - corner) * 36.f;
  Object& cross = Box(frame, std::move(name), At(corner, inward, {60, 60}));
  Picture(cross, "ui/close_button", Inside());
  return cross.Add<CustomButton>();
}

}  // namespace yarl::kit
