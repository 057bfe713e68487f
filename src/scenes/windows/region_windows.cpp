/*
 * Builds the diplomacy window and the finish window for the region map. The diplomacy body has two
 * columns: the leader's portrait, name and trust at the left, and at the right a talk column of
 * speech, goal and answers, stacked in the order in which they are added. The helpers fill the
 * view's fields as they create the pieces, and words that change are labels without a key.
 */
#include <fmt/core.h>

#include "scenes/windows/parts.h"
#include "scenes/windows/window_templates.h"
#include "screens/windows/diplomacy/diplomacy_popup.h"
#include "screens/windows/diplomacy/finish_panel.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

using namespace kit;

constexpr float kLeaderWidth = 264;
constexpr float kTalkWidth = 540;

Slider& AddTrust(Object& leader) {
  // Icon, word and figure share one line, 58 above the bottom. They take 4 to 40, 46 to 162 and
  // 164 to 260 of a width of 264, so none can widen without moving another.
  kit::Picture(leader, "icons/trust", At(kBottomLeft, {22, 58}, {36, 36}));
  Caption(leader, "trust", theme::kHeading.Sized(22), At(kBottomLeft, {104, 58}, {116, 32}))
      .style.horizontal = TextStyle::Align::start;
  Text& figure = Label(leader, "figure", theme::kLabel, At(kBottomRight, {-52, 58}, {96, 32}));
  figure.style.horizontal = TextStyle::Align::end;

  Slider& bar = Bar(leader, "trustBar", theme::kGo, At(kBottom, {0, 22}, {kLeaderWidth, 28}));
  bar.SetMaxValue(RedsSettlementModel::MAX_TRUST);
  // Rounds to whole points, so 12.6 shows as 13. It holds the label by reference, which lasts
  // because the label stands in the same box as the bar whose changes call this.
  const auto write = [&figure](float trust) {
    figure.text = fmt::format("{:.0f} / {}", trust, RedsSettlementModel::MAX_TRUST);
  };
  // Gives the figure its first text, since the subscription writes only on a change.
  write(0);
  bar.onValueChanged.Subscribe(write).Detach();
  return bar;
}

void AddLeader(DiplomacyPopupView& view, Object& leader) {
  view.portrait = kit::Picture(leader, "portraits/Kaweni", Hanging(12, {240, 280}));
  kit::Picture(view.portrait->object(), "ui/portrait_frame");
  view.settlementText =
      Label(leader, "settlement", theme::kHeading, Hanging(312, {kLeaderWidth, 36}));
  kit::Picture(leader, "ui/separator", Hanging(352, {kLeaderWidth, 16}));
  view.trustSlider = AddTrust(leader);
}

void AddSpeech(DiplomacyPopupView& view, Object& talk) {
  Object& bubble = Panel(talk, "speech", "ui/bubble", Sized({kTalkWidth, 264})).object();
  kit::Picture(bubble, "ui/bubble_tail", At(kTopLeft, {-3, -120})).object().transform.rotation =
      -90;
  view.descriptionText = Label(bubble, "words", theme::kBody.Sized(28), Inside({26, 16, 24, 20}));
  view.descriptionText->style.horizontal = TextStyle::Align::start;
}

void AddGoal(DiplomacyPopupView& view, Object& talk) {
  Object& card = DarkCard(talk, "goal", Sized({kTalkWidth, 0}));
  card.Add<LayoutGroup>().padding = {0, 16, 0, 16};
  card.Add<ContentFitter>().width = false;
  view.goalBack = card;
  view.goalText = WithIcons(Label(card, "line", theme::kNumber.Sized(28).In(theme::kParchment),
                                  Sized({kTalkWidth - 32, 0})));
  view.goalText->object().Add<ContentFitter>().width = false;
}

void AddAnswers(DiplomacyPopupView& view, Object& talk) {
  const Transform place = Sized({340, theme::kButtonHeight});
  Object& take = Plank(talk, "take", Paint::green, place);
  view.takeButtonText = Label(take, "caption", theme::kButtonLabel, OnPlank());
  view.takeButton = take.Add<CustomButton>();
  view.offerButton = TextButton(talk, "union", "offerUnion", Paint::gold, place);
}

/// Low enough to leave the banner's strip free.
Object& MakeDiplomacyWindow(Object& canvas) {
  const Window<DiplomacyPopupControl, DiplomacyPopupView> window(canvas, "DiplomacyPanel", "",
                                                                 {920, 550});
  // The frame got an empty title key, which leaves its title free for the leader's name.
  window.view.leaderText = window.title;
  // Each column stands 4 in from its side, hence half its width plus 4: 264 / 2 + 4 = 136.
  // Together they need 268 + 544 = 812 of the body's width, or they overlap.
  AddLeader(window.view,
            Box(window.body, "leader", At(kLeft, {kLeaderWidth / 2 + 4, 0}, {kLeaderWidth, 454})));
  Object& talk =
      Column(window.body, "talk", 12, At(kRight, {-kTalkWidth / 2 - 4, 0}, {kTalkWidth, 450}))
          .object();
  AddSpeech(window.view, talk);
  AddGoal(window.view, talk);
  AddAnswers(window.view, talk);
  window.AllowDismissal();
  return window.root;
}

/// A stray tap on the dimming must not cut the one ending short.
Object& MakeFinishWindow(Object& canvas) {
  const Window<FinishPanelControl, FinishPanelView> window(canvas, "FinishPanel", "finishTitle",
                                                           {740, 560});
  AddRays(window.backdrop.object(), 1300);
  kit::Picture(window.body, "finish/picture", Hanging(2, {640, 280}));
  Caption(window.body, "finishText", theme::kBody, Hanging(288, {640, 104}));
  // This button is the whole list: without AllowDismissal there is no cross either.
  window.view.closeButtons = {
      TextButton(window.body, "close", "continue", Paint::green, Footer(280))};
  return window.root;
}

}  // namespace

WindowTemplates RegionWindows() {
  return {{typeid(DiplomacyPopupControl), MakeDiplomacyWindow},
          {typeid(FinishPanelControl), MakeFinishWindow}};
}

}  // namespace yarl
