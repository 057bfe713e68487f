#include "scenes/kit/kit.h"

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
  screen.Add<CanvasScaler>().referenceSize = theme::kCanvas;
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

CustomButton& RoundButton(Object& parent, std::string name, std::string_view icon,
                          const Transform& place) {
  Object& button = Box(parent, std::move(name), place);
  Picture(button, "ui/round_button", Inside());
  Picture(button, icon, At(kCentre, {0, 1.5f}, place.sizeDelta * 0.62f));
  return button.Add<CustomButton>();
}

}  // namespace yarl::kit
