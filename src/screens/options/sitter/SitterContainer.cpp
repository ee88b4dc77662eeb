/*
 * Builds a list row around a button template and fills it once the other player's card is in.
 * Until then a player's row stays hidden. The card brings the names, which go onto the shared
 * SitterData for the details page, and for an account to sit also the owner's idle time. From that
 * showCondition decides between open, unavailable and a running countdown, whose end the row
 * passes on as an event.
 */
#include "screens/options/sitter/SitterContainer.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "system/UI/fxUI/FXScreen.h"
#include "utils/timer/CountDown.h"

// Being handed back outweighs everything else. Otherwise the owner must have been away longer than
// SITTER_LOCKED_TIME, unless the sitter himself was the last one active, in which case no wait
// applies.
bool isReadyForSitting(bool shouldBeDeleted, bool sitterWasLastActive, int idleSeconds) {
    return !shouldBeDeleted && (idleSeconds > SitterData::SITTER_LOCKED_TIME || sitterWasLastActive);
}

SitterContainer::SitterContainer(const FXScreen& screen, const Ref<SitterData>& sitterData)
    : FXElement(screen.getLocalLibrary()), mSitterData(sitterData),
      mButton(screen.createElement(templateFor(sitterData->containerType()))) {
    // The row takes its size from the button it wraps.
    setProperty(PROPERTY_WIDTH, mButton->getProperty(PROPERTY_WIDTH));
    setProperty(PROPERTY_HEIGHT, mButton->getProperty(PROPERTY_HEIGHT));
    addChild(mButton);
    // Only the add row shows at once, as it has no player's data to wait for.
    mButton->setVisible(containerType() == SitterData::TYPE_ADD);
    setUpdatesEveryFrame(false);
}

std::string_view SitterContainer::templateFor(SitterData::ContainerType type) {
    switch (type) {
    case SitterData::TYPE_YOUR_ACCOUNT:
        return "tUIButtonSitterYourAccount";
    case SitterData::TYPE_OTHER_ACCOUNT:
        return "tUIButtonSitterOtherAccounts";
    case SitterData::TYPE_ADD:
        break;
    }
    return "tUIButtonAddSitter";
}

const std::string& SitterContainer::otherPlayerID() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string nobody = NIL_GUID;
    switch (containerType()) {
    case SitterData::TYPE_YOUR_ACCOUNT:
        return mSitterData->sitterID();
    case SitterData::TYPE_OTHER_ACCOUNT:
        return mSitterData->userID();
    case SitterData::TYPE_ADD:
        break;
    }
    return nobody;
}

VCardDescriptor SitterContainer::getVCardObject() {
    return {otherPlayerID(), this, mButton, {}, {this, &SitterContainer::onVCard}};
}

void SitterContainer::onVCard(VCard& card, VCardRequest&) {
    const std::string& ownName = core()->profileManager()->getUserName();
    // The player is the owner in one list and the sitter in the other, so his own name and the
    // card's swap places.
    if (containerType() == SitterData::TYPE_YOUR_ACCOUNT) {
        mSitterData->setUserName(ownName);
        mSitterData->setSitterName(card.getUserName());
    } else {
        mSitterData->setUserName(card.getUserName());
        mSitterData->setSitterName(ownName);
    }
    mButton->require("mTextSitter")->setLiteralText(card.getUserName());
    mButton->require("mTextLabelSitter")
        ->setText(mSitterData->listboxPosition() == 0 ? "IDS_SITTER_ONE" : "IDS_SITTER_TWO");
    // Should a card come in again, the old countdown must go before showCondition starts another
    // on the same text.
    stopCountDown();
    // The card gives the owner's last activity in seconds from now, so it is negative.
    if (containerType() == SitterData::TYPE_OTHER_ACCOUNT)
        showCondition(-card.getLastActivityTime());
    mButton->setVisible(true);
}

void SitterContainer::showCondition(int idleSeconds) {
    // The player counts as last active when he was the last to use the owner's account.
    const bool wasLastActive = mSitterData->lastActiveUserID() == core()->profileManager()->getUserID();
    const bool ready = isReadyForSitting(mSitterData->shouldBeDeleted(), wasLastActive, idleSeconds);
    // The details page reads this flag to enable its button.
    mSitterData->setIsReadyForSitting(ready);
    const Ref<FXElement> condition = mButton->require("mTextCondition");
    // An owner last active 600 seconds ago has a card value of -600 and an idle time of 600, which
    // leaves SITTER_LOCKED_TIME less 600 to count down.
    const int locked = SitterData::SITTER_LOCKED_TIME - idleSeconds;
    if (ready) {
        condition->setText("IDS_TT_NEXT_EVENT_SITTER");
    } else if (locked <= 0) {
        // An account that is being handed back has no lock to count down.
        condition->setText("IDS_SITTER_NOT_AVAILABLE");
    } else {
        mCountDown = make<CountDown>(locked, condition, CountDownFormat{.format = CountDownFormat::FORMAT_HOURS});
        registerEventListener(mCountDown, CountDown::FINISHED_EVENT, {this, &SitterContainer::onCountDownFinished});
    }
}

void SitterContainer::onCountDownFinished() {
    // The countdown goes before the event, and the row does nothing after it: the sitter page
    // answers by asking for the relations anew, which replaces the rows.
    stopCountDown();
    dispatchEvent(COUNTDOWN_FINISHED);
}

void SitterContainer::stopCountDown() {
    // May be called with no countdown running, as onVCard and dispose do.
    if (mCountDown)
        releaseEventListeners(mCountDown);
    mCountDown = kill(mCountDown);
}

void SitterContainer::dispose() {
    // The countdown writes to a text inside mButton, so it ends before the button is let go.
    stopCountDown();
    mButton = nullptr;
    FXElement::dispose();
}
