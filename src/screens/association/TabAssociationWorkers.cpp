/*
 * Runs the workers page with its three sub pages: bidding in the current auction, a preview of
 * announced ones, and the slots with the employed workers. The outer tab builds a TabGroup once
 * its layout is loaded and passes updates to the sub page in front. The data lives in the shared
 * PersonalityManager and CorporationManager: a sub page asks for a refresh and redraws from them
 * in the callback. The auction page keeps its bid button in line with money, auction and free
 * slots through a rule that is applied again after draws, bids and events.
 */
#include "screens/association/TabAssociationWorkers.h"

#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/HQData.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/association/PersonalityDataOwn.h"
#include "manager/association/PersonalityManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/PersonalityRows.h"
#include "screens/base/Popup.h"
#include "screens/base/TabGroup.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXValueControl.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

// Indexed by the STATE_ constants, so the order must match theirs and that of the addTab calls.
constexpr const char* SUB_TAB_BUTTONS[] = {"mBtCurrent", "mBtUpcoming", "mBtOwn"};

Ref<PersonalityManager> workers() {
    return core()->personalityManager();
}

Ref<CorporationManager> employer() {
    return core()->corporationManager();
}

int money() {
    return core()->profileManager()->getMoney();
}

/// The money of an update, which the profile may not hold yet.
int moneyOf(const GameModel& model) {
    return model.object["resources"][ResourceTypes::MONEY].toInt(money());
}

// Cuts an amount to whole steps, so that the stepper's limit is a sum it can reach from 0: 47,500
// gives 47,500 - 7,500 = 40,000, and 9,999 gives 0. A negative amount ends at 0 through the max.
int roundedDown(int amount) {
    return std::max(0, amount - amount % AssociationWorkersTabAuction::STEP);
}

/// The first auction that is open or still shows its result.
Ref<PersonalityDataAuction> currentAuction() {
    for (const Ref<PersonalityDataAuction>& auction : workers()->getAllAuction()) {
        if (auction->isActiveAuction())
            return auction;
    }
    return nullptr;
}

// Derives the number of worker slots from the workers present, the places granted at the HQ level
// and the free places the manager reports. The hiring rule and the slot page both use this result,
// so they agree on the limit.
int slotCount() {
    const Ref<CorporationManager> association = employer();
    return AssociationRules::workerSlots(workers()->getPersonalityCount(),
                                         CorporationManager::getHqData(association->getLevel()).getPersonalities(),
                                         association->getFreePersonalitySlots());
}

/// Reloads everything when no auction is known, else the next one only.
void loadAuctions(const Callback<>& then) {
    // The shorter refresh hands over an auction, which the wrapper drops because callers read the
    // manager afresh. The wrapper keeps the caller's owner, so both paths are tied to the same
    // object.
    if (!workers()->getNextPersonalityAuction())
        workers()->updatePersonalityManager(then);
    else
        workers()->updateActiveAuction({then.owner(), [then](const Ref<PersonalityDataAuction>&) { then(); }});
}

} // namespace

// The page with its three parts

TabAssociationWorkers::TabAssociationWorkers(const Ref<Screen>& host, std::string screenFile, std::string marker,
                                             int state)
    : AbstractTab(host, std::move(screenFile), std::move(marker)), mState(state) {}

TabAssociationWorkers::~TabAssociationWorkers() = default;

void TabAssociationWorkers::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // This tab is the host of its sub pages. They are added in STATE_ order, because selectTab
    // gets the state as the position.
    const Ref<Screen> self(this);
    mTabGroup = make<TabGroup>();
    mTabGroup->addTab(make<AssociationWorkersTabAuction>(self, orientedLayout("AssociationWorkersTabAuction")),
                      require<FXButton>("mTabs.mBtCurrent"));
    mTabGroup->addTab(make<AssociationWorkersTabUpcoming>(self, sharedLayout("AssociationWorkersTabUpcoming")),
                      require<FXButton>("mTabs.mBtUpcoming"));
    mTabGroup->addTab(make<AssociationWorkersTabOwn>(self, sharedLayout("AssociationWorkersTabOwn")),
                      require<FXButton>("mTabs.mBtOwn"));
    setTabState(mState);
}

