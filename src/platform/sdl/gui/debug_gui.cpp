/*
 * Builds the debug pages anew in each frame and feeds them touches as if they were a mouse. The
 * first drawing call of a frame goes through Begin, which creates the session if need be, moves
 * the pointer on and opens a window behind all others; EndFrame closes it and renders, and Draw
 * then paints the result. Drawing calls note the areas they cover, and Takes tests new touches
 * against those of the last finished frame. Touches wait in a queue until the next Begin.
 */
#include "platform/sdl/gui/debug_gui.h"

#include <algorithm>
#include <cfloat>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/sdl/gui/imgui_session.h"
#include "platform/sdl/sdl_display.h"

namespace yarl {
namespace {

constexpr float kPadding = 6;
constexpr ImU32 kPanel = IM_COL32(16, 22, 29, 230);
constexpr ImGuiWindowFlags kPlainFrame = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove;

ImVec2 ToGui(Vec2 point) { return {point.x, point.y}; }
Vec2 FromGui(ImVec2 point) { return {point.x, point.y}; }

// The size never falls below 1, since Dear ImGui refuses an invisible button without extent.
// Callers pass 0 just for that floor. An area 10 wide, inset by 6, becomes 1 wide.
Rect Inset(Rect area, float by) { return {area.origin + by, glm::max(area.size - 2 * by, 1.f)}; }

/// Controls have no names of their own, but each has its place.
std::string IdOf(Rect area) { return fmt::format("##{},{}", area.origin.x, area.origin.y); }

/// A font at the size that was asked for, which may not be the one it was baked at.
struct Type {
  ImFont* font;
  float size;

  Vec2 Measure(std::string_view text, float wrap) const {
    // An empty line keeps its height, so blank lines in a text still push the next one down in
    // Write.
    if (text.empty()) return {0, size};
    return FromGui(font->CalcTextSizeA(size, FLT_MAX, wrap, text.begin(), text.end()));
  }

  /// `alignment` runs from (0, 0) at the top left of the area to (1, 1).
  void Write(std::string_view text, Rect area, Vec2 alignment, Colour colour = {},
             ImDrawList* list = ImGui::GetWindowDrawList()) const {
    if (text.empty()) return;
    const float wrap = area.size.x;
    // Text taller than its area starts at the top and runs over the bottom, whatever the
    // alignment.
    float top = area.origin.y + std::max(area.size.y - Measure(text, wrap).y, 0.f) * alignment.y;
    for (const std::string_view line : Split(text, '\n')) {
      const Vec2 extent = Measure(line, wrap);
      // Each line is aligned by itself: one 40 wide in an area 100 wide, at 0.5, starts 30 in.
      // Whole pixels keep the glyphs sharp.
      const Vec2 at = glm::floor(Vec2(area.origin.x + (wrap - extent.x) * alignment.x, top));
      list->AddText(font, size, ToGui(at), ImColor(colour.r, colour.g, colour.b, colour.a),
                    line.begin(), line.end(), wrap);
      top += extent.y;
    }
  }
};

Type TypeOf(ImGuiSession& session, int size) {
  // Each distinct size becomes a font in the session's atlas, so the clamp also bounds how many
  // there can be.
  size = std::clamp(size, 6, 128);
  return {session.Font(size), static_cast<float>(size)};
}

void Fill(Rect area, ImU32 colour, ImDrawList* list = ImGui::GetWindowDrawList()) {
  list->AddRectFilled(ToGui(area.origin), ToGui(area.Max()), colour);
}

/// Above the control, where the finger does not cover it.
void DrawHint(Type type, std::string_view hint, Rect control) {
  // The padding counts twice, once for each side, and the box grows upwards from the control's top
  // edge. The foreground list puts it over every window.
  const Vec2 size = type.Measure(hint, 0) + 2 * kPadding;
  const Rect area{control.origin - Vec2(0, size.y), size};
  Fill(area, IM_COL32_BLACK, ImGui::GetForegroundDrawList());
  type.Write(hint, area, Vec2(0.5f), {}, ImGui::GetForegroundDrawList());
}

/// Answers how far a finger has dragged it in this frame.
Vec2 DrawTitleBar(Type type, std::string_view title, Rect bar) {
  ImGui::InvisibleButton("title", ToGui(Inset(bar, 0).size));
  Fill(bar, ImGui::GetColorU32(ImGuiCol_TitleBg));
  type.Write(title, bar, Vec2(0.5f));
  // The frame of the press is left out, because the pointer then jumps from where it last was to
  // the finger, and MouseDelta holds that jump. The item functions refer to the button above, so
  // no other item may come between.
  const bool dragging = ImGui::IsItemActive() && !ImGui::IsItemActivated();
  return dragging ? FromGui(ImGui::GetIO().MouseDelta) : Vec2();
}

void DrawRow(Type type, const Gui::Row& row, float badgeSide) {
  const Vec2 origin = FromGui(ImGui::GetCursorScreenPos());
  const float width = ImGui::GetContentRegionAvail().x;
  // The badge is a square that widens to fit its label. In a row 300 wide, a badge of 40 leaves
  // 254 for the text.
  const float side = row.badge.empty() ? 0 : std::max(badgeSide, type.Measure(row.badge, 0).x + 2);
  const float textWidth = std::max(width - side - kPadding, 1.f);
  const float height = std::max(side, type.Measure(row.text, textWidth).y);
  type.Write(row.text, {origin, {textWidth, height}}, {0, 0.5f}, row.colour);
  if (side > 0) {
    const Rect badge{origin + Vec2(width - side, (height - side) / 2), Vec2(side)};
    Fill(badge, ImGui::GetColorU32(ImGuiCol_Button));
    type.Write(row.badge, badge, Vec2(0.5f));
  }
  // The draw list does not move the layout cursor. Without this item the next row would land on
  // this one, and the list would have no height to scroll.
  ImGui::Dummy({width, height});
}

/// A finger drags the rows; left at the end, they follow it.
void ScrollRows() {
  const float dragged = ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left)
                            ? ImGui::GetIO().MouseDelta.y
                            : 0;
  if (dragged != 0) {
    // Dragging down by 10 lowers the scroll by 10, which brings earlier rows into view.
    ImGui::SetScrollY(ImGui::GetScrollY() - dragged);
  } else if (!ImGui::IsAnyItemActive() && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
    // This scrolls to the layout cursor, so it has to run after the last row. The maximum still
    // stems from the last frame's rows, so a list that stood at its end then also follows rows
    // added now.
    ImGui::SetScrollHereY(1);
  }
}

}  // namespace

