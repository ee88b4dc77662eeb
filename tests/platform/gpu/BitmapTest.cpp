/*
 * Writes a picture as a PNG file, decodes its bytes again and checks that damaged bytes give no
 * picture.
 */
#include "platform/gpu/Bitmap.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Bitmap, DecodesWhatItWroteAndRefusesDamage) {
    Bitmap picture(3, 2, Pixel::fromArgb(0xFF102030));
    picture.setPixel(2, 1, Pixel::fromArgb(0x80FF0000));
    const std::string path = scratchFolder() + "/picture.png";
    ASSERT_TRUE(picture.savePng(path));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});

    const std::optional<Bitmap> decoded = Bitmap::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixel(0, 0), (Pixel{0x10, 0x20, 0x30, 0xFF}));
    // Pixels are held premultiplied, so red 0xFF at alpha 0x80 is stored as 0x80.
    EXPECT_EQ(decoded->pixel(2, 1), (Pixel{0x80, 0, 0, 0x80}));

    // Byte 16 is the highest of the PNG header's width, which now claims over two billion pixels.
    const std::string huge = bytes.substr(0, 16) + '\x7F' + bytes.substr(17);
    for (const std::string& damaged : {std::string(), std::string("GIF89a"), bytes.substr(0, 45), huge})
        EXPECT_FALSE(Bitmap::decode(damaged));
}