// Before the layout is loaded the state is just stored, and onLoadComplete comes back here to
// select it. The clamp also covers the constructor's unchecked value: 5 opens page 2, the own
// workers.
void TabAssociationWorkers::setTabState(int state) {
    mState = std::clamp(state, STATE_AUCTION, STATE_OWN);
    if (mTabGroup)
        mTabGroup->selectTab(mState);
}

Ref<AbstractTab> TabAssociationWorkers::getCurrentTab() const {
    return mTabGroup ? mTabGroup->getCurrentTab() : nullptr;
}

// The pages behind get nothing from here. The own workers page makes up for that by reloading in
// showTab.
void TabAssociationWorkers::updateScreen(const GameModel& model) {
    if (const Ref<AbstractTab> tab = getCurrentTab())
        tab->updateScreen(model);
}

void TabAssociationWorkers::onRadioButtonClick(FXRadioButton& button) {
    for (int state = STATE_AUCTION; state <= STATE_OWN; ++state) {
        if (button.hasName(SUB_TAB_BUTTONS[state])) {
            setTabState(state);
            return;
        }
    }
    AbstractTab::onRadioButtonClick(button);
}

void TabAssociationWorkers::dispose() {
    // The member is emptied first, so a call that comes in during the kill finds no group and
    // selects nothing.
    kill(std::exchange(mTabGroup, nullptr));
    AbstractTab::dispose();
}

// The current auction

AssociationWorkersTabAuction::~AssociationWorkersTabAuction() = default;

void AssociationWorkersTabAuction::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // Starts at 0 with the present money as its limit and the buttons off, as no auction is known
    // yet. draw switches them on when the rules allow it.
    mStepper = make<FXValueControl>(require("mStepper"), 0, 0, roundedDown(money()), STEP);
    mStepper->enableButtons(false);
    addChild(mStepper);
    registerEventListener(mStepper, FXValueControl::UPDATE_EVENT,
                          {this, &AssociationWorkersTabAuction::onStepperChange});
    load();
}

// Shows the preloader, which draw removes in its last line. A return added earlier in draw would
// leave it standing.
void AssociationWorkersTabAuction::load() {
    core()->gameOverlay()->addPreloaderToActiveScreen();
    loadAuctions({this, &AssociationWorkersTabAuction::onLoaded});
}

void AssociationWorkersTabAuction::onLoaded() {
    draw();
    showHint();
}

void AssociationWorkersTabAuction::showAuctionParts(bool shown) {
    for (const char* name : {"workerAuctionContainer", "containerAssociationHighestBid", "containerYourBid",
                             "mGroupClock", "mTextHighestBidding", "mTextYourBid", "mGroupStepper", "mGroupBidBar"})
        require(name)->setVisible(shown);
    // Without an auction the page says so, rather than show an empty clock, no bids and an empty bar at its foot.
    require("mTextNoAuction")->setVisible(!shown);
}

// Tells whether the association could take on the worker on offer. Without a drawn auction the
// answer is no. Otherwise it gathers from the present workers whether one has the same type and
// the shortest time left among them, and AssociationRules decides.
bool AssociationWorkersTabAuction::canHire() const {
    const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr;
    if (!auction)
        return false;
    bool sameType = false;
    // The full duration is the result when there are no workers. With two workers at 5,000 and 900
    // and a longer duration, the loop ends at 900.
    int shortest = PersonalityManager::personalityDuration();
    for (const auto& [id, worker] : workers()->getAllPersonalities()) {
        sameType = sameType || worker->getType() == auction->getType();
        shortest = std::min(shortest, worker->getRemainingTime());
    }
    return AssociationRules::canHire(workers()->getPersonalityCount(), slotCount(), sameType,
                                     auction->getRemainingTime(), shortest);
}

