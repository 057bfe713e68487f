/*
 * Draws pictures and text through `SdlDisplay` and reads the pixels back. `DisplayTest` bakes
 * small PNG files into the data folder and launches the application; a test then adds images,
 * calls `Draw` and probes the result with `At`, or asks `PictureBytes` which scaled copies are in
 * memory. It draws without a window, or on a software renderer after `LaunchOnRenderer`, while
 * `WindowDisplayTest` can launch again in a real window on a virtual display. A launch replaces
 * the display, so a result meant for comparison must be read before the next one.
 */
#include <SDL_image.h>

#include "engine/ui/controls.h"
#include "engine/ui/drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sdl/drawing/painter.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/sdl/sdl_window.h"
#include "support/child_process.h"
#include "support/ignore_leaks.h"
#include "support/media.h"
#include "support/ui_test.h"

namespace yarl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Argb = std::uint32_t;

constexpr glm::ivec2 kScreen{200, 100};

// Compares red, green and blue, with 2 steps of 255 allowed for rounding. Alpha is not looked at.
MATCHER_P(IsNear, rgb, "") {
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(static_cast<int>(arg >> shift & 255) - (rgb >> shift & 255)) <= 2;
  });
}

Surface MakeSurface(glm::ivec2 size) {
  return {SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_ARGB8888),
          &SDL_FreeSurface};
}

class DisplayTest : public UiTest {
 public:
  DisplayTest() {
    // The sizes are not those of the files: `halves` and `line` are baked with 64 pixels a side
    // for a size of 32. `torn` is listed without a file, which the tests that need it write
    // themselves.
    data.Write("pictures/index.json", R"({
      "halves": {"size": [32, 32]}, "line": {"size": [32, 32]}, "dot": {"size": [4, 4]},
      "frame": {"size": [30, 30], "border": [10, 10, 10, 10]}, "torn": {"size": [32, 32]}})");
    // Rows count from the top here, so the white band is the top eighth, with red below it on the
    // left and blue on the right.
    Bake("halves", 64, [](int x, int y) { return y < 8 ? ~0U : x < 32 ? 0xFFFF0000 : 0xFF0000FF; });
    Bake("line", 64, [](int x, int) { return x >= 29 && x < 32 ? ~0U : 0xFF000000; });
    Bake("dot", 4, [](int x, int y) { return x == 1 && y == 1 ? ~0U : 0; });
    Bake("frame", 30, [](int x, int) { return x < 8 ? 0x80FF0000 : 0x80FFFFFF; });
    // A virtual call made during this constructor reaches this class's `FillPorts`, even in a
    // `WindowDisplayTest`. That fixture therefore also starts without a window, while its own
    // members do not exist yet.
    Launch();
  }

  void Bake(const std::string& name, int side, Argb (*pixel)(int, int)) const {
    const Surface surface = MakeSurface({side, side});
    for (int i = 0; i < side * side; ++i) {
      // The pixels can be filled as one run, since rows of 32-bit pixels need no padding.
      static_cast<Argb*>(surface->pixels)[i] = pixel(i % side, i / side);
    }
    IMG_SavePNG(surface.get(), (data.path() / "pictures" / (name + ".png")).c_str());
  }

  static Image& AddImage(std::string_view name, Rect rect, Image::Fit fit = Image::Fit::stretch) {
    auto& image = AddBox(AddCanvas(), rect).Add<Image>();
    image.sprite = Pictures::Get(name);
    image.fit = fit;
    return image;
  }

  void LaunchOnRenderer(glm::ivec2 outputSize) {
    output = MakeSurface(outputSize);
    renderer.reset(SDL_CreateSoftwareRenderer(output.get()));
    Launch();
  }

  static void Draw() { Application::Current().Draw(); }

  /// From the bottom left of the output.
  Argb At(int x, int y) const {
    // SDL counts rows from the top: on the screen of 100 rows, y = 38 is row 61. In a window
    // `output` is null, so the height taken is that of the screen without the bars.
    const SDL_Rect spot{x, (output ? output->h : kScreen.y) - 1 - y, 1, 1};
    Argb pixel = 0;
    SDL_RenderReadPixels(&display->renderer(), &spot, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFFU;
  }

  // Declared before `renderer` and so destroyed after it, since the renderer paints into this
  // surface.
  Surface output{nullptr, &SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr,
                                                                         &SDL_DestroyRenderer};
  // Owned by the ports, and set anew at each launch.
  SdlDisplay* display = nullptr;

 protected:
  void FillPorts(Ports& ports) override {
    auto made = renderer ? std::make_unique<SdlDisplay>(*renderer, kScreen)
                         : std::make_unique<SdlDisplay>(kScreen);
    display = made.get();
    ports.display = std::move(made);
  }
};

