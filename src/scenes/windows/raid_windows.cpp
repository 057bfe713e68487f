/*
 * Builds the three windows of a raid: victory, defeat and the warning of an attack. Each builder
 * fills a common frame from the top down with a face of title, picture and words, then a dark
 * tally strip, then the answers, and hands the pieces to the window's view and control.
 * RaidWindows pairs each control's type with its builder, so nothing is built until a builder is
 * called.
 */
#include "scenes/offers.h"
#include "scenes/windows/parts.h"
#include "scenes/windows/window_templates.h"
#include "screens/windows/raids/attack_popup.h"
#include "screens/windows/raids/raid_result.h"

namespace yarl {
namespace {

using namespace kit;

constexpr Vec2 kSize{600, 570};

/// One outcome's title, picture and words. `tale` begins the keys of the words.
Object& AddFace(const WindowParts& window, const std::string& tale, std::string_view picture) {
  // The title belongs to the face and takes the place of the frame's own, which has no key here,
  // so it changes with the face. The tale "victory" gives the keys victoryTitle and victoryText.
  // The picture takes depths 60 to 277 and the words 284 to 352, just above the tally at 354.
  Object& face = Box(window.frame, tale);
  Caption(face, tale + "Title", theme::kTitle, window.title.object().transform);
  kit::Picture(face, picture, Hanging(60, {480, 217}));
  Caption(face, tale + "Text", theme::kBody, Hanging(284, {500, 68}));
  return face;
}

Button& AddAnswer(Object& face, const char* name, const char* key, Paint paint, float x = 0) {
  return TextButton(face, name, key, paint, At(kBottom, {x, 72}, {240, theme::kButtonHeight}));
}

/// The dark strip for what the raid has brought or cost.
LayoutGroup& AddTally(Object& frame) {
  Object& tally = DarkCard(frame, "tally", Hanging(354, {0, 102}));
  auto& row = tally.Add<LayoutGroup>();
  row.spacing = 14;
  row.padding = {18, 0, 18, 0};
  auto& fitter = tally.Add<ContentFitter>();
  // Only the width follows the content, and never below 240; the height stays 102.
  fitter.height = false;
  fitter.minSize = {240, 0};
  return row;
}

auto AddAmounts(Object& frame) {
  return AddCounters(AddTally(frame), {50, 24, LayoutGroup::Direction::column});
}

Object& MakeVictoryWindow(Object& canvas) {
  const Window<SuccessPopupControl, SuccessPopupView, SuccessPopupModel> window(
      canvas, "SuccessPopup", "", kSize);
  AddRays(window.backdrop.object(), 1100);
  Object& face = AddFace(window, "victory", "raids/victory");
  window.control.resourceCounters = AddAmounts(window.frame);
  window.view.continueButton = AddAnswer(face, "continue", "continue", Paint::green);
  // Reads the button back from the view, so it must follow the assignment above.
  AddOfferMark(window.view.continueButton->object(), OfferMark::raidWon);
  return window.root;
}

Object& MakeDefeatWindow(Object& canvas) {
  const Window<FailPopupControl, FailPopupView, FailPopupModel> window(canvas, "FailPopup", "",
                                                                       kSize);
  FailPopupView& view = window.view;
  view.robberyWindow = AddFace(window, "defeat", "raids/defeat");
  view.robberyButton = AddAnswer(*view.robberyWindow, "continue", "continue", Paint::red);
  view.mercyWindow = AddFace(window, "mercy", "raids/mercy");
  view.mercyButton = AddAnswer(*view.mercyWindow, "continue", "continue", Paint::green);
  view.SetInterface(true);
  // The tally hangs on the frame and not on a face, so robbery and mercy share it.
  window.control.resourceCounters = AddAmounts(window.frame);
  return window.root;
}

Object& MakeWarningWindow(Object& canvas) {
  const Window<AttackPopupControl, AttackPopupView, AttackPopupModel> window(canvas, "AttackPopup",
                                                                             "", kSize);
  AttackPopupView& view = window.view;
  Object& face = AddFace(window, "attack", "raids/warning");
  Object& tally = AddTally(window.frame).object();
  kit::Picture(tally, "resourceIcons/influence", Sized({46, 46}));
  view.influencePriceText = Label(tally, "penalty", theme::kNumber, Sized({80, 40}));
  view.hideButton = AddAnswer(face, "hide", "attackHide", Paint::wood, -128);
  view.scareButton = AddAnswer(face, "scare", "attackScare", Paint::red, 128);
  window.AllowDismissal();
  // AllowDismissal assigns the whole list, so the answers are added after it; the other way round
  // they would drop out of it.
  view.closeButtons.insert(view.closeButtons.end(), {view.hideButton, view.scareButton});
  return window.root;
}

}  // namespace

WindowTemplates RaidWindows() {
  return {{typeid(SuccessPopupControl), MakeVictoryWindow},
          {typeid(FailPopupControl), MakeDefeatWindow},
          {typeid(AttackPopupControl), MakeWarningWindow}};
}

}  // namespace yarl