// Brings the page in line with the manager's current auction and can be repeated at will: the box
// and the two rows are built on first need and later just updated, while the clock is made anew
// each time.
void AssociationWorkersTabAuction::draw() {
    const Ref<PersonalityDataAuction> auction = currentAuction();
    showAuctionParts(auction != nullptr);
    if (auction) {
        if (mAuctionBox)
            mAuctionBox->updateContainer(auction);
        else
            mAuctionBox = registerChild(make<ContainerAuctionActive>(require("workerAuctionContainer"), auction));
        const Ref<FXElement> clock = require("mImgClockAuction.mLabel");
        // The old countdown goes before a new one gets the same label. An auction with no time
        // left has fixed zeros and no countdown.
        mClock = kill(mClock);
        if (auction->getRemainingTime() <= 0)
            clock->setLiteralText("00:00:00");
        else
            mClock = make<CountDown>(auction->getRemainingTime(), clock);
        if (!mLeaderRow) {
            mLeaderRow = registerChild(make<ContainerPersonalityBidder>(require("containerAssociationHighestBid")));
            mOwnRow = registerChild(make<ContainerPersonalityBidder>(require("containerYourBid")));
        }
        mLeaderRow->updateData(auction->getLeader(), auction->getID());
        mOwnRow->updateData(auction->getOwnBids(), auction->getID());
        // While bids are open, the rules decide on stepper and button. When just the result is
        // shown, both are switched off and the heading speaks of the winning bid.
        if (auction->isActive()) {
            require("mTextHighestBidding")->setText("IDS_HIGHEST_BID_CORP");
            applyStepperRule(money());
            applyBidRule(money());
        } else if (auction->showResult()) {
            require("mBtFound")->setEnable(false);
            mStepper->enableButtons(false);
            require("mTextHighestBidding")->setText("IDS_WINNING_BID_CORP");
        }
    } else if (!mAuctionBox) {
        require("mBtFound")->setEnable(false);
    }
    core()->gameOverlay()->removePreloaderFromActiveScreen();
}

// Unlocks the stepper while the auction is open, there is room for the worker, the game is not in
// sitter mode and the chosen sum is covered. With 30,000 chosen and 20,000 in hand the buttons go
// off.
void AssociationWorkersTabAuction::applyStepperRule(int cash) {
    const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr;
    const bool open = auction && auction->isActive();
    mStepper->enableButtons(!core()->gameManager()->isSitterMode() && canHire() && cash >= 0 &&
                            mStepper->getValue() <= cash && open);
}

// Judges the sum now on the stepper against the given cash, so it has to run again after a change
// to either.
void AssociationWorkersTabAuction::applyBidRule(int cash) {
    const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr;
    // An auction that has ended takes no bid, whatever the money says.
    require("mBtFound")
        ->setEnable(AssociationRules::canBid(core()->gameManager()->isSitterMode(), canHire(),
                                             auction && auction->isActive(), cash,
                                             static_cast<int>(mStepper->getValue())));
}

// Puts the stepper back to 0 and fits its limit to the cash: 47,500 allows up to 40,000, while
// 9,999 allows nothing and locks the buttons. The bid rule comes last because it reads the
// stepper's new value.
void AssociationWorkersTabAuction::resetAfterBid(int cash) {
    mStepper->setValue(0);
    if (cash < STEP) {
        mStepper->setMaxValue(0);
        mStepper->enableButtons(false);
    } else {
        mStepper->setMaxValue(roundedDown(cash));
    }
    if (const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr) {
        // Here the leader's row is refreshed just when the own association leads. The leader
        // change event updates it beforehand, whoever leads.
        if (auction->getLeader().getID() == employer()->getID())
            mLeaderRow->updateData(auction->getLeader(), auction->getID());
        mOwnRow->updateData(auction->getOwnBids(), auction->getID());
    }
    applyBidRule(cash);
}

// Starts from a hidden hint with its icon on, so that nothing of an earlier call remains. It reads
// the auction held by the box, so after a load it must follow draw.
void AssociationWorkersTabAuction::showHint() {
    const Ref<FXElement> hint = require("mActionBar.mHint");
    hint->setVisible(false);
    hint->require("mIcon")->setVisible(true);
    const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr;
    if (auction && auction->getRemainingTime() <= 0) {
        hint->setVisible(true);
        hint->require("mLabel")->setText("IDS_WARNING_AUCTION_ENDED");
        hint->require("mIcon")->setVisible(false);
    }
}