TEST_F(DisplayTest, PicturesAreFittedFilledTurnedAndTinted) {
  using Change = void (*)(Image&);
  // `contain` shrinks the square picture to 40 by 40 in the middle of its box, so x = 10 shows the
  // background. `cover` enlarges it to 80 by 80 and cuts off the top with the white band, so y =
  // 38 is red. A fill of 0.6 ends at x = 48, between the two points probed. Turned by 90 degrees,
  // the box reaches up to y = 60 with its blue end on top.
  const std::vector<std::tuple<Change, glm::ivec2, int>> cases{
      {[](Image&) {}, {10, 38}, 0xFFFFFF},
      {[](Image&) {}, {10, 20}, 0xFF0000},
      {[](Image& image) { image.fit = Image::Fit::contain; }, {10, 20}, 0x008000},
      {[](Image& image) { image.fit = Image::Fit::cover; }, {10, 38}, 0xFF0000},
      {[](Image& image) { image.fillAmount = 0.6f; }, {45, 20}, 0x0000FF},
      {[](Image& image) { image.fillAmount = 0.6f; }, {50, 20}, 0x008000},
      {[](Image& image) { image.object().transform.scale.x = -1; }, {10, 20}, 0x0000FF},
      {[](Image& image) { image.object().transform.rotation = 90; }, {40, 50}, 0x0000FF},
      {[](Image& image) {
         // Red at half strength and half alpha adds 0x40, and half of the green background leaves
         // 0x40.
         image.colour = {0.5f, 1, 1, 0.5f};
       },
       {10, 20},
       0x404000},
      {[](Image& image) { image.additive = true; }, {10, 20}, 0xFF8000},
      {[](Image& image) { image.object().Add<CanvasGroup>().alpha = 0.5f; }, {70, 20}, 0x004080},
  };
  AddObject().Add<Camera>().background = Colour::Hex(0x008000);
  for (const auto& [change, point, colour] : cases) {
    Image& image = AddImage("halves", {{0, 0}, {80, 40}});
    change(image);
    Draw();
    EXPECT_THAT(At(point.x, point.y), IsNear(colour)) << "at " << point.x << ", " << point.y;
    // Otherwise the next case would be drawn together with this picture.
    image.object().Destroy();
  }
}

TEST_F(DisplayTest, SlicesKeepTheirBordersAndLeaveNoSeam) {
  // The picture is half transparent, so slices that overlapped or left a gap would show as a
  // brighter or darker line. The box begins at half a pixel, where such seams are likeliest.
  AddImage("frame", {{0.5f, 0.5f}, {150, 70}}, Image::Fit::sliced);
  AddImage("frame", {{180, 0}, {10, 60}}, Image::Fit::sliced);
  Draw();
  EXPECT_THAT(At(6, 30), IsNear(0x800000));
  // The row changes with the column, so that the probe crosses the horizontal joints as well as
  // the vertical ones.
  for (int x = 9; x < 150; ++x) ASSERT_THAT(At(x, 1 + x % 69), IsNear(0x808080)) << x;
  // A box 10 wide has no room for two borders of 10, so both shrink to 5. The red, 8 of the 10,
  // then ends at x = 184.
  EXPECT_THAT(At(182, 30), IsNear(0x800000));
  EXPECT_THAT(At(185, 30), IsNear(0x808080));
}

