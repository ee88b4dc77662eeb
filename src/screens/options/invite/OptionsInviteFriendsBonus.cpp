/*
 * Turns one friend's invitation record into a sorted list of bonus rows and sends the player's
 * wish to collect one to the profile manager. selectionOf merges the friend's own records with
 * placeholders for the standard bonuses, and showRows rebuilds the list from the result. New data
 * may come before the layout has loaded: it is then only stored, and onLoadComplete draws it.
 */
#include "screens/options/invite/OptionsInviteFriendsBonus.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "rules/ReferralRules.h"
#include "screens/options/invite/InviteBonusContainer.h"
#include "screens/options/invite/InviteContainer.h"
#include "screens/options/invite/OptionsInviteFriends.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

namespace {

/// The bonuses that every friend can earn; the last stands for all gold bonuses.
constexpr int STANDARD_BONUSES[] = {ReferralBonusTypes::INVITATION_ACCPETED, ReferralBonusTypes::FINISHED_TUTORIAL,
                                    ReferralBonusTypes::REACHED_MIN_TRAINS, ReferralBonusTypes::JOINED_CORPORATION,
                                    ReferralBonusTypes::BOUGHT_GOLD};

// Gold bonuses match as a range: taking off the remainder rounds the id down to a multiple of
// BOUGHT_GOLD, so ids from BOUGHT_GOLD to just below twice that value pass. The other standards
// need the exact id.
bool standsFor(const Value& record, int standard) {
    const int id = record["id"].toInt();
    if (!ReferralRules::isGoldBonus(standard))
        return id == standard;
    return id - id % ReferralBonusTypes::BOUGHT_GOLD == ReferralBonusTypes::BOUGHT_GOLD;
}

} // namespace

OptionsInviteFriendsBonus::OptionsInviteFriendsBonus(const Value& invitation) : mData(invitation) {
    loadXML(sharedLayout("OptionsInviteFriendsBonus"));
}

ValueList OptionsInviteFriendsBonus::selectionOf(const Value& invitation) {
    ValueList selection;
    for (const Value& record : invitation["bonus"].items())
        selection.push_back(record);
    // The test below reads this copy, so placeholders added in earlier turns do not count as the
    // friend's records.
    const ValueList given = selection;
    for (const int standard : STANDARD_BONUSES) {
        const bool isCovered = std::ranges::any_of(given, [standard](const Value& record) {
            return OptionsInviteFriends::isBonusValid(record) && standsFor(record, standard);
        });
        if (!isCovered)
            selection.push_back(
                Value::record({{"id", standard}, {"state", InviteContainer::STATUS_BONUS_NOT_ACHIEVED_CUSTOM}}));
    }
    // Stable, so that within one state the friend's records stay ahead of the placeholders.
    std::ranges::stable_sort(selection, std::less{}, [](const Value& record) { return record["state"].toInt(); });
    return selection;
}

void OptionsInviteFriendsBonus::onLoadComplete() {
    Screen::onLoadComplete();
    showRows();
}

void OptionsInviteFriendsBonus::updateScreen(const Value& invitation) {
    if (!invitation)
        return;
    mData = invitation;
    if (screenLoaded())
        showRows();
}

void OptionsInviteFriendsBonus::showRows() {
    mSelection = selectionOf(mData);
    const Ref<FXListBox> list = require<FXListBox>("mLbBonus");
    list->clearData();
    for (const Value& record : mSelection)
        list->addRow(make<InviteBonusContainer>(*this, record));
}

void OptionsInviteFriendsBonus::onButtonClick(FXButton& button) {
    if (button.hasName("mBtBonusGold") || button.hasName("mBtBonusPrestige")) {
        // The row knows which bonus the button belongs to; a button outside a row collects
        // nothing.
        if (const Ref<InviteBonusContainer> row = button.ancestor<InviteBonusContainer>())
            core()->profileManager()->setInviteBonus({row->bonusID(), invitedAccountID()});
    }
    Screen::onButtonClick(button);
}
