/*
 * Drives a page of the association's relations: its own choice of one kind above, and below it the
 * associations that chose it. Loading asks the manager for the relations, and the answer copies
 * them into mData, from which both boxes, the buttons and the hint are filled. Changing goes
 * through the search popup and deleting through a question; both end in onChanged, which copies
 * again and refills only the upper box. A selected row opens that association's members. mData is
 * empty until the first answer and again after dispose, and the getters that read it need it
 * filled.
 */
#include "screens/association/AssociationRelationsTabs.h"

#include "enums/vestrel/CorporationRelationships.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "screens/association/AssociationMembersDialog.h"
#include "screens/base/Popup.h"
#include "screens/controls/SearchPopup.h"
#include "screens/lists/CorporationContainer.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"
#include "utils/timer/TimerManager.h"

namespace {

Ref<CorporationManager> associationManager() {
    return core()->corporationManager();
}

} // namespace

// Without a manager or an association the copy is an empty Relationships. Being a copy, it keeps
// its values until the next call, whatever the manager does meanwhile.
void AssociationRelationsDataScreen::update() {
    const Ref<CorporationManager> associations = associationManager();
    mData = associations && associations->hasCorporation() ? associations->getRelationships() : Relationships();
}

AbstractAssociationRelationsTab::AbstractAssociationRelationsTab(const Ref<Screen>& host, std::string screenFile,
                                                                 bool isFriends)
    : AbstractTab(host, std::move(screenFile), DEFAULT_MARKER), mIsFriends(isFriends) {}

AbstractAssociationRelationsTab::~AbstractAssociationRelationsTab() = default;

void AbstractAssociationRelationsTab::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // The same row must count when pressed twice, or an association whose dialog was closed could
    // not be opened again from the row still selected.
    getOthersList()->setAllowSelection(true);
    getOthersList()->setAllowSameSelection(true);
    // The preloader goes up before the request and comes down at the end of onRelations, the
    // callback passed here.
    core()->gameOverlay()->addPreloaderToActiveScreen();
    associationManager()->updateRelationships({this, &AbstractAssociationRelationsTab::onRelations});
}

// Refers into mData, which must be filled. A later update() overwrites it, so copy whatever a
// callback needs.
const RelationData& AbstractAssociationRelationsTab::getMajorData() const {
    return mIsFriends ? mData->getMajorFriendData() : mData->getMajorRivalData();
}

const std::vector<RelationData>& AbstractAssociationRelationsTab::getOthersData() const {
    return mIsFriends ? mData->getFriends() : mData->getRivals();
}

Ref<FXListBox> AbstractAssociationRelationsTab::getOthersList() const {
    return require<FXListBox>(mIsFriends ? "mLbFriendsOther" : "mLbRivalsOther");
}

bool AbstractAssociationRelationsTab::mayEdit() const {
    const int title = associationManager()->getTitle();
    return title == CorporationTitles::LEADER || title == CorporationTitles::DEPUTY;
}

void AbstractAssociationRelationsTab::onRelations() {
    // The constructor of the data already calls update(), so both branches end with a fresh copy,
    // which the getters below rely on.
    if (mData)
        mData->update();
    else
        mData.emplace();
    setMajorCorp(getMajorData());
    setOtherCorps(getOthersData());
    handleHint();
    core()->gameOverlay()->removePreloaderFromActiveScreen();
}

// The time left decides what shows. With 3600 left, both buttons are off, the countdown runs and
// the blocked text is visible. With 0, an editor may press again and the text is hidden, though
// the row still has its timer. Below 0 there is no timer either. With a nil id the box stays
// empty.
void AbstractAssociationRelationsTab::setMajorCorp(const RelationData& relation) {
    const std::string outer = relation.isFriend() ? "mBoxFriends" : "mBoxRivals";
    const auto box = require<FXListBox>(outer + (relation.isFriend() ? ".mInnerBoxFriends" : ".mInnerBoxRivals"));
    const Ref<FXElement> blocked = searchElementByName("mTextBlocked");
    // The old countdown was given a text of the row that clearData drops, so it ends first.
    mCountDown = kill(mCountDown);
    box->clearData();
    box->setAllowSelection(true);
    box->setAllowSameSelection(true);
    const bool editable = mayEdit();
    const int remaining = relation.getRemainingTime();
    const bool isSet = relation.getID() != NIL_GUID;
    require<FXButton>("mBtChange")->setEnable(editable && remaining <= 0);
    // Deleting also needs a choice to delete; changing does not, so that an editor can make the
    // first one.
    require<FXButton>("mBtDelete")->setEnable(editable && isSet && remaining <= 0);
    if (!isSet) {
        if (blocked)
            blocked->setVisible(false);
        return;
    }
    const auto row = make<RelationsCorporationContainer>(*this, Value::record({{"corpId", relation.getID()},
                                                                               {"showTimer", remaining >= 0},
                                                                               {"showMemberCount", true},
                                                                               {"hideBar", true}}));
    if (remaining >= 0)
        mCountDown = make<CountDown>(remaining, row->require("mTextPrestige"));
    if (std::optional<VCardDescriptorCorporation> request = row->requestVCard())
        core()->vcardCorporationManager()->requestVCard(*request);
    box->addRow(row);
    if (blocked)
        blocked->setVisible(remaining > 0);
}