TEST_F(DisplayTest, FilteringLeavesNoFringeAndNoShimmer) {
  AddObject().Add<Camera>().background = {};
  AddImage("dot", {{100, 0}, {80, 80}});
  Object& line = AddImage("line", {{0, 0}, {32, 32}}).object();
  line.transform.scale = Vec2(0.5f);
  for (int step = 0; step < 8; ++step, line.transform.anchoredPosition.x += 0.125f) {
    Draw();
    Argb light = 0;
    for (int x = 12; x < 20; ++x) light += At(x, 16) & 255U;
    // The white line is 3 of 64 columns, drawn 16 wide, which makes 0.75 of a pixel. Its light
    // must add up to that wherever it falls as it moves by eighths; a line that flickers would
    // gain or lose light.
    EXPECT_NEAR(light, 0.75 * 255, 50) << "at step " << step;
  }
  // Dot and background are both white, but the transparent pixels around the dot are black. If
  // filtering mixed their colour in, a dark rim would show.
  for (int x = 100; x < 180; ++x) ASSERT_THAT(At(x, 50), IsNear(0xFFFFFF)) << x;
}

TEST_F(DisplayTest, OnlyTheCopiesInUseAreKept) {
  Object& shown = AddImage("halves", {{0, 0}, {64, 64}}).object();
  // This picture ends at x = -36, outside the screen, and the next is fully transparent. Neither
  // may cost memory.
  AddImage("line", {{-100, 0}, {64, 64}});
  AddImage("line", {{0, 0}, {64, 64}}).colour.a = 0;
  Draw();
  EXPECT_EQ(display->PictureBytes(), 64 * 64 * 4);
  Quality::SetTextureLimit(1);
  Draw();
  EXPECT_EQ(display->PictureBytes(), 32 * 32 * 4);
  shown.transform.scale = Vec2(0.125f);
  // The copy follows the smaller size over many frames. Sides shrink by the square root of 2 at
  // each step: 64, 45, 32, 23, 16, 11.
  for (int frame = 0; frame < 400; ++frame) Draw();
  EXPECT_EQ(display->PictureBytes(), 11 * 11 * 4);
  Scenes::OnLoaded().Raise("next");
  EXPECT_EQ(display->PictureBytes(), 0);
}

// The three sizes need copies of 64, 128 and 256 pixels a side, and none may keep the others from
// being made.
TEST_F(DisplayTest, APictureShownAtSeveralSizesGetsEveryCopyInTheEnd) {
  Bake("halves", 1024, [](int, int) { return ~0U; });
  LaunchOnRenderer(kScreen);
  for (const float side : {32.f, 64.f, 128.f}) AddImage("halves", {{0, 0}, {side, side}});
  for (int frame = 0; frame < 50; ++frame) Draw();
  EXPECT_EQ(display->PictureBytes(), (64 * 64 + 128 * 128 + 256 * 256) * 4);
}

TEST_F(DisplayTest, ASmallCopyIsReadFromTheSmallerFileBesideIt) {
  // Green occurs in no full picture here, so the colour on the screen tells which file was read.
  const auto green = [](int, int) { return 0xFF00FF00U; };
  Bake("halves.step1", 45, green);
  Bake("halves.step2", 32, green);
  // The first step below 64 is 45 pixels, so a file of 30 does not fit. The full picture is used
  // instead, and a warning names it.
  Bake("line.step1", 30, green);
  AddImage("halves", {{0, 0}, {16, 16}});
  AddImage("halves", {{100, 0}, {64, 64}});
  AddImage("line", {{40, 0}, {16, 16}});
  Draw();
  EXPECT_THAT(At(4, 4), IsNear(0x00FF00));
  EXPECT_THAT(At(110, 10), IsNear(0xFF0000));
  // One of the wrong size is passed over.
  EXPECT_THAT(At(42, 4), IsNear(0x000000));
  EXPECT_THAT(TakeLog(LogType::Warning), testing::ElementsAre(testing::HasSubstr("line")));
}

