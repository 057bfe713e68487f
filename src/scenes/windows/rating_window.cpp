/*
 * Builds the rating window and the name editor that is laid over one of its rows. Headings, rows
 * and editor take their columns from the same insets, so a change to those moves them together.
 * The control receives the row controls in order of place, while the view receives the table, the
 * loader and the retry button as separate pieces of the body, so that each can show without the
 * others.
 */
#include "engine/storage/stores.h"
#include "scenes/offers.h"
#include "scenes/windows/parts.h"
#include "scenes/windows/window_templates.h"
#include "screens/windows/rating/name_editor.h"
#include "screens/windows/rating/rating_panel.h"
#include "settlement/standing/player_data_control.h"

namespace yarl {
namespace {

using namespace kit;
using Align = TextStyle::Align;

constexpr Vec2 kRow{680, 46};

// The columns of a row.
constexpr Insets kPlace{8, 0, 586, 0};
// In a row 680 wide the place spans 8 to 94, the name 108 to 504 and the score 560 to 662. The
// edit button sits in the gap of 56 after the name.
constexpr Insets kName{108, 0, 176, 0};
constexpr Insets kScore{560, 0, 18, 0};

Text& Aligned(Text& text, Align align) {
  text.style.horizontal = align;
  return text;
}

void AddHeadings(Object& table) {
  Object& row = Box(table, "headings", Sized({kRow.x, 28}));
  const theme::Type type = theme::kHeading.Sized(20).In(theme::kTimber);
  Caption(row, "ratingPlace", type, Inside(kPlace));
  Aligned(Caption(row, "ratingName", type, Inside(kName)), Align::start);
  Aligned(Caption(row, "ratingScore", type, Inside(kScore)), Align::end);
}

PlayerDataControl& AddRow(Object& table, int number) {
  Object& row = Panel(table, "row" + std::to_string(number), "ui/row", Sized(kRow)).object();
  // Rows count from 0, so the crown goes to the top place alone.
  if (number == 0) kit::Picture(row, "icons/crown", At(kLeft, {22, 1}, {28, 28}));
  const theme::Type type = theme::kNumber.Sized(22);
  auto& view = row.Add<PlayerDataView>();
  view.placeNumberText = Label(row, "place", type, Inside(kPlace));
  view.playerNameText = Aligned(Label(row, "name", type, Inside(kName)), Align::start);
  view.influenceValueText = Aligned(Label(row, "score", type, Inside(kScore)), Align::end);
  return row.Add<PlayerDataControl>();
}

/// The button brings the reason along, since the two come and go together.
Button& AddTryAgain(Object& body) {
  Button& button = TextButton(body, "tryAgain", "tryAgain", Paint::green,
                              At(kCentre, {0, -110}, {300, theme::kButtonHeight}));
  // Picture and words stand above the button's top edge: the words 20 to 120 over it, the raven
  // 126 to 266.
  kit::Picture(button.object(), "icons/raven", At(kTop, {0, 196}, {140, 140}));
  Caption(button.object(), "noConnection", theme::kBody, At(kTop, {0, 70}, {480, 100}));
  return button;
}

Object& MakeRatingWindow(Object& canvas) {
  const Window<RatingPanelControl, RatingPanelView, RatingPanelModel> window(
      canvas, "RatingPanel", "rating", {kRow.x + 84, 634});
  RatingPanelView& view = window.view;
  LayoutGroup& table = Column(window.body, "table", 3, Inside());
  table.alignment = kTop;
  view.leaderboardCG = table.object().Add<CanvasGroup>();
  AddHeadings(table.object());
  for (int number = 0; number < window.model.ratingLength(); ++number) {
    // The column stacks its children as they are added, so the line lands just before the row
    // numbered firstPlaces. If firstPlaces is not below ratingLength, no line is made and
    // view.separator is left unset.
    if (number == window.model.firstPlaces) {
      view.separator = kit::Picture(table.object(), "ui/separator").object();
    }
    window.control.playersDataControl.emplace_back(AddRow(table.object(), number));
  }

  view.loader = kit::Picture(window.body, "icons/spinner", Sized({88, 88})).object();
  Spin(*view.loader, 1.2f);
  view.tryAgainButton = AddTryAgain(window.body);
  window.AllowDismissal();
  // AllowDismissal makes the cross named "close", so this search has to follow it.
  AddOfferMark(*window.frame.Find("close"), OfferMark::ratingClosed);
  return window.root;
}

InputField& AddNameField(Object& frame) {
  // Spans 94 to 560 of the row. The texts' own inset of 14 then starts them at 108, exactly where
  // the name column starts.
  Object& box = Box(frame, "nameField", Inside({kName.left - 14, 0, kName.right - 56, 0}));
  Panel(box, "paper", "ui/input", Inside({0, 4, 0, 4}));
  const auto line = [&](const char* name, Colour colour) -> Text& {
    Text& text = Label(box, name, theme::kLabel.In(colour), Inside({14, 0, 14, 0}));
    text.style.minSize = 0;
    text.style.overflow = TextStyle::Overflow::cut;
    return Aligned(text, Align::start);
  };
  auto& field = box.Add<InputField>();
  field.placeholder = line("placeholder", theme::kInk.WithAlpha(0.4f));
  field.textView = line("text", theme::kInk);
  return field;
}

/// Its frame is taller than the row that it moves onto, so that a finger finds it.
Object& MakeNameEditor(Object& canvas) {
  Object& root = Hidden(Box(canvas, "NameEditor"));
  root.Add<NameEditorModel>();
  auto& view = root.Add<NameEditorView>();
  root.Add<NameEditorControl>();

  Object& frame = Box(root, "editor", Sized({kRow.x, theme::kSmallestTarget}));
  view.frameRT = frame;
  view.fadeOnUser = Box(frame, "ownRow").Add<CustomButton>();
  // The centre falls at 680 - 148 = 532, the middle of the gap between name and score. The
  // picture, 46 wide, fits into that gap, while the touch area is a square of kSmallestTarget.
  Object& edit =
      Box(frame, "edit", At(kRight, {28 - kName.right, 0}, Vec2(theme::kSmallestTarget)));
  kit::Picture(edit, "ui/round_button", Sized({46, 46}));
  kit::Picture(edit, "icons/edit", Sized({30, 30}));
  view.editButton = edit.Add<CustomButton>();
  view.nameInputField = AddNameField(frame);
  view.nameInputField->mostBytes = FileStore::kLongestText;
  // The placeholder doubles as shadowText, so whatever is written there shows as the field's faint
  // hint.
  view.shadowText = view.nameInputField->placeholder;
  return root;
}

}  // namespace

WindowTemplates RatingWindows() {
  return {{typeid(RatingPanelControl), MakeRatingWindow},
          {typeid(NameEditorControl), MakeNameEditor}};
}

}  // namespace yarl
