/*
 * Builds achievement rows from hand-made models and checks which parts each state shows. The
 * fixture opens one achievements screen, and row adds a container that belongs to it and remembers
 * it in the order of creation. The last test sends a click through the screen to see what becomes
 * of the button.
 */
#include "screens/achievements/Achievements.h"
#include "base/Log.h"
#include "manager/achievement/AchievementModel.h"
#include "screens/achievements/AchievementContainer.h"
#include "support/game/RunningGameTest.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

constexpr int WITH_BAR = 1;
constexpr int WITHOUT_BAR = 54;

class AchievementRows : public RunningGameTest {
protected:
    AchievementRows() : RunningGameTest(drive::Start::NEWCOMER) {
        screen = make<Achievements>();
        FXUI::getInstance()->addChild(screen);
        driver.wait(1500);
    }
    // The screen was added to the one shared FXUI, so it has to be taken down here or it would
    // outlive its test.
    ~AchievementRows() override { RootObject::kill(screen); }

    Ref<AchievementContainer> row(int type, bool done, bool locked, bool finished) {
        const auto model = make<AchievementModel>(
            Value::record({{"type", type}, {"level", 1}, {"icon", 1}, {"reward", 25}, {"amountOne", 200}}));
        model->setId("999901");
        model->done = done;
        model->locked = locked;
        model->finished = finished;
        // Together with the amountOne of 200 this gives the progress text 50/200.
        model->currentAmountOne = 50;
        rows.push_back(make<AchievementContainer>(*screen, model));
        return rows.back();
    }

    // A part that is missing from the row counts as not shown, just like a hidden one.
    static bool shows(const Ref<AchievementContainer>& row, const char* part) {
        const Ref<FXElement> element = row->searchElementByName(part);
        return element && element->visible();
    }

    Ref<Achievements> screen;
    std::vector<Ref<AchievementContainer>> rows;
};

TEST_F(AchievementRows, EachStateShowsItsProgressItsLockOrItsRedeemButton) {
    // The first three flags go into the model, the last four are what the row should show. A
    // locked row is hidden and faint only for the type with a bar.
    const struct {
        const char* name;
        int type;
        bool done, locked, finished;
        bool bar, redeem, hiddenMark, faint;
    } cases[] = {
        {"on its way", WITH_BAR, false, false, false, true, false, false, false},
        {"locked", WITH_BAR, false, true, false, false, false, true, true},
        {"locked without a bar", WITHOUT_BAR, false, true, false, false, false, false, false},
        {"without a bar", WITHOUT_BAR, false, false, false, false, false, false, false},
        {"reached", WITH_BAR, true, false, false, false, true, false, false},
        {"redeemed", WITH_BAR, true, false, true, false, false, false, false},
    };
    for (const auto& each : cases) {
        const auto shown = row(each.type, each.done, each.locked, each.finished);
        EXPECT_EQ(shows(shown, "mProgressStatus"), each.bar) << each.name;
        EXPECT_EQ(shows(shown, "mBtConvert"), each.redeem) << each.name;
        EXPECT_EQ(shows(shown, "mIcoHidden"), each.hiddenMark) << each.name;
        EXPECT_EQ(shown->require("mTextTitle")->alpha() < 1, each.faint) << each.name;
        EXPECT_EQ(shown->getChildAt(0)->name(),
                  each.finished ? "tUIContainerAchievementsDone" : "tUIContainerAchievements")
            << each.name;
    }
    // The series without a bar are none of this world's, and have no texts.
    Log::takeErrors();
    // Rows are found by their place in the table above: 0 is the one on its way, 4 the reached
    // one. Reordering the cases breaks these lines.
    EXPECT_EQ(rows[0]->require("mTextLabelStatus")->text(), "50/200");
    EXPECT_EQ(rows[4]->require("mBtConvert")->require("mValue")->text(), "25");
}

TEST_F(AchievementRows, ARedeemButtonTakesNoSecondTap) {
    const auto reached = row(WITH_BAR, true, false, false);
    const Ref<FXButton> redeem = reached->require<FXButton>("mBtConvert");
    // Calls the handler directly. The button must be disabled even though no request goes out.
    screen->onButtonClick(*redeem);
    EXPECT_FALSE(redeem->enabled());
    EXPECT_EQ(callCount("Achievement.redeemAchievement"), 0) << "the model is unknown to the controller";
}

} // namespace