TEST_F(DisplayTest, APictureLargerThanTheMostACopyMayHoldIsReducedAsItIsRead) {
  // One step divides the side by the square root of 2: 4200 becomes 2969.8, rounded to 2970.
  Bake("halves", 4200, [](int, int) { return ~0U; });
  AddImage("halves", {{0, 0}, {4200, 4200}});
  Draw();
  // 17.6 million pixels, and so a step smaller.
  EXPECT_EQ(display->PictureBytes(), std::size_t{2970} * 2970 * 4);
  EXPECT_THAT(At(10, 10), IsNear(0xFFFFFF));
}

TEST_F(DisplayTest, APicturePreloadedWhenIdleIsReadOverTheFramesToCome) {
  Bake("halves", 1024, [](int, int) { return ~0U; });
  LaunchOnRenderer(kScreen);
  display->PreloadWhenIdle("halves");
  Draw();
  EXPECT_EQ(display->PictureBytes(), 0);
  // The reading is spread over frames, and the bound of 200 lets the test fail instead of running
  // for ever.
  for (int frame = 0; frame < 200 && display->PictureBytes() == 0; ++frame) Draw();
  EXPECT_EQ(display->PictureBytes(), 256 * 256 * 4);
  AddImage("halves", {{0, 0}, {90, 90}});
  Draw();
  EXPECT_THAT(At(10, 10), IsNear(0xFFFFFF));
}

TEST_F(DisplayTest, ALargePictureOutOfSightKeepsOnlyTheCopyShownLast) {
  Bake("halves", 1024, [](int, int) { return ~0U; });
  LaunchOnRenderer(kScreen);
  const auto drawUntilGrown = [this] {
    const std::size_t before = display->PictureBytes();
    // Ends as soon as a further copy has arrived and raised the count, or after 200 frames.
    for (int frame = 0; frame < 200 && display->PictureBytes() <= before; ++frame) Draw();
  };
  display->Preload("halves");
  Object& shown = AddImage("halves", {{0, 0}, {200, 200}}).object();
  drawUntilGrown();
  shown.transform.scale = Vec2(2.5f);
  drawUntilGrown();
  shown.SetActive(false);
  for (int frame = 0; frame < 30; ++frame) Draw();
  // 1024 divided by the square root of 2 is 724, the copy for the enlarged picture. The smaller
  // ones from before must be gone.
  EXPECT_EQ(display->PictureBytes(), 724 * 724 * 4);
}

/// In a real window, where the renderer does the painting.
class WindowDisplayTest : public DisplayTest {
 public:
  /// No window is as low as the screen of these tests, so there is a bar above and below.
  static constexpr int kBar = 50;

  // Members are destroyed before the base class, so the application, whose display draws with the
  // window's renderer, has to be closed here while the window still exists.
  ~WindowDisplayTest() override { Quit(); }

  void LaunchInWindow() {
    // Must be set before the window is made, since SDL reads it when it opens the display.
    setenv("DISPLAY", screen_.name().c_str(), 1);
    window_.emplace("test", kScreen + glm::ivec2(0, 2 * kBar));
    Launch();
  }

 private:
  void FillPorts(Ports& ports) override {
    // `value()` throws if no window has been made, so a launch from a test has to go through
    // `LaunchInWindow`.
    auto made = std::make_unique<SdlDisplay>(window_.value().renderer(), kScreen);
    display = made.get();
    ports.display = std::move(made);
  }

  // NOLINTNEXTLINE(clang-diagnostic-unused-private-field): held for what it does while it lives.
  IgnoreLeaks ignored_;
  // Outlives `window_`, which is declared after it and shown on it.
  VirtualDisplay screen_;
  std::optional<SdlWindow> window_;
};