DebugGui::DebugGui(SdlDisplay& display) : display_(display) {}

DebugGui::~DebugGui() = default;

void DebugGui::Box(Rect area, std::string_view text, int fontSize) {
  Begin();
  covering_.push_back(area);
  Fill(area, kPanel);
  TypeOf(*session_, fontSize).Write(text, Inset(area, kPadding), {0, 0});
}

// Adds nothing to the covered areas, so a touch on a bare label goes to the game.
void DebugGui::Label(Rect area, std::string_view text, int fontSize) {
  Begin();
  TypeOf(*session_, fontSize).Write(text, area, {0.5f, 0});
}

bool DebugGui::Button(Rect area, std::string_view text) {
  // An area of 200 by 60 gets size 20, the smaller of a tenth of the width and a third of the
  // height.
  return Control(area, {text, static_cast<int>(std::min(area.size.x / 10, area.size.y / 3))});
}

bool DebugGui::Control(Rect area, const Face& face) {
  Begin();
  covering_.push_back(area);
  ImGui::SetCursorScreenPos(ToGui(area.origin));
  // True in the frame in which the finger lifts while still on the control. A control that moves
  // while held gets another name and loses the press.
  const bool pressed = ImGui::InvisibleButton(IdOf(area).c_str(), ToGui(Inset(area, 0).size));
  const bool held = ImGui::IsItemActive();
  Rect inside = Inset(area, 2);
  Fill(inside, ImGui::GetColorU32(held || face.lit ? ImGuiCol_ButtonActive : ImGuiCol_Button));

  if (!face.image.empty()) {
    // The image takes a square at the left, as high as the control's inside, and the text keeps
    // the rest.
    const float side = inside.size.y;
    ImGui::GetWindowDrawList()->AddImage(session_->Image(face.image), ToGui(inside.origin),
                                         ToGui(inside.origin + side));
    inside = {inside.origin + Vec2(side, 0), inside.size - Vec2(side, 0)};
  }
  const Type type = TypeOf(*session_, face.fontSize);
  type.Write(face.text, inside, {face.image.empty() ? 0.5f : 0, 0.5f});
  if (held && !face.hint.empty()) DrawHint(TypeOf(*session_, face.fontSize / 2), face.hint, area);
  return pressed;
}

