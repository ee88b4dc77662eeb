/*
 * Shows one player's figures, card and association, and offers the actions that the viewer has
 * towards that player. Data arrives in stages: onLoadComplete asks for the profile, onProfile
 * shows the figures, builds the action buttons and requests the card, and the card in turn leads
 * to the association's card and then to its rank. Clicks pass the sitter check and are then told
 * apart by button name in act. Changes to the friend lists come back through onFriendsChanged,
 * which builds the buttons again. Answers may come late, so mHasProfile and mAssociationRow record
 * what is there to be updated.
 */
#include "screens/profile/ProfileTabProfile.h"

#include "base/GUIDUtil.h"
#include "base/Text.h"
#include "manager/association/CorporationManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/comm/Message.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/chat/ChatBan.h"
#include "screens/chat/ChatReport.h"
#include "screens/options/account/OptionsAvatar.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudAvatar.h"
#include "screens/profile/ProfileRules.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "system/network/DataObject.h"

#include <fmt/format.h>

#include <array>

namespace {

// The star icons are named with the digits 0 to 4, so a higher count would ask for elements
// outside that range.
constexpr int TALENT_STAR_ICONS = 5;
// The height of the options button on the own profile; on another player's it is set to 0, so that
// it takes no room.
constexpr double OPTIONS_BUTTON_HEIGHT = 88;
/// The page that the own association's screen opens on.
constexpr int ASSOCIATION_HEADQUARTERS_TAB = 0;

/// The action buttons of the own profile, which a layout may hold.
constexpr std::array OWN_HIDDEN_ACTIONS = {"mBtSendMessage",    "mBtShowTrains", "mBtAddToFriendList",
                                           "mBtAddToWatchList", "mBtInvite",     "mBtIgnore"};

} // namespace

ProfileTabProfile::ProfileTabProfile(const Ref<Screen>& container, std::string layoutFile, std::string marker,
                                     std::string userID, Ref<Message> message)
    : AbstractTab(container, std::move(layoutFile), std::move(marker)), mUserID(std::move(userID)),
      mMsg(std::move(message)) {}

ProfileTabProfile::~ProfileTabProfile() = default;

// Both lists are fetched by name once and kept, because later answers fill them. The request goes
// out last, when the elements that onProfile uses are known to be there.
void ProfileTabProfile::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mLbOptions = require<FXListBox>("mLbOptions");
    mLbAssociation = require<FXListBox>("mLbAssociation");
    // Searched for rather than required, as a layout may leave this button out.
    if (const Ref<FXElement> options = searchElementByName("mBtProfileOptions")) {
        const bool isOwn = mUserID == core()->profileManager()->getUserID();
        options->setHeight(isOwn ? OPTIONS_BUTTON_HEIGHT : 0);
        options->setVisible(isOwn);
        SitterRightsHelper::prepareForSitterMode(options);
    }
    require("mBtPlayerRanking")->setVisible(true);
    serverCall("Profile", "getProfile", {mUserID}, {this, &ProfileTabProfile::onProfile});
}

void ProfileTabProfile::onProfile(const DataObject& answer) {
    const Ref<FXElement> data = require("mScrollableArea.data");
    if (mUserID == core()->profileManager()->getUserID()) {
        // The own profile has no actions, so the list leaves the layout and the space below the
        // scroll area is closed. The reference is kept until dispose kills it.
        mLbOptions->removeFromParent();
        require("mBtVisit")->setVisible(false);
        const Ref<FXElement> scrollArea = require("mScrollableArea");
        scrollArea->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, 0);
        scrollArea->calc();
    } else {
        // Must be set before buildActions, which otherwise takes the profile for the viewer's own
        // and adds no buttons.
        mIsOtherPlayer = true;
    }
    // From now on updateScreen reacts to card updates; earlier ones are skipped, since the card is
    // requested right below anyway.
    mHasProfile = true;
    requestCard();
    showFigures(answer.value);
    buildActions();
}

