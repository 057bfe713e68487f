/*
 * Checks that a picture's size is read from its first bytes, and that there is no size for another
 * format or for a header that ends too early.
 */
#include "engine/storage/resources.h"
#include "engine/ui/picture_header.h"
#include "support/app_test.h"
#include "support/media.h"

namespace yarl {
namespace {

class DecodedSizeTest : public AppTest {
 public:
  DecodedSizeTest() { Launch(); }
};

TEST_F(DecodedSizeTest, APictureIsMeasuredFromItsHeader) {
  EXPECT_EQ(PictureSize(PngOfSize(16'384, 16'384)), glm::ivec2(16'384, 16'384));
  EXPECT_EQ(PictureSize(Resources::File("pictures/world/ground.png", kShippedBytes).value()),
            glm::ivec2(4080, 2295));
  EXPECT_EQ(PictureSize("GIF89a"), std::nullopt);
  // The length is given because a C string would end at the zero byte.
  EXPECT_EQ(PictureSize(std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7)), std::nullopt);
  EXPECT_EQ(PictureSize(PngOfSize(1, 1).substr(0, 10)), std::nullopt);
}

}  // namespace
}  // namespace yarl
