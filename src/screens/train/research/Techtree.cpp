/*
 * Runs the research tree: it loads the background, then shows one page at a time and answers the
 * page's questions about technologies from the research manager. `showPage` replaces the page and
 * listens to it; its events either ask for another page or start an investment, which passes a
 * confirmation and ends in `onInvested`, where the page is redrawn. `updateUI` reacts to account
 * changes and keeps the scientist's offer current. The HUD's tab bar and the map are put away
 * while the tree is open, and `dispose` brings them back.
 */
#include "screens/train/research/Techtree.h"

#include "enums/vestrel/PaymentAccountTypes.h"
#include "enums/vestrel/UpgradeTypes.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/interfaces/SMSData.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/TechManager.h"
#include "screens/base/Popup.h"
#include "screens/mtx/MTXDialog.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/train/research/TechScreenCoupling.h"
#include "screens/train/research/TechScreenDetail.h"
#include "screens/train/research/TechScreenOverview.h"
#include "screens/train/upgrades/AbstractUpgradeContainer.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

// The room one bottom bar takes; `setMargins` counts how many show.
constexpr int BOTTOM_BAR_HEIGHT = 104;

/// Outlives the trees: the engine or coupling on whose page a research was last completed.
struct LastSpendPoint final : Object {
    // Empty until a research is completed, and the tree then opens on the overview.
    std::optional<int> pageID;
};

// Builds the same kind of model that `updateUI` accepts, so the tree can refresh itself on loading
// and after a purchase without waiting for an event.
GameModel accountsUpdate() {
    const Ref<AccountManager> accounts = core()->accountManager();
    return {CoreEvents::EVENT_UPDATE_ACCOUNTS,
            Value::record(
                {{"hasPlusAccount", accounts->hasMtxAccount(PaymentAccountTypes::PLUS)},
                 {"hasScientistAccount", accounts->hasMtxAccount(PaymentAccountTypes::SCIENTIST)},
                 {"remainingMtxAccountTime", accounts->getRemainingMtxAccountTime(PaymentAccountTypes::SCIENTIST)}})};
}

// A technology without an upgrades row gets the general question. A coupling is asked about by
// name alone, any other upgrade also with the figure it improves and by how much.
std::string researchQuestion(int techID) {
    const Value row = TechScreenBase::upgradeRow(*core()->propertyManager(), techID);
    if (!row)
        return Locale::translate("IDS_MESSAGE_TEXT_TECH_CONDITION");
    const std::string name = Locale::translate("IDS_TECH_NAME_" + std::to_string(techID));
    if (row["type"].toInt() == UpgradeTypes::HITCH)
        return Locale::translate("IDS_CONFIRMATION_RESEARCH_COUPLING", {name});
    return Locale::translate(
        "IDS_CONFIRMATION_RESEARCH_UPGRADES",
        {name, Locale::translate(AbstractUpgradeContainer::figureName(row["type"].toInt())), row["effect"]});
}

// The type is checked first, so the engine data is never looked up for the id of an upgrade.
bool isPassengerEngine(int techID) {
    return ItemIds::getType(techID) == ItemIds::ITEM_TYPE_TRAIN &&
           ItemIDUtil::getConstData(techID)["isPassengerTrain"].toInt() == 1;
}

} // namespace

// The era is capped at the last one, for which the last tab stands: with a last index of 5, an era
// of 6 selects 5.
Techtree::Techtree(int era)
    : mSelectedEra(std::min(era == -1 ? core()->gameManager()->getEra() : era, int(GameManager::LAST_ERA))) {
    loadXML(orientedLayout("TechTree"));
}

Techtree::~Techtree() = default;

// The second parameter is ignored, so the overview and the other pages get the same answer here.
TechState Techtree::techState(int id, bool) const {
    const Ref<TechManager> research = core()->techManager();
    return {.id = id,
            .allowed = research->isAllowedForResearch(id),
            .researched = research->isTechnologyResearched(id),
            .invested = research->getInvestedPoints(id),
            .max = research->getMaxPoints(id)};
}

