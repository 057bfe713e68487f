#include "bench/largest_package.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/text_limits.h"
#include "engine/ports/sound_device.h"
#include "engine/storage/content_package.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture.h"
#include "engine/ui/picture_header.h"
#include "platform/desktop/build_settings.h"
#include "plugins/offers/marks.h"
#include "plugins/remoteconfig/config_values.h"
#include "screens/localisation/language_parser.h"
#include "settlement/balance/game_balance_parser.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"
#include "support/zip.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

std::string Shipped(const std::string& file) {
  return ReadFile(fs::path(BuildSettings::kDataFolder) / file);
}

/// A shipped JSON document with unknown members added, up to both limits of its kind: as many
/// values as it may hold, the most costly kind of them, and then a text up to its size.
std::string AtTheLimits(const std::string& file, const TextLimits& limits, bool inConfig = false) {
  Json document = ParseJson(Shipped(file));
  Json& place = inConfig ? document["config"] : document;
  std::size_t values = 0;
  std::ignore = ParseJson(Shipped(file), [&](int, Json::parse_event_t step, Json&) {
    values += step == Json::parse_event_t::value || step == Json::parse_event_t::object_start ||
              step == Json::parse_event_t::array_start;
  });
  // The array and the text are two of them.
  place["notes"] = Json::array();
  for (std::size_t value = values + 2; value + 2 <= limits.entries; value += 2) {
    place["notes"].push_back({{"n", nullptr}});
  }
  place["pad"] = "";
  const std::size_t size = WriteJson(document).size();
  place["pad"] = std::string(limits.bytes - size, 'p');
  return WriteJson(document);
}

/// So many lines of about one length that fill the text to its size.
std::string FilledLines(std::string text, const TextLimits& limits, std::size_t lines,
                        const auto& line) {
  const std::size_t each = (limits.bytes - text.size()) / std::max<std::size_t>(lines, 1);
  for (std::size_t i = 0; i < lines; ++i) {
    const bool last = i + 1 == lines;
    text += line(i, last ? limits.bytes - text.size() - 1 : each - 1);
    text += '\n';
  }
  return text;
}

std::string Words() {
  std::string shipped = Shipped("Languages/EN.txt");
  if (!shipped.ends_with('\n')) shipped += '\n';
  const auto lines = static_cast<std::size_t>(std::ranges::count(shipped, '\n'));
  return FilledLines(shipped, LocalizeSpace::kLanguageWords.limits,
                     LocalizeSpace::kLanguageWords.limits.entries - lines,
                     [](std::size_t i, std::size_t length) {
                       std::string entry = fmt::format("f{}: ''", i);
                       entry.insert(entry.size() - 1, length - entry.size(), 'w');
                       return entry;
                     });
}

std::string Languages() {
  return FilledLines("EN\nDE\nRU\n", LocalizeSpace::kLanguageList.limits,
                     LocalizeSpace::kLanguageList.limits.entries - 3,
                     [](std::size_t, std::size_t length) { return std::string(length, 'X'); });
}

std::string Scenes() {
  return FilledLines("", ContentPackage::kSceneListLimits, ContentPackage::kSceneListLimits.entries,
                     [](std::size_t i, std::size_t length) {
                       std::string scene = fmt::format("Scenes/{}/", i);
                       return scene + std::string(length - scene.size(), 's');
                     });
}

/// A picture of that size with some grain, so that decoding it is as costly as a painted one's.
std::string Picture(const fs::path& folder, glm::ivec2 size) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888),
      &SDL_FreeSurface);
  if (!surface) throw std::runtime_error("cannot make the picture");
  for (int y = 0; y < size.y; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface->pixels) +
                                                 std::ptrdiff_t{y} * surface->pitch);
    for (int x = 0; x < size.x; ++x) {
      const auto grain = static_cast<std::uint32_t>((x * 7 ^ y * 13) & 0x1F);
      row[x] = 0xFF6B8E4EU + grain * 0x010101U;
    }
  }
  const fs::path file = folder / "picture.png";
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot make the picture");
  }
  return ReadFile(file);
}