// Ignores changes while the page is hidden or the auction takes no bids. Otherwise the limit
// follows the money of this moment, which may differ from that at the last draw.
void AssociationWorkersTabAuction::onStepperChange() {
    const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr;
    if (!getShowTab() || !auction || !auction->isActive())
        return;
    mStepper->setMaxValue(roundedDown(money()));
    applyBidRule(money());
}

void AssociationWorkersTabAuction::bid() {
    const Ref<PersonalityDataAuction> auction = mAuctionBox ? mAuctionBox->getData() : nullptr;
    // Switched off before the request goes out. After the answer, applyBidRule decides whether it
    // comes back on.
    require("mBtFound")->setEnable(false);
    if (!auction)
        return;
    // A bid that takes the lead goes out to the world and is not applied here, so the stepper is reset here too, lest
    // the same sum be bid again by a second tap.
    workers()->bidOnPersonality(auction->getID(), static_cast<int>(mStepper->getValue()),
                                {this, [this] {
                                     // The order matters: fetch the auctions, redraw, then reset.
                                     // The redraw still judges the sum just bid; the reset sets it
                                     // to 0 and applies the rule again with the money as it now
                                     // stands.
                                     loadAuctions({this, [this] {
                                                       onLoaded();
                                                       resetAfterBid(money());
                                                   }});
                                 }});
}

void AssociationWorkersTabAuction::updateScreen(const GameModel& model) {
    using namespace CoreEvents;
    // The rows are made together with the auction box, so this test covers them too. Until a first
    // auction is drawn, events are passed over.
    if (!mStepper || !mAuctionBox)
        return;
    const std::string_view type = model.type;
    if (type == GameModel::UPDATE_PROFILE_DATA) {
        applyBidRule(moneyOf(model));
        showHint();
    } else if (type == EVENT_PERSONALITY_TIMED_OUT) {
        // canHire depends on the present workers, so the button is judged again although neither
        // money nor sum has changed.
        applyBidRule(money());
        showHint();
    } else if (type == EVENT_PERSONALITY_DELETED) {
        applyBidRule(money());
    } else if (type == EVENT_PERSONALITY_AUCTION_OFFER) {
        resetAfterBid(money());
    } else if (type == EVENT_PERSONALITY_AUCTION_LEADERCHANGE) {
        if (const Ref<PersonalityDataAuction> auction = mAuctionBox->getData())
            mLeaderRow->updateData(auction->getLeader(), auction->getID());
        resetAfterBid(money());
    } else if (type == EVENT_CHATMANAGER_UPDATE) {
        // The reset must follow, because draw leaves the chosen sum as it was.
        draw();
        resetAfterBid(money());
    }
}

void AssociationWorkersTabAuction::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFound"))
        bid();
    else if (button.hasName("mBtCloseHint"))
        require("mActionBar.mHint")->setVisible(false);
    else
        AbstractTab::onButtonClick(button);
}

void AssociationWorkersTabAuction::dispose() {
    // The page's own objects go before the base class cleans up. The stepper was added as a child,
    // so here its listener is released and the reference dropped, without a kill.
    mClock = kill(mClock);
    mAuctionBox = kill(mAuctionBox);
    mLeaderRow = kill(mLeaderRow);
    mOwnRow = kill(mOwnRow);
    if (mStepper)
        releaseEventListeners(mStepper);
    mStepper = nullptr;
    AbstractTab::dispose();
}

// The auctions to come

AssociationWorkersTabUpcoming::~AssociationWorkersTabUpcoming() = default;

void AssociationWorkersTabUpcoming::onLoadComplete() {
    AbstractTab::onLoadComplete();
    core()->gameOverlay()->addPreloaderToActiveScreen();
    // The mBoxUpcoming boxes are set once per load, by whether a next auction is known. The worker
    // boxes are left to draw, which also runs on later events.
    loadAuctions({this, [this] {
                      const bool hasAuction = workers()->getNextPersonalityAuction() != nullptr;
                      for (int box = 0; box < 3; ++box) {
                          if (const Ref<FXElement> element = searchElementByName("mBoxUpcoming0" + std::to_string(box)))
                              element->setVisible(hasAuction);
                      }
                      draw();
                  }});
}