// Used for the first card and again after an update. Either way the card ends in fillCard, which
// therefore has to cope with being run repeatedly.
void ProfileTabProfile::requestCard() {
    core()->vcardManager()->requestVCard(VCardDescriptor{
        .id = mUserID,
        .requestContainer = this,
        .cb = {this, [this](VCard& card, VCardRequest&) { fillCard(card); }},
    });
}

void ProfileTabProfile::showFigures(const Value& answer) {
    const Ref<FXElement> data = require("mScrollableArea.data");
    // The server counts places from 0, so an answer of 0 is shown as 1.
    data->getChildByName("mTextRankings")->setText(Locale::number(answer["ranking"].toDouble() + 1));
    const Ref<FXElement> status = require("mGroupStatus");
    status->require("mTextTurnover")->setText(Locale::currency(answer["salesToday"].toDouble()));
    status->require("mTextEngines")->setText(Locale::number(answer["amountOfTrains"].toDouble()));

    const Value& meta = answer["meta"];
    // The rule returns three texts in every case, dashes included, so the fixed indexes below hold
    // even when "meta" is missing.
    const std::vector<std::string> figures = ProfileRules::lifetimeFigures(meta);
    require("mTextRoundsPlayed")->setText(figures[0]);
    require("mTextBestSoloRank")->setText(figures[1]);
    require("mTextEternalLeaderbord")->setText(figures[2]);
    showStars(ProfileRules::talentStars(meta));
}

// With 3 stars the icons 00 to 02 are visible and 03 and 04 hidden; with 5 or more, all five are
// visible. With 0 the loop hides all of them, and the first is then shown again with the "none"
// picture and a text beside it.
void ProfileTabProfile::showStars(int stars) {
    const Ref<FXElement> box = require("mImgBox01");
    for (int star = 0; star < TALENT_STAR_ICONS; ++star)
        box->require(fmt::format("mIcoTalentStars0{}", star))->setVisible(star < stars);
    if (stars <= 0) {
        const Ref<FXElement> first = box->require("mIcoTalentStars00");
        first->setVisible(true);
        first->setImage("Icons/IcoProfileStarsNone-64");
        require("mTextStars")->setText(translate("IDS_TT_STARS_NONE"));
    }
}

// Runs for each card that arrives for this player. It also keeps the name and the association id,
// which the questions, the notification and the association row need after the card itself is
// gone.
void ProfileTabProfile::fillCard(VCard& card) {
    if (const Ref<FXImage> avatar = search<FXImage>("mImgAvatar"); avatar && card.getLayer2DAvatar())
        showCardAvatar(avatar, &card);
    mUserName = card.getUserName();
    // A player's name is free text, so it is set literally and not read as markup or as a text
    // key. The confirm method escapes it for the same reason.
    require("mTextLabelName")->setLiteralText(mUserName);
    const Ref<FXElement> status = require("mGroupStatus");
    // A negative prestige is shown as 0.
    status->require("mTextPrestige")->setText(Locale::number(std::max(card.getPrestige(), 0)));
    const Ref<FXElement> online = require("mGroupOnlineStatus");
    online->require("mIcoOnline")->setImage(VCard::getStatusImage(card.getUserStatus()));
    online->require("mTextRankings")->setText(translate(fmt::format("IDS_FRIENDLIST_STATE_{}", card.getUserStatus())));
    // The starting point stays as the layout has it when the card names no town, or when the town
    // is not found among the objects.
    if (card.getHomeTownID() != NIL_GUID) {
        if (const Ref<City> town = core()->objectManager()->getCity(card.getHomeTownID()))
            status->require("mTextStartingPoint")->setLiteralText(town->getName());
    }
    mCorporationID = card.getCorporationID();
    showAssociation(card);
}