TEST_F(WindowDisplayTest, ALargePictureLooksAsItDoesWithoutAWindowWhereItsBandsMeet) {
  // Five shades repeat from row to row, so a row lost or doubled where two bands meet breaks the
  // pattern.
  Bake("halves", 1024, [](int, int y) { return 0xFF000000 | y % 5 * 0x20U; });
  const auto column = [this](int bar) {
    AddImage("halves", {{0, 50.3f - 2048}, {4096, 4096}});
    DrawCanvases(*display);
    std::vector<int> pixels(kScreen.y);
    // `At` counts from the height of the screen alone. In the window, y = 0 becomes -50 and so row
    // 149, the lowest row above the bottom bar.
    for (int y = 0; y < kScreen.y; ++y) pixels[y] = static_cast<int>(At(10, y - bar));
    return pixels;
  };
  // Has to be drawn before `LaunchInWindow`, which replaces the windowless display.
  const std::vector<int> expected = column(0);
  LaunchInWindow();
  const std::vector<int> shown = column(kBar);
  for (int y = 0; y < kScreen.y; ++y) EXPECT_THAT(shown[y], IsNear(expected[y])) << y;
}

TEST_F(WindowDisplayTest, SmallPicturesThatShareATextureLookAsTheyDoWithoutAWindow) {
  const auto screen = [this](int bar) {
    AddObject().Add<Camera>().background = Colour::Hex(0x203040);
    // Neighbours in the shared texture, so that filtering at an edge would show any bleeding.
    AddImage("halves", {{4, 4}, {40, 40}});
    AddImage("dot", {{48, 4}, {48, 48}});
    AddImage("frame", {{100, 4}, {60, 50}}, Image::Fit::sliced);
    AddBox(AddCanvas(), {{20, 30}, {50, 10}}).Add<Fill>().colour = Colour::Hex(0xFFFF00);
    Image& line = AddImage("line", {{160, 40}, {36, 36}});
    line.object().transform.rotation = 30;
    line.colour = {1, 0.5f, 0.5f, 0.7f};
    // Clipped between two that are not.
    auto& view = AddBox(AddCanvas(), {{10, 60}, {60, 30}}).Add<ScrollView>();
    view.content = AddBox(view.object(), {{-10, -10}, {80, 50}});
    view.content->Add<Image>().sprite = Pictures::Get("halves");
    AddImage("halves", {{80, 60}, {30, 30}});
    for (int frame = 0; frame < 3; ++frame) Draw();
    std::vector<int> pixels;
    for (int y = 0; y < kScreen.y; ++y) {
      for (int x = 0; x < kScreen.x; ++x) pixels.push_back(static_cast<int>(At(x, y - bar)));
    }
    return pixels;
  };
  const std::vector<int> expected = screen(0);
  LaunchInWindow();
  const std::vector<int> shown = screen(kBar);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Turns the index back into a place: 6007 is x = 7, y = 30.
    ASSERT_THAT(shown[i], IsNear(expected[i])) << "at " << i % kScreen.x << ", " << i / kScreen.x;
  }
}

