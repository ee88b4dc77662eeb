#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/TextureCache.h"
#include "tutorial/manager/TutorialCore.h"

#include <gtest/gtest.h>

namespace {

/// A newcomer at the first launch's menu.
class TutorialPictures : public RunningGameTest {
protected:
    TutorialPictures() : RunningGameTest(drive::Start::FRESH) { play("tap mBtOk\n"); }
};

} // namespace

// The tutorial makes the station's ground and the research tree's background while its chapters show: a player who
// starts it again and again must not pile them up, nor carry them into the game.
TEST_F(TutorialPictures, LeavingTheTutorialFreesThePicturesMadeForItsLessons) {
    driver.settle();
    const int atMenu = TextureCache::getCacheSizeMB();
    play("tap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step 2\n");
    driver.settle();
    EXPECT_GT(TextureCache::getCacheSizeMB(), atMenu);
    TutorialCore::getInstance()->closeTutorial();
    driver.settle();
    EXPECT_EQ(TextureCache::getCacheSizeMB(), 0);
}
