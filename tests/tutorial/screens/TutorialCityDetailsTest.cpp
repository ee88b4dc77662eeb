/*
 * Plays the tutorial up to the tap that opens the city's details, then checks the goods list, the
 * lock on closing, a level up, the teardown and the header picture. The fixture's constructor runs
 * the opening script, so a test begins with the screen already up. The static helpers look their
 * object up afresh at every call, so a closed screen comes back as an empty reference. Scripted
 * taps and direct calls on the tutorial's objects are mixed, and a script's waits give the screen
 * the frames it needs to follow.
 */
#include "tutorial/screens/TutorialCityDetails.h"

#include "enums/vestrel/ResourceIDs.h"
#include "support/game/RunningGameTest.h"
#include "support/game/TutorialSteps.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialCity.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/TutorialCityDetailsTabGoods.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <gtest/gtest.h>

namespace {

/// A guest in the tutorial who has just tapped the city, as the lessons ask at their fourth step.
class TutorialCityScreen : public RunningGameTest {
protected:
    TutorialCityScreen() : RunningGameTest(drive::Start::FRESH) {
        // The last wait ends once the city's details are found by name, which lets the tests use
        // screen() without a check of their own.
        play("tap mBtOk\ntap mBtRegister\ntap mBtSkip\nuntil TutorialCampaigns\ntap mBtnCampaign01\n"
             "until-step WELCOME\ntap mBtTutorialBubble\nuntil-step INPUT_UNLOCKED\ntap mBtTutorialBubble\n"
             "until-step FIRST_MAP_TAP\ntap-map city 1\nuntil TutorialCityDetails\n");
    }

    static Ref<TutorialCore> tutorial() { return TutorialCore::getInstance(); }
    static Ref<TutorialCity> city() {
        return tutorial()->regionTutorial()->tutorialObject(TutorialProperties::MAPOBJECT_CITY).as<TutorialCity>();
    }
    static Ref<TutorialCityDetails> screen() {
        return FXUI::getInstance()->searchElementByName("TutorialCityDetails").as<TutorialCityDetails>();
    }
};

} // namespace

TEST_F(TutorialCityScreen, ShowsTheGoodsRichestFirstWithTheirBars) {
    EXPECT_EQ(tutorial()->tutorialCtrl()->currentStepNumber(), tutorialStep("TOWN_GOODS"));
    const std::vector<CityGoodsContainer::Facts> goods = TutorialCityDetailsTabGoods::goodsOf(*city());
    // The lines below index three entries, so a shorter list has to stop the test here.
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(goods[0].resource, ResourceIDs::CEREAL);
    EXPECT_EQ(goods[1].resource, ResourceIDs::WOOD);
    EXPECT_EQ(goods[2].resource, ResourceIDs::COAL);
    // One pattern runs over the whole list's text, so it fixes the order of the rows as well as
    // their figures.
    play("expect mLbRequiredGoods text Grain.*2,007 t.*-0.1%.*Wood.*\\+0.5%.*Coal.*\\+0.2%\n");

    const Ref<FXListBox> list = FXUI::getInstance()->require<FXListBox>("mLbRequiredGoods");
    // The colours follow the changes above: grain at -0.1% has the red meter, wood and coal with
    // their rises the green one.
    const std::pair<int, const char*> bars[] = {
        {0, "SpriteUIMeterStandardRed"}, {1, "SpriteUIMeterStandardGreen"}, {2, "SpriteUIMeterStandardGreen"}};
    for (const auto& [row, image] : bars)
        EXPECT_EQ(list->getRows()[row]->require("mBarSupply.mBar")->image(), image) << row;
    EXPECT_EQ(FXUI::getInstance()->require("mTextMinimum")->text(), "2,010 t");
}

TEST_F(TutorialCityScreen, BackKeyKeepsTheScreenWhileItsCloseButtonIsLocked) {
    EXPECT_FALSE(screen()->require("mBtClose")->enabled());
    // The map is in schedule mode for as long as this screen is open; the last line sees it end
    // with the screen.
    EXPECT_TRUE(tutorial()->regionTutorial()->scheduleMode());
    play("back\nwait 300\n");
    ASSERT_TRUE(screen());

    while (tutorial()->tutorialCtrl()->currentStepNumber() < TutorialStepIds::CITY_CLOSEABLE)
        tutorial()->tutorialCtrl()->nextStep(true);
    play("wait 100\nexpect mBtClose enabled\nback\nwait 300\n");
    EXPECT_FALSE(screen());
    EXPECT_FALSE(tutorial()->regionTutorial()->scheduleMode());
}

TEST_F(TutorialCityScreen, ALevelUpShowsAtOnce) {
    city()->deliverRes(ResourceIDs::CEREAL, 2);
    city()->deliverRes(ResourceIDs::CEREAL, 2);
    // No frame is played between the deliveries and this read, so the label has to change within
    // the delivery itself.
    EXPECT_EQ(FXUI::getInstance()->require("mImgLevel.mLabel")->text(), "2");
    play("expect mLbRequiredGoods text ^Boards\n");
    EXPECT_EQ(tutorial()->tutorialAccount()->money(), 30000 + 244);
}

TEST_F(TutorialCityScreen, ClosingTheTutorialWithTheCityOpenNeedsNoMap) {
    const Ref<TutorialCityDetails> open = screen();
    // Whatever goes first, the screen's end asks nothing of the map.
    tutorial()->regionTutorial()->dispose();
    // The reference was taken while the screen was up, so the screen can be ended by hand after
    // the map, and closeTutorial() then meets both already disposed.
    open->dispose();
    tutorial()->closeTutorial();
    EXPECT_FALSE(screen());
    tutorial()->dispose();
}

TEST_F(TutorialCityScreen, TheHeaderShowsTheTownAsTheMapDrawsIt) {
    const Ref<FXElement> frame = FXUI::getInstance()->require("mImgHeaderCity");
    // Without this check two empty textures would compare equal below and the test would pass with
    // no picture at all.
    ASSERT_TRUE(city()->getTexture());
    ASSERT_EQ(frame->getNumChildren(), 1);
    EXPECT_EQ(frame->getChildAt(0)->getTexture(), city()->getTexture());
}