void ProfileTabProfile::showAssociation(const VCard& card) {
    // Row and reference are dropped together before anything new is requested. An answer that
    // arrives in between then finds either no row or the new one, not a row that has left the
    // list.
    mLbAssociation->clearData();
    mAssociationRow = nullptr;
    // Both the nil id and an empty id mean that the player has no association. The row is then
    // plain text and cannot be selected.
    if (card.getCorporationID() == NIL_GUID || card.getCorporationID().empty()) {
        mLbAssociation->setAllowSelection(false);
        mLbAssociation->addRow(createElement("mTextNoAssociation"));
        return;
    }
    // The row leads to the association's screens.
    mLbAssociation->setAllowSelection(true);
    // The row is the only one, so after the first tap it remains selected. Without this a second
    // tap would not count as a change, and the association could not be opened again.
    mLbAssociation->setAllowSameSelection(true);
    mAssociationRow = createElement("tUIContainerAssociationModified");
    mLbAssociation->addRow(mAssociationRow);
    VCardObjectCorporation options;
    options.setShowPrestige(true);
    options.setShowMemberCount(true);
    core()->vcardCorporationManager()->requestVCard(VCardDescriptorCorporation{
        .id = card.getCorporationID(),
        .requestContainer = mAssociationRow,
        .containerFX = mAssociationRow,
        .vcardObject = options,
        .cb = {this, &ProfileTabProfile::onAssociationCard},
    });
}

void ProfileTabProfile::onAssociationCard(VCardCorporation& card, VCardRequestCorporation&) {
    // The rank is not taken from the card but asked for separately, so the row shows first and its
    // rank follows.
    core()->corporationManager()->getRank(card.getID(), {this, &ProfileTabProfile::showAssociationRank});
}

// The answer may come after the row was cleared or the page closed, in which case there is nothing
// to fill. A rank of 100 goes to the rule as 99 and shows in the large text; 101 goes in as 100
// and shows in the small one. Both texts are switched each time, so one of the two is visible.
void ProfileTabProfile::showAssociationRank(int rank) {
    if (!mAssociationRow)
        return;
    // The manager counts from 1; the rule takes the server's position.
    const ProfileRules::RankText shown = ProfileRules::associationRank(rank - 1);
    const Ref<FXElement> large = mAssociationRow->require("mTextRanking");
    const Ref<FXElement> small = mAssociationRow->require("mTextRank");
    large->setVisible(shown.large);
    small->setVisible(!shown.large);
    (shown.large ? large : small)->setText(Locale::number(shown.position));
}

// Called by Profile while this page is showing. An event that carries no card is not ruled out,
// and leads to a request as well.
void ProfileTabProfile::updateScreen(const GameModel& model) {
    if (!mHasProfile || model.type != CoreEvents::EVENT_VCARD_UPDATE)
        return;
    // Every card that arrives is announced; only this player's changes what the page shows.
    if (const Ref<VCard> card = model.object["vcard"].as<VCard>(); card && card->getID() != mUserID)
        return;
    requestCard();
}

// Actions

void ProfileTabProfile::buildActions() {
    // The own profile gets no list of actions. Its layout may hold some of these buttons as fixed
    // elements, so each is hidden if it is found.
    if (!mIsOtherPlayer) {
        for (const char* name : OWN_HIDDEN_ACTIONS)
            if (const Ref<FXElement> button = searchElementByName(name))
                button->setVisible(false);
        return;
    }
    // Gathers what the rules need from the managers and turns the resulting actions into rows, in
    // the order given. It reads the current state each time, which is why running it again is
    // enough after a change.
    const Ref<CorporationManager> association = core()->corporationManager();
    const Ref<FriendManager> friends = core()->friendManager();
    // The id and the title are read only if the viewer has an association; otherwise the empty id
    // alone already rules out an invitation.
    const ProfileRules::ActionFacts facts{
        .friendState = friends->getFriendData(mUserID)->status(),
        .ignored = friends->isUserIgnored(mUserID),
        .forChatMessage = mMsg != nullptr,
        .chatModerator = core()->profileManager()->isChatMod(),
        .ownAssociationID = association->hasCorporation() ? association->getID() : std::string(),
        .ownTitle = association->hasCorporation() ? association->getTitle() : CorporationManager::NO_TITLE,
        .playerAssociationID = mCorporationID,
    };
    // The list is emptied first, as this also runs after each friend or ignore change and would
    // otherwise add the buttons twice.
    mLbOptions->clearData();
    for (const ProfileRules::Action& action : ProfileRules::actionsFor(facts)) {
        const Ref<FXElement> button = createElement("mBtAction");
        // The name is what ties the row to its action: act compares it on a click. A new action in
        // ProfileRules therefore also needs a branch there.
        button->setName(action.name);
        button->require("mLabel")->setText(translate(action.label));
        if (action.gated) {
            // The row template may bring its own mark; a second one would lie hidden under it.
            if (!button->getChildByName("mForbidden")) {
                const Ref<FXElement> marker = createElement("tUIForbidden");
                marker->setName("mForbidden");
                button->addChild(marker);
            }
            // Called when the name and the mark are both in place, so that the button is prepared
            // in its final form.
            SitterRightsHelper::prepareForSitterMode(button);
        }
        mLbOptions->addRow(button);
    }
}

