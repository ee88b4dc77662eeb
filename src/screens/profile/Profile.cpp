/*
 * Hosts the pages of a player's profile in a tab group and passes clicks and card updates on to
 * them. Once the layout has loaded, onLoadComplete builds the tabs, then selects the one asked for
 * in the constructor, and last adjusts the platform buttons. The profile page is added in every
 * case; the prestige and avatar pages only for the own profile opened without a chat message.
 * Until loading is done, and again after dispose, mTabGroup is null, so the methods that may run
 * at such times check it first.
 */
#include "screens/profile/Profile.h"

#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "mobile/GooglePlayCtrl.h"
#include "screens/base/TabGroup.h"
#include "screens/profile/ProfileTabAvatar.h"
#include "screens/profile/ProfileTabPrestige.h"
#include "screens/profile/ProfileTabProfile.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "utils/Utils.h"

namespace {

/// How a tab button of another player's profile looks: there is nothing behind it.
constexpr double UNAVAILABLE_TAB_ALPHA = 0.33;

// The layout names of the tab buttons. They serve to find the buttons, to choose the first tab and
// to recognise a click, so they must match the layout.
constexpr const char* PROFILE_BUTTON = "mBtProfile";
constexpr const char* PRESTIGE_BUTTON = "mBtPrestige";
constexpr const char* AVATAR_BUTTON = "mBtAvatar";

} // namespace

Profile::Profile(std::string userID, int initialState, Ref<Message> message)
    : mUserID(std::move(userID)), mTabState(initialState), mMsg(std::move(message)) {
    loadXML(sharedLayout("Profile"));
}

Profile::~Profile() = default;

bool Profile::isOwn() const {
    return mUserID == core()->profileManager()->getUserID();
}

Ref<AbstractTab> Profile::getCurrentTab() const {
    return mTabGroup ? mTabGroup->getCurrentTab() : nullptr;
}

void Profile::onLoadComplete() {
    Screen::onLoadComplete();
    // A chat message turns even the own profile into the reduced form, since reporting a line
    // concerns the profile page only.
    const bool withHistory = isOwn() && !mMsg;
    mTabGroup = make<TabGroup>();
    // The profile page must be added first: updateUI finds it by its place in the group,
    // TAB_PROFILE - 1, which is 0.
    mTabGroup->addTab(
        make<ProfileTabProfile>(this, sharedLayout("ProfileTabProfile"), AbstractTab::DEFAULT_MARKER, mUserID, mMsg),
        require<FXButton>(PROFILE_BUTTON));
    if (withHistory) {
        mTabGroup->addTab(
            make<ProfileTabPrestige>(this, sharedLayout("ProfileTabPrestige"), AbstractTab::DEFAULT_MARKER, mUserID),
            require<FXButton>(PRESTIGE_BUTTON));
        mTabGroup->addTab(make<ProfileTabAvatar>(this), require<FXButton>(AVATAR_BUTTON));
    } else {
        for (const char* name : {PRESTIGE_BUTTON, AVATAR_BUTTON}) {
            const Ref<FXElement> button = require(name);
            button->setEnable(false);
            button->setFixedState(true);
            button->setAlpha(UNAVAILABLE_TAB_ALPHA);
        }
    }
    SitterRightsHelper::prepareForSitterMode(require(AVATAR_BUTTON));
    // Selection needs the finished group, because it asks whether the wanted button belongs to a
    // tab.
    selectInitialTab();
    showPlatformButtons();
}

void Profile::selectInitialTab() {
    const char* name = mTabState == TAB_PROFILE    ? PROFILE_BUTTON
                       : mTabState == TAB_PRESTIGE ? PRESTIGE_BUTTON
                       : mTabState == TAB_AVATAR   ? AVATAR_BUTTON
                                                   : nullptr;
    // A state that is none of the three TAB_ constants selects nothing here.
    if (!name)
        return;
    const Ref<FXButton> button = require<FXButton>(name);
    // Opened on a page that is closed to a sitter, as from a lottery voucher: the sitter is told, and sees the profile.
    const bool refused = mTabGroup->indexOf(*button) >= 0 && SitterRightsHelper::handleButtonClick(*button);
    mTabGroup->selectButton(refused ? require<FXButton>(PROFILE_BUTTON) : button);
}

void Profile::showPlatformButtons() {
    const Ref<FXElement> googlePlay = require("mBtGooglePlay");
    const Ref<FXElement> gameCenter = require("mBtGameCenter");
    if (Utils::isIOS()) {
        kill(googlePlay);
        gameCenter->setVisible(true);
        gameCenter->setEnable(true);
    } else if (Utils::isAndroid()) {
        googlePlay->setVisible(true);
        googlePlay->setEnable(false);
        googlePlay->setClickable(false);
        kill(gameCenter);
    }
}

void Profile::updateUI(const GameModel& model) {
    if (model.type != CoreEvents::EVENT_VCARD_UPDATE || !mTabGroup)
        return;
    // Only the page that is showing gets the update, and only if it is the profile page; the other
    // two do not take card changes.
    if (const Ref<AbstractTab> tab = getCurrentTab(); tab && tab == mTabGroup->getTabByID(TAB_PROFILE - 1))
        tab->updateScreen(model);
}

void Profile::onButtonClick(FXButton& button) {
    // A click that is refused to a sitter ends here and reaches neither the tabs nor the base
    // class.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (mTabGroup &&
        (button.hasName(PROFILE_BUTTON) || button.hasName(PRESTIGE_BUTTON) || button.hasName(AVATAR_BUTTON)))
        mTabGroup->selectButton(&button);
    else if (button.hasName("mBtGameCenter") || button.hasName("mBtGooglePlay"))
        GooglePlayCtrl::getInstance()->showAchievementsUI();
    Screen::onButtonClick(button);
}

void Profile::dispose() {
    // The member is emptied before the group is killed, so a call that comes in during the
    // teardown finds no group instead of a half-closed one.
    kill(std::exchange(mTabGroup, nullptr));
    mMsg = nullptr;
    Screen::dispose();
}
