/*
 * Checks sizes, places and line breaks by exact numbers, which the silent display's fixed letter
 * widths make possible. The fixture writes a small picture index and launches the app; tests then
 * lay out text directly, or build objects and let the app's steps and drawing do it. Further tests
 * cover how much of a huge text is kept, when a text is laid out again, and what the inspection
 * reports as visible.
 */
#include "engine/ui/layout.h"

#include "engine/core/strings.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text_layout.h"
#include "support/ui_test.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using enum TextStyle::Overflow;

/// On the silent display a letter is half the font size wide, and a space a quarter.
class LayoutTest : public UiTest {
 public:
  LayoutTest() {
    // Written before the launch, so that the app finds it when it starts.
    data.Write("pictures/index.json", R"({
      "icons/wood": {"size": [10, 10]},
      "hut": {"size": [200, 100], "pivot": [50, 80], "border": [1, 2, 3, 4],
              "marks": {"smoke": [60, 10]}}})");
    Launch();
  }

  /// Lines are joined by "|", and runs on a line by "+".
  static std::string Spell(const TextLayout& layout) {
    std::string spelt;
    for (const auto& run : layout.runs) {
      // The text is still empty at the first run, so the look back at the run before never leaves
      // the list.
      if (!spelt.empty()) spelt += (&run - 1)->position.y == run.position.y ? '+' : '|';
      spelt += run.icon ? "[icon]" : run.text;
    }
    return spelt;
  }
};

TEST_F(LayoutTest, PicturesAreMeasuredFromThePivotWithYUp) {
  const Sprite hut = Pictures::Get("hut");
  // 50 of 200 from the left is 0.25. The index counts down from the top, so 80 of 100 leaves 20
  // below the pivot, or 0.2.
  EXPECT_FLOAT_EQ(hut->pivot.x, 0.25f);
  EXPECT_FLOAT_EQ(hut->pivot.y, 0.2f);
  // The mark at (60, 10) lies 60 - 50 = 10 to the right of the pivot and 80 - 10 = 70 above it.
  EXPECT_EQ(hut->marks.at("smoke"), Vec2(10, 70));
  EXPECT_EQ(hut->border.top, 2);
  EXPECT_FALSE(Pictures::Get("shed"));
  EXPECT_EQ(TakeLog(LogType::Error).size(), 1);
}

