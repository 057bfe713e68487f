/*
 * Sends touches, keys and text to a launched app and checks which controls hear them. The fixture
 * lays one panel on a canvas, and its buttons write their names into a shared list, from which the
 * tests read both the number and the order of clicks. Input is sent first and followed by a step,
 * so a test decides which events share a frame. The last test sends nothing and compares the
 * interface's own telling apart of components with the language's casts.
 */
#include "engine/ui/controls.h"

#include "engine/ui/inspection.h"
#include "engine/ui/kinds.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

class ControlsTest : public UiTest {
 public:
  static constexpr Rect kPlace{{100, 100}, {200, 100}};
  // The centre of `kPlace`: 100 + 200 / 2 and 100 + 100 / 2.
  static constexpr Vec2 kMiddle{200, 150};

  ControlsTest() { Restart(); }

  // Starts over with a new scene and an empty list. References to controls of the scene before
  // must not be used afterwards.
  void Restart() {
    Launch();
    heard.clear();
    panel = AddBox(AddCanvas(), {{0, 0}, {400, 300}}, "panel");
    group = panel->Add<CanvasGroup>();
  }

  Button& AddButton(Object& parent, Rect rect, const std::string& name = "button") {
    auto& button = AddBox(parent, rect, name).Add<Button>();
    // The name is copied into the handler, as the argument may be a temporary that is gone when
    // the click comes.
    button.onClick.Subscribe([=, this] { heard.push_back(name); }).Detach();
    return button;
  }

  // Gives each phase a frame of its own. Tests that need two events in one frame call `Send` for
  // the first.
  void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
    Send(TouchEvent{finger, phase, point});
    Step();
  }

  Ref<Object> panel;
  Ref<CanvasGroup> group;
  std::vector<std::string> heard;
};

TEST_F(ControlsTest, WhatIsHiddenInertOrCoveredTakesNoClickBeforeOrDuringAPress) {
  // Each obstacle comes with the reason that the inspection must give for it. A width scaled to 0
  // counts as hidden, just like an inactive panel.
  const std::vector<std::pair<std::function<void(Button&)>, std::string>> obstacles{
      {[&](Button&) { panel->SetActive(false); }, "hidden"},
      {[&](Button&) {
         panel->transform.scale = {0, 1};
       },
       "hidden"},
      {[&](Button&) { panel->transform.anchoredPosition.x = -900; }, "off the screen"},
      {[&](Button&) { group->interactable = false; }, "inert"},
      {[&](Button&) { group->blocksRaycasts = false; }, "inert"},
      {[](Button& button) { button.interactable = false; }, "inert"},
      {[](Button& button) { button.SetEnabled(false); }, "inert"},
      {[](Button&) { AddBox(AddCanvas(1), kPlace, "lid").Add<Fill>().catchesTouches = true; },
       "covered by canvas/lid"},
  };
  for (const auto& [obstruct, reason] : obstacles) {
    SCOPED_TRACE(reason);
    // The obstacle before may have left the panel hidden, moved or inert.
    Restart();
    Button& button = AddButton(*panel, kPlace);
    Touch(began, kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // Put up while the finger is down, so that lifting it on the same spot must not click. The tap
    // that follows meets the obstacle from its start.
    obstruct(button);
    Touch(ended, kMiddle);
    EXPECT_FALSE(button.IsPressed());
    TapAt(kMiddle);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Inspection::FindTouchPoint(button.object()).obstacle, reason);
  }
}

TEST_F(ControlsTest, TouchesFollowScaleAndTheCamera) {
  AddButton(*panel, kPlace, "scaled");
  // The panel shrinks around its centre at x 200, so the button's left edge moves from 100 to 150:
  // a tap at 140 misses and one at 160 hits.
  panel->transform.scale = Vec2(0.5f);
  AddButton(AddWorldCanvas(), {{500, 0}, {100, 100}}, "hut");
  auto& camera = AddObject().Add<Camera>();
  // Half the height seen is 3.6 units, so 720 pixels show 7.2 units, 100 pixels each. With the
  // camera 2 units to the right, the hut's left edge lies at 640 + 500 - 200 = 940, between the
  // taps at 930 and 950.
  camera.orthographicSize = 3.6f;
  camera.object().SetLocalPosition({2, 0});

  TapAt({140, 150});
  TapAt({930, 400});
  EXPECT_THAT(heard, IsEmpty());
  TapAt({160, 150});
  TapAt({950, 400});
  EXPECT_THAT(heard, ElementsAre("scaled", "hut"));
}

TEST_F(ControlsTest, SortOrderOutranksTheTreeAndTheScreenTheWorld) {
  Button& nested = AddButton(*panel, kPlace, "nested");
  AddButton(*panel, kPlace, "later");
  Object& world = AddWorldCanvas();
  // Even 9 does not lift the ground above a canvas on the screen: it hears only the third tap,
  // when the panel lets touches through.
  world.Get<Canvas>().sortOrder = 9;
  AddButton(world, {{-2000, -2000}, {4000, 4000}}, "ground");

  TapAt(kMiddle);
  // With a canvas of its own, the earlier sibling rises above the later one that covered it.
  nested.object().Add<Canvas>().sortOrder = 1;
  TapAt(kMiddle);
  group->blocksRaycasts = false;
  TapAt(kMiddle);
  EXPECT_THAT(heard, ElementsAre("later", "nested", "ground"));
}

