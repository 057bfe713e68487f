#pragma once

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/ports/gui.h"

namespace yarl {

class ImGuiSession;
class SdlDisplay;

/// Draws the debug pages with Dear ImGui. Nothing is set up or loaded until a page is drawn. A
/// touch that begins on something drawn in the last frame stays with the pages until it ends.
class DebugGui final : public Gui {
 public:
  /// The display must outlive this.
  explicit DebugGui(SdlDisplay& display);
  ~DebugGui() override;

  void Box(Rect area, std::string_view text, int fontSize) override;
  void Label(Rect area, std::string_view text, int fontSize) override;
  bool Button(Rect area, std::string_view text) override;
  bool Control(Rect area, const Face& face) override;
  void List(Rect area, std::span<const Row> rows, int fontSize, float badgeSide) override;
  Rect Window(Rect area, std::string_view title, float titleHeight,
              const std::function<void(Rect)>& content) override;

  bool Takes(const TouchEvent& touch) override;
  void EndFrame() override;
  void Draw() override;

 private:
  struct Pointer {
    Vec2 position{-1};
    bool down = false;
  };

  /// Begins this frame's pages, unless they are begun.
  void Begin();
  void AdvancePointer();

  SdlDisplay& display_;
  std::unique_ptr<ImGuiSession> session_;
  bool begun_ = false;
  bool hasPages_ = false;

  /// What this frame's pages cover, and what the last frame's did.
  std::vector<Rect> covering_;
  std::vector<Rect> covered_;
  std::set<int> fingers_;
  std::deque<Pointer> pointerSteps_;
  Pointer pointer_;
};

}  // namespace yarl
