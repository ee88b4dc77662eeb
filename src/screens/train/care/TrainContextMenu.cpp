/*
 * Builds a list of actions that fit the state of a train and the rights of the player, and runs
 * the one that is clicked. The rows known at once come from items; the service and cancel-wait
 * rows follow when their prices arrive, and are slotted in below related rows. Button names tie it
 * together: a row is created under a name, found again by it, and mapped to a method in
 * onButtonClick. Most actions close the menu when they are done, so they collect what they need
 * from it first.
 */
#include "screens/train/care/TrainContextMenu.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/SitterRights.h"
#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/MtxActionManager.h"
#include "manager/train/TrainManager.h"
#include "region/Region2D.h"
#include "region/trains/Train.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/train/EngineView.h"
#include "screens/train/TrainDetails.h"
#include "screens/train/care/AlertTrainService.h"
#include "screens/train/care/MuseumMove.h"
#include "screens/train/care/TrainOffers.h"
#include "screens/train/care/TrainRename.h"
#include "screens/train/schedule/TrainScheduleDialog.h"
#include "screens/vehicles/Vehicles.h"
#include "screens/vehicles/multi/TrainsMultiAdopt.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <optional>

// One row of the list. The name serves as the button's name, as the key that prevents duplicates
// and as the key of the action table, so a new row needs an entry in ACTIONS too. The label is
// either a text id or a finished text, such as the service label with its price.
struct TrainContextMenu::Item {
    bool isListed;
    const char* name;
    std::string label;
    const char* icon;
    /// It costs gold, or needs the plus account.
    bool isPremium = false;
    // No value hides the number on the button, while 0 is shown as a 0, as happens when a coupon
    // covers the price.
    std::optional<int> gold = {};
};

namespace {

constexpr std::uint32_t UNTINTED = 0xFFFFFF;

// Rights matter only in sitter mode; players on their own account pass every check.
bool holdsRight(int right) {
    return !core()->isSitterMode() || core()->hasSitterRights(right);
}

/// Offers the account to a player who lacks it.
bool requirePlusAccount() {
    const bool hasAccount = core()->accountManager()->hasMtxAccount(MtxActions::PLUS_ACCOUNT);
    if (!hasAccount)
        TrainDetails::offerPlusAccount();
    return hasAccount;
}

} // namespace

TrainContextMenu::TrainContextMenu(std::string trainID) : mTrainID(std::move(trainID)) {
    loadXML(sharedLayout("ContextMenuTrains"));
}

TrainContextMenu::~TrainContextMenu() = default;

// Looked up by ID on each use instead of being stored, so that after an update the menu works with
// the train the manager holds then.
Ref<Train> TrainContextMenu::train() const {
    return core()->trainManager()->getTrain(mTrainID);
}

void TrainContextMenu::onLoadComplete() {
    Screen::onLoadComplete();
    const auto list = require<FXListBox>("mLbContext");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    build();
}

// The list

void TrainContextMenu::build() {
    EngineView::showPicture(require<FXImage>("mImgTitle"), core()->appURL(), train()->getType());
    require("mImgName")->setLiteralText(train()->trainProperties()->nameWithPosition());
    const auto list = require<FXListBox>("mLbContext");
    // The list is emptied first because build also runs again after a service. Without this,
    // insertItem would find the old rows by name and keep their outdated labels.
    list->clearData();
    for (const Item& item : items())
        insertItem(item, list->getNumRows());

    // The two prices arrive later, each in its own handler, which adds its row to the list that
    // already stands.
    serverCall("Train", "getRepairCosts", {Value::list({mTrainID})}, {this, &TrainContextMenu::onRepairCosts});
    if (TrainOffers::canBeDispatched(*train()))
        train()->updateCancelCosts({this, &TrainContextMenu::onCancelCosts});
}

// Each row carries its own condition in isListed, and the order here is the order on screen. A
// parked train outside the museum, for example, gets mBtChangeSchedule labelled as a new schedule
// but no mBtCopySchedule. Upgrades and renaming are listed for every train, so the list has at
// least two rows.
std::vector<TrainContextMenu::Item> TrainContextMenu::items() const {
    const Train& shown = *train();
    const bool isActive = !shown.isInMuseum();
    const bool isOrdinary = !shown.isBonusTrain();
    const bool mayPlan = isActive && holdsRight(SitterRights::CHANGE_ROADMAPS);
    return {
        {mayPlan, "mBtChangeSchedule", shown.isParked() ? "IDS_NEW_SCHEDULE" : "IDS_CHANGE_SCHEDULE",
         "Shapes/ShpTrainSchedule"},
        {mayPlan && !shown.isParked(), "mBtCopySchedule", "IDS_COPY_SCHEDULE", "Shapes/ShpCopy", true},
        {isActive && !core()->isSitterMode(), "mBtCalculator", "IDS_PRIME_CALCULATOR", "Shapes/ShpPlanningOffice",
         true},
        {isActive && isOrdinary, "mBtToMuseum", "IDS_MOVE_TO_MUSEUM", "Shapes/ShpSwitch"},
        {isActive, "mBtMechanic", TrainOffers::mechanicLabel(shown), "Shapes/ShpMechanic", true,
         TrainOffers::mechanicPrice()},
        {isActive, "mBtBoost", TrainOffers::boostLabel(shown), "Shapes/ShpBoost", true, TrainOffers::boostPrice()},
        {!isActive && isOrdinary, "mBtFromMuseum", "IDS_REACTIVATE", "Shapes/ShpSwitch"},
        {true, "mBtUpgrades", "IDS_UPGRADES", "Shapes/ShpTrainUpgrade"},
        {true, "mBtRename", "IDS_RENAME", "Shapes/ShpTrainDetails"},
        {isOrdinary && holdsRight(SitterRights::SELL_TRAINS_WAGGONS), "mBtSell", "IDS_SELL", "Shapes/ShpTrainSell"},
    };
}

