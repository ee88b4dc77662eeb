#include "system/manager/ZarventhalBitmapFontManager.h"

#include "base/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/TextShaper.h"
#include "support/TestPaths.h"
#include "support/system/TestTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(BitmapFontManager, LoadsOnceUntilDisposed) {
    useGameTexts();
    int calls = 0;
    const auto count = Callback<>::unowned([&] { ++calls; });
    const auto manager = ZarventhalBitmapFontManager::getInstance();

    manager->init(count);
    manager->registerBitmapFonts();
    EXPECT_FALSE(TextShaper::instance()->hasBitmapFont("Tahoma-21-Bold"));
    EventLoop::instance()->settle();
    manager->registerBitmapFonts();
    EXPECT_TRUE(TextShaper::instance()->hasBitmapFont("Tahoma-27-Bold"));

    manager->init(count);
    EXPECT_EQ(calls, 2);

    manager->dispose();
    ZarventhalBitmapFontManager::getInstance()->init(count);
    EXPECT_EQ(calls, 2);
    EventLoop::instance()->settle();
    EXPECT_EQ(calls, 3);
}

TEST(BitmapFontManager, ADamagedFontIsLeftOutAndLoadingGoesOn) {
    useGameTexts();
    useTexts({});
    std::filesystem::create_directory(scratchFolder() + "/bitmapfonts");
    std::ofstream(scratchFolder() + "/bitmapfonts/Tahoma-21-Bold-export.png") << "no picture";

    const auto manager = ZarventhalBitmapFontManager::getInstance();
    manager->init({manager, &BitmapFontManager::registerBitmapFonts});
    EventLoop::instance()->settle();

    EXPECT_FALSE(TextShaper::instance()->hasBitmapFont("Tahoma-21-Bold"));
    EXPECT_TRUE(TextShaper::instance()->hasBitmapFont("Tahoma-27-Bold"));
    EXPECT_EQ(Log::takeErrors().size(), 1u);
}