TEST_F(ControlsTest, AProgressBarLeavesTheTouchToItsButtonAndAHalfCoveredButtonIsFound) {
  Button& button = AddButton(*panel, kPlace);
  auto& bar = AddBox(button.object(), {{0, 0}, kPlace.size}).Add<Slider>();
  // A bar that neither takes input nor shows state must not keep the touch from the button beneath
  // it, which it covers entirely.
  bar.interactable = bar.showsState = false;
  // Covers x 100 to 250, the button's middle included, so the tap has to find the free strip from
  // 250 to 300.
  AddButton(*panel, {{100, 100}, {150, 100}}, "lid");
  Tap(button.object());
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(ControlsTest, ADragOrAPinchIsNoTap) {
  Button& button = AddButton(*panel, kPlace);
  button.onPress.Subscribe([&] { heard.emplace_back("press"); }).Detach();
  button.onRelease.Subscribe([&] { heard.emplace_back("release"); }).Detach();

  Touch(began, kMiddle);
  // Five pixels each way still make a tap, as a finger is never quite still.
  Touch(ended, kMiddle + 5.f);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press", "release", "button"));

  Touch(began, kMiddle);
  // Thirty pixels away is still on the button, and the finger returns before it lifts: having
  // moved that far is enough to lose the click, while the release is heard all the same.
  Touch(moved, kMiddle + 30.f);
  Touch(ended, kMiddle);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press", "release"));

  Touch(began, kMiddle);
  // A second finger turns the press into a pinch. The button hears one release, and neither finger
  // clicks.
  Touch(began, kMiddle, 1);
  Touch(ended, kMiddle, 1);
  Touch(ended, kMiddle);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("press", "release"));

  Send(TouchEvent{0, began, kMiddle});
  Touch(began, kMiddle, 1);
  Touch(ended, kMiddle);
  Touch(ended, kMiddle, 1);
  EXPECT_THAT(heard, IsEmpty()) << "fingers that land together press nothing";

  Send(TouchEvent{0, began, kMiddle});
  Touch(ended, kMiddle);
  EXPECT_THAT(heard, ElementsAre("press", "release", "button")) << "a tap within one frame";
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  auto& toggles = panel->Add<ToggleGroup>();
  const auto add = [&](const std::string& name, float x) -> Toggle& {
    auto& toggle = AddBox(*panel, {{x, 0}, {50, 50}}).Add<Toggle>();
    toggle.group = toggles;
    toggle.checkMark = toggle.object().AddChild("mark");
    // Handlers note both directions, so a toggle that the group switches off is heard as well.
    const auto hear = [=, this](bool on) { heard.push_back(name + (on ? " on" : " off")); };
    toggle.onValueChanged.Subscribe(hear).Detach();
    return toggle;
  };
  Toggle& first = add("a", 0);
  Toggle& second = add("b", 60);
  for (const Toggle* toggle : {&first, &first, &second}) Tap(toggle->object());
  // The change to "a off" must come before "b on", and the check marks must end up showing the
  // same state.
  EXPECT_THAT(heard, ElementsAre("a on", "a off", "b on"));
  EXPECT_FALSE(first.checkMark->IsActive());
  EXPECT_TRUE(second.checkMark->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAlongItsHandlesTrack) {
  auto& slider = AddBox(*panel, kPlace).Add<Slider>();
  // The handle's parent is its track, x 150 to 250 on the screen, narrower than the slider itself.
  slider.handle = AddBox(slider.object(), {{50, 0}, {100, 100}}).AddChild("handle");
  slider.wholeNumbers = true;
  slider.SetMaxValue(10);
  std::vector<float> values;
  const auto listening = slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

  EXPECT_EQ(Inspection::SliderPoint(slider, 0.5f), kMiddle);
  // At 181 the value is (181 - 150) / 100 * 10 = 3.1, so 3. At 183 it is 3.3, again 3, and nothing
  // is reported, although the finger has left the slider's height. At 900 it stops at the maximum.
  Touch(began, {181, 150});
  Touch(moved, {183, 400});
  Touch(ended, {900, 400});
  // The value 10 must come down to a whole number within the new range, which is 4 and not 5.
  slider.SetMaxValue(4.5f);
  slider.SetMaxValue(0);
  EXPECT_THAT(values, ElementsAre(3, 10, 4, 0));
  // A range from 0 to 0 has no share to compute, and the handle must still get a usable place.
  EXPECT_EQ(slider.handle->transform.anchorMin.x, 0);
}

TEST_F(ControlsTest, AScrollViewClipsItsRowsAndTakesOverTheirDrags) {
  auto& view = AddBox(*panel, kPlace).Add<ScrollView>();
  view.content = view.object().AddChild("rows");
  view.content->Add<LayoutGroup>().direction = LayoutGroup::Direction::column;
  view.content->Add<ContentFitter>();
  for (const char* name : {"a", "b", "c"}) AddButton(*view.content, {{0, 0}, {200, 100}}, name);

  // Lies above the view, which spans y 100 to 200, so no row may answer there.
  TapAt({200, 50});
  Touch(began, {200, 110});
  Touch(moved, {200, 210});
  Wait(1);
  Touch(ended, {200, 210});
  // Three rows of 100 in a view of 100 leave 200 to scroll, so 0.5 brings the middle row into
  // view. The drag began on a row, yet that row is not heard.
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.5f);
  TapAt(kMiddle);
  // Below the range from 0 to 1, the position stops at the last row, which takes the next tap.
  view.SetVerticalNormalizedPosition(-1);
  TapAt(kMiddle);
  EXPECT_THAT(heard, ElementsAre("b", "c"));
}