void TrainContextMenu::insertItem(const Item& item, int index) {
    const auto list = require<FXListBox>("mLbContext");
    // The search by name makes a second insertion of the same row harmless, for instance when two
    // answers to the same price request come in.
    if (!item.isListed || list->searchElementByName(item.name))
        return;
    const Ref<FXElement> button = createElement(item.isPremium ? "mBtContextMTXButton" : "mBtContextButton");
    button->setName(item.name);
    button->require("mLabel")->setText(item.label);
    const Ref<FXElement> icon = button->require("mIcon");
    icon->setImage(item.icon);
    // Pictures from outside Shapes/ get the UNTINTED colour, the others keep the colour they came
    // with. Among the rows here this concerns only mBtCancelWait.
    if (!std::string_view(item.icon).starts_with("Shapes/"))
        icon->setColor(UNTINTED);
    // Only the button made for premium rows is asked for mMTXIcon.mValue.
    if (item.isPremium) {
        const Ref<FXElement> value = button->require("mMTXIcon.mValue");
        value->setVisible(item.gold.has_value());
        value->setText(Locale::number(item.gold.value_or(0)));
    }
    list->addRowAt(button, index);
}

// The last match wins, whatever the order of the names. With matches in rows 0, 1 and 2 the item
// goes to index 3. Without a match above stays 0 and the item goes to index 1, just as if row 0
// had matched.
void TrainContextMenu::insertBelow(const Item& item, std::initializer_list<std::string_view> names) {
    const std::vector<Ref<FXElement>>& rows = require<FXListBox>("mLbContext")->getRows();
    int above = 0;
    for (int index = 0; index < int(rows.size()); ++index) {
        if (std::ranges::count(names, rows[index]->name()) > 0)
            above = index;
    }
    insertItem(item, above + 1);
}

// A cost of 0 leaves the row out, as isListed is then false. For a museum train none of the three
// names is in the list, so the service row comes second.
void TrainContextMenu::onRepairCosts(const DataObject& answer) {
    mRepairCost = answer.value[mTrainID].toDouble();
    const std::string label = translate("IDS_SERVICE_VALUE", {Locale::currency(mRepairCost)});
    insertBelow({mRepairCost > 0, "mBtService", label, "Shapes/ShpService"},
                {"mBtChangeSchedule", "mBtCopySchedule", "mBtCalculator"});
}

// The price is kept so that the later question names the same amount as the row. canBeDispatched
// excludes museum trains, and mBtBoost is listed for all others, so there is a row to go below.
void TrainContextMenu::onCancelCosts(int gold) {
    mCancelCost = gold;
    insertBelow({true, "mBtCancelWait", "IDS_CANCEL_WAIT", "Icons/IcoInstantLoading-64", true, gold}, {"mBtBoost"});
}

// The actions

void TrainContextMenu::onButtonClick(FXButton& button) {
    static constexpr std::pair<std::string_view, void (TrainContextMenu::*)()> ACTIONS[] = {
        {"mBtCancel", &TrainContextMenu::dispose},
        {"mBtCenter", &TrainContextMenu::centerOnTrain},
        {"mBtDetails", &TrainContextMenu::showDetails},
        {"mBtChangeSchedule", &TrainContextMenu::editSchedule},
        {"mBtCopySchedule", &TrainContextMenu::copySchedule},
        {"mBtCalculator", &TrainContextMenu::openCalculator},
        {"mBtUpgrades", &TrainContextMenu::openUpgrades},
        {"mBtService", &TrainContextMenu::service},
        {"mBtToMuseum", &TrainContextMenu::switchMuseum},
        {"mBtFromMuseum", &TrainContextMenu::switchMuseum},
        {"mBtMechanic", &TrainContextMenu::hireMechanic},
        {"mBtBoost", &TrainContextMenu::boost},
        {"mBtCancelWait", &TrainContextMenu::cancelWait},
        {"mBtRename", &TrainContextMenu::rename},
        {"mBtSell", &TrainContextMenu::sell},
    };
    // Returning straight from the action matters: it may have disposed the menu, so nothing here
    // may touch the menu or the button afterwards.
    for (const auto& [name, action] : ACTIONS) {
        if (button.hasName(name))
            return (this->*action)();
    }
    Screen::onButtonClick(button);
}

