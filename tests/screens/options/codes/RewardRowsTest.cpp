/*
 * Builds the two reward dialogs directly from made-up server records and inspects the rows they
 * produce, without redeeming anything. codeRows() feeds a list of advantages to the code dialog,
 * and rewardRow() wraps one reward function into a gift for the bonus dialog; both go through
 * rowsOf(), which shows the dialog and reads its list. Rows depend on the state of the player as
 * well, so trains and options are set up before a dialog is made.
 */
#include "enums/vestrel/BuildingTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/station/BuildingManager.h"
#include "manager/train/TrainManager.h"
#include "rules/ItemIds.h"
#include "screens/overlay/HudFixture.h"
#include "screens/overlay/warnings/ConvertBonusContainer.h"
#include "screens/overlay/warnings/ConvertCodeContainer.h"
#include "screens/overlay/warnings/WarningConvertBonus.h"
#include "screens/overlay/warnings/WarningConvertCode.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

namespace {

class RewardRowsTest : public HudFixture {
protected:
    /// The rows of a dialog that has just opened.
    std::vector<Ref<FXElement>> rowsOf(const Ref<FXScreen>& dialog, std::string_view list) {
        // The dialog goes straight into the UI root. Its list is then looked up within the dialog
        // itself, so dialogs left open by earlier calls do not get in the way.
        FXUI::getInstance()->addChild(dialog);
        driver.wait(600);
        return dialog->require<FXListBox>(list)->getRows();
    }
    std::vector<Ref<FXElement>> codeRows(const ValueList& advantages) {
        return rowsOf(make<WarningConvertCode>(advantages, "CODE"), "mLbBonus");
    }
    // The gift holds exactly one reward, so its row is the first. at(0) throws if the dialog made
    // no row, which fails the test instead of reading past the end.
    Ref<FXElement> rewardRow(const char* function, const Value& item, int amount) {
        const Value reward = Value::record({{"func", function}, {"parameter", Value::list({item, amount})}});
        return rowsOf(make<WarningConvertBonus>(Value::record({{"gift", Value::list({reward})}})), "mLbBonuses").at(0);
    }
    static Value advantage(unsigned id, int quality = 0) {
        return Value::record({{"bonusID", id}, {"quality", quality}});
    }
};

TEST_P(RewardRowsTest, AnAdvantageThePlayerHasAlreadyIsMarkedAsRefused) {
    core()->trainManager()->buyBonusTrain({ItemIds::getBonusTrainID(0, false)});
    driver.wait(3000);
    int owned = -1;
    int missing = -1;
    // The conditional picks which variable receives the era, so each ends up with the highest era
    // of its kind, or stays -1 if there is none. A player who has just the train of era 0 leaves
    // owned at 0 and missing at 5.
    for (int era = 0; era <= 5; ++era)
        (core()->trainManager()->hasBonusTrain(era) ? owned : missing) = era;
    ASSERT_GE(owned, 0);
    core()->optionsManager()->setOption(OptionTypes::STARTER_PACKAGE_USED, "1");
    // The era is added to the first train's id, so the ids of the train bonuses must follow one
    // another in the order of the eras. The gold row is there for comparison, as it can be granted
    // in any case.
    const auto rows =
        codeRows({advantage(ConvertCodeContainer::BONUS_TRAIN_ERA1 + owned),
                  advantage(ConvertCodeContainer::STARTER_PACKET), advantage(ConvertCodeContainer::RESOURCE_GOLD, 30)});
    for (const Ref<FXElement>& row : {rows[0], rows[1]}) {
        EXPECT_EQ(row->require("mTextBonus")->color(), 0xDC050Cu);
        EXPECT_EQ(row->require("mIconReward")->image(), "Icons/IcoTrain-64");
        EXPECT_EQ(row->require("mIconReward")->getNumChildren(), 1) << "the bonus's own picture lies over it";
    }
    // The label is compared by its text key and not by a translation, so rewording a message does
    // not break the check.
    EXPECT_EQ(rows[0]->require("mTextBonus")->text(), "IDS_CONVERT_CODE_BONUS_TRAIN_NOT_POSSIBLE");
    EXPECT_EQ(rows[1]->require("mTextBonus")->text(), "IDS_CONVERT_CODE_STARTER_PACKAGE_NOT_POSSIBLE");
    EXPECT_NE(rows[2]->require("mTextBonus")->color(), 0xDC050Cu);
    // A player who owns the trains of all six eras leaves missing at -1, and there is then no
    // grantable train to compare with.
    if (missing >= 0) {
        const auto more = codeRows({advantage(ConvertCodeContainer::BONUS_TRAIN_ERA1 + missing)});
        EXPECT_EQ(more[0]->require("mTextBonus")->text(), "IDS_CONVERT_CODE_BONUS_TRAIN_ERA_1");
        EXPECT_NE(more[0]->require("mIconReward")->image(), "Icons/IcoTrain-64");
    }
}

TEST_P(RewardRowsTest, ARewardRowWordsItsAmount) {
    // A level of 0 counts as 1, since a coupon is worth at least one waggon. The result also
    // decides between the headline for one waggon and the one for several.
    const int lottery = std::max(1, core()->effectManager()->getBuildingLevel(BuildingTypes::LOTTERY));
    struct Case {
        const char* function;
        Value item;
        int amount;
        std::string headline;
        std::string value;
    };
    // The amounts of the plus account are divided by 24 and rounded down: 36 is worded as 1 and 48
    // as 2. The third function name has extra text on both sides, so the row has to recognise the
    // name inside it. The last case has no value to show.
    const Case cases[] = {
        {"MTX.AddAccount", "PLUS", 36, "IDS_PLUS_ACCOUNT", Locale::translate("IDS_MARKETING_PLUS_ACCOUNT_ONE", {"1"})},
        {"MTX.AddAccount", "PLUS", 48, "IDS_PLUS_ACCOUNT", Locale::translate("IDS_MARKETING_PLUS_ACCOUNT_MORE", {"2"})},
        {"x.Resources.AddResource.y", "COUPON_WAGGON", 1,
         lottery == 1 ? "IDS_TT_LOTTERY_WIN_WAGGON_1" : "IDS_TT_LOTTERY_WIN_WAGGON_MULTI",
         Locale::translate("IDS_MARKETING_NUMBER", {Locale::number(lottery)})},
        {"Resources.AddResource", "TOKEN_2", 1, "IDS_TT_LOTTERY_WIN_TOKEN", ""},
    };
    for (const Case& example : cases) {
        const Ref<FXElement> row = rewardRow(example.function, example.item, example.amount);
        EXPECT_EQ(row->require("mTextLabelBonus")->text(), example.headline) << example.function;
        EXPECT_EQ(row->require("mTextBonus")->text(), example.value) << example.function;
        // A reward without a value hides the number element instead of leaving it there empty.
        EXPECT_EQ(row->require("mTextNumber")->visible(), !example.value.empty()) << example.function;
    }
    EXPECT_EQ(rewardRow("Resources.AddResource", "MONEY", 5).as<ConvertBonusContainer>()->kind(),
              ConvertBonusContainer::RESOURCE_KIND);
}

INSTANTIATE_TEST_SUITE_P(Landscape, RewardRowsTest, testing::Values(false));

} // namespace
