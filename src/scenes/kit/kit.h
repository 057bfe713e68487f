#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/kit/theme.h"
#include "screens/widgets/custom_button.h"

/// The builders that every scene and window is put together from.
namespace yarl::kit {

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// A rectangle whose centre is at `offset` from an anchor of its parent.
Transform At(Vec2 anchor, Vec2 offset, Vec2 size = {});
/// A rectangle in the middle of its parent, or wherever a layout group puts it.
Transform Sized(Vec2 size);
/// A rectangle that follows its parent's edges.
Transform Inside(Insets margins = {});

Object& Box(Object& parent, std::string name, const Transform& place = Inside());
/// A screen canvas that holds the whole reference size, whatever the shape of the screen.
Object& Screen(Object& parent, std::string name, int sortOrder);

/// Without a size, the picture takes its own size and pivot. With one, it keeps its proportions.
Image& Picture(Object& parent, std::string_view picture, const Transform& place = {});
/// A sliced picture.
Image& Panel(Object& parent, std::string name, std::string_view picture, const Transform& place);
Text& Label(Object& parent, std::string name, const theme::Type& type, const Transform& place);
/// A label that shows the word of a key, and is named after it.
Text& Caption(Object& parent, const std::string& key, const theme::Type& type,
              const Transform& place);

LayoutGroup& Row(Object& parent, std::string name, float spacing, const Transform& place);
LayoutGroup& Column(Object& parent, std::string name, float spacing, const Transform& place);

/// Stone is for what cannot be had yet.
enum class Paint { green, gold, red, wood, stone };
/// A button's plank, with nothing on it.
Object& Plank(Object& parent, std::string name, Paint paint, const Transform& place);
/// Lets a plank turn to stone, with a lock on its corner, while the stock cannot pay its price.
void LockWhenUnaffordable(Object& plank);
/// Where a plank's label goes: its lower edge is shadow.
Transform OnPlank();
CustomButton& TextButton(Object& parent, std::string name, const std::string& key, Paint paint,
                         const Transform& place);
/// A timber disc with an icon.
CustomButton& RoundButton(Object& parent, std::string name, std::string_view icon,
                          const Transform& place);

/// A groove that fills from the left, to be looked at only.
Slider& Bar(Object& parent, std::string name, Colour colour, const Transform& place);
/// A bar that the player drags. All of its rectangle takes the finger.
Slider& KnobSlider(Object& parent, std::string name, const Transform& place);

/// Keeps the object turning clockwise, in real time.
void Spin(Object& object, float secondsPerTurn);
/// Lets the object spring up to its full size, in real time.
void Pop(Object& object);

/// Pops its object whenever that is switched on.
class PopsIn : public Component {
 private:
  void OnEnable() override { Pop(object()); }
};

/// The parts of a window that its builder fills in.
struct WindowParts {
  /// Covers the screen.
  Object& root;
  /// The dimming around the frame, which stops touches.
  Button& backdrop;
  Object& frame;
  Text& title;
  /// The parchment inside the frame, below the title.
  Object& body;
};

/// A timber frame with a title ribbon, over a dimmed screen. An empty key leaves the title to the
/// window's own code.
WindowParts Frame(Object& canvas, std::string name, const std::string& titleKey, Vec2 size);
/// The cross for a corner of a frame.
CustomButton& CloseCross(Object& frame, std::string name, Vec2 corner = kTopRight);

}  // namespace yarl::kit
