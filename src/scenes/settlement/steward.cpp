#include "scenes/settlement/steward.h"

#include <algorithm>
#include <array>
#include <vector>

#include <glm/common.hpp>

#include "engine/motion/ambient.h"
#include "engine/ui/survey.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/hud.h"
#include "scenes/settlement/layers.h"
#include "screens/tutorial/tutorial_gate.h"
#include "screens/tutorial/tutorial_panel.h"

namespace yarl {
namespace {

using namespace kit;

constexpr float kSpeechWidth = 256;
constexpr float kBob = 8;

void AddSpeech(TutorialPanelView& view) {
  kit::Picture(view.object(), "tutorial/guide", At(kBottomLeft, {100, 100}, {170, 187}));

  Transform overHead = At(kBottomLeft, {10, 212});
  overHead.pivot = kBottomLeft;
  overHead.scale = Vec2(0);
  Object& bubble = Panel(view.object(), "speech", "ui/bubble", overHead).object();
  bubble.Add<LayoutGroup>().padding = {18, 14, 16, 20};
  bubble.Add<ContentFitter>();
  kit::Picture(bubble, "ui/bubble_tail", At(kBottomLeft, {90, 0})).object().Add<IgnoreLayout>();

  Text& text = Label(bubble, "text", theme::kBody, Sized({kSpeechWidth, 0}));
  text.style.minSize = 0;
  text.style.horizontal = TextStyle::Align::start;
  text.object().Add<ContentFitter>().width = false;
  view.speechBackRT = bubble;
  view.speechText = text;
}

/// It looks like a button, but takes a tap anywhere on the screen.
Button& AddFarewell(Object& panel) {
  Button& button = TextButton(panel, "continue", "continue", Paint::green,
                              At(kBottom, {0, 70}, {240, theme::kButtonHeight}));
  auto& reach = Box(button.object(), "reach", Sized(theme::kCanvas * 4.f)).Add<Fill>();
  reach.colour.a = 0;
  reach.catchesTouches = true;
  button.object().transform.scale = Vec2(0);
  return button;
}

void CollectTexts(const Object& object, const Object& skipped, const Affine& fromScreen,
                  std::vector<Rect>& places) {
  if (&object == &skipped || !object.IsActiveSelf() || object.transform.scale.x == 0) return;
  if (const auto* group = object.TryGet<CanvasGroup>(); group && group->alpha == 0) return;
  if (const Text* text = object.TryGet<Text>(); text && !text->text.empty() && text->colour.a > 0) {
    places.push_back(Bounds(fromScreen * LocalToScreen(object), object.LocalRect()));
  }
  for (const auto& child : object.children()) CollectTexts(*child, skipped, fromScreen, places);
}

/// Where there is something to read around the target, in the canvas: the speech, and the texts
/// of the target's window or, on the map, of its hut, but for the target's own.
std::vector<Rect> Readable(const Object& canvas, const Object& target, const Object& speech) {
  const Affine fromScreen = LocalToScreen(canvas).Inverse();
  std::vector<Rect> places{Bounds(fromScreen * LocalToScreen(speech), speech.LocalRect())};
  const Object* around = target.parent();
  for (const Object* above = around; above; above = above->parent()) {
    if (above->TryGet<PopupView>()) {
      around = above;
      break;
    }
  }
  CollectTexts(*around, target, fromScreen, places);
  return places;
}

/// Whether any of the places lies under an arrow from the tip towards `side`. Its head fills the
/// corner of its picture at the tip, and its shaft runs along the diagonal.
bool Covers(Vec2 tip, Vec2 side, Vec2 size, const std::vector<Rect>& places) {
  constexpr int kSteps = 8;
  for (int u = 0; u <= kSteps; ++u) {
    for (int v = 0; v <= kSteps; ++v) {
      if (u + v > 3 * kSteps / 4 && std::abs(u - v) > kSteps / 4) continue;
      const Vec2 point = tip + side * size * Vec2(u, v) / static_cast<float>(kSteps);
      if (std::ranges::any_of(places, [point](Rect place) { return place.Contains(point); })) {
        return true;
      }
    }
  }
  return false;
}

/// Comes from the upper right, or else from the first side that leaves it on the screen, off the
/// bar and off what there is to read around the button. It is not shown while the button is off
/// the screen, as it is while the camera brings the button into view.
bool PointAt(Object& arrow, const Object& target, const Object& speech, float bob) {
  const Object& canvas = *arrow.parent();
  const Affine toCanvas = LocalToScreen(canvas).Inverse() * LocalToScreen(target);
  const Vec2 centre = toCanvas * target.LocalRect().Centre();
  const Vec2 half = toCanvas * target.LocalRect().Max() - centre;
  // The tip stays on the button, since that is where a player taps.
  const Vec2 reach{0.7f * half.x, std::min(0.55f * half.y, 24.f)};

  const Vec2 edge = canvas.Size() / 2.f;
  const Rect screen{-edge, 2.f * edge - Vec2(0, kStockBarHeight / 2)};
  if (!screen.Contains(centre)) return false;
  const std::vector<Rect> readable = Readable(canvas, target, speech);
  // Anywhere on its bob.
  const auto fits = [&](Vec2 side, bool keepingClear) {
    return std::ranges::all_of(std::array{-kBob, kBob}, [&](float bob) {
      const Vec2 tip = centre + side * (reach + bob);
      const Vec2 end = tip + side * arrow.Size();
      return screen.Contains(glm::min(tip, end)) && screen.Contains(glm::max(tip, end)) &&
             !(keepingClear && Covers(tip, side, arrow.Size(), readable));
    });
  };
  constexpr std::array<Vec2, 4> kSides{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  const auto clear = std::ranges::find_if(kSides, [&](Vec2 side) { return fits(side, true); });
  const auto onScreen = std::ranges::find_if(kSides, [&](Vec2 side) { return fits(side, false); });
  const Vec2 side = clear != kSides.end()      ? *clear
                    : onScreen != kSides.end() ? *onScreen
                                               : kSides[0];
  arrow.transform.scale = side;
  arrow.transform.anchoredPosition = glm::clamp(centre + side * (reach + bob), -edge, edge);
  return true;
}

/// The view's arrow is an unseen mark that the steps move from button to button. What the player
/// sees follows it from the tutorial's own canvas: over everything, and at one size.
void AddArrow(TutorialPanelView& view) {
  view.arrow = view.object().AddChild("arrow");
  Image& arrow = kit::Picture(view.object(), "tutorial/arrow");
  arrow.object().Add<Ambient>(
      [&arrow, mark = view.arrow, speech = view.speechBackRT](double seconds) {
        const Button* button = mark ? mark->parent()->TryGet<Button>() : nullptr;
        const bool shown =
            button && button->Answers() &&
            PointAt(arrow.object(), button->object(), *speech, kBob * Swing(Cycle(seconds, 0.9f)));
        arrow.colour.a = shown ? 1 : 0;
      });
}

}  // namespace

TutorialPanelControl& AddSteward(Object& root) {
  Object& panel = kit::Screen(root, "TutorialPanel", layers::kTutorial);
  auto& group = panel.Add<CanvasGroup>();
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
  panel.Add<TutorialPanelModel>();
  auto& view = panel.Add<TutorialPanelView>();
  view.fade = AddFarewell(panel);
  AddSpeech(view);
  AddArrow(view);
  panel.Add<TutorialGate>();
  return panel.Add<TutorialPanelControl>();
}

}  // namespace yarl