// The order of the tests decides. An engine without upgrades is green, since 0 of 0 are
// researched. With 4 upgrades, 4 researched give green, and none researched with no points
// invested gives red. Everything between is light green if the next trains can be researched, and
// yellow if not.
const char* Techtree::upgradesMark(int engineID) const {
    const Ref<TechManager> research = core()->techManager();
    const int researched = int(research->getTrainUpgradesByType(engineID, true).size());
    if (researched == research->getTrainUpgradesAmount(engineID))
        return "SpriteUIIndicatorGreen";
    if (researched == 0 && !research->isTechnologyInvestedByTrainType(engineID))
        return "SpriteUIIndicatorRed";
    return research->areNextTrainsResearchable(engineID) ? "SpriteUIIndicatorLightGreen" : "SpriteUIIndicatorYellow";
}

const IPropertyManager& Techtree::properties() const {
    return *core()->propertyManager();
}

const std::string& Techtree::appURL() const {
    return core()->appURL();
}

// The order matters: `onLoadComplete` takes the first entry as the tree's own background, and the
// second belongs to the pages.
std::array<std::string, 2> Techtree::backgroundFiles(const std::string& appURL) {
    const char* file = isPortrait() ? "images/ImgBackgroundResearchMOB.atf" : "images/ImgBackgroundResearch.atf";
    return {appURL + file, TechScreenBase::backgroundFile(appURL)};
}

void Techtree::onLoadComplete() {
    // Must be set before `updateUI` is called below, which returns at once while there is no
    // marker.
    mMarker = require("mMarkerTab");
    mBG = require<FXImage>("bg");
    Screen::onLoadComplete();
    core()->gameOverlay()->showCenterPositionButton(false);
    core()->gameOverlay()->showTabBar(false);
    // Tabs are named from 1 but carry an index from 0: "mBtEra01" holds era 0.
    for (int era = 0; era <= GameManager::LAST_ERA; ++era) {
        const auto tab = require<FXRadioButton>("mBtEra0" + std::to_string(era + 1));
        tab->setData(Value::record({{"era", era}}));
        tab->setButtonState(era == mSelectedEra);
    }
    updateUI(accountsUpdate());
    // The background stays invisible until its picture has arrived; the first page is not made
    // before then either.
    mBG->setAlpha(0);
    // Kept in a member so that the callback puts the very file that was loaded into the cache.
    mBackgroundFile = backgroundFiles(core()->appURL())[0];
    mBG->setPng(mBackgroundFile, {this, &Techtree::onBackgroundLoaded});
}

void Techtree::onBackgroundLoaded() {
    TextureCache::keep(mBackgroundFile);
    // The remembered page may belong to another era than the selected one. Going back from it
    // still leads to the overview of the selected era.
    showPage(Singleton<LastSpendPoint>::instance()->pageID.value_or(NO_SUBJECT));
    mBG->setAlpha(1);
    // The map is hidden only now, when the background can take its place.
    MainZarventhal::getInstance()->showMap(false);
}

// Returns early while closing is already under way, so that the HUD and the map are not handed
// back twice.
void Techtree::dispose() {
    if (isClosing())
        return;
    // The HUD may already be gone, and the map is then left as it is.
    if (const auto hud = core()->gameOverlay()) {
        hud->showCenterPositionButton(true);
        hud->showTabBar(true);
        hud->switchTopBarGroup(AbstractGameOverlay::TOP_GROUP_MONEY);
        MainZarventhal::getInstance()->showMap(true);
    }
    kill(mActiveTechScreen);
    if (const Ref<FXUI> root = FXUI::existing())
        root->lockMouse(false, true);
    Screen::dispose();
}

// Pages