// The common end of adding, removing, observing and ignoring. A friend who was removed, for
// example, gets the "add" button back here.
void ProfileTabProfile::onFriendsChanged() {
    buildActions();
}

void ProfileTabProfile::onButtonClick(FXButton& button) {
    // A refused click stops here, so no action runs and the base class does not see it.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    act(button);
    AbstractTab::onButtonClick(button);
}

void ProfileTabProfile::act(const FXButton& button) {
    const Ref<FriendManager> friends = core()->friendManager();
    // The state is read at the time of the click, since it may have changed after the buttons were
    // built. A request that is still pending counts like a friendship, so neither the friend list
    // nor the watch list takes the player a second time.
    const int state = friends->getFriendData(mUserID)->status();
    const bool isFriendOrAsked = state == FriendData::STATUS_PENDING || state == FriendData::STATUS_ACCEPT;
    if (button.hasName("mBtProfileOptions")) {
        if (const Ref<Screen> profile = getScreenContainer())
            profile->addChild(make<OptionsAvatar>());
    } else if (button.hasName("mBtPlayerRanking")) {
        const auto rankings = FeatureScreens::rankings(1, -1, mUserID).as<Screen>();
        // The ranking becomes a sub screen of this page, shown inside the profile; dispose closes
        // it along with the page.
        if (const Ref<Screen> profile = getScreenContainer(); rankings && profile)
            addSubScreen(rankings, profile);
    } else if (button.hasName("mBtVisit")) {
        const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
        hud->killActiveScreen();
        hud->watchOtherPlayer(mUserID, true);
    } else if (button.hasName("mBtAddToFriendList")) {
        if (isFriendOrAsked)
            return Popup::showPopup("IDS_ERROR_CODE_10020");
        friends->addFriend(mUserID, {this, &ProfileTabProfile::onFriendsChanged});
        Popup::showPopup("IDS_FRIEND_MESSAGE_SENT");
    } else if (button.hasName("mBtRemoveFromFriendList")) {
        confirm("IDS_MESSAGE_DELETE_PLAYER", 1, &ProfileTabProfile::removeFriend);
    } else if (button.hasName("mBtAddToWatchList")) {
        if (isFriendOrAsked)
            return Popup::showPopup("IDS_ERROR_CODE_10020");
        friends->observeFriend(mUserID, {this, &ProfileTabProfile::onFriendsChanged});
    } else if (button.hasName("mBtRemoveFromWatchList")) {
        confirm("IDS_MESSAGE_DELETE_PLAYER_WATCHLIST", 1, &ProfileTabProfile::removeObserved);
    } else if (button.hasName("mBtIgnore")) {
        // Checked again at the click, for the case that the player was ignored elsewhere while
        // this button was still showing.
        if (friends->isUserIgnored(mUserID))
            return Popup::showPopup("IDS_PLAYER_ON_IGNORE_LIST_ALREADY");
        // This question is given the name three times, the others once; the count must fit the
        // placeholders of the translated text.
        confirm("IDS_MESSAGE_IGNORE", 3, &ProfileTabProfile::ignore);
    } else if (button.hasName("mBtIgnoreReverse")) {
        confirm("IDS_MESSAGE_DELETE_PLAYER_IGNORELIST", 1, &ProfileTabProfile::unignore);
    } else if (button.hasName("mBtInvite")) {
        confirm("IDS_MESSAGE_INVITE_PLAYER_CORP", 1, &ProfileTabProfile::invite);
    } else if (button.hasName("mBtSendMessage")) {
        core()->gameOverlay()->addScreen(FeatureScreens::conversation(mUserID));
    } else if (button.hasName("mBtReportPlayer") && mMsg) {
        // The dialog gets its own copy of the message, so it does not depend on mMsg, which
        // dispose clears.
        openOverProfile(make<ChatReport>(Message::copyOf(*mMsg)));
    } else if (button.hasName("mBtBanPlayer") && mMsg) {
        openOverProfile(make<ChatBan>(Message::copyOf(*mMsg)));
    }
}

