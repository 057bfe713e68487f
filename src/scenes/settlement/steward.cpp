#include "scenes/settlement/steward.h"

#include <glm/common.hpp>

#include "engine/motion/ambient.h"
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

/// Comes from the upper right, or from whichever side leaves it on the screen and off the bar.
void PointAt(Object& arrow, const Object& target, float bob) {
  const Object& canvas = *arrow.parent();
  const Affine toCanvas = LocalToScreen(canvas).Inverse() * LocalToScreen(target);
  const Vec2 centre = toCanvas * target.LocalRect().Centre();
  const Vec2 half = toCanvas * target.LocalRect().Max() - centre;
  // The tip stays on the button, since that is where a player taps.
  const Vec2 reach{0.7f * half.x, std::min(0.55f * half.y, 24.f)};

  const Vec2 edge = canvas.Size() / 2.f;
  const Vec2 room = edge - Vec2(0, kStockBarHeight / 2) - (centre + reach + kBob + arrow.Size());
  const Vec2 side(room.x < 0 ? -1 : 1, room.y < 0 ? -1 : 1);
  arrow.transform.scale = side;
  arrow.transform.anchoredPosition = glm::clamp(centre + side * (reach + bob), -edge, edge);
}

/// The view's arrow is an unseen mark that the steps move from button to button. What the player
/// sees follows it from the tutorial's own canvas: over everything, and at one size.
void AddArrow(TutorialPanelView& view) {
  view.arrow = view.object().AddChild("arrow");
  Image& arrow = kit::Picture(view.object(), "tutorial/arrow");
  arrow.object().Add<Ambient>([&arrow, mark = view.arrow](double seconds) {
    const Button* button = mark ? mark->parent()->TryGet<Button>() : nullptr;
    const bool wanted = button && button->Answers();
    arrow.colour.a = wanted ? 1 : 0;
    if (wanted) PointAt(arrow.object(), button->object(), kBob * Swing(Cycle(seconds, 0.9f)));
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
