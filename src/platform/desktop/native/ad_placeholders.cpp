/*
 * Draws placeholders for three kinds of ad, each on its own canvas, and keeps them in line with
 * the caller's state. Each Show method passes its view to Maintain, which builds the canvas in the
 * first visible frame, leaves it alone while it stays visible and destroys it once it is not. The
 * method then sets what can change from frame to frame: the fill of a progress bar, or whether the
 * banner's cross is there. A View is filled and emptied as a whole, so its parts may be touched
 * only while the canvas exists.
 */
#include "platform/desktop/native/ad_placeholders.h"

#include "engine/scene/scenes.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/survey.h"
#include "platform/desktop/native/ad_slot.h"

namespace yarl {
namespace {

using View = AdPlaceholders::View;

constexpr Vec2 kBannerSize{600, 64};
constexpr Vec2 kWindowSize{680, 470};
constexpr int kBannerOrder = 30'000;
// One above the banner, so that a full-screen ad covers it. The interstitial and the video share
// this order.
constexpr int kFullScreenOrder = kBannerOrder + 1;

constexpr Colour kInk = Colour::Hex(0x2b1d16);
constexpr Colour kCream = Colour::Hex(0xf8edd2);
constexpr Colour kGold = Colour::Hex(0xe6b545);

struct Captions {
  const char* title;
  const char* label;
  const char* note;
};

struct Wording {
  Captions video;
  Captions interstitial;
  const char* banner;
};

constexpr Wording kEnglish{
    {"Video", "Placeholder for a video ad", "Your reward follows in a moment."},
    {"Advertisement", "Placeholder for an ad", "The game goes on in a moment."},
    "Placeholder for a banner ad"};
constexpr Wording kGerman{
    {"Video", "Platzhalter für ein Werbevideo", "Deine Belohnung folgt gleich."},
    {"Werbung", "Platzhalter für eine Anzeige", "Gleich geht das Spiel weiter."},
    "Platzhalter für ein Werbebanner"};
constexpr Wording kRussian{
    {"Видео", "Здесь могло быть рекламное видео", "Награда — через несколько секунд."},
    {"Реклама", "Здесь могла быть реклама", "Игра скоро продолжится."},
    "Здесь мог быть рекламный баннер"};

// Read while a canvas is being built, so a banner that is already up keeps its wording. A language
// without a table of its own gets English.
const Wording& Words() {
  switch (ThisDevice().language) {
    case SystemLanguage::German: return kGerman;
    case SystemLanguage::Russian: return kRussian;
    default: return kEnglish;
  }
}

Object& Place(Object& parent, std::string name, Vec2 position, Vec2 size) {
  Object& placed = parent.AddChild(std::move(name));
  placed.transform.anchoredPosition = position;
  placed.transform.sizeDelta = size;
  return placed;
}

Image& Paint(Object& object, std::string_view picture, Image::Fit fit = Image::Fit::sliced) {
  auto& image = object.Add<Image>();
  image.sprite = Pictures::Get(picture);
  image.fit = fit;
  return image;
}

void Write(Object& object, std::string words, TextStyle style, Colour colour) {
  auto& text = object.Add<Text>();
  text.text = std::move(words);
  text.style = std::move(style);
  text.colour = colour;
}

// The handler is handed over when the cross is built, so `onCross` and `onSkip` must be set before
// the first show. DesktopEvents sets them in its constructor.
Object& AddCross(Object& parent, Vec2 position, const std::function<void()>& onClick) {
  Object& cross = Place(parent, "close", position, {60, 60});
  Paint(cross, "ui/close_button", Image::Fit::contain).catchesTouches = true;
  auto& button = cross.Add<Button>();
  button.WhileAlive(button.onClick.Subscribe(onClick));
  return cross;
}

Image& AddProgressBar(Object& parent, Vec2 position) {
  Object& bar = Place(parent, "progress", position, {560, 28});
  Paint(bar, "ui/bar_back");
  // The fill is 8 units smaller than the bar in both directions, which leaves room for a rim of 4
  // on each side.
  Image& fill = Paint(Place(bar, "fill", {}, {552, 20}), "ui/bar_fill");
  fill.colour = kGold;
  return fill;
}

void AddStage(Object& window, std::string_view icon, const char* label) {
  Object& stage = Place(window, "stage", {0, 42}, {590, 260});
  Paint(stage, "ui/panel_dark");
  Paint(Place(stage, "halo", {0, 30}, {190, 190}), "ui/halo", Image::Fit::contain).colour.a = 0.5f;
  Paint(Place(stage, "icon", {0, 30}, {112, 112}), icon, Image::Fit::contain);
  Write(Place(stage, "label", {0, -78}, {550, 44}), label, {.font = "bold", .size = 28}, kCream);
}

/// Returns the window, which stands on a backdrop that catches every touch.
Object& BuildFullScreen(View& view, const Captions& captions, std::string_view icon) {
  Object& backdrop = view.canvas->AddChild("backdrop");
  backdrop.transform.anchorMin = {0, 0};
  backdrop.transform.anchorMax = {1, 1};
  auto& shade = backdrop.Add<Fill>();
  shade.colour = kInk.WithAlpha(0.85f);
  shade.catchesTouches = true;

  Object& window = Place(*view.canvas, "window", {}, kWindowSize);
  Paint(window, "ui/window");
  Object& ribbon = Place(window, "ribbon", {0, kWindowSize.y / 2 - 12}, {380, 60});
  Paint(ribbon, "ui/ribbon");
  Write(Place(ribbon, "title", {0, 5}, {276, 44}), captions.title,
        {.font = "title", .size = 30, .outline = 2, .outlineColour = kInk}, kCream);
  AddStage(window, icon, captions.label);
  view.progress = AddProgressBar(window, {0, -120});
  Write(Place(window, "note", {0, -166}, {590, 36}), captions.note, {.size = 24}, kInk);
  return window;
}

void BuildBanner(View& view, const std::function<void()>& onCross) {
  Object& strip = Place(*view.canvas, "strip", {}, kBannerSize);
  // Anchors and pivot share the middle of the bottom edge, so the strip sits on that edge whatever
  // the screen's height.
  strip.transform.anchorMin = strip.transform.anchorMax = strip.transform.pivot = {0.5f, 0};
  Paint(strip, "ui/panel_dark").catchesTouches = true;
  Paint(Place(strip, "icon", {40 - kBannerSize.x / 2, 0}, {44, 44}), "icons/scroll",
        Image::Fit::contain);
  Write(Place(strip, "label", {}, {460, 40}), Words().banner, {.font = "bold", .size = 22}, kCream);
  view.cross = AddCross(strip, {kBannerSize.x / 2 - 34, 0}, onCross);
}

/// Builds or destroys the view's canvas, as `visible` asks.
void Maintain(View& view, bool visible, const char* name, int sortOrder,
              std::invocable auto build) {
  if (!visible) {
    // The whole view is emptied along with its canvas, so no handle to a destroyed cross or bar is
    // left, and the next visible frame builds afresh.
    if (view.canvas) std::exchange(view, {}).canvas->Destroy();
    return;
  }
  const auto make = [&](Object& parent) -> Object& {
    // The view must know its canvas before `build` runs, because BuildBanner and BuildFullScreen
    // hang their objects on `view.canvas`.
    view.canvas = parent.AddChild(name);
    view.canvas->Add<Canvas>().sortOrder = sortOrder;
    view.canvas->Add<CanvasScaler>().showsWhole = true;
    build();
    return *view.canvas;
  };
  if (!view.canvas) Instantiate(make, Scenes::Root()).KeepAcrossScenes();
}

}  // namespace

glm::ivec2 AdPlaceholders::BannerPixels() { return kBannerSize * ReferenceScale(); }

void AdPlaceholders::ShowBanner(bool visible, bool withCross) {
  Maintain(banner_, visible, "AdBanner", kBannerOrder, [this] { BuildBanner(banner_, onCross); });
  // Set in every visible frame, since a cross may be asked for after the strip is built. A hidden
  // banner has an empty view, hence the test.
  if (visible) banner_.cross->SetActive(withCross);
}

void AdPlaceholders::ShowInterstitial(const AdSlot& slot) {
  Maintain(interstitial_, slot.IsShowing(), "AdInterstitial", kFullScreenOrder, [this] {
    Object& window = BuildFullScreen(interstitial_, Words().interstitial, "icons/scroll");
    // Half of 680 by 470, less 18 each way, gives the offset (322, 217). The cross is not kept in
    // the view, as nothing switches it on or off later.
    AddCross(window, kWindowSize / 2.f - 18.f, onSkip);
  });
  if (slot.IsShowing()) interstitial_.progress->fillAmount = slot.Progress();
}

void AdPlaceholders::ShowVideo(const AdSlot& slot) {
  Maintain(video_, slot.IsShowing(), "AdVideo", kFullScreenOrder,
           [this] { BuildFullScreen(video_, Words().video, "icons/video"); });
  if (slot.IsShowing()) video_.progress->fillAmount = slot.Progress();
}

}  // namespace yarl
