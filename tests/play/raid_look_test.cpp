#include <SDL_image.h>

#include <set>

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "platform/desktop/languages.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"

namespace yarl {
namespace {

using testing::IsEmpty;

using RaidLook = PlayTest;

/// Where an object is drawn, in pixels from the bottom left.
std::optional<Rect> DrawnAt(std::string_view pathEnd) {
  for (const Placed& placed : Survey()) {
    if (placed.object->Path().ends_with(pathEnd)) return Bounds(placed.toScreen, placed.rect);
  }
  return std::nullopt;
}

/// How far apart two rectangles lie, across or up; below 0 when they overlap.
float Apart(const Rect& a, const Rect& b) {
  return std::max({a.origin.x - b.Max().x, b.origin.x - a.Max().x, a.origin.y - b.Max().y,
                   b.origin.y - a.Max().y});
}

TEST_F(RaidLook, TheAlarmsCaptionHasOneSizeInEveryLanguageAndTheBannerKeepsClear) {
  // Pixels of the reference screen. The corner buttons stand about as far apart.
  constexpr float kAir = 8;
  constexpr float kFromTheCorners = 10;
  struct Look {
    const char* language;
    glm::ivec2 size;
  };
  std::set<float> sizes;
  for (const auto& [language, size] : {Look{"en", {1024, 768}},
                                       {"de", {1024, 768}},
                                       {"ru", {1024, 768}},
                                       {"en", {1280, 720}},
                                       {"en", {2340, 1080}},
                                       {"ru", {500, 200}},
                                       {"ru", {200, 500}},
                                       {"de", {800, 2000}}}) {
    SCOPED_TRACE(fmt::format("{} at {}x{}", language, size.x, size.y));
    game.Quit();
    game.options.size = size;
    game.options.language = ParseLanguage(language).value();
    SavedGame::Settled(1, 500).Launch(game);
    Scenes::FindFirst<AttackManager>()->StartFighting();
    game.Wait(1);
    const auto items = game.Screen();
    const auto caption = std::ranges::find_if(items, [](const ScreenItem& item) {
      return item.path.ends_with("alarm/attackTitleCaption");
    });
    ASSERT_NE(caption, items.end());
    EXPECT_FALSE(caption->cut || caption->overflows);
    sizes.insert(caption->textSize);
    const float perPixel = 1 / ReferenceScale();
    // As the screen's items are given, from the top left.
    const auto seen = [height = static_cast<float>(size.y)](std::string_view pathEnd) {
      const auto drawn = DrawnAt(pathEnd);
      return drawn ? std::optional<Rect>({{drawn->origin.x, height - drawn->Max().y}, drawn->size})
                   : std::nullopt;
    };
    for (const char* icon : {"alarm/swordPicture", "alarm/arrow_rightPicture"}) {
      const auto drawn = seen(icon);
      ASSERT_TRUE(drawn) << icon;
      EXPECT_GE(Apart(caption->rect, *drawn) * perPixel, kAir)
          << "\"" << caption->text << "\" comes that close to " << icon;
    }
    const auto banner = seen("hud/alarm");
    ASSERT_TRUE(banner);
    for (const ScreenItem& item : items) {
      const std::string path = "/" + item.path;
      if (path.find("/hud/") == std::string::npos ||
          path.find("/hud/alarm/") != std::string::npos) {
        continue;
      }
      EXPECT_GE(Apart(*banner, item.rect) * perPixel, kFromTheCorners)
          << "the banner comes that close to " << item.path;
    }
  }
  EXPECT_EQ(sizes.size(), 1U) << "from " << *sizes.begin() << " to " << *sizes.rbegin();
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The share of a bar that a player sees filled: along its middle, the pixels of the fill's colour
/// among those of the fill and of the empty trough. What covers the bar counts as neither.
float DrawnShare(const SDL_Surface& shot, const Rect& bar, Colour tint) {
  const int row = shot.h - 1 - static_cast<int>(bar.Centre().y);
  const glm::vec3 fill(tint.r, tint.g, tint.b);
  int filled = 0;
  int empty = 0;
  for (int x = static_cast<int>(bar.origin.x); x < static_cast<int>(bar.Max().x); ++x) {
    const auto* rgba = static_cast<const std::uint8_t*>(shot.pixels) + row * shot.pitch + x * 4;
    const glm::vec3 pixel = glm::vec3(rgba[0], rgba[1], rgba[2]) / 255.f;
    // The fill is a pale picture tinted, so a pixel of it is the tint a little darkened.
    const float shade = glm::dot(pixel, fill) / glm::dot(fill, fill);
    if (shade > 0.6f && shade < 1.1f && glm::length(pixel - shade * fill) < 0.07f) {
      ++filled;
    } else if (pixel.r > 0.24f && pixel.r < 0.36f && pixel.g < 0.26f && pixel.b < 0.18f) {
      ++empty;  // The trough, lighter than the ink of its rim.
    }
  }
  return filled + empty > 0 ? static_cast<float>(filled) / static_cast<float>(filled + empty) : -1;
}

TEST_F(RaidLook, EachBarIsDrawnFilledByTheShareOfHealthLeft) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), {2340, 1080}}) {
    game.Quit();
    game.options.size = size;
    SavedGame::Settled(1, 500).Launch(game);
    Scenes::FindFirst<AttackManager>()->StartFighting();
    game.Wait(2.5f);  // Before the first shot.
    auto& stockade = *Scenes::FindFirst<SettlementManager>();
    auto& raiders = *Scenes::FindFirst<RedsManager>();
    for (const float share : {1.f, 0.75f, 0.3f, 0.19f, 0.05f, 0.f}) {
      SCOPED_TRACE(fmt::format("{}x{}, {} % left", size.x, size.y, 100 * share));
      stockade.SetCurrentHealth(share * stockade.maxHealth());
      raiders.SetCurrentHealth(share * raiders.maxHealth());
      const auto shotFile = data.path() / "bars.png";
      game.Shot(shotFile);
      const Surface saved(IMG_Load(shotFile.c_str()), &SDL_FreeSurface);
      ASSERT_TRUE(saved) << IMG_GetError();
      const Surface shot(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGBA32, 0),
                         &SDL_FreeSurface);
      for (const char* side : {"stockade/sign/health", "raidersSign/health"}) {
        const auto trough = DrawnAt(std::string(side) + "/groove");
        ASSERT_TRUE(trough) << side;
        const Slider& slider = Scenes::Find(side)->Get<Slider>();
        EXPECT_NEAR(DrawnShare(*shot, *trough, slider.fill->colour), share, 0.03f) << side;
      }
    }
  }
}