void AssociationWorkersTabUpcoming::clearRows() {
    for (Ref<ContainerPersonality>& row : mRows)
        kill(row);
    mRows.clear();
}

void AssociationWorkersTabUpcoming::draw() {
    std::vector<Ref<PersonalityDataAuction>> announced;
    for (const Ref<PersonalityDataAuction>& auction : workers()->getAllAuction()) {
        if (auction->isFutureAuction())
            announced.push_back(auction);
    }
    // Soonest first: remaining times of 7,200, 600 and 3,600 become 600, 3,600 and 7,200, and the
    // first two get a box. With one auction, the second box is hidden.
    std::ranges::sort(announced, {}, &PersonalityDataAuction::getRemainingTime);
    // The old rows must go before new ones are built on the same boxes.
    clearRows();
    for (int position = 0; position < 2; ++position) {
        const Ref<FXElement> box = require("mBoxUpcomingWorker0" + std::to_string(position));
        const bool shown = position < std::ssize(announced);
        box->setVisible(shown);
        if (shown)
            mRows.push_back(make<ContainerPersonality>(box, announced[position], position, true));
    }
    core()->gameOverlay()->removePreloaderFromActiveScreen();
}

void AssociationWorkersTabUpcoming::updateScreen(const GameModel& model) {
    using namespace CoreEvents;
    const std::string_view type = model.type;
    // Redraws from the manager's data without a new request, and just while the page is shown.
    if (getShowTab() && (type == EVENT_AUCTION_START || type == EVENT_AUCTION_FINISHED ||
                         type == EVENT_PERSONALITY_TIMED_OUT || type == EVENT_PERSONALITY_DELETED))
        draw();
}

void AssociationWorkersTabUpcoming::dispose() {
    clearRows();
    AbstractTab::dispose();
}

// The own workers and their slots

AssociationWorkersTabOwn::~AssociationWorkersTabOwn() = default;

void AssociationWorkersTabOwn::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const bool over = core()->gameManager()->isGameOver();
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Ref<FXElement> box = require("mBoxEmployed0" + std::to_string(slot));
        if (const Ref<FXElement> unlock = box->searchElementByName("mBtUnlock")) {
            unlock->setData(slot);
            if (over) {
                // The fixed state is lifted so that the disabled look can be set, and then put
                // back to hold it.
                unlock->setFixedState(false);
                unlock->setState(FXLayout::STATE_DISABLED);
                unlock->setFixedState(true);
                unlock->setEnable(false);
            }
        }
    }
    mLoaded = true;
    reload();
}

// Fetches the workers whenever the page comes to the front. Before the layout is loaded this is
// skipped, and onLoadComplete makes the first request.
void AssociationWorkersTabOwn::showTab(bool show) {
    AbstractTab::showTab(show);
    if (show && mLoaded)
        reload();
}

void AssociationWorkersTabOwn::reload() {
    core()->gameOverlay()->addPreloaderToActiveScreen();
    workers()->updatePersonalityManager({this, &AssociationWorkersTabOwn::draw});
}

void AssociationWorkersTabOwn::clearRows() {
    for (Ref<ContainerPersonality>& row : mRows)
        kill(row);
    mRows.clear();
}

