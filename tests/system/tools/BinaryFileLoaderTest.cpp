#include "system/tools/BinaryFileLoader.h"
#include "platform/loop/EventLoop.h"
#include "support/platform/TestArchive.h"

#include <gtest/gtest.h>

TEST(BinaryFileLoader, ReadsPrimitivesInTheChosenByteOrderUpToTheEnd) {
    using namespace std::string_literals;
    const std::string one = "\x01\0\0\0"s;
    const std::string minusTwoPointNine = "\x33\x33\x33\x33\x33\x33\x07\xc0";
    const std::string guid = "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"s;
    const TestArchive archive;
    archive.add("map.dat", one + one + minusTwoPointNine + guid + "end");
    const auto loader = make<BinaryFileLoader>();
    loader->loadBinaryFile("map.dat");
    EventLoop::instance()->settle();

    EXPECT_EQ(loader->readInt(), 16777216);
    loader->setByteOrder(std::endian::little);
    EXPECT_EQ(loader->readInt(), 1);
    EXPECT_EQ(loader->readDouble(), -2);
    EXPECT_EQ(loader->readGUID(), "33221100-5544-7766-8899-aabbccddeeff");
    EXPECT_THROW(loader->readInt(), std::out_of_range);
}
