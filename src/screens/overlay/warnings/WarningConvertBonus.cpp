/*
 * Shows the grants of a bonus and collects it on demand. The constructor takes the bonus from the
 * data passed in or else from the profile's next marketing bonus, and keeps its id and sorted
 * grants for the loaded layout. Collecting calls the profile method that fits the source, and its
 * completion refreshes the data behind the rows and closes the dialog.
 */
#include "screens/overlay/warnings/WarningConvertBonus.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/base/Preloader.h"
#include "screens/overlay/warnings/ConvertBonusContainer.h"
#include "screens/overlay/warnings/RewardLook.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

// Data passed in maps a bonus id to its grants; with several members the last one wins. Without a
// bonus the list stays empty. The layout is loaded last, as onLoadComplete reads mGrants.
WarningConvertBonus::WarningConvertBonus(const Value& bonusData)
    : mSource(bonusData ? Source::REGISTRATION : Source::LOGIN) {
    std::optional<MarketingBonus> bonus = bonusData ? std::nullopt : core()->profileManager()->getNextMarketingBonus();
    for (const auto& [id, grants] : bonusData.members())
        bonus = {id, grants};
    if (bonus) {
        mBonusID = bonus->id;
        mGrants = grantsToShow(bonus->data);
    }
    loadXML(orientedLayout("ConvertBonus"));
}

void WarningConvertBonus::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbBonuses");
    for (const Value& grant : mGrants)
        list->addRow(make<ConvertBonusContainer>(*this, grant, grant["func"].toString()));
}

void WarningConvertBonus::onButtonClick(FXButton& button) {
    if (button.hasName("mBtCollect"))
        collect();
    else
        Screen::onButtonClick(button);
}

// The dialog stays open until the call has completed. For a registration bonus a spinner is added
// only while mGroupBusy has no child, so repeated clicks do not stack them.
void WarningConvertBonus::collect() {
    const Ref<ProfileManager> profile = core()->profileManager();
    const Callback<> done{this, &WarningConvertBonus::onCollected};
    if (mSource == Source::LOGIN) {
        profile->useLoginBonus({mBonusID}, done);
    } else if (mSource == Source::EXTRA) {
        profile->useExtraBonus({mBonusID}, done);
    } else {
        // Over the list alone, so that the buttons still work when the call fails.
        if (const Ref<FXElement> host = require("mGroupBusy"); host->getNumChildren() == 0)
            host->addChild(make<Preloader>());
        profile->useRegistrationBonus({mBonusID}, done);
    }
}

void WarningConvertBonus::onCollected() {
    // The reloads come before dispose, as they need the rows of this dialog's list. A row of
    // another type is skipped.
    for (const Ref<FXElement>& row : require<FXListBox>("mLbBonuses")->getRows())
        if (const Ref<ConvertBonusContainer> reward = row.as<ConvertBonusContainer>())
            reward->handleRedeemAction();
    dispose();
}