TEST_F(WindowDisplayTest, APlaceGivenBackAndTakenAgainInOneFrameKeepsWhatWasDrawnFromIt) {
  LaunchInWindow();
  SDL_Renderer& renderer = display->renderer();
  const std::unique_ptr<Painter> painter = MakeAcceleratedPainter(renderer);
  const auto paint = [&](Pixel colour, float left) {
    // The sheet is given back when `paint` returns, before `End` has sent the waiting draws. If
    // its place were overwritten too early, the first square would come out green as well.
    std::unique_ptr<Sheet> sheet = painter->NewSheet({8, 8});
    sheet->Write(0, std::vector<Pixel>(64, colour));
    const Patch patch{{left, 0}, {left + 20, 20}};
    painter->Paint(sheet.get(), {&patch, 1}, {});
  };
  painter->Begin({kScreen.x, kScreen.y + 2 * kBar}, {0, 0, 0});
  paint(PackPixel(255, 0, 0, 255), 0);
  // Takes the place that the first has just given back, while its draw still waits.
  paint(PackPixel(0, 255, 0, 255), 40);
  painter->End();
  const auto at = [&](int x) {
    // Read straight from the window, where row 10 counts from the top and lies inside both squares
    // of 20.
    const SDL_Rect spot{x, 10, 1, 1};
    Argb pixel = 0;
    SDL_RenderReadPixels(&renderer, &spot, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFFU;
  };
  EXPECT_THAT(at(10), IsNear(0xFF0000));
  EXPECT_THAT(at(50), IsNear(0x00FF00));
}

TEST_F(WindowDisplayTest, AVeryLargePictureShowsWholeWhileItChangesCopy) {
  constexpr int kSide = 1500;
  Bake("halves", kSide, [](int, int y) { return 0xFF000000 | (255U - y * 255U / kSide) << 8U; });
  LaunchInWindow();
  AddObject().Add<Camera>().background = Colour::Hex(0xFF00FF);
  // The picture's centre is at (100, 50), that of the screen. At a scale of 0.6 it is still 900
  // wide and high, so it must cover the screen throughout.
  Object& picture = AddImage("halves", {{-650, -700}, {kSide, kSide}}).object();
  for (int frame = 0; frame < 100; ++frame) DrawCanvases(*display);
  picture.transform.scale = Vec2(0.6f);
  for (int frame = 0; frame < 100; ++frame) {
    DrawCanvases(*display);
    // Green rises from the bottom of the screen to its top, the whole way.
    int below = -1;
    for (int y = 0; y < kScreen.y; ++y) {
      const auto pixel = static_cast<int>(At(100, y - kBar));
      // The background is magenta and the picture holds green alone, so a trace of red or blue
      // means a hole.
      ASSERT_EQ(pixel & 0xFF00FF, 0) << "at frame " << frame << ", row " << y;
      // Two steps of slack allow for rounding; a larger fall means that parts of different copies
      // are out of place.
      ASSERT_GE((pixel >> 8) + 2, below) << "at frame " << frame << ", row " << y;
      below = pixel >> 8;
    }
  }
}

TEST_F(DisplayTest, AnAccentOnACapitalLeavesTheBaselineAlone) {
  auto& text = AddBox(AddCanvas(), {{0, 0}, kScreen}).Add<Text>();
  text.style = {.size = 60, .horizontal = TextStyle::Align::start};
  // Finds the lowest lit row in column 20, which the foot of the L crosses. Both texts must give
  // the same row, although the accents make the second one taller.
  const auto foot = [&](std::string letters) {
    text.text = std::move(letters);
    Draw();
    int y = 0;
    while (y < kScreen.y && At(20, y) == 0) ++y;
    return y;
  };
  EXPECT_EQ(foot("L"), 29);
  EXPECT_EQ(foot("L ЁÄ"), 29);
}

TEST_F(DisplayTest, ADamagedPictureIsReportedOnceAndTheRestIsDrawn) {
  const auto torn = data.path() / "pictures/torn.png";
  copy_file(data.path() / "pictures/halves.png", torn);
  // Half of the file keeps a valid beginning, so the damage is met in the middle of decoding.
  resize_file(torn, file_size(torn) / 2);
  AddImage("torn", {{0, 0}, {64, 64}});
  AddImage("halves", {{100, 0}, {64, 64}});
  Draw();
  Draw();
  EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre(testing::HasSubstr("torn")));
  EXPECT_THAT(At(110, 10), IsNear(0xFF0000));
  EXPECT_THROW(display->SavePng(data.path() / "no/such/folder.png"), std::runtime_error);
}

