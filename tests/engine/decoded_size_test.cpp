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
  // A JPEG with a block before its frame, and a BMP stored from its top.
  const std::string jpeg =
      std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC2\x00\x11\x08", 13) + "\x01\x2C\x01\x90";
  EXPECT_EQ(PictureSize(jpeg), glm::ivec2(400, 300));
  const std::string bitmap =
      "BM" + std::string(12, '\0') + std::string("\x28\0\0\0\x80\x02\0\0\x20\xFE\xFF\xFF", 12);
  EXPECT_EQ(PictureSize(bitmap), glm::ivec2(640, 480));
  EXPECT_EQ(PictureSize("GIF89a"), std::nullopt);
  EXPECT_EQ(PictureSize(PngOfSize(1, 1).substr(0, 10)), std::nullopt);

  EXPECT_EQ(PictureTooLarge({4080, 2295}), std::nullopt);
  EXPECT_NE(PictureTooLarge({16'384, 16'384}), std::nullopt);
  EXPECT_NE(PictureTooLarge({8193, 1}), std::nullopt);
  EXPECT_NE(PictureTooLarge({5000, 5000}), std::nullopt);
}

}  // namespace
}  // namespace yarl
