/*
 * Checks a packer that gives out corners for rectangles on one page. A long random run places and
 * frees pieces and tests the live ones against a pixel count, and a short fixed run pins down
 * exact corners and refusals. A piece is freed with the corner and size it was placed with.
 */
#include "platform/sdl/drawing/shelf_packer.h"

#include <random>

#include <gmock/gmock.h>
#include <glm/vector_relational.hpp>

namespace yarl {
namespace {

constexpr glm::ivec2 kPage{256, 128};

struct Placed {
  glm::ivec2 corner;
  glm::ivec2 size;
};

/// Which of the page's pixels each place covers; fails on any covered twice or outside.
void ExpectApart(const std::vector<Placed>& places) {
  std::vector<int> covered(kPage.x * kPage.y);
  for (const auto& [corner, size] : places) {
    // Checked before the pixels are counted, so that the indices below stay within the page.
    ASSERT_TRUE(glm::all(glm::greaterThanEqual(corner, glm::ivec2(0))) &&
                glm::all(glm::lessThanEqual(corner + size, kPage)))
        << corner.x << ", " << corner.y;
    for (int y = corner.y; y < corner.y + size.y; ++y) {
      for (int x = corner.x; x < corner.x + size.x; ++x) {
        ASSERT_EQ(covered.at(y * kPage.x + x)++, 0) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(ShelfPackerTest, PlacesNeverOverlapAndFreedRoomIsUsedAgain) {
  ShelfPacker packer(kPage, 64);
  // A fixed seed, so that a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution side(1, 40);
  std::vector<Placed> places;
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    // About one round in three frees a random piece, so the page fills up despite the freeing.
    if (!places.empty() && random() % 3 == 0) {
      const auto gone = places.begin() + static_cast<long>(random() % places.size());
      packer.Free(gone->corner, gone->size);
      places.erase(gone);
      continue;
    }
    const glm::ivec2 size{side(random), side(random)};
    if (const auto corner = packer.Place(size)) {
      places.push_back({*corner, size});
    } else {
      ++refused;
    }
    // An ASSERT in the helper leaves only the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(ExpectApart(places));
  }
  // It fills up and empties again many times over.
  EXPECT_GT(refused, 0);
  EXPECT_GT(places.size(), 10U);
  for (const Placed& place : places) packer.Free(place.corner, place.size);
  EXPECT_TRUE(packer.empty());
  // A piece of a column's width and the page's full height fits only if no old row is left there.
  EXPECT_EQ(packer.Place({64, 128}), glm::ivec2(0, 0));
}

TEST(ShelfPackerTest, LikeHeightsShareARowAndWhatDoesNotFitIsRefused) {
  ShelfPacker packer(kPage, 64);
  EXPECT_EQ(packer.Place({30, 20}), glm::ivec2(0, 0));
  EXPECT_EQ(packer.Place({30, 24}), glm::ivec2(30, 0));
  // Too high for that row, it starts a row in the column with the most room.
  EXPECT_EQ(packer.Place({30, 40}), glm::ivec2(64, 0));
  // Refused in turn: wider than the 64 of a column, higher than the page's 128, and without any
  // width.
  EXPECT_EQ(packer.Place({65, 10}), std::nullopt);
  EXPECT_EQ(packer.Place({10, 129}), std::nullopt);
  EXPECT_EQ(packer.Place({0, 10}), std::nullopt);
  EXPECT_FALSE(packer.empty());
}

}  // namespace
}  // namespace yarl