void DebugGui::List(Rect area, std::span<const Row> rows, int fontSize, float badgeSide) {
  Begin();
  ImGui::SetCursorScreenPos(ToGui(area.origin));
  // False means that no row would be visible, yet EndChild must be called either way.
  if (ImGui::BeginChild("rows", ToGui(Inset(area, 0).size))) {
    for (const Row& row : rows) DrawRow(TypeOf(*session_, fontSize), row, badgeSide);
    ScrollRows();
  }
  ImGui::EndChild();
}

Rect DebugGui::Window(Rect area, std::string_view title, float titleHeight,
                      const std::function<void(Rect)>& content) {
  Begin();
  // The position is set in every frame, so a drag lasts only if the caller passes the returned
  // area back in the next one.
  ImGui::SetNextWindowPos(ToGui(area.origin));
  ImGui::SetNextWindowSize(ToGui(area.size));
  ImGui::Begin(std::string(title).c_str(), nullptr, kPlainFrame);
  const Vec2 dragged = DrawTitleBar(TypeOf(*session_, static_cast<int>(titleHeight / 2)), title,
                                    {area.origin, {area.size.x, titleHeight}});
  covering_.push_back(area);
  const Rect body{area.origin + Vec2(0, titleHeight), area.size - Vec2(0, titleHeight)};
  Guarded([&] { content(Inset(body, kPadding)); });
  ImGui::End();
  return {area.origin + dragged, area.size};
}

bool DebugGui::Takes(const TouchEvent& touch) {
  // Touches count from the bottom of the screen and the pages from the top: at height 720, a touch
  // at 700 lies at 20.
  const Vec2 position{touch.position.x, static_cast<float>(display_.size().y) - touch.position.y};
  const auto under = [=](const Rect& area) { return area.Contains(position); };
  if (touch.phase == TouchPhase::began && std::ranges::any_of(covered_, under)) {
    fingers_.insert(touch.finger);
  }
  // Only the beginning of a touch is tested against the areas. A finger that began elsewhere stays
  // with the game, even when it slides over a page.
  if (!fingers_.contains(touch.finger)) return false;

  const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
  // A cancelled touch lifts away from everything, and so presses nothing.
  pointerSteps_.push_back(touch.phase == TouchPhase::cancelled ? Pointer{}
                                                               : Pointer{position, down});
  if (!down) fingers_.erase(touch.finger);
  return true;
}

void DebugGui::EndFrame() {
  covered_ = std::exchange(covering_, {});
  hasPages_ = std::exchange(begun_, false);
  if (hasPages_) {
    ImGui::End();
    ImGui::Render();
  } else {
    // With no pages, steps left waiting would otherwise act as a press on whatever is drawn when
    // the pages return.
    pointerSteps_.clear();
    pointer_ = {};
  }
}

void DebugGui::Draw() {
  // A finished frame with pages implies a session, since begun_ is set only after one exists.
  if (hasPages_) session_->Paint(display_.renderer());
}

void DebugGui::Begin() {
  if (begun_) return;
  if (!session_) session_ = std::make_unique<ImGuiSession>(display_.size());
  // The pointer has to move on before NewFrame, which reads it.
  AdvancePointer();
  session_->NewFrame(pointer_.position, pointer_.down);
  begun_ = true;

  // What is drawn outside a window goes on one that is clear, as large as the screen and at the
  // back.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ToGui(display_.size()));
  ImGui::Begin(
      "pages", nullptr,
      kPlainFrame | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void DebugGui::AdvancePointer() {
  // The library looks at the pointer once a frame, so a press and its release get a frame each.
  const bool wasDown = pointer_.down;
  // Steps are merged until the button changes. Down, move, move, up takes two frames: the first
  // sees the press, the second goes straight to the release at its last position.
  while (!pointerSteps_.empty() && pointer_.down == wasDown) {
    pointer_ = pointerSteps_.front();
    pointerSteps_.pop_front();
  }
}

}  // namespace yarl