// Rebuilds the lower list and gathers the card requests of its rows, which go out after DELAY.
// With no others, no timer starts and mTextNoneSelected is left as it is.
void AbstractAssociationRelationsTab::setOtherCorps(const std::vector<RelationData>& others) {
    const Ref<FXListBox> list = getOthersList();
    list->clearData();
    std::vector<VCardDescriptorCorporation> requests;
    for (const RelationData& relation : others) {
        const auto row = make<RelationsCorporationContainer>(
            *this,
            Value::record(
                {{"corpId", relation.getID()}, {"showMemberCount", true}, {"showPrestige", false}, {"hideBar", true}}));
        if (std::optional<VCardDescriptorCorporation> request = row->requestVCard())
            requests.push_back(*request);
        list->addRow(row);
    }
    list->updateSize();
    if (others.empty())
        return;
    require("mTextNoneSelected")->setVisible(false);
    // A refill within the delay replaces the waiting timer, whose requests belong to the rows just
    // cleared.
    if (mCardTimer)
        TimerManager::getInstance()->removeTimer(std::exchange(mCardTimer, nullptr));
    // The rows' cards go out together, in one call for all that the cache lacks.
    mCardTimer = TimerManager::getInstance()->addTimer(DELAY, {this, [this, requests] {
                                                                   // The timer has fired, so the member is cleared
                                                                   // first; dispose or the next refill would otherwise
                                                                   // remove a timer that is over. The requests are
                                                                   // captured by value because their vector is local to
                                                                   // setOtherCorps.
                                                                   mCardTimer = nullptr;
                                                                   core()->vcardCorporationManager()->requestVCards(
                                                                       requests, Ref<RootObject>(this));
                                                               }});
}

// Missing rights outrank the countdown: a plain member reads IDS_WARNING_RELATIONS even while time
// is left. An editor sees a hint only with more than 0 left. Without the bar or the hint, nothing
// happens.
void AbstractAssociationRelationsTab::handleHint() {
    const Ref<FXElement> bar = searchElementByName("mActionBar");
    const Ref<FXElement> hint = bar ? bar->searchElementByName("mHint") : nullptr;
    if (!hint)
        return;
    if (!mayEdit()) {
        hint->require("mLabel")->setText("IDS_WARNING_RELATIONS");
        hint->setVisible(true);
    } else if (getMajorData().getRemainingTime() > 0) {
        hint->require("mLabel")->setText("IDS_HINT_RELATIONS_COUNTDOWN_ACTIVE");
        hint->setVisible(true);
    } else {
        hint->setVisible(false);
    }
}

void AbstractAssociationRelationsTab::openSearch() {
    // One search at a time: mSearch stays set until the popup's dispose event clears it.
    if (mSearch)
        return;
    // On the friends page the major rival is locked, on the rivals page the major friend, both as
    // the manager holds them now and not as this page copied them.
    const Relationships& relations = associationManager()->getRelationships();
    SearchOptions options{.serverInterface = SERVER_INTERFACE,
                          .serverMethod = SERVER_METHOD,
                          .successCB = {this, &AbstractAssociationRelationsTab::onSearchSuccess},
                          .showAllItemsByDefault = true};
    // Neither the choice of the other kind nor the association itself may be chosen.
    options.lockedIDs = {(mIsFriends ? relations.majorRival : relations.majorFriend).getID(),
                         associationManager()->getID()};
    mSearch = make<SearchPopup>(options);
    registerEventListener(mSearch, DISPOSE_EVENT, {this, [this] {
                                                       // The tab's own dispose may have emptied the member
                                                       // before this event arrives.
                                                       if (mSearch)
                                                           releaseEventListeners(mSearch);
                                                       mSearch = nullptr;
                                                   }});
    if (const Ref<Screen> host = getScreenContainer())
        host->addChild(mSearch);
}