TEST_F(LayoutTest, AnIndexOfMoreValuesThanItsKindMayHoldIsRefusedWhole) {
  std::string wide = R"({"hut": {"size": [200, 100]}, "wide": [)";
  // The zeros alone come to 65,536, so the values around them take the index over the limit. "hut"
  // stands before them and must be missing all the same.
  for (int i = 0; i < 65'536; ++i) wide += "0,";
  wide.back() = ']';
  data.Write("pictures/index.json", wide + '}');
  Launch();
  EXPECT_FALSE(Pictures::Get("hut"));
  EXPECT_THAT(TakeLog(LogType::Exception),
              ElementsAre("pictures/index.json: it holds more than 65536 values"));
}

TEST_F(LayoutTest, AScalerMatchesTheWidthOrTheHeight) {
  Object& canvas = AddCanvas();
  auto& scaler = canvas.Add<CanvasScaler>();
  scaler.referenceSize = {640, 180};
  Step();
  // The window is 1280 by 720. Matching the width scales by 1280 / 640 = 2, which leaves a height
  // of 360; matching the height scales by 720 / 180 = 4, which leaves a width of 320.
  EXPECT_EQ(canvas.Size(), Vec2(640, 360));
  scaler.matchWidthOrHeight = 1;
  Step();
  EXPECT_EQ(canvas.Size(), Vec2(320, 180));
  EXPECT_EQ(LocalToScreen(canvas) * canvas.LocalRect().Max(), Vec2(1280, 720));
}

TEST_F(LayoutTest, FittersGrowFromTheInsideOutAndGroupsSkipWhatIsNotTheirs) {
  Object& column = AddObject();
  auto& group = column.Add<LayoutGroup>();
  group.direction = LayoutGroup::Direction::column;
  group.spacing = 6;
  group.padding = {.left = 4, .top = 10};
  group.alignment = {0, 1};
  column.Add<ContentFitter>();
  Object& label = column.AddChild("label");
  label.Add<Text>().text = "abcd";
  label.Add<ContentFitter>();
  // Neither this inactive box nor the ignored one after it may count: either would stretch the
  // column to at least 500 and add a spacing.
  AddBox(column, {{0, 0}, {500, 500}}).SetActive(false);
  AddBox(column, {{0, 0}, {500, 500}}).Add<IgnoreLayout>();
  Object& row = column.AddChild("row");
  row.Add<LayoutGroup>().spacing = 20;
  row.Add<ContentFitter>();
  Object& left = AddBox(row, {{0, 0}, {30, 10}});
  Object& right = AddBox(row, {{0, 0}, {50, 20}});

  RebuildLayout(column);
  // The row is 30 + 20 + 50 = 100 wide and 20 high, so it has to be fitted before the column. With
  // the padding of 4 the width is 104; the height is 10 + 24 for the label + 6 + 20 = 60.
  EXPECT_EQ(column.Size(), Vec2(104, 60));
  // Measured between centres: the left edge is at -52, so 4 of padding and half the label's 40
  // give -28, and from the top at 30, 10 of padding and half of 24 give 8.
  EXPECT_EQ(label.LocalPosition(), Vec2(-28, 8));
  EXPECT_EQ(left.LocalToWorld().offset, Vec2(-33, -20));
  EXPECT_EQ(right.LocalToWorld().offset, Vec2(27, -20));
}

TEST_F(LayoutTest, TextBreaksShrinksAndIsCut) {
  // In the box of 100 by 50, ten letters of size 20 fill a line and two lines fit. "Verteidigung"
  // has twelve letters: at 16 they take 96 and fit, at 17 they would take 102, and at a least size
  // of 18 they still overflow. A word broken between letters counts as cut, one broken after its
  // hyphen does not. Markup with a malformed colour stays as text, and "wood" becomes an icon
  // while "woods" does not.
  const struct {
    std::string text;
    TextStyle style;
    std::string spelt;
    float size = 20;
    bool overflows = false;
    bool cut = false;
  } cases[] = {
      {"one two three", {.overflow = wrap}, "one two|three"},
      {"north-eastern", {.overflow = wrap}, "north-|eastern"},
      {"a\nb\nc", {}, "a|b|c", 20, true},
      {"Verteidigung", {}, "Verteidigung", 20, true},
      {"Verteidigung", {.overflow = wrap}, "Verteidigu|ng", 20, false, true},
      {"Verteidigung", {.minSize = 10, .overflow = wrap}, "Verteidigung", 16},
      {"Verteidigung", {.minSize = 18}, "Verteidigung", 18, true},
      {"Великий\nконунг", {.overflow = cut}, "Великий к…", 20, false, true},
      {"a<color=#ff0000ff>b</color>c", {.markup = true}, "a+b+c"},
      {"<color=#f>", {.markup = true}, "<color=#f>"},
      {"<color=#ff0000>", {}, "<color=#ff0000>", 20, true},
      {"woods 250 wood", {.overflow = wrap, .iconFolder = "icons"}, "woods|250 +[icon]"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.spelt);
    const TextLayout layout = LayOutText(expected.text, expected.style, {100, 50});
    EXPECT_EQ(Spell(layout), expected.spelt);
    EXPECT_EQ(layout.fontSize, expected.size);
    EXPECT_EQ(layout.overflows, expected.overflows);
    EXPECT_EQ(layout.cut, expected.cut);
  }
}

/// Keeps the most code points that the font was given at once.
class ShapingTest : public LayoutTest {
 public:
  struct Ruler : Display {
    Ruler(std::size_t& most, std::size_t& all) : longest(most), measured(all) {}
    float TextWidth(std::string_view font, std::string_view text) override {
      // Counted in code points, since a mark or a Cyrillic letter takes more than one byte.
      const std::size_t points = ToCodePoints(text).size();
      longest = std::max(longest, points);
      measured += points;
      return Display::TextWidth(font, text);
    }
    std::size_t& longest;
    std::size_t& measured;
  };

  void FillPorts(Ports& ports) override {
    ports.display = std::make_unique<Ruler>(longest, measured);
  }

  std::size_t longest = 0;
  /// Code points, in all.
  std::size_t measured = 0;
};

TEST_F(ShapingTest, ALetterTakesNoMoreMarksThanAFontCanStack) {
  std::string marked = "a";
  // Each is a combining accent on the same letter, so the whole pile forms a single cluster.
  for (int i = 0; i < 20'000; ++i) marked += "\u0301";
  for (const TextStyle& style :
       {TextStyle{.overflow = extend}, TextStyle{.minSize = 10, .overflow = wrap},
        TextStyle{.overflow = cut}}) {
    longest = 0;
    const TextLayout layout = LayOutText(marked + " b", style, {100, 50});
    EXPECT_LE(longest, 1 + kMostInCluster);
    // The letter and the marks it may keep, then the space and the "b": the surplus marks are
    // dropped, and the text after them is not.
    EXPECT_EQ(ToCodePoints(layout.plainText).size(), 1 + kMostInCluster + 2);
  }
  // A word that is broken keeps each letter's marks with it.
  EXPECT_EQ(Spell(LayOutText("Ве\u0301ликий", {.overflow = wrap}, {20, 50})), "В|е\u0301|ли|ки|й");
}

TEST_F(ShapingTest, AWordOfAMegabyteCostsWhatItsBoxCanShow) {
  // Letters, joiners and the controls of writing direction, each of the last a cluster of its own.
  std::string word;
  while (word.size() < std::size_t{1} << 20U) word += "ab\u200D\u202Ec\u2066";
  for (const TextStyle& style :
       {TextStyle{.overflow = extend}, TextStyle{.minSize = 10, .overflow = wrap},
        TextStyle{.overflow = cut}}) {
    measured = 0;
    const TextLayout layout = LayOutText("Ulf " + word, style, {100, 50});
    EXPECT_LT(measured, 50'000);
    EXPECT_LT(layout.plainText.size(), 50'000U);
    // The short word in front must survive whole, and the long one must be shortened at its end,
    // not left out.
    EXPECT_TRUE(layout.plainText.starts_with("Ulf ab"));
    EXPECT_TRUE(layout.cut);
  }
  // A box of no set size shows no more than the largest window.
  measured = 0;
  LayOutText(word, {.overflow = wrap}, {0, 0});
  EXPECT_LT(measured, 50'000);
  // Markup shows nothing, and takes none of the room.
  const TextLayout marked =
      LayOutText("<color=#ff0000ff>ab</color>", {.overflow = cut, .markup = true}, {40, 50});
  // Two letters take 20 of the 40 available, so the text counts as cut only if the tags were
  // measured with it.
  EXPECT_EQ(marked.plainText, "ab");
  EXPECT_FALSE(marked.cut);
}

TEST_F(LayoutTest, TextIsLaidOutOnlyWhenChangedAndLookedAt) {
  auto& text = AddBox(AddCanvas(), {{0, 0}, {100, 50}}).Add<Text>();
  text.object().Add<ContentFitter>();
  text.text = "one";
  Step(3);
  // Steps alone lay out no text, as nothing has asked for its size yet.
  EXPECT_EQ(TextsLaidOut(), 0);
  Application::Current().Draw();
  const auto once = TextsLaidOut();
  // Neither the colour nor the scale changes where the letters stand within the box, so the layout
  // made before must serve again.
  text.colour.a = 0.5f;
  text.object().transform.scale = Vec2(2);
  Application::Current().Draw();
  EXPECT_EQ(TextsLaidOut(), once);
  text.text = "three";
  Application::Current().Draw();
  // Five letters of 10 each: the fitter has followed the new text.
  EXPECT_EQ(text.object().Size().x, 50);
}

TEST_F(LayoutTest, InspectionReportsTextAsItIsSeen) {
  Object& canvas = AddCanvas();
  auto& text = AddBox(canvas, {{100, 100}, {100, 40}}).Add<Text>();
  text.text = "<color=#ff0000>ab</color>";
  text.style = {.horizontal = TextStyle::Align::end, .markup = true};
  text.object().transform.scale = Vec2(0.5f);
  Object& faded = AddBox(canvas, {{0, 0}, {100, 40}});
  faded.Add<Text>().text = "faded";
  // With an alpha of 0 the text is there but cannot be seen, so it must not be reported, like the
  // one beyond the left edge.
  faded.Add<CanvasGroup>().alpha = 0;
  AddBox(canvas, {{-500, 0}, {100, 40}}).Add<Text>().text = "outside";

  const auto items = Inspection::Items();
  ASSERT_THAT(items, ElementsAre(testing::Field(&Inspection::Item::text, "ab")));
  // Halved around its centre, the box spans x 125 to 175 and y 110 to 130. The two letters, 20 by
  // 24 before scaling, become 10 by 12 and end at the right edge: 175 - 10 = 165, and 120 - 6 =
  // 114.
  EXPECT_EQ(items[0].rect, (Rect{{165, 114}, {10, 12}}));
  EXPECT_EQ(items[0].textSize, 10);
}

}  // namespace
}  // namespace yarl
