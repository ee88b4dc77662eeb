/*
 * Shows one sitting relation from either side and sends the changes made to it. The role follows
 * from the relation's container type: the owner gets working switches, the sitter gets dimmed ones
 * and the action bar. The rights live in mRights as a sum of bits, which showRights spreads over
 * the switches and onSwitchClick adjusts and sends. If the server refuses, the sum goes back and
 * the switches are drawn again from it.
 */
#include "screens/options/sitter/OptionsSitterDetails.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/game/SitterData.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXSwitch.h"

#include <fmt/format.h>

namespace {

constexpr double SITTER_VIEW_ALPHA = 0.33;
// Sent in the place of the rights to remove a sitter; a sum of right bits is never negative, so
// the two cannot be confused.
constexpr int REMOVE_SITTER = -1;

} // namespace

// mRights is a working copy: switching changes it and leaves the relation's own rights alone. The
// relation must not be null, as it is read at once.
OptionsSitterDetails::OptionsSitterDetails(const Ref<SitterData>& sitterData)
    : mSitterData(sitterData), mRights(sitterData->rights()) {
    mOtherPlayerID = isOwner() ? sitterData->sitterID() : sitterData->userID();
    loadXML(sharedLayout("OptionsSitterDetails"));
}

// Relies on the container type that the sitter page sets on the relation before it makes the row.
bool OptionsSitterDetails::isOwner() const {
    return mSitterData->containerType() == SitterData::TYPE_YOUR_ACCOUNT;
}

void OptionsSitterDetails::onLoadComplete() {
    Screen::onLoadComplete();
    // The names count from one with two digits: index 0 gives "mSwitchTask01". SWITCH_RIGHTS is in
    // the order of the switches, not of the bits: the fifth stands for 32, the sixth for 16.
    for (std::size_t index = 0; index < SWITCH_RIGHTS.size(); ++index)
        mSwitches.push_back(require<FXSwitch>(fmt::format("mSwitchTask{:02}", index + 1)));
    const Ref<VCard> card = core()->vcardManager()->getVCard(mOtherPlayerID);
    // A card already at hand gives the name; otherwise the name noted on the relation serves.
    const std::string& name = card        ? card->getUserName()
                              : isOwner() ? mSitterData->sitterName()
                                          : mSitterData->userName();
    require("mNavigationBar.mLabel")->setLiteralText(name);
    showRights();
    if (isOwner()) {
        const Ref<FXElement> actionBar = require("mActionBar");
        actionBar->setVisible(false);
        actionBar->setHeight(0);
    } else {
        showSitterView();
    }
}

void OptionsSitterDetails::showRights() {
    // A sum of 37, which is 1 + 4 + 32, turns on the first, third and fifth switches.
    const SitterData::Rights held = SitterData::getRightsBySum(mRights);
    for (std::size_t index = 0; index < mSwitches.size(); ++index) {
        const int bit = SWITCH_RIGHTS[index];
        // onSwitchClick reads the bit back from "id", so each switch must carry its record before
        // it can be tapped.
        mSwitches[index]->setData(Value::record(
            {{"id", bit}, {"enable", false}, {"value", held[bit]}, {"position", mSitterData->position()}}));
        mSwitches[index]->setSwitchState(held[bit]);
    }
}

void OptionsSitterDetails::showSitterView() {
    require("mActionBar")->setVisible(true);
    require("mBtRemove")->setText("IDS_SITTER_STEP_DOWN");
    // The sitter sees the rights granted, but only the owner can change them: the switches are dimmed and take no
    // taps. A disabled switch would lose the look of being on, and the sitter could not tell which rights he has.
    for (const Ref<FXSwitch>& rightSwitch : mSwitches) {
        rightSwitch->require("mBackground")->setAlpha(SITTER_VIEW_ALPHA);
        rightSwitch->setClickable(false);
    }
    // The row works this out when the owner's card arrives and notes it on the shared relation;
    // here it is read once, on loading.
    const bool ready = mSitterData->isReadyForSitting();
    require("mBtSit")->setEnable(ready);
    const Ref<FXElement> hint = require("mActionBar.mHint");
    hint->setVisible(!ready);
    // A sitting that is being ended never opens, however long the owner stays away.
    if (mSitterData->shouldBeDeleted())
        hint->require("mLabel")->setText("IDS_SITTER_HINT_ENDING");
    // The hint is hidden when the account is open, and the bar ends where the hint would begin, so
    // it leaves no gap.
    if (ready)
        require("mActionBar")->setHeight(hint->y());
}

void OptionsSitterDetails::onSwitchClick(FXSwitch& rightSwitch) {
    if (!isOwner())
        return;
    Value record = rightSwitch.data();
    const int bit = record["id"].toInt();
    // The switch already holds its new state here. With rights of 5, turning on the switch for 2
    // gives 7, and turning it off again gives 5. The sum stays right only while the switches agree
    // with mRights.
    const bool on = rightSwitch.getSwitchState();
    const int before = mRights;
    mRights += on ? bit : -bit;
    record.set("value", on);
    rightSwitch.setData(record);
    // Refused, the sitter keeps the rights he had, and the switches say so.
    const auto onRefused = [this, before] {
        // Set back first, because showRights draws from mRights.
        mRights = before;
        showRights();
    };
    // The whole sum is sent, not just the bit that changed.
    core()->gameManager()->setSitters({mSitterData->sitterID(), mRights, mSitterData->listboxPosition()},
                                      mSitterData->sitterName(), {this, onRefused});
}

void OptionsSitterDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtSit"))
        startSitting();
    else if (button.hasName("mBtRemove"))
        confirmRemoval();
    Screen::onButtonClick(button);
}

void OptionsSitterDetails::startSitting() {
    const Ref<GameManager> game = core()->gameManager();
    // The refusals come before the question, and the endgame before the ban: if both apply, only
    // the first message appears.
    if (game->isEndgame()) {
        Popup::showPopup("IDS_MESSAGE_TEXT_SITTER_ENDGAME");
        return;
    }
    if (mSitterData->isBanned()) {
        Popup::showPopupInfo("IDS_MESSAGE_TEXT_SITTER_USER_BANNED");
        return;
    }
    const auto onYes = [this] {
        // The relation is handed over whole, so the rights go onto it before the call.
        mSitterData->setRights(mRights);
        core()->gameManager()->callStartSitterMode(mSitterData);
    };
    Popup::confirm(translate("IDS_MESSAGE_TEXT_START_SITTING", {escapeMarkup(mSitterData->userName())}), {this, onYes});
}

void OptionsSitterDetails::confirmRemoval() {
    const std::string& name = isOwner() ? mSitterData->sitterName() : mSitterData->userName();
    Popup::confirm(translate(isOwner() ? "IDS_MESSAGE_TEXT_DELETE_SITTER" : "IDS_MESSAGE_TEXT_DELETE_SITTING",
                             {escapeMarkup(name)}),
                   {this, &OptionsSitterDetails::remove});
}

void OptionsSitterDetails::remove() {
    // The owner removes by sitter and list position, the sitter by naming the owner whose account
    // he gives up.
    if (isOwner())
        core()->gameManager()->setSitters({mSitterData->sitterID(), REMOVE_SITTER, mSitterData->listboxPosition()},
                                          mSitterData->sitterName());
    else
        core()->gameManager()->denySitting({mSitterData->userID()});
    // Closes at once, without waiting for the server's answer.
    dispose();
}

void OptionsSitterDetails::dispose() {
    mSwitches.clear();
    Screen::dispose();
}
