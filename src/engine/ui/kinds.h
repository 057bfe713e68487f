#pragma once

#include <cstdint>

#include "engine/scene/object.h"

namespace yarl {

/// The components that layout, hit-testing and drawing look for on every object in every frame.
/// Each class says which it is when it is made, so that those passes read one byte of a component
/// where a `dynamic_cast` would walk its class's bases.
/// The graphics' kinds stay together, from `graphic` to `text`, and the controls' after them.
enum class UiKind : std::uint8_t {
  other,
  /// A graphic of no kind below, which is not drawn but may catch touches.
  graphic,
  image,
  fill,
  text,
  textMesh,
  /// A control of no kind below.
  control,
  scrollView,
  canvas,
  canvasGroup,
  layoutGroup,
  contentFitter,
  ignoreLayout,
};

/// For the constructors: the number that `Component` keeps.
constexpr std::uint8_t KindNumber(UiKind kind) { return static_cast<std::uint8_t>(kind); }

inline UiKind KindOf(const Component& component) { return static_cast<UiKind>(component.kind()); }

inline bool IsGraphic(UiKind kind) { return kind >= UiKind::graphic && kind <= UiKind::text; }
inline bool IsControl(UiKind kind) { return kind == UiKind::control || kind == UiKind::scrollView; }

class Image;
class Fill;
class Text;
class TextMesh;
class ScrollView;
class Canvas;
class CanvasGroup;
class LayoutGroup;
class ContentFitter;
class IgnoreLayout;

/// The kind of each class that has one of its own. Its subclasses share it.
template <class T>
struct KindOfClass;
template <UiKind kind>
struct KindIs {
  static constexpr UiKind value = kind;
};
template <>
struct KindOfClass<Image> : KindIs<UiKind::image> {};
template <>
struct KindOfClass<Fill> : KindIs<UiKind::fill> {};
template <>
struct KindOfClass<Text> : KindIs<UiKind::text> {};
template <>
struct KindOfClass<TextMesh> : KindIs<UiKind::textMesh> {};
template <>
struct KindOfClass<ScrollView> : KindIs<UiKind::scrollView> {};
template <>
struct KindOfClass<Canvas> : KindIs<UiKind::canvas> {};
template <>
struct KindOfClass<CanvasGroup> : KindIs<UiKind::canvasGroup> {};
template <>
struct KindOfClass<LayoutGroup> : KindIs<UiKind::layoutGroup> {};
template <>
struct KindOfClass<ContentFitter> : KindIs<UiKind::contentFitter> {};
template <>
struct KindOfClass<IgnoreLayout> : KindIs<UiKind::ignoreLayout> {};

/// The component as one of those classes, or null: a `dynamic_cast` for the price of a comparison.
template <class T>
T* As(Component& component) {
  return KindOf(component) == KindOfClass<T>::value ? static_cast<T*>(&component) : nullptr;
}
template <class T>
const T* As(const Component& component) {
  return KindOf(component) == KindOfClass<T>::value ? static_cast<const T*>(&component) : nullptr;
}

/// The first component of that class on the object, or null, as `Object::TryGet` finds it.
template <class T>
T* FirstOf(const Object& object) {
  for (const auto& component : object.components()) {
    if (T* found = As<T>(*component)) return found;
  }
  return nullptr;
}

}  // namespace yarl
