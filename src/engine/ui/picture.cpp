#include "engine/ui/picture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/ports/ports.h"
#include "engine/storage/resources.h"

namespace yarl {
namespace {

Vec2 ToPoint(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

/// The index measures from the top left, with y running down.
Picture ReadPicture(const std::string& name, const Json& facts) {
  Picture picture{name, ToPoint(facts.at("size"))};
  const Vec2 pivot = facts.contains("pivot") ? ToPoint(facts["pivot"]) : picture.size / 2.f;
  picture.pivot = {pivot.x / picture.size.x, 1 - pivot.y / picture.size.y};
  if (const Json& border = Member(facts, "border"); !border.is_null()) {
    picture.border = {border.at(0), border.at(1), border.at(2), border.at(3)};
  }
  for (const auto& [mark, point] : Member(facts, "marks").items()) {
    picture.marks[mark] = (ToPoint(point) - pivot) * Vec2(1, -1);
  }
  return picture;
}

/// The index of every picture: the shipped one holds 3,000 values in 300 KB.
constexpr std::uint64_t kMostIndexBytes = std::uint64_t{32} << 20U;

struct Index {
  Index() {
    Guarded([this] {
      const Json index =
          ParseJson(Resources::File("pictures/index.json", kMostIndexBytes).value_or("{}"));
      for (const auto& [name, facts] : index.items()) {
        pictures[name] = std::make_shared<Picture>(ReadPicture(name, facts));
      }
    });
  }
  std::map<std::string, Sprite, std::less<>> pictures;
};
PerRun<Index> pictureIndex;

struct Detail {
  int level = 2;
  int textureLimit = 0;
};
PerRun<Detail> chosenDetail;

void Choose(Detail wanted) {
  *chosenDetail = wanted;
  Ports::Current().display->SetQuality(wanted.level, wanted.textureLimit);
}

/// The kinds that the display decodes.
constexpr std::array<std::string_view, 4> kPictureEndings{".png", ".jpg", ".jpeg", ".bmp"};

bool IsPicture(std::string_view path) {
  std::string lower(path.substr(path.size() - std::min<std::size_t>(path.size(), 5)));
  for (char& letter : lower) letter = static_cast<char>(std::tolower(letter));
  return std::ranges::any_of(kPictureEndings,
                             [&](std::string_view ending) { return lower.ends_with(ending); });
}

/// The pixels of the shipped file that a package's file of this path takes the place of, read from
/// its header: its copies drawn smaller have files of their own, and a picture's file need not be
/// of its size in the index.
std::int64_t ShippedPixels(std::string_view path) {
  const Resources::Stream file =
      Resources::HasFile(path) ? Resources::Open(path, kMostPictureFileBytes) : nullptr;
  if (!file) return 0;
  std::string head(kEntryHeadBytes, '\0');
  std::size_t filled = 0;
  while (filled < head.size()) {
    const std::size_t count = file(std::span(head).subspan(filled));
    if (count == 0) break;
    filled += count;
  }
  head.resize(filled);
  const std::optional<glm::ivec2> size = PictureSize(head);
  return size ? std::int64_t{size->x} * size->y : 0;
}

}  // namespace

Sprite Pictures::Find(std::string_view name) {
  const auto found = pictureIndex->pictures.find(name);
  return found == pictureIndex->pictures.end() ? nullptr : found->second;
}

Sprite Pictures::Get(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) Log::Error(fmt::format("There is no picture \"{}\"", name));
  return sprite;
}

void Pictures::Preload(std::string_view name) {
  if (Get(name)) Ports::Current().display->Preload(name);
}

void Pictures::PreloadWhenIdle(std::string_view name) {
  if (Get(name)) Ports::Current().display->PreloadWhenIdle(name);
}

void PictureBudget::operator()(std::string_view path, std::string_view head) {
  if (!IsPicture(path)) return;
  // One without a readable size is refused when it is decoded, and so costs nothing.
  const std::optional<glm::ivec2> size = PictureSize(head);
  if (!size) return;
  added_ += std::max<std::int64_t>(std::int64_t{size->x} * size->y - ShippedPixels(path), 0);
  if (added_ > kMostAddedPixels) {
    throw std::runtime_error(fmt::format(
        "its pictures add more than {} pixels to those that ship, at {}", kMostAddedPixels, path));
  }
}

int Quality::Level() { return chosenDetail->level; }
void Quality::SetLevel(int level) { Choose({std::clamp(level, 0, 2), TextureLimit()}); }
int Quality::TextureLimit() { return chosenDetail->textureLimit; }
void Quality::SetTextureLimit(int halvings) { Choose({Level(), std::max(halvings, 0)}); }

}  // namespace yarl