void Techtree::showPage(int subjectID) {
    // The old page ends before the new one is made, so there is never more than one to listen to.
    kill(mActiveTechScreen);
    mSelectedID = subjectID;
    const bool isOverview = subjectID == NO_SUBJECT;
    ITechPageSource& source = *this;
    if (isOverview)
        mActiveTechScreen = make<TechScreenOverview>(source, mSelectedEra + 1);
    else if (ItemIds::isCouplingUpgrade(subjectID))
        mActiveTechScreen = make<TechScreenCoupling>(source, subjectID);
    else
        mActiveTechScreen = make<TechScreenDetail>(source, subjectID);

    registerEventListener(mActiveTechScreen, SCREEN_LOADED, {this, &Techtree::onPageLoaded});
    registerEventListener(mActiveTechScreen, SCREEN_DISPOSED, {this, &Techtree::onPageDisposed});
    registerEventListener(mActiveTechScreen, GOTO_DETAIL_SCREEN, {this, &Techtree::onPageRequested});
    registerEventListener(mActiveTechScreen, GOTO_COUPLING_SCREEN, {this, &Techtree::onPageRequested});
    registerEventListener(mActiveTechScreen, UPGRADE, {this, &Techtree::onUpgrade});

    require(STD_BACK_BUTTON_NAME)->setVisible(!isOverview);
    require("mSubTabBar")->setVisible(isOverview);
    // The offer belongs to the overview, and only while there is no scientist account.
    require("mActionBar")
        ->setVisible(isOverview && !core()->accountManager()->hasMtxAccount(PaymentAccountTypes::SCIENTIST));
    // Has to follow the three visibility changes, because it counts the bars that show.
    setMargins();
}

// The id is read from the event before `showPage` ends the page that sent it.
void Techtree::onPageRequested(Event& event) {
    showPage(event.getParam().toInt());
}

// Upright, the page hangs under the marker and so follows its bottom margin. Otherwise it becomes
// the tree's own child at index 1, below the children that come later.
void Techtree::onPageLoaded() {
    if (isPortrait())
        mMarker->addChild(mActiveTechScreen);
    else
        addChildAt(mActiveTechScreen, 1);
}

void Techtree::onPageDisposed() {
    // The member is cleared before the listeners are released, so `update` and `onInvested` find
    // no page instead of an ended one.
    releaseEventListeners(std::exchange(mActiveTechScreen, nullptr));
}

void Techtree::setMargins() {
    // Each visible bar counts as 1, so the margin is 0, 104 or 208.
    const int bars = require("mActionBar")->visible() + require("mSubTabBar")->visible();
    mMarker->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, bars * BOTTOM_BAR_HEIGHT);
}

// Asked on every update, as the bubble can come, go or change at any time. A page that is not yet
// under the marker is left alone until `onPageLoaded` has put it there.
void Techtree::update(double delta) {
    Screen::update(delta);
    // The bubble of the chosen job stays over the tree, so the tree starts below it.
    if (isPortrait() && mActiveTechScreen && mActiveTechScreen->parent() == mMarker)
        mActiveTechScreen->keepItemsBelow(questBubbleBottom());
}

std::optional<double> Techtree::questBubbleBottom() const {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    const Ref<QuestBubbleCtrl> quests = hud ? hud->questBubbleCtrl() : nullptr;
    // Without a bubble on view, the empty result puts the items back in their places. The scale is
    // checked too, because it is the divisor below.
    if (!quests || !quests->bubbleVisible() || !quests->bubble()->getAbsoluteVisibility() ||
        mMarker->getAbsoluteScaleY() <= 0)
        return std::nullopt;
    // Turns a screen position into the marker's own pixels: a bubble ending at 300 over a marker
    // at 100 with scale 0.5 gives (300 - 100) / 0.5 = 400.
    return (quests->bubble()->getAbsoluteBounds().bottom() - mMarker->getAbsoluteY()) / mMarker->getAbsoluteScaleY();
}

void Techtree::onButtonClick(FXButton& button) {
    if (button.hasName(STD_BACK_BUTTON_NAME))
        showPage(NO_SUBJECT);
    else if (button.hasName(STD_CLOSE_BUTTON_NAME))
        core()->gameOverlay()->hideTechtreeScreen();
    else if (button.hasName("mBtResearcher"))
        MTXDialog::showMTXPopup(PaymentAccountTypes::SCIENTIST, {this, &Techtree::buyScientist});
}

void Techtree::onBack() {
    if (mSelectedID == NO_SUBJECT)
        return Screen::onBack();
    showPage(NO_SUBJECT);
    // The back key took the tree off the stack of those it closes, but the tree stays open for the next press.
    FXUI::getInstance()->addCloseableScreen(Ref(this));
}

