/*
 * Checks from screenshots of the map that replaced pictures are drawn and that refused ones leave
 * the shipped art in place. A test puts its files into the data folder, loose or as a package, and
 * then calls ShotsAtThreeZooms, which launches, shoots and quits, so the files must be there
 * before the call. The shots are judged by the share of one colour or by their mean difference
 * from shots of the shipped art, which are taken while the data folder is still empty.
 */
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "platform/desktop/build_settings.h"
#include "play/play_test.h"
#include "playtest/reskin.h"
#include "support/media.h"
#include "support/zip.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Rgb = std::array<int, 3>;

/// A ground of one colour, at the shipped ground's size so that the shipped copies would fit it.
constexpr Rgb kGround{200, 40, 160};

std::string PlainGround() {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4080, 2295, 32, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  // SDL_MapRGB sets the alpha to full, so the ground is opaque.
  SDL_FillRect(surface.get(), nullptr,
               SDL_MapRGB(surface->format, kGround[0], kGround[1], kGround[2]));
  const TempFolder folder;
  const fs::path file = folder.path() / "ground.png";
  IMG_SavePNG(surface.get(), file.c_str());
  // The bytes are read before the temporary folder goes out of scope.
  return ReadFile(file);
}

/// Lays a package over the shipped files, as a server would hand it over.
void WritePackage(const fs::path& data, const StringMap& files) {
  const fs::path folder = data / "AssetBundles/Linux";
  fs::create_directories(folder);
  const std::string package = Zip(files);
  WriteFileAtomically(folder / "package", package);
  // The size is taken from the finished zip, so the package has to be built first. The doubled
  // braces come out single: 1234 bytes give {"size": 1234, "version": 1, "checksum": 0}.
  WriteFileAtomically(
      folder / "info.json",
      fmt::format(R"({{"size": {}, "version": 1, "checksum": 0}})", package.size()));
}

Surface Read(const fs::path& file) {
  const Surface shot(IMG_Load(file.c_str()), &SDL_FreeSurface);
  // One fixed layout, red, green, blue and alpha in a byte each, whatever the file held; At
  // depends on it.
  return {SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

Rgb At(const SDL_Surface& surface, int x, int y) {
  // Rows are pitch bytes apart, which may be more than 4 times the width. With a pitch of 4096,
  // pixel (3, 2) begins at byte 8204.
  const auto* pixel = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + 4 * x;
  return {pixel[0], pixel[1], pixel[2]};
}

/// The share of the pixels that are near that colour.
double ShareOf(const SDL_Surface& surface, Rgb colour) {
  int near = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const Rgb pixel = At(surface, x, y);
      // Adds 1 when the three differences sum to less than 12. Against (200, 40, 160), the pixel
      // (203, 44, 164) is off by 11 and counts; (204, 44, 164) is off by 12 and does not.
      near += std::abs(pixel[0] - colour[0]) + std::abs(pixel[1] - colour[1]) +
                  std::abs(pixel[2] - colour[2]) <
              12;
    }
  }
  return static_cast<double>(near) / (surface.w * surface.h);
}

/// The mean difference of a channel, with the red and blue of the second swapped if asked.
double Difference(const SDL_Surface& one, const SDL_Surface& other, bool swapped) {
  double total = 0;
  // Walks the first picture's size, so the second must be at least as large.
  for (int y = 0; y < one.h; ++y) {
    for (int x = 0; x < one.w; ++x) {
      Rgb mine = At(one, x, y);
      Rgb theirs = At(other, x, y);
      if (swapped) std::swap(theirs[0], theirs[2]);
      for (int channel = 0; channel < 3; ++channel)
        total += std::abs(mine[channel] - theirs[channel]);
    }
  }
  return total / (3.0 * one.w * one.h);
}

class Pictures : public PlayTest {
 public:
  /// Plays past the tutorial, so that nothing covers the map, and takes shots of it at its
  /// farthest, middle and nearest zoom.
  /// Each run starts on a fresh profile, so that runs differ only in their files.
  std::vector<Surface> ShotsAtThreeZooms(const std::string& name) {
    // Needs the game to be stopped; the Quit at the end of the previous call sees to that.
    for (const auto& entry : fs::directory_iterator(profile.path())) fs::remove_all(entry.path());
    game.Launch();
    game.Follow();
    game.Wait(2);
    std::vector<Surface> shots;
    std::vector<float> sizes;
    for (const float pinch : {1.f, 1.6f, 4.f}) {
      // The first shot is taken at the zoom the game starts with.
      if (pinch != 1) game.Pinch(pinch);
      game.Wait(3);
      // The count of shots so far numbers the files: data0.png, data1.png, data2.png.
      const fs::path file = shotsFolder.path() / fmt::format("{}{}.png", name, shots.size());
      game.Shot(file);
      shots.push_back(Read(file));
      sizes.push_back(game.State().at("camera").at(2).get<float>());
    }
    // The camera's third number shrinks as the view closes in. Without this check, three shots at
    // one zoom could pass for three zooms.
    EXPECT_GT(sizes[0], sizes[1]);
    EXPECT_GT(sizes[1], sizes[2]);
    game.Quit();
    return shots;
  }