void TrainContextMenu::centerOnTrain() {
    // The map follows the train itself only while it has both a next stop and a next visible
    // location. If either is NIL_GUID, the map centers on the last stop.
    const TrainNavigation& leg = *train()->trainNavigation();
    const bool isOnLeg = leg.nextStop() != NIL_GUID && leg.nextVisibleLocation() != NIL_GUID;
    const Ref<Region2D> map = core()->region2D();
    map->centerOnObject(isOnLeg ? Ref<MapObject>(train()) : map->getMapObject(leg.lastStop()), false, true, true);
}

void TrainContextMenu::showDetails() {
    openDetails(TrainDetails::STATE_TRAIN_DETAILS);
}

void TrainContextMenu::openUpgrades() {
    openDetails(TrainDetails::STATE_TRAIN_UPGRADES);
}

void TrainContextMenu::openCalculator() {
    if (requirePlusAccount())
        openDetails(TrainDetails::STATE_TRAIN_CALCULATOR);
}

void TrainContextMenu::openDetails(int state) {
    // The host and the museum flag are read before dispose, while the menu is still attached to
    // its parent. After it, only local variables are used.
    const Ref<Screen> host = getParentScreen().as<Screen>();
    const auto details = make<TrainDetails>(state, mTrainID, host, train()->isInMuseum());
    dispose();
    // If the menu was opened from Vehicles, the details belong to its current tab, otherwise to
    // the host itself.
    const Ref<Vehicles> fleet = host.as<Vehicles>();
    const Ref<Screen> owner = fleet ? Ref<Screen>(fleet->getCurrentTab()) : host;
    owner->addSubScreen(details, host);
}

void TrainContextMenu::editSchedule() {
    TrainScheduleDialog::open(mTrainID, getParentScreen().as<Screen>());
    dispose();
}

void TrainContextMenu::copySchedule() {
    if (!requirePlusAccount())
        return;
    const Ref<Screen> host = getParentScreen().as<Screen>();
    const auto adopt = make<TrainsMultiAdopt>(host, train());
    dispose();
    const Ref<Vehicles> fleet = host.as<Vehicles>();
    const Ref<Screen> owner = fleet ? Ref<Screen>(fleet->getCurrentTab()) : host;
    owner->addSubScreen(adopt, host, false);
}

// The service row exists only for a cost above 0, so the popup can show mRepairCost without asking
// the server again. Once the train is updated, build draws the list anew with fresh prices.
void TrainContextMenu::service() {
    FXUI::getInstance()->addChild(
        make<AlertTrainService>(mTrainID, mRepairCost, Callback<>{this, &TrainContextMenu::build}));
}

void TrainContextMenu::switchMuseum() {
    // A move still in progress is ended first, so that a second click does not leave two city
    // choices open.
    kill(mMuseumMove);
    mMuseumMove =
        make<MuseumMove>(*train(), MuseumMove::Callbacks{.onMoved = {this, &TrainContextMenu::onMuseumMoved}});
    mMuseumMove->start(*this);
}

void TrainContextMenu::onMuseumMoved() {
    // The side the train is on is read only after updateAll has reported back. A train now in the
    // museum leads to the museum tab of Vehicles; one that has left it just closes the menu.
    const auto onReloaded = [this] {
        if (train()->isInMuseum())
            core()->gameOverlay()->addScreen(make<Vehicles>(Vehicles::STATE_MUSEUM));
        else
            dispose();
    };
    core()->trainManager()->updateAll({this, onReloaded});
}

void TrainContextMenu::hireMechanic() {
    TrainOffers::offerMechanic({this, [this] { buy("buyMechanics"); }});
}

void TrainContextMenu::boost() {
    TrainOffers::offerBoost(*train(), {this, [this] { buy("buyBoosts"); }});
}

// Shared by mechanic and boost, which differ only in the server function. The call takes a list of
// trains, so the single ID is wrapped in one.
void TrainContextMenu::buy(std::string_view function) {
    const auto onBought = [this] {
        core()->trainManager()->updateAll();
        dispose();
    };
    serverCall("Train", function, {Value::list({mTrainID})}, {this, onBought});
}

void TrainContextMenu::cancelWait() {
    TrainOffers::offerDispatch(mCancelCost, {this, [this] {
                                                 train()->cancelWait({this, &TrainContextMenu::dispose});
                                             }});
}

void TrainContextMenu::rename() {
    TrainRename::showPopup(translate("IDS_RENAME"), train(), {this, &TrainContextMenu::dispose});
}

void TrainContextMenu::sell() {
    TrainOffers::offerSale(*train(), {this, [this] { train()->sellTrain({this, &TrainContextMenu::dispose}); }});
}

void TrainContextMenu::dispose() {
    // Ending the move also closes its city choice, which was opened on this screen.
    mMuseumMove = kill(mMuseumMove);
    Screen::dispose();
}