void Techtree::onRadioButtonClick(FXRadioButton& radio) {
    const int era = radio.data()["era"].toInt();
    // Stores the new era and compares the old one in a single step. Tapping the tab that is
    // already selected changes nothing.
    if (std::exchange(mSelectedEra, era) != era)
        showPage(NO_SUBJECT);
}

// Researching

void Techtree::onUpgrade(Event& event) {
    const int techID = event.getParam()["value"].toInt();
    // Spends what is missing, or all the player has if that is less. With 30 missing, a player
    // with 12 invests 12 and the research stays open; one with 50 invests 30 and completes it.
    const int missing = core()->techManager()->getRemainingPointsForTechnology(techID);
    const int points = std::min(missing, core()->profileManager()->getResearch());
    // Covers both a player without points and a technology with nothing left to pay.
    if (points <= 0) {
        Popup::showPopup("IDS_ERROR_CODE_10055");
        return;
    }
    // The page is captured at the tap, since the player may have moved to another one by the time
    // the investment is answered.
    const auto onAccepted = [this, techID, pageID = mSelectedID, isComplete = points == missing] {
        onInvested(techID, pageID, isComplete);
    };
    // Runs only after the player has accepted the question, so a refusal spends nothing.
    const auto invest = [this, techID, points, onAccepted] {
        core()->techManager()->investPoints(techID, points, {this, onAccepted});
    };
    Popup::ask(researchQuestion(techID), {this, invest});
}

void Techtree::onInvested(int techID, int pageID, bool isComplete) {
    // A partial investment skips the report, the message and the remembered page, but still needs
    // the redraw below.
    if (isComplete) {
        if (isPassengerEngine(techID))
            QuestSteps::report(QuestSteps::PASSENGER_ENGINE_RESEARCHED);
        core()->smsWidget()->addSMS(SMSData::NOTIFICATION_UPGRADE_RESEARCHED);
        Singleton<LastSpendPoint>::instance()->pageID = pageID;
    }
    // This may be another page than the one the points were spent on, or none at all; whichever is
    // open is redrawn.
    if (mActiveTechScreen)
        mActiveTechScreen->updateTechScreen();
}

// The scientist

void Techtree::updateUI(const GameModel& model) {
    // Other events are ignored, and so is a call that comes before the layout has loaded.
    if (model.type != CoreEvents::EVENT_UPDATE_ACCOUNTS || !mMarker)
        return;
    const bool isOver = core()->gameManager()->isGameOver();
    // Either account makes the offer pointless. Once the game is over the bar is not hidden here,
    // but its button is disabled below.
    if ((model.object["hasPlusAccount"] || model.object["hasScientistAccount"]) && !isOver) {
        require("mActionBar")->setVisible(false);
        // The page gets the room of the hidden bar.
        setMargins();
        return;
    }
    const int price = core()->accountManager()->getAccountCosts(PaymentAccountTypes::SCIENTIST, true);
    require("mBtResearcher.mValue")->setText(Locale::number(price));
    require("mBtResearcher")->setEnable(!isOver && !core()->isSitterMode());
}

void Techtree::buyScientist(int gold) {
    // Only an account that the server has sold is a purchase, also when the tree has closed meanwhile.
    const Weak<Techtree> tree = this;
    // The callback is bound to `core()` instead of the tree and holds the tree only weakly. The
    // purchase is therefore tracked first in any case, and the tree is touched only if it still
    // exists and is valid.
    core()->accountManager()->buyAccount(PaymentAccountTypes::SCIENTIST,
                                         {core(), [tree, gold] {
                                              core()->trackPurchase(TrackingEvents::GOLD_ACCOUNT_SCIENTIST, gold);
                                              if (const Ref<Techtree> open = tree.lock(); open && open->isValid())
                                                  open->onScientistBought();
                                          }});
}

// One model serves twice: first as an account update that hides the tree's own offer, then for the
// HUD.
void Techtree::onScientistBought() {
    GameModel update = accountsUpdate();
    update.object.set("groupVisible", true);
    updateUI(update);
    // The type changes only after the tree's own update, since `updateUI` here ignores any type
    // but the accounts event.
    update.type = CoreEvents::EVENT_UPDATE_SCIENTIST;
    core()->gameOverlay()->updateUI(update);
}