  TempFolder shotsFolder;
};

TEST_F(Pictures, AGroundReplacedInADataFolderOrAPackageIsDrawnAtEveryZoom) {
  const std::string ground = PlainGround();
  data.Write("pictures/world/ground.png", ground);
  for (const Surface& shot : ShotsAtThreeZooms("data")) EXPECT_GT(ShareOf(*shot, kGround), 0.3);

  // With the loose file gone, the package alone can supply the plain ground.
  fs::remove(data.path() / "pictures/world/ground.png");
  WritePackage(data.path(), {{"pictures/world/ground.png", ground}});
  for (const Surface& shot : ShotsAtThreeZooms("package")) EXPECT_GT(ShareOf(*shot, kGround), 0.3);
  EXPECT_THAT(game.TakeLog(LogType::Error), Not(Contains(HasSubstr("picture"))));
}

TEST_F(Pictures, APictureThatItsDecoderRefusesLeavesTheShippedOneInItsPlace) {
  const std::vector<Surface> shipped = ShotsAtThreeZooms("shipped");
  std::string torn = ReadFile(fs::path(BuildSettings::kAssetsFolder) / "pictures/world/ground.png");
  // Half of the file keeps its valid beginning, so it still looks like a PNG until its data breaks
  // off.
  torn.resize(torn.size() / 2);
  const struct {
    std::string file;
    std::string why;
    bool packaged;
  } cases[] = {{PngOfSize(16'384, 16'384), "exceeds user limit", true},
               {torn, "damaged", true},
               {torn, "damaged", false}};
  for (const auto& [file, why, packaged] : cases) {
    SCOPED_TRACE(why);
    // Both places are cleared, so that each case is refused for its own file and not for one left
    // by the case before.
    fs::remove_all(data.path() / "AssetBundles");
    fs::remove_all(data.path() / "pictures");
    if (packaged) {
      WritePackage(data.path(), {{"pictures/world/ground.png", file}});
    } else {
      data.Write("pictures/world/ground.png", file);
    }
    const std::vector<Surface> refused = ShotsAtThreeZooms("refused");
    for (std::size_t zoom = 0; zoom < shipped.size(); ++zoom) {
      // On a scale of 0 to 255, which leaves room for small differences between two runs.
      EXPECT_LT(Difference(*refused[zoom], *shipped[zoom], false), 4) << zoom;
    }
    // Taking the log also empties it for the next case. One line may name the picture, although it
    // was wanted at three zooms.
    const std::vector<std::string> errors = game.TakeLog(LogType::Error);
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const std::string& line) {
                                      return line.find("pictures/world/ground.png") !=
                                             std::string::npos;
                                    }),
              1);
    EXPECT_THAT(errors,
                Contains(AllOf(HasSubstr("refused at pictures/world/ground.png"), HasSubstr(why))));
  }
}

TEST_F(Pictures, EveryPictureAtTwiceItsSidesIsDrawn) {
  const std::vector<Surface> shipped = ShotsAtThreeZooms("shipped");
  WriteReskin(data.path(), 2);
  const std::vector<Surface> reskin = ShotsAtThreeZooms("reskin");
  for (std::size_t zoom = 0; zoom < shipped.size(); ++zoom) {
    // The reskin swaps red and blue, and is the shipped art otherwise.
    EXPECT_LT(Difference(*reskin[zoom], *shipped[zoom], true), 6) << zoom;
    // Proves that the reskin was drawn at all: shipped art left in place would differ by next to
    // nothing here.
    EXPECT_GT(Difference(*reskin[zoom], *shipped[zoom], false), 12) << zoom;
  }
  EXPECT_THAT(game.TakeLog(LogType::Error), Not(Contains(HasSubstr("picture"))));
}

}  // namespace
}  // namespace yarl