// Adds the dialog to the profile screen and not to this page. Without a container nothing is
// opened.
void ProfileTabProfile::openOverProfile(const Ref<Screen>& dialog) {
    if (const Ref<Screen> profile = getScreenContainer())
        profile->addChild(dialog);
}

// Asks a question that contains the player's name and calls onYes on this page if it is confirmed.
// A nameCount of 3 gives a list with the same name three times, one for each placeholder. The name
// is escaped because the question may hold markup, and a name must not be able to change it.
void ProfileTabProfile::confirm(std::string_view question, int nameCount, void (ProfileTabProfile::*onYes)()) {
    const ValueList names(size_t(nameCount), Value(escapeMarkup(mUserName)));
    Popup::ask(translate(question, names), {this, onYes});
}

void ProfileTabProfile::removeFriend() {
    core()->friendManager()->removeFriend(mUserID, {this, &ProfileTabProfile::onFriendsChanged});
}

void ProfileTabProfile::removeObserved() {
    core()->friendManager()->removeObservedFriend(mUserID, {this, &ProfileTabProfile::onFriendsChanged});
}

void ProfileTabProfile::ignore() {
    core()->friendManager()->ignoreUser(mUserID, {this, &ProfileTabProfile::onFriendsChanged});
}

void ProfileTabProfile::unignore() {
    core()->friendManager()->unignoreUser(mUserID, {this, &ProfileTabProfile::onFriendsChanged});
}

void ProfileTabProfile::invite() {
    core()->corporationManager()->inviteUser(mUserID, {this, &ProfileTabProfile::onInvited});
}

// The viewer may have left the association before the answer came; the notification then carries
// an empty name.
void ProfileTabProfile::onInvited() {
    const Ref<CorporationManager> association = core()->corporationManager();
    core()->notify(SMSData::NOTIFICATION_ASSOCIATION_INVITATION_SENT,
                   {mUserName, association->hasCorporation() ? association->getName() : std::string()});
}

// The association row

void ProfileTabProfile::onListBoxChange(FXListBox& list) {
    // The list also reports changes when it holds only the "no association" text. Comparing with
    // mAssociationRow, which is null in that case, keeps this from opening anything.
    if (&list == mLbAssociation.get() && mAssociationRow && list.getSelectedRow() == mAssociationRow)
        openAssociation();
}

void ProfileTabProfile::openAssociation() {
    // Only one sub screen is kept at a time, so an open ranking or association is closed before
    // the next one is added.
    if (const Ref<Screen> previous = subScreen())
        kill(previous);
    // Another player's association opens on its members, by the id from the card. The own one
    // opens as the full association screen, which needs no id.
    const Ref<FXScreen> opened = mIsOtherPlayer ? FeatureScreens::associationMembers(mCorporationID)
                                                : FeatureScreens::association(ASSOCIATION_HEADQUARTERS_TAB);
    if (const Ref<Screen> screen = opened.as<Screen>())
        addSubScreen(screen, getScreenContainer());
}

void ProfileTabProfile::dispose() {
    // The sub screen belongs to this page and is closed first, while the page is still whole.
    if (const Ref<Screen> opened = subScreen())
        kill(opened);
    mLbOptions = kill(mLbOptions);
    mLbAssociation = kill(mLbAssociation);
    // With the row gone, a rank that is answered late is dropped by the check in
    // showAssociationRank.
    mAssociationRow = kill(mAssociationRow);
    mMsg = nullptr;
    AbstractTab::dispose();
}
