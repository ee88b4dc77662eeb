/*
 * Asks the profile manager for the referral list once the layout is loaded, and fills the page
 * when updateUI brings the answer. Each update filters and sorts the records, rebuilds the grouped
 * list, fits its height and passes the fresh record on to an open bonus dialog. The page holds at
 * most one invite dialog and one bonus dialog, whose references are cleared when they report their
 * disposal. The preloader put up before the request comes down with the answer or with the page.
 */
#include "screens/options/invite/OptionsInviteFriends.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "screens/options/invite/InviteContainer.h"
#include "screens/options/invite/InviteList.h"
#include "screens/options/invite/OptionsInviteFriendsBonus.h"
#include "screens/options/invite/OptionsInviteFriendsDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

namespace {

// A provisional height while the rows are rebuilt; fitListHeight then replaces it with the height
// of the rows.
constexpr double LIST_HEIGHT = 320;

} // namespace

OptionsInviteFriends::OptionsInviteFriends() {
    loadXML(sharedLayout("OptionsInviteFriends"));
}

// Defined here because the header merely declares the classes held by the members, while they are
// complete in this file.
OptionsInviteFriends::~OptionsInviteFriends() = default;

bool OptionsInviteFriends::isBonusValid(const Value& bonus) {
    // The presence of the field decides, not its value.
    return bonus.has("grantedBy");
}

ValueList OptionsInviteFriends::entriesToShow(const Value& referrals) {
    ValueList entries;
    for (const Value& entry : referrals.items()) {
        const bool isActivated = entry["status"].toInt() == STATUS_ACTIVATED;
        const auto bonuses = entry["bonus"].items();
        // any_of is false for an empty range, so a friend who plays but has no bonus records is
        // left out too.
        if (!isActivated || std::ranges::any_of(bonuses, isBonusValid))
            entries.push_back(entry);
    }
    // By number: as text, a time before 2001 would sort after a later one.
    std::ranges::stable_sort(entries, [](const Value& a, const Value& b) {
        const double statusA = a["status"].toDouble();
        const double statusB = b["status"].toDouble();
        if (statusA != statusB)
            return statusA < statusB;
        return a["invitingTime"].toDouble() < b["invitingTime"].toDouble();
    });
    return entries;
}

void OptionsInviteFriends::onLoadComplete() {
    Screen::onLoadComplete();
    mLbInvitations = require<FXListBox>("mLbInvitations");
    // The list is created empty before the request goes out, because updateUI ignores the answer
    // while there is none.
    mInviteList = make<InviteList>(ValueList{}, mLbInvitations, *this);
    QuestSteps::report(QuestSteps::INVITATIONS_OPENED);
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->addPreloaderToActiveScreen();
    core()->profileManager()->getInviteBoni();
}

void OptionsInviteFriends::updateUI(const GameModel& model) {
    if (model.type != CoreEvents::EVENT_INVITE_BONI_UPDATE || !mInviteList)
        return;
    showEntries(model.object["boni"]);
    // This must follow showEntries, which renews mCurrentBonusData from the new list.
    if (mBonusScreen)
        mBonusScreen->updateScreen(mCurrentBonusData);
}

void OptionsInviteFriends::showEntries(const Value& referrals) {
    // Cleared first, so that if the friend of the open dialog is no longer listed the dialog is
    // given an empty record and not a stale one.
    mCurrentBonusData = {};
    const ValueList entries = entriesToShow(referrals);
    mLbInvitations->setVisible(!entries.empty());
    mLbInvitations->setHeight(entries.empty() ? 0 : LIST_HEIGHT);
    require("mTextEmpty")->setVisible(entries.empty());
    mInviteList->updateList(entries);
    if (mBonusScreen) {
        const auto open = std::ranges::find_if(entries, [this](const Value& entry) {
            return entry["invitedAccountId"].toString() == mBonusScreen->invitedAccountID();
        });
        if (open != entries.end())
            mCurrentBonusData = *open;
    }
    fitListHeight();
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
}

void OptionsInviteFriends::fitListHeight() {
    // A hidden list keeps the height of 0 that showEntries gave it.
    if (!mLbInvitations->visible())
        return;
    // Rows of 40, 60 and 60 give a list of 160, so it is as tall as its content.
    double height = 0;
    for (const Ref<FXElement>& row : mLbInvitations->getRows())
        height += row->height();
    mLbInvitations->setHeight(height);
}

void OptionsInviteFriends::onButtonClick(FXButton& button) {
    if (button.hasName("mBtInvited") || button.hasName("mBtRegistered") || button.hasName("mBtActivated")) {
        mInviteList->handleExpand(button);
        // Expanding or folding a group changes the rows, so the height has to be fitted again.
        fitListHeight();
    } else if (button.hasName("mBtInvite")) {
        openInviteScreen();
    } else if (button.hasName("mBtConvert")) {
        // The button lies inside a row, and the row's data is the invitation record that the
        // dialog needs.
        if (const Ref<InviteContainer> row = button.ancestor<InviteContainer>())
            openBonusScreen(row->data());
    }
    Screen::onButtonClick(button);
}

void OptionsInviteFriends::openInviteScreen() {
    if (mInviteScreen)
        return;
    mInviteScreen = make<OptionsInviteFriendsDialog>();
    registerEventListener(mInviteScreen, SCREEN_DISPOSED, {this, &OptionsInviteFriends::onDialogDisposed});
    addChild(mInviteScreen);
}

void OptionsInviteFriends::openBonusScreen(const Value& invitation) {
    // While a bonus dialog is open another click is ignored, which keeps mCurrentBonusData on the
    // friend it shows.
    if (mBonusScreen)
        return;
    mCurrentBonusData = invitation;
    mBonusScreen = make<OptionsInviteFriendsBonus>(invitation);
    registerEventListener(mBonusScreen, SCREEN_DISPOSED, {this, &OptionsInviteFriends::onDialogDisposed});
    addChild(mBonusScreen);
}

void OptionsInviteFriends::onDialogDisposed(Event& event) {
    const Ref<FXScreen> closed = event.getParam().as<FXScreen>();
    // Serves both dialogs. The null test keeps an event without a screen from matching a member
    // that is null itself.
    if (closed && closed == mInviteScreen)
        mInviteScreen = nullptr;
    if (closed && closed == mBonusScreen)
        mBonusScreen = nullptr;
}

void OptionsInviteFriends::dispose() {
    mInviteScreen = kill(mInviteScreen);
    mBonusScreen = kill(mBonusScreen);
    mInviteList = kill(mInviteList);
    // The page can close before the answer arrives, with the preloader still up. When isClosing is
    // true the overlay is not asked for at all.
    if (const Ref<AbstractGameOverlay> hud = isClosing() ? nullptr : core()->gameOverlay())
        hud->removePreloaderFromActiveScreen();
    Screen::dispose();
}