/// The raiders' figures that can be seen.
std::vector<Ref<Object>> Raiders() {
  std::vector<Ref<Object>> shown;
  for (const Placed& placed : Survey()) {
    const auto* picture = placed.object->TryGet<Image>();
    const bool raider = placed.object->parent() && placed.object->parent()->name == "raider";
    if (raider && picture && picture->colour.a * placed.tint.a > 0.5f) {
      shown.emplace_back(*placed.object);
    }
  }
  return shown;
}

bool Down(const Ref<Object>& figure) { return std::abs(figure->transform.rotation) > 60; }
bool Running(const Ref<Object>& figure) {
  return figure->transform.scale.x < 0 && figure->transform.anchoredPosition.x > 0;
}
bool Routed(const Ref<Object>& figure) {
  return std::abs(figure->transform.rotation) > 20 || figure->transform.scale.x < 0;
}

/// Fights a raid to its end, frame by frame: whether a raider was seen routed before its window.
bool FightToTheEnd(Driver& game) {
  Scenes::FindFirst<AttackManager>()->StartFighting();
  game.Wait(3.1f);  // They stand, and the first shot is loosed.
  const auto arrived = Raiders();
  EXPECT_EQ(arrived.size(), 5U);
  for (const Ref<Object>& figure : arrived) {
    EXPECT_FALSE(Routed(figure)) << figure->Path() << " comes in routed";
  }
  bool routed = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    game.Step(1);
    if (!game.State()["windows"].empty()) break;
    routed = routed || std::ranges::any_of(Raiders(), Routed);
  }
  return routed;
}

TEST_F(RaidLook, BeatenRaidersFallOrRunBeforeTheVictoryShowsAndStandAgainForTheNextRaid) {
  SavedGame::Settled(1, 500).Launch(game);
  for (int raid = 1; raid <= 2; ++raid) {
    SCOPED_TRACE(fmt::format("raid {}", raid));
    EXPECT_TRUE(FightToTheEnd(game)) << "their rout is seen";
    ASSERT_EQ(game.State()["windows"], Json{"SuccessPopup"});
    for (const Ref<Object>& figure : Raiders()) {
      EXPECT_TRUE(Down(figure) || Running(figure)) << figure->Path() << " still stands";
    }
    game.Wait(0.5f);
    game.Tap("SuccessPopup/continue");
    game.Wait(2.5f);
    EXPECT_THAT(Raiders(), IsEmpty()) << "all are down or gone";
  }
}

TEST_F(RaidLook, WinningRaidersStandTillTheirWindowShows) {
  SavedGame saved = SavedGame::Settled(5, 0);  // Nothing to take: the mercy ends it.
  saved.huts["tower"] = saved.huts["stockade"] = 1;
  saved.Launch(game);
  EXPECT_FALSE(FightToTheEnd(game));
  EXPECT_EQ(game.State()["windows"], Json{"FailPopup"});
}

}  // namespace
}  // namespace yarl