std::int64_t ShippedPixels(const std::string& picture) {
  const auto size = PictureSize(ReadFile(fs::path(BuildSettings::kAssetsFolder) / picture)).value();
  return std::int64_t{size.x} * size.y;
}

/// Stereo and 16 bits at 44.1 kHz, for as long as a sound is decoded whole.
std::string Sound() {
  constexpr std::size_t kRate = 44'100;
  constexpr std::size_t kFrameBytes = 4;
  const auto frames = static_cast<std::size_t>(kLongestWholeSound.count()) * kRate;
  const std::size_t bytes = frames * kFrameBytes;
  std::string sound = "RIFF" + Bytes(36 + bytes, 4) + "WAVEfmt " + Bytes(16, 4) + Bytes(1, 2) +
                      Bytes(2, 2) + Bytes(kRate, 4) + Bytes(kRate * kFrameBytes, 4) +
                      Bytes(kFrameBytes, 2) + Bytes(16, 2) + "data" + Bytes(bytes, 4);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const auto level =
        static_cast<std::size_t>(8000 * std::sin(static_cast<double>(frame) * 0.05) + 8000);
    sound += Bytes(level, 2) + Bytes(level, 2);
  }
  return sound;
}

std::string LargestPackage(const fs::path& folder) {
  StringMap files{
      {"scenes.txt", Scenes()},
      {"blx_configs.json",
       AtTheLimits("blx_configs.json", GameBalanceParser::kDocument.limits, true)},
      {"reds_missions.json",
       AtTheLimits("reds_missions.json", RedsMissionParser::kDocument.limits)},
      {"Offers/Mark/MarkData.json",
       AtTheLimits("Offers/Mark/MarkData.json",
                   Kitwork::InterstitialManager::MarkData::kDocument.limits)},
      // Served in place of the remote configuration at each start, and then kept.
      {"default_storage_config.json",
       AtTheLimits("default_storage_config.json", ConfigValue::kShippedDocument.limits)},
      {"Languages.txt", Languages()},
      {"Languages/EN.txt", Words()},
  };
  // The pictures that a start reads before its first playable frame grow by all that pictures
  // may add together: the ground and the loading picture to the longest sides, and the loading
  // title by the rest.
  constexpr glm::ivec2 kLargest{kLongestPictureSide, kLongestPictureSide};
  std::int64_t left = PictureBudget::kMostAddedPixels;
  for (const std::string name : {"world/ground", "loading/picture"}) {
    const std::string path = "pictures/" + name + ".png";
    left -= std::int64_t{kLargest.x} * kLargest.y - ShippedPixels(path);
    files.emplace_back(path, Picture(folder, kLargest));
  }
  const std::string loading = "pictures/loading/title.png";
  const std::int64_t pixels = ShippedPixels(loading) + left;
  files.emplace_back(loading, Picture(folder, {kLargest.x, pixels / kLargest.x}));
  const std::string sound = Sound();
  for (const auto& effect :
       fs::directory_iterator(fs::path(BuildSettings::kAssetsFolder) / "sounds")) {
    files.emplace_back("sounds/" + effect.path().filename().native(), sound);
  }
  std::size_t bytes = 0;
  for (const auto& [name, contents] : files) bytes += contents.size();
  // Stored, so that its bytes on disk are as many as it may have.
  files.emplace_back("filler", std::string(Resources::OverlayLimits::kBytes - bytes, 'f'));
  return Zip(files);
}

}  // namespace

std::size_t WriteLargestPackage(const fs::path& data) {
  const fs::path folder = data / "AssetBundles/Linux";
  fs::create_directories(folder);
  const std::string package = LargestPackage(folder);
  fs::remove(folder / "picture.png");
  WriteFileAtomically(folder / "package", package);
  WriteFileAtomically(
      folder / "info.json",
      fmt::format(R"({{"size": {}, "version": 1, "checksum": 0}})", package.size()));
  return package.size();
}

}  // namespace yarl
