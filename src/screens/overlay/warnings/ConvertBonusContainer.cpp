/*
 * Builds one reward row and later refreshes the data that the reward touched. The constructor
 * turns the record into a look and fills the template from it; handleRedeemAction then uses the
 * stored kind to pick the manager to reload. It belongs after the bonus has been granted, as an
 * earlier reload would fetch the old state.
 */
#include "screens/overlay/warnings/ConvertBonusContainer.h"

#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ItemManager2.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/SkinController.h"
#include "manager/train/TrainManager.h"
#include "mobile/ApplicationRaterCtrl.h"
#include "screens/overlay/warnings/RewardLook.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXScreen.h"

namespace {

// Matches by substring, so a longer name around "Resources.AddResource" is folded into the
// resource kind too; other names stay as they are.
std::string normalisedKind(std::string_view kind) {
    return kind.find("Resources.AddResource") != std::string_view::npos ? ConvertBonusContainer::RESOURCE_KIND
                                                                        : std::string(kind);
}

} // namespace

ConvertBonusContainer::ConvertBonusContainer(const FXScreen& screen, const Value& reward, std::string_view kind)
    : TemplateRow(screen, "tUIContainerBonus", reward), mKind(normalisedKind(kind)) {
    const Ref<FXElement> container = getContainer();

    const RewardLook look = lookOfGrant(reward);
    look.showPicture(*container->require<FXImage>("mImgBonus"));
    container->require("mTextLabelBonus")->setText(look.headline);
    container->require("mTextBonus")->setText(look.value);
    // Some looks have no value, tokens for instance, and then this field is hidden.
    container->require("mTextNumber")->setVisible(!look.value.empty());
    // A bonus engine triggers the rating check when its row is built, not when it is collected.
    if (mKind == "Train.AddTrain" && ItemIDUtil::isBonusTrain(reward["parameter"][0].toInt()))
        ApplicationRaterCtrl::getInstance()->checkMetConditions();
}

// A kind without a branch, RESOURCE_KIND among them, reloads nothing.
void ConvertBonusContainer::handleRedeemAction() {
    // A granted engine is reloaded too, so that the fleet shows it at once.
    if (mKind == "Train.AddLotteryTrain" || mKind == "Train.AddTrain")
        core()->trainManager()->updateAll();
    else if (mKind == "MTX.AddAccount")
        core()->accountManager()->updateAccounts();
    else if (mKind == "MTX.AddSkin")
        core()->skinCtrl()->updateAllBoughtSkins();
    else if (mKind == "Character.AddItem")
        core()->itemManager()->load();
}
