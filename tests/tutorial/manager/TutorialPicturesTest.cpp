#include "manager/properties/IPropertyManager.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuTexture.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationPictures.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/TextureCache.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/screens/TutorialCityDetailsTabGoods.h"
#include "tutorial/screens/factory/TutorialFactoryOverview.h"
#include "tutorial/screens/research/TutorialTechTree.h"
#include "tutorial/screens/station/TutorialStationLottery.h"
#include "tutorial/screens/vehicles/TutorialBuyTrain.h"

#include <gtest/gtest.h>

namespace {

/// A newcomer at the first launch's menu.
class TutorialPictures : public RunningGameTest {
protected:
    TutorialPictures() : RunningGameTest(drive::Start::FRESH) { play("tap mBtOk\n"); }
};

} // namespace

// The tutorial makes the station's ground and the research tree's background while its chapters show: a player who
// starts it again and again must not pile them up, nor carry them into the game, nor pay for giving them back in the
// game's first frames.
TEST_F(TutorialPictures, LeavingTheTutorialFreesThePicturesMadeForItsLessons) {
    driver.settle();
    const int atMenu = TextureCache::getCacheSizeMB();
    play("tap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step WELCOME\n");
    driver.settle();
    EXPECT_GT(TextureCache::getCacheSizeMB(), atMenu);
    TutorialCore::getInstance()->closeTutorial();
    EXPECT_EQ(GpuContext::current().deletedTextureBytes(), 0U) << "the renderer gave their storage back as it closed";
    driver.settle();
    EXPECT_EQ(TextureCache::getCacheSizeMB(), 0);
}

// In landscape the research tree's overview shows the first era's engines from files, as the tree and its pages show
// their backgrounds.
TEST_F(TutorialPictures, TheResearchTreesPicturesAreItsBackgroundsAndTheFirstErasEngines) {
    play("tap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\n");
    const std::vector<std::string> expected{"app/images/ImgBackgroundResearch.atf",
                                            "app/images/ImgBackgroundResearchMOB.atf",
                                            "app/trains/256/110100.atf",
                                            "app/trains/256/110200.atf",
                                            "app/trains/256/110300.atf",
                                            "app/trains/256/110400.atf",
                                            "app/trains/256/115100.atf"};
    EXPECT_EQ(TutorialTechTree::pictureFiles("app/", *TutorialCore::getInstance()->propertyManager()), expected);
}

// The lessons open the showroom twice, and a screen lets its picture go as it closes: the showroom's picture, made
// while the chapters show, must outlast its first closing. The lottery's ticket and the city's and the factories'
// titles are made then too.
TEST_F(TutorialPictures, TheShowroomsPictureOutlastsItsScreenAndTheTicketAndTitlesAreMadeAhead) {
    play("tap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step WELCOME\n");
    driver.settle();
    const std::string appURL = TutorialCore::getInstance()->appURL();
    const std::string showroom = TutorialBuyTrain::backgroundFile(appURL);
    ASSERT_FALSE(showroom.empty());
    // As the showroom takes it and closes.
    TextureCache::confirmTexture(showroom);
    TextureCache::disposeTexture(showroom);
    EXPECT_NE(TextureCache::getTextureByName(showroom), nullptr);

    for (const std::string& made :
         {TutorialStationLottery::ticketArtFile(appURL), TutorialCityDetailsTabGoods::titleFile(appURL),
          TutorialFactoryOverview::titleFile(appURL)}) {
        TextureCache::confirmTexture(made);
        EXPECT_NE(TextureCache::getTextureByName(made), nullptr) << made;
        TextureCache::disposeTexture(made);
    }
}

// The station's first opening in the lessons made its eleven buildings' textures as it opened: they are made while the
// chapters show, at the account's levels, and the opening takes them without making one.
TEST_F(TutorialPictures, TheStationsBuildingsAreMadeAheadForItsFirstOpening) {
    play("tap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\nuntil-step WELCOME\n");
    driver.settle();
    const Ref<TutorialCore> tutorial = TutorialCore::getInstance();
    const std::map<int, int> levels = tutorial->tutorialAccount()->buildings();
    const auto opening = make<StationManager>(tutorial->appURL(), [&](int type) {
        const auto found = levels.find(type);
        return found == levels.end() ? 1 : found->second;
    });
    const int resident = GpuTexture::residentCount();
    opening->initBuildings();
    driver.settle();
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot)
        EXPECT_NE(opening->getBuilding(slot), nullptr) << slot;
    EXPECT_EQ(GpuTexture::residentCount(), resident);
    opening->dispose();
}