TEST_F(DisplayTest, APicturePastItsDecodersBoundsIsRefusedWithoutDecodingIt) {
  // Decoded at four bytes a pixel, this would take 1 GiB. The bound on `PictureBytes` below shows
  // that no such copy is kept.
  data.Write("pictures/torn.png", PngOfSize(16'384, 16'384));
  AddImage("torn", {{0, 0}, {64, 64}});
  AddImage("halves", {{100, 0}, {64, 64}});
  Draw();
  EXPECT_THAT(TakeLog(LogType::Error),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"torn\""),
                                                  testing::HasSubstr("pictures/torn.png"),
                                                  testing::HasSubstr("exceeds user limit"))));
  EXPECT_THAT(At(110, 10), IsNear(0xFF0000));
  EXPECT_LT(display->PictureBytes(), std::size_t{1} << 20U);

  EXPECT_EQ(DecodePicture("icon", PngOfSize(16'384, 16'384)), nullptr);
  const Surface halves = DecodePicture("icon", ReadFile(data.path() / "pictures/halves.png"));
  ASSERT_NE(halves, nullptr);
  EXPECT_EQ(glm::ivec2(halves->w, halves->h), glm::ivec2(64, 64));
  // Row 8 is the first below the white band, and red. A first byte of 255 therefore means that red
  // comes first in memory.
  EXPECT_EQ(static_cast<const std::uint8_t*>(halves->pixels)[8 * halves->pitch], 255);
  EXPECT_EQ(DecodePicture("icon", "GIF89a"), nullptr);
  const Surface kept = DecodePicture("icon", ReadFile(data.path() / "pictures/halves.png"), 64);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(glm::ivec2(kept->w, kept->h), glm::ivec2(64, 64));
  // One entry for each of the two nulls above, in the same words.
  EXPECT_THAT(TakeLog(LogType::Error),
              testing::ElementsAre(testing::HasSubstr("icon is refused: it is no PNG file"),
                                   testing::HasSubstr("icon is refused: it is no PNG file")));
}

TEST_F(DisplayTest, ALargerOutputIsLetterboxed) {
  // The screen fits twice into the height and three times into the width, so it is drawn at twice
  // its size, 400 wide, with bars of 100 on both sides.
  LaunchOnRenderer({600, 200});
  AddObject().Add<Camera>().background = Colour::Hex(0x008000);
  AddBox(AddCanvas(), {{-50, 0}, {60.5f, 10}}).Add<Fill>();
  Draw();
  // The box ends at 10.5 units, so its last column is 100 + 21 - 1 = 120. What lies left of the
  // screen is clipped and leaves the bar black.
  EXPECT_THAT((std::array{At(99, 5), At(100, 5), At(120, 19), At(121, 19), At(500, 5)}),
              testing::ElementsAre(0, 0xFFFFFF, 0xFFFFFF, 0x008000, 0));
}

TEST_F(DisplayTest, TextIsKernedOutlinedAndSeldomRasterised) {
  // Kerning draws the A and the V together, so the pair is narrower than its letters measured
  // singly.
  EXPECT_LT(display->TextWidth("body", "AV"),
            display->TextWidth("body", "A") + display->TextWidth("body", "V") - 0.02f);
  auto& text = AddBox(AddCanvas(), {{0, 0}, kScreen}).Add<Text>();
  text.text = "Н";
  text.style = {.font = "bold", .size = 60, .outline = 4, .outlineColour = Colour::Hex(0xFF0000)};
  text.colour = Colour::Hex(0x0000FF);
  Draw();
  Draw();
  EXPECT_EQ(display->TextsRasterised(), 1);
  // From the bar of the letter upwards: its own colour, the outline, and then nothing between the
  // stems.
  EXPECT_THAT((std::array{At(100, 50), At(100, 55), At(100, 65)}),
              testing::ElementsAre(0x0000FF, 0xFF0000, 0));

  for (int frame = 0; frame < 100; ++frame) {
    // After 100 frames the text is at about a twentieth of its size and a third of its alpha.
    // Shrinking must mostly reuse what was rasterised before.
    text.object().transform.scale *= 0.97f;
    text.colour.a *= 0.99f;
    Draw();
  }
  EXPECT_LT(display->TextsRasterised(), 10);
}

}  // namespace
}  // namespace yarl
