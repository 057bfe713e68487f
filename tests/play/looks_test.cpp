/*
 * Walks the tour of the game's screens once for each handset and reports what a player could not
 * read or tap there. At each stop the critic goes through the visible items, judges targets and
 * texts one by one, then compares texts in pairs for overlap. Faults are gathered as lines and
 * reported at the end, so one bad screen does not hide the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/ui/survey.h"
#include "scenes/kit/theme.h"
#include "support/temp_folder.h"
#include "tour/tour.h"

namespace yarl {
namespace Tour {
// Has to be in the namespace of Handset, where the test library looks it up to print the
// parameter.
void PrintTo(const Handset& handset, std::ostream* out) { *out << handset.Name(); }
}  // namespace Tour

namespace {

/// Rounding, in pixels.
constexpr float kSlack = 0.5f;

bool IsIn(const ScreenItem& item, std::string_view name) {
  return item.path.find(name) != std::string::npos;
}

bool IsOnMap(const ScreenItem& item) { return item.path.starts_with("settlement/"); }

/// What is wrong with the screen at each stop of the tour.
class Critic {
 public:
  std::vector<std::string> faults;

  void Judge(const Driver& game, const std::string& stop) {
    stop_ = stop;
    screen_ = {{0, 0}, game.options.size};
    std::vector<ScreenItem> texts;
    for (const ScreenItem& item : game.Screen()) {
      if (IsIn(item, "/message/line/")) continue;  // Amounts that swell from nothing and drift off.
      // Comes before the check for empty text, since a button may carry no words and still be too
      // small.
      if (item.tappable) JudgeTarget(item);
      if (item.text.empty()) continue;
      JudgeText(item);
      // A covered text is judged by itself but kept out of the pairs, as it cannot be seen to
      // collide.
      if (item.covered) continue;
      for (const ScreenItem& other : texts) Forbid(Collide(item, other), item, "on " + other.path);
      // Added after the comparison, so that no text meets itself and each pair is compared once.
      texts.push_back(item);
    }
    if (texts.empty()) faults.push_back(stop + " shows no text");
  }

 private:
  void Forbid(bool fault, const ScreenItem& item, std::string_view what) {
    if (fault) faults.push_back(fmt::format("{}: {} \"{}\" {}", stop_, item.path, item.text, what));
  }

  /// The map runs on beyond the screen, and takes its signs along.
  bool IsOffScreen(const ScreenItem& item) const {
    // Half a pixel is taken off each side, so an edge at -0.4 still counts as on the screen and
    // one at -0.6 does not.
    return !IsOnMap(item) && !(screen_.Contains(item.rect.origin + kSlack) &&
                               screen_.Contains(item.rect.Max() - kSlack));
  }

  void JudgeTarget(const ScreenItem& item) {
    // The shorter side counts, turned from pixels into the theme's units: 88 pixels at a scale of
    // 2 are 44.
    const float side = std::min(item.rect.size.x, item.rect.size.y) / ReferenceScale();
    Forbid(side < theme::kSmallestTarget - kSlack, item, "is too small for a finger");
    Forbid(IsOffScreen(item), item, "leaves the screen");
  }

  void JudgeText(const ScreenItem& item) {
    // Names in the rating may be cut short, but must not overflow.
    const bool fromServer = IsIn(item, "RatingPanel") && item.path.ends_with("/name");
    Forbid(item.overflows, item, "overflows");
    Forbid(item.cut && !fromServer, item, "is cut");
    Forbid(item.textSize < theme::kSmallestText - 0.05f, item, "is too small to read");
    Forbid(IsOffScreen(item), item, "leaves the screen");
    // Catches a placeholder such as woodNumber that was never filled in.
    Forbid(item.text.find("Number") != std::string::npos, item, "holds a placeholder");
  }

  /// A line's box is taller than its letters, so boxes may graze each other. In a close view, the
  /// map's signs may pass under the panels.
  bool Collide(const ScreenItem& a, const ScreenItem& b) const {
    const bool closeView = stop_.starts_with("tutorial") || stop_.ends_with("closest");
    // Lets a sign pass under a panel, while two signs or two panel texts are still compared.
    if (closeView && IsOnMap(a) != IsOnMap(b)) return false;
    const auto shared = Overlap(a.rect, b.rect);
    // A fifth of the larger text, in pixels: sizes 20 and 30 at a scale of 2 may share up to 12 in
    // height.
    const float leading = 0.2f * std::max(a.textSize, b.textSize) * ReferenceScale();
    return shared && shared->size.x > kSlack && shared->size.y > leading;
  }

  std::string stop_;
  Rect screen_;
};

class Looks : public testing::TestWithParam<Tour::Handset> {};

TEST_P(Looks, EveryScreenCanBeReadAndTappedAndLogsNoComplaint) {
  const TempFolder folder;
  Critic critic;
  const auto logged =
      Tour::Walk(GetParam(), folder.path(), std::bind_front(&Critic::Judge, &critic));
  for (const std::string& line : logged) ADD_FAILURE() << "logged before " << line;
  for (const std::string& fault : critic.faults) ADD_FAILURE() << fault;
}

// Test names may hold letters, digits and underscores, so the hyphens of a handset's name are
// replaced.
INSTANTIATE_TEST_SUITE_P(, Looks, testing::ValuesIn(Tour::Handsets()),
                         [](const auto& run) { return ReplaceAll(run.param.Name(), "-", "_"); });

}  // namespace
}  // namespace yarl