void AbstractAssociationRelationsTab::onSearchSuccess(const SearchEntry& entry) {
    // An empty or nil id names no association, so nothing is sent.
    if (entry.id.empty() || entry.id == NIL_GUID)
        return;
    associationManager()->setRelationship(entry.id, mIsFriends, {this, &AbstractAssociationRelationsTab::onChanged});
}

void AbstractAssociationRelationsTab::onChanged() {
    // After dispose mData is empty, so an answer that comes that late is dropped.
    if (!mData)
        return;
    mData->update();
    setMajorCorp(getMajorData());
}

void AbstractAssociationRelationsTab::confirmDelete() {
    const RelationData& major = getMajorData();
    // Copied because OK is pressed after this method has returned, when the reference into mData
    // may hold another choice. The deletion thus names the association that the question named.
    const std::string id = major.getID();
    // Without a card the question still appears, with an empty name.
    const Ref<VCardCorporation> card = core()->vcardCorporationManager()->getVCard(id);
    const std::string name = card ? card->getCorporationName() : std::string();
    const int kind = mIsFriends ? CorporationRelationships::Friend : CorporationRelationships::Rival;
    Popup::showPopup(
        Locale::translate(mIsFriends ? "IDS_RELATIONS_DELETE_CORP_FRIEND" : "IDS_RELATIONS_DELETE_CORP_RIVAL", {name}),
        {.okCB = {this,
                  [this, kind, id] {
                      associationManager()->deleteRelationship(kind, id,
                                                               {this, &AbstractAssociationRelationsTab::onChanged});
                  }},
         .screenFile = Popup::CONFIRMATION,
         .okLabel = "IDS_OK",
         .cancelLabel = "IDS_CANCEL"});
}

void AbstractAssociationRelationsTab::openAssociation(const std::string& associationID) {
    const Ref<Screen> host = getScreenContainer();
    if (!host || associationID == NIL_GUID || mMembers)
        return;
    mMembers = make<AssociationMembersDialog>(associationID, CorporationManager::NO_TITLE);
    registerEventListener(mMembers, SCREEN_DISPOSED,
                          {this, [this] {
                               // Emptying the member lets the next press open a dialog, while the
                               // local reference keeps this one alive until its listeners are
                               // released.
                               if (const Ref<Screen> dialog = std::exchange(mMembers, nullptr))
                                   releaseEventListeners(dialog);
                           }});
    // The tab keeps the dialog, but it lies in the Association screen that holds the tab, over its title bar and tab
    // row, as one panel whose back arrow returns to the relations (as it opens from a profile).
    mMembers->setUseBackButton(true);
    // When the host is itself a tab, the dialog goes into that tab's container; otherwise it goes
    // straight into the host.
    const Ref<AbstractTab> tab = host.as<AbstractTab>();
    const Ref<Screen> outer = tab ? tab->getScreenContainer() : nullptr;
    (outer ? outer : host)->addChild(mMembers);
}

// Closing the hint lasts only until handleHint next runs and finds a reason to show it.
void AbstractAssociationRelationsTab::onButtonClick(FXButton& button) {
    if (button.hasName("mBtChange"))
        openSearch();
    else if (button.hasName("mBtDelete"))
        confirmDelete();
    else if (button.hasName("mBtCloseHint"))
        require("mActionBar.mHint")->setVisible(false);
    else
        AbstractTab::onButtonClick(button);
}

void AbstractAssociationRelationsTab::onListBoxChange(FXListBox& list) {
    // Without a selected row, or with one of another type, the cast gives null and nothing opens.
    if (const Ref<RelationsCorporationContainer> row = list.getSelectedRow().as<RelationsCorporationContainer>())
        openAssociation(row->getCorpId());
}

void AbstractAssociationRelationsTab::dispose() {
    // The timer's callback uses this tab and the countdown a text of its row, so both end before
    // the data and the base are torn down.
    if (mCardTimer)
        TimerManager::getInstance()->removeTimer(std::exchange(mCardTimer, nullptr));
    mCountDown = kill(mCountDown);
    mData.reset();
    mSearch = nullptr;
    mMembers = nullptr;
    AbstractTab::dispose();
}