TEST_F(ControlsTest, AnInputFieldEditsWholeLettersAndKeepsItsCaretInView) {
  auto& field = AddBox(*panel, kPlace).Add<InputField>();
  field.textView = field.object().Add<Text>();
  Send(TextEvent{"unheard"});
  Tap(field.object());
  Send(TextEvent{"Яр\nлø"});
  // The line break was dropped, leaving "Ярлø". Backspace takes the "л" before the caret, does
  // nothing at the start, and the forward delete takes the "Я". What is left is "рø", with "ß"
  // typed between the two.
  for (const Key key : {Key::left, Key::backspace, Key::home, Key::backspace, Key::deleteForward}) {
    Send(KeyEvent{key});
  }
  Send(KeyEvent{Key::right});
  Send(TextEvent{"ß"});
  Step();
  EXPECT_EQ(field.text(), "рßø");

  field.SetText(std::string(100, 'w'));
  for (const Key key : {Key::end, Key::home}) {
    field.Edit(key);
    // A hundred wide letters overrun the box of 200, so the text has to shift for the caret to
    // show near the right edge, and shift back for the start.
    EXPECT_NEAR(field.textView->CaretX(*field.textView->caret), key == Key::end ? 198 : 0, 1);
  }
  // A tap elsewhere takes the focus away, so the text that follows must change nothing.
  TapAt({900, 600});
  Send(TextEvent{"unheard"});
  Step();
  EXPECT_EQ(field.text().size(), 100);
  EXPECT_TRUE(Inspection::Items().at(0).cut);

  // Typing stops at the limit, before a letter that would not fit whole.
  field.mostBytes = 7;
  field.SetText("рß");
  // "рß" takes 4 bytes and the first "ø" makes 6. The second would make 8, so typing ends there,
  // and even the "w", which would fit, is left out.
  field.Type("øøw");
  EXPECT_EQ(field.text(), "рßø");
  field.Type("wx");
  EXPECT_EQ(field.text(), "рßøw");
}

template <class... Classes>
void ExpectSameAsCasts(const Component& component) {
  ([&] { EXPECT_EQ(As<Classes>(component), dynamic_cast<const Classes*>(&component)); }(), ...);
}

/// What drawing, layout and touches make of a component by its kind is what a `dynamic_cast` says,
/// also for classes that the game derives from those of the interface.
TEST_F(ControlsTest, EveryComponentIsToldApartByItsKindAsByItsClass) {
  // Classes like these, derived outside the interface, must be told apart as their nearest
  // interface class.
  class Badge : public Graphic {};
  class Tile : public Image {};
  class Pad : public Button {};
  Object& object = AddObject();
  object.Add<Component>();
  object.Add<Badge>();
  object.Add<Image>();
  object.Add<Tile>();
  object.Add<Fill>();
  object.Add<Text>();
  object.Add<TextMesh>();
  object.Add<Button>();
  object.Add<Pad>();
  object.Add<Toggle>();
  object.Add<Slider>();
  object.Add<InputField>();
  object.Add<ScrollView>();
  object.Add<Canvas>().space = Canvas::Space::world;
  object.Add<CanvasScaler>();
  object.Add<CanvasGroup>();
  object.Add<Camera>();
  object.Add<LayoutGroup>();
  object.Add<ContentFitter>();
  object.Add<IgnoreLayout>();
  object.Add<ToggleGroup>();
  for (const auto& owned : object.components()) {
    const Component& component = *owned;
    const UiKind kind = KindOf(component);
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(IsGraphic(kind), dynamic_cast<const Graphic*>(&component) != nullptr);
    EXPECT_EQ(IsControl(kind), dynamic_cast<const Control*>(&component) != nullptr);
    ExpectSameAsCasts<Image, Fill, Text, TextMesh, ScrollView, Canvas, CanvasGroup, LayoutGroup,
                      ContentFitter, IgnoreLayout>(component);
  }
  // The object holds both an `Image` and a `Tile` derived from it, so the shortcut must also pick
  // the same one of several.
  EXPECT_EQ(FirstOf<Image>(object), object.TryGet<Image>());
  EXPECT_EQ(FirstOf<ScrollView>(object), object.TryGet<ScrollView>());
}

}  // namespace
}  // namespace yarl