// Hands out the three boxes in order: workers first, then free slots, then locked ones. Both loops
// set what is shown and what is hidden, since the last draw may have used a box differently.
void AssociationWorkersTabOwn::draw() {
    clearRows();
    const Ref<CorporationManager> association = employer();
    const int slots = slotCount();
    // Only the leader and the deputies may let a worker go, as the server allows.
    const int title = association->getTitle();
    const bool mayDismiss = title == CorporationTitles::LEADER || title == CorporationTitles::DEPUTY;
    int filled = 0;
    for (const auto& [id, worker] : workers()->getAllPersonalities()) {
        if (filled >= SLOTS)
            break;
        const Ref<FXElement> box = require("mBoxEmployed0" + std::to_string(filled));
        box->require("mBoxHint")->setVisible(false);
        if (const Ref<FXElement> unlock = box->searchElementByName("mBtUnlock"))
            unlock->setVisible(false);
        const Ref<FXElement> element = require("mBoxEmployedWorker0" + std::to_string(filled));
        element->setVisible(true);
        mRows.push_back(make<ContainerPersonality>(element, worker, filled, false));
        // Must equal the row's place in mRows, because onButtonClick picks the row by this number.
        // It does, as the list starts empty and each turn adds one row.
        element->require("mBtDismiss")->setData(filled);
        element->require("mBtDismiss")->setVisible(mayDismiss);
        ++filled;
    }
    for (int slot = filled; slot < SLOTS; ++slot) {
        const int number = slot + 1;
        const Ref<FXElement> box = require("mBoxEmployed0" + std::to_string(slot));
        const Ref<FXElement> unlock = box->searchElementByName("mBtUnlock");
        const Ref<FXElement> hint = box->require("mBoxHint");
        hint->setVisible(true);
        // With one worker and slots = 1, box 1 is number 2: locked, with the unlock button, as 1 +
        // 1 = 2. Box 2 is number 3: locked, with the hint alone. With slots = 2, box 1 is free and
        // box 2 has the button.
        if (slots >= number) {
            if (unlock)
                unlock->setVisible(false);
            hint->setText("IDS_PERSONALITY_AVAILABLE");
        } else {
            // The bought slots are counted off by the look-up itself.
            const int level = association->getLevelForPersonalityAmount(number, true);
            if (unlock) {
                unlock->setVisible(slots + 1 == number);
                unlock->require("mValue")->setText(
                    Locale::number(MtxActionManager::getActionCosts(MtxActions::PERSONALITY_SLOT)));
            }
            // The text shows the level one above the look-up's result: 4 reads as 5.
            hint->setText(Locale::translate("IDS_AVAILABLE_FROM_LEVEL", {level + 1}));
        }
        require("mBoxEmployedWorker0" + std::to_string(slot))->setVisible(false);
    }
    core()->gameOverlay()->removePreloaderFromActiveScreen();
}

void AssociationWorkersTabOwn::buySlot() {
    MTXDialog::showMTXPopup(MtxActions::PERSONALITY_SLOT, {this, &AssociationWorkersTabOwn::onSlotConfirmed});
}

void AssociationWorkersTabOwn::onSlotConfirmed(int price) {
    // Only a slot that the server has sold is a purchase, also when the page has closed meanwhile.
    const Weak<AssociationWorkersTabOwn> page = this;
    // The core owns this callback and the page is held weakly, so the purchase is tracked without
    // keeping a closed page alive. The reload needs a page that both exists and is still valid.
    employer()->buyAdditionalPersonalitySlot({core(), [page, price] {
                                                  core()->trackPurchase("GOLD_PERSONALITY_SLOT", price);
                                                  if (const Ref<AssociationWorkersTabOwn> open = page.lock();
                                                      open && open->isValid())
                                                      open->reload();
                                              }});
}

void AssociationWorkersTabOwn::updateScreen(const GameModel& model) {
    using namespace CoreEvents;
    const std::string_view type = model.type;
    if (type == EVENT_PERSONALITY_TIMED_OUT || type == EVENT_PERSONALITY_DELETED || type == EVENT_AUCTION_FINISHED)
        draw();
    else if (type == "screenUpdate")
        reload();
}

void AssociationWorkersTabOwn::onButtonClick(FXButton& button) {
    if (button.hasName("mBtUnlock")) {
        buySlot();
    } else if (button.hasName("mBtDismiss")) {
        const int slot = button.data().toInt();
        if (slot >= 0 && slot < std::ssize(mRows)) {
            // The row is captured rather than its number: a redraw while the popup is open
            // rebuilds mRows and may put another worker in that place.
            const Ref<ContainerPersonality> row = mRows[slot];
            Popup::showPopup("IDS_MESSAGE_TEXT_DISMISS_PERSONALITY", {.okCB = {row, [row] { row->dismiss(); }},
                                                                      .screenFile = Popup::CONFIRMATION,
                                                                      .okLabel = "IDS_YES",
                                                                      .cancelLabel = "IDS_NO"});
        }
    } else {
        AbstractTab::onButtonClick(button);
    }
}

void AssociationWorkersTabOwn::dispose() {
    clearRows();
    AbstractTab::dispose();
}
