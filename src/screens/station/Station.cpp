/*
 * Runs the screen of one player's station, from loading its layout to giving the HUD back. Once
 * the layout is there, the scene is set at once for the player's own station, or after the
 * server's answer and the building data for a watched one; buildings are then placed as their
 * pictures become ready. Later changes of data come in through `updateStation`, which compares
 * what is shown with the building manager. Running upgrades and bonuses each have a countdown,
 * whose end makes the data load again. Buildings are addressed by art slot in the scene and by
 * building type in the managers, so much of the code converts between the two.
 */
#include "screens/station/Station.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/AbstractCore.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/lottery/LotteryManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/station/BuildingData.h"
#include "manager/station/BuildingManager.h"
#include "platform/display/Image.h"
#include "platform/gpu/Bitmap.h"
#include "platform/sound/SoundChannel.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/station/BuildingUpgradeMaximumScreen.h"
#include "screens/station/BuildingUpgradeScreen.h"
#include "screens/station/StationHud.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationPictures.h"
#include "screens/station/StationScene.h"
#include "screens/station/StationViewerControl.h"
#include "screens/station/lottery/StationLotteryScreen.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"
#include "utils/timer/TimerManager.h"

#include <cmath>

namespace {

// Ties a bonus marker's element name in the layout to the building type whose bonus it collects.
struct Marker {
    int buildingType;
    const char* name;
};

constexpr Marker MALL_MARKER = {BuildingTypes::MALL, "mMarkerHarvestShoppingCentre"};
constexpr Marker HOTEL_MARKER = {BuildingTypes::HOTEL, "mMarkerHarvestHotel"};
constexpr Marker RESTAURANT_MARKER = {BuildingTypes::RESTAURANT, "mMarkerHarvestRestaurant"};
constexpr const char* TICKET_BUTTON = "tUIButtonLottery";
constexpr const char* MARKER_NAMES[] = {MALL_MARKER.name, HOTEL_MARKER.name, RESTAURANT_MARKER.name, TICKET_BUTTON};

// Art slots, not building types. They have to agree with `StationManager::getBEID` and
// `getResIDbyBEID`, since `setUpBuilding` compares slots with these constants while the money
// markers look up their slot from the type.
constexpr int MALL_SLOT = 7;
constexpr int HOTEL_SLOT = 8;
constexpr int RESTAURANT_SLOT = 9;
constexpr int LOTTERY_SLOT = 10;

constexpr int TICK_MS = 1000;
constexpr int RELOAD_AGAIN_MS = 2000;
// Change of the ticket button's alpha per `update` call: fading from 1 to 0.6 takes about 20
// calls, and so does the way back.
constexpr double PULSE_STEP = 0.02;
constexpr double PULSE_LOW = 0.6;
/// Keeps the status bar free above an upgrade screen.
constexpr int UPGRADE_SCREEN_TOP = 104;

// Looks at the element and its direct parent, so that pointing at a part directly inside a marker
// counts as pointing at the marker. Anything nested deeper does not count.
bool isMarker(const FXElement& element) {
    const auto named = [](const FXElement& each) {
        return std::ranges::any_of(MARKER_NAMES, [&](const char* name) { return each.hasName(name); });
    };
    const Ref<FXElement> parent = element.parent();
    return named(element) || (parent && named(*parent));
}

// Share of the time that has passed, in percent: 30 left of 120 gives 75. A duration of 0 counts
// as finished, which also avoids the division by zero, and the cast keeps the division from being
// cut to whole numbers.
double progressOf(int remaining, int duration) {
    return duration > 0 ? 100 * (1 - double(remaining) / duration) : 100;
}

} // namespace

// Keeps the registry by a weak reference and starts loading the layout. Everything that needs
// elements of the layout waits for `onLoadComplete`, which hands the art made here to the scene.
Station::Station(AbstractCore& registry, std::string userID, int userStatus, int openScreen)
    : mRegistry(&registry), mUserID(std::move(userID)), mUserStatus(userStatus), mOpenScreen(openScreen) {
    loadXML(orientedLayout("Station"));
    // The art is the station's own and goes with it, so it may ask the station.
    mArt = make<StationManager>(registry.appURL(), [this](int buildingType) { return shownLevel(buildingType); });
    registry.gameOverlay()->showChat(false);
}

Station::~Station() = default;

// Chooses the two files by the same rule as `choosePictures`, but without an open station, so a
// change to one belongs in the other too. Without a building manager the level is -1.
std::array<std::string, 2> Station::groundFiles(AbstractCore& registry) {
    const Ref<BuildingManager> buildings = registry.effectManager();
    const int level = buildings ? buildings->getBuildingLevel(BuildingTypes::STATION) : -1;
    return {registry.appURL() + StationPictures::backgroundFile(registry.gameManager()->getEra()),
            registry.appURL() + StationPictures::tracksFile(level)};
}

// Takes a copy of the levels first, and the function given to the art holds that copy by value, so
// it depends on neither this call nor the building manager afterwards. The array is indexed by
// building type; a type outside it yields -1, as an unknown level does elsewhere here.
void Station::prepareBuildings(AbstractCore& registry) {
    const Ref<BuildingManager> buildings = registry.effectManager();
    if (!buildings)
        return;
    std::array<int, StationPictures::NUM_SLOTS> levels{};
    for (int type = 0; type < std::ssize(levels); ++type)
        levels[size_t(type)] = buildings->getBuildingLevel(type);
    StationManager::preparePictures(registry.appURL(), [levels](int type) {
        return type >= 0 && type < std::ssize(levels) ? levels[size_t(type)] : -1;
    });
}

// Builds the scene and starts all that runs while the station is open: the ambient sound, the tick
// and the loading of buildings. The scene comes first because the later steps place things in it
// and other methods take a null `mScene` to mean that the layout is not ready.
void Station::onLoadComplete() {
    const Ref<AbstractCore> registry = mRegistry.lock();
    mScene = make<StationScene>(Ref<FXElement>(this), mArt);
    mTicketButton = require(TICKET_BUTTON);
    mTicketSkin = mTicketButton->require("mSkin");

    const Ref<AbstractGameOverlay> hud = registry->gameOverlay();
    hud->showCenterPositionButton(false);
    if (isPortrait() && !hud->isWoPMode())
        hud->showTabBar(false);

    mScene->fit();
    // The bubble belongs to the HUD, so it is held weakly and looked up again in each `update`.
    mQuestBubble = hud->searchElementByName("mBtTutorialBubble");
    // In landscape the tab bar stays over the scene's lower edge.
    if (const Ref<FXElement> bar = hud->getTabBar(); bar && bar->visible() && !isPortrait())
        mScene->setLowerEdge(bar->getAbsoluteBounds().y / FXUI::getInstance()->scaleY());
    // The player's own levels are taken from the building manager as they are. Those of a watched
    // station have to be fetched first, so there `setScene` runs from the callback.
    if (isOwn())
        setScene();
    else
        readWatchedStation(mUserID, true);

    mAmbient = registry->zarventhalSoundSystem()->playAmbientLoop("station_atmo");
    mTick = TimerManager::getInstance()->addTimer(TICK_MS, {this, &Station::onTick}, {}, true);
    Screen::onLoadComplete();
    showViewerBar();
}

/// A watched station shows whose it is in a bar, which has the close button.
void Station::showViewerBar() {
    // Exactly one way to close is offered: the screen's own button on the player's station, the
    // bar's button on a watched one.
    require(STD_CLOSE_BUTTON_NAME)->setVisible(isOwn());
    if (isOwn()) {
        mViewerBar = kill(mViewerBar);
    } else if (mViewerBar) {
        // Going from one watched station to another keeps the bar and changes its user.
        mViewerBar->setUser(mUserID);
    } else {
        mViewerBar = make<StationViewerControl>(*mRegistry.lock(), mUserID, mUserStatus);
        require("mMarkerViewerBar")->addChild(mViewerBar);
    }
}

// Scaling and scrolling

void Station::onResize() {
    // A resize can come before the layout has loaded, when there is no scene to fit yet.
    Screen::onResize();
    if (mScene)
        mScene->fit();
}

// Whose station it is

bool Station::isOwn() const {
    // Judged by the status given at opening or in `switchUser`, not by comparing user IDs.
    return mUserStatus == StationManager::STATION_OWNER;
}

Ref<BuildingData> Station::shownBuilding(int buildingType) const {
    return mRegistry.lock()->effectManager()->getSingleBuildingData(buildingType, mUserID);
}

// Level for the user whose station is shown, or -1 if the registry or the building manager is
// gone. The art asks through this method too, by the function passed to it in the constructor, so
// after `switchUser` it gets the new user's levels without being told.
int Station::shownLevel(int buildingType) const {
    const Ref<AbstractCore> registry = mRegistry.lock();
    const Ref<BuildingManager> buildings = registry ? registry->effectManager() : nullptr;
    return buildings ? buildings->getBuildingLevel(buildingType, mUserID) : -1;
}

// Asks whether the bonus limit is reached, then loads the buildings of the watched user. With
// `thenSetScene` the scene is set once they have arrived; without it the scene is taken to stand
// already, and the new levels are left to `updateStation`.
void Station::readWatchedStation(const std::string& userID, bool thenSetScene) {
    const auto onAnswer = [this, userID, thenSetScene](const DataObject& answer) {
        // The user may have been switched while the request was under way. An answer for the
        // earlier user is dropped, as its limit would otherwise be applied to the station shown
        // now.
        if (userID != mUserID)
            return;
        mIsLimitReached = static_cast<bool>(answer.value);
        const Ref<BuildingManager> buildings = mRegistry.lock()->effectManager();
        if (thenSetScene)
            buildings->updateAllBuildings(mUserID, {this, [this] { setScene(); }});
        else
            buildings->updateAllBuildings(mUserID);
    };
    serverCall("Resource", "isLimitReached", {userID}, {this, onAnswer});
}

// Remembers the user shown before, because `updateStation` passes that user's level to the art
// when it exchanges a picture. Before the scene exists the bar is left alone, since
// `onLoadComplete` sets it up with the values stored here.
void Station::switchUser(const std::string& userID, int userStatus) {
    mPreviousUserID = mUserID;
    mUserID = userID;
    mUserStatus = userStatus;
    if (mScene)
        showViewerBar();
    if (userStatus == StationManager::STATION_VIEWER)
        readWatchedStation(userID, false);
}

// The scene

void Station::setScene() {
    MainZarventhal::getInstance()->showMap(false);
    choosePictures();
    // The listener is registered before the art starts, so that no picture reported ready during
    // `initBuildings` is missed.
    registerEventListener(mArt, StationManager::BUILDING_IS_READY, {this, &Station::setUpBuildings});
    mArt->initBuildings();
}

void Station::choosePictures() {
    const Ref<AbstractCore> registry = mRegistry.lock();
    const std::string appURL = registry->appURL();
    mScene->showGround(appURL + StationPictures::backgroundFile(registry->gameManager()->getEra()),
                       appURL + StationPictures::tracksFile(shownLevel(BuildingTypes::STATION)));
    // Runs again whenever `updateStation` passes the station building, so the requested screen is
    // taken out of `mOpenScreen` as it is read and opens just once. The request is a building type
    // and has to be turned into a slot.
    if (const int requested = std::exchange(mOpenScreen, NO_BUILDING); requested != NO_BUILDING)
        openUpgradeScreen(StationManager::getResIDbyBEID(requested));
}

// Runs each time the art reports pictures ready. Slots whose picture is still missing are left for
// a later report, and `isPlaced` keeps a building from being set up twice.
void Station::setUpBuildings() {
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot)
        if (!mScene->isPlaced(slot) && mArt->getBuilding(slot))
            setUpBuilding(slot);
}

// Places one building and sets up what belongs to its slot: the progress of an upgrade on the
// player's own station, and the marker or ticket button. Where the player may not collect, the
// marker is hidden explicitly.
void Station::setUpBuilding(int slot) {
    const int type = StationManager::getBEID(slot);
    mScene->placeBuilding(slot, shownLevel(type), BuildingManager::getNameByType(type));

    if (isOwn()) {
        if (const Ref<BuildingData> building = shownBuilding(type);
            building && building->getRemainingBuildDuration() > 0)
            addConstruction(slot, building->buildProgress(building->getRemainingBuildDuration()),
                            building->getRemainingBuildDuration());
    }

    const bool collects = mayCollect();
    if (slot == MALL_SLOT)
        collects ? refreshMoneyMarker(BuildingTypes::MALL) : require(MALL_MARKER.name)->setVisible(false);
    else if (slot == HOTEL_SLOT)
        collects ? refreshPrestigeMarker() : require(HOTEL_MARKER.name)->setVisible(false);
    else if (slot == RESTAURANT_SLOT && collects) {
        refreshMoneyMarker(BuildingTypes::RESTAURANT);
        // From here on, changed building data leads to `updateStation`. Since a slot is set up
        // once, the listener is registered once as well.
        registerEventListener(mRegistry.lock(), CoreEvents::UPDATE_EFFECTMANAGER, {this, &Station::updateStation});
    } else if (slot == RESTAURANT_SLOT)
        require(RESTAURANT_MARKER.name)->setVisible(false);
    else if (slot == LOTTERY_SLOT) {
        require(TICKET_BUTTON)->setVisible(collects && isOwn());
        updateTicket();
    }
}

// Brings the placed buildings, markers and upgrade bars in line with the building manager. It can
// run at any time, also before loading or after `dispose`, when there is no scene and it does
// nothing.
void Station::updateStation() {
    if (!mScene)
        return;
    mayCollect() ? showMarkers() : hideMarkers();
    const Ref<BuildingManager> buildings = mRegistry.lock()->effectManager();
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<FXImage> picture = mScene->building(slot);
        if (!picture)
            continue;
        const int type = StationManager::getBEID(slot);
        const int level = shownLevel(type);
        const Ref<FXElement> levelText = require(StationPictures::labelName(slot))->require("mLabel");
        // The label serves as the record of the level on show. If it reads 4 and the level is now
        // 5, picture and label are exchanged; if they agree, the picture is not touched. The
        // previous level is -1 as long as no user has been switched.
        if (levelText->text() != Locale::number(level)) {
            const int previous = mPreviousUserID ? buildings->getBuildingLevel(type, *mPreviousUserID) : -1;
            mArt->updateBuildingPic(slot, picture, previous);
            levelText->setText(Locale::number(level));
        }
        if (isOwn()) {
            const Ref<BuildingData> building = shownBuilding(type);
            const int remaining = building ? building->getRemainingBuildDuration() : 0;
            // Starts a bar for an upgrade that has none and removes one whose upgrade is over. The
            // bar begins at 0 here, and `onTick` sets the true share at its next run.
            if (remaining > 0 && !mConstructions[size_t(slot)].countDown)
                addConstruction(slot, 0, remaining);
            else if (remaining <= 0 && mConstructions[size_t(slot)].countDown)
                removeConstruction(slot);
        }
        // The tracks are chosen by the level of the station building, so ground and tracks are
        // chosen anew with it.
        if (type == BuildingTypes::STATION)
            choosePictures();
    }
    updateTicket();
    mRegistry.lock()->profileManager()->update();
}

void Station::updateTicket() {
    const Ref<LotteryManager> lottery = mRegistry.lock()->lotteryManager();
    // Usable while there is a free ticket or a prize to fetch; without a lottery manager it is
    // disabled. The button is null before loading and after `dispose`.
    if (mTicketButton)
        mTicketButton->setEnable(lottery && (lottery->getFreeLottoNum() > 0 || !lottery->getLottoPrize().empty()));
}

void Station::update(double delta) {
    Screen::update(delta);
    if (mScene) {
        mScene->update();
        keepLabelsClearOfTheQuestBubble();
    }
    if (!mTicketButton || !mTicketButton->visible())
        return;
    // A disabled button stands at full alpha, and the step is set to fading so that the pulse
    // starts downwards once it is enabled.
    if (!mTicketButton->enabled()) {
        mTicketSkin->setAlpha(1);
        mPulseStep = -PULSE_STEP;
        return;
    }
    const double alpha = mTicketSkin->alpha() + mPulseStep;
    mTicketSkin->setAlpha(alpha);
    if (alpha <= PULSE_LOW)
        mPulseStep = PULSE_STEP;
    else if (alpha >= 1)
        mPulseStep = -PULSE_STEP;
}

/// The bubble of the chosen job stays over the scene, so the names it would hide move below it.
void Station::keepLabelsClearOfTheQuestBubble() {
    const Ref<FXElement> bubble = mQuestBubble.lock();
    if (!bubble || !bubble->getAbsoluteVisibility()) {
        mScene->setCoveredArea(std::nullopt);
        return;
    }
    const Ref<FXUI> root = FXUI::getInstance();
    const Rect bounds = bubble->getAbsoluteBounds();
    // Absolute bounds are divided by the interface's scale to get the scene's units: at a scale of
    // 2, an x of 300 becomes 150.
    mScene->setCoveredArea(Rect{bounds.x / root->scaleX(), bounds.y / root->scaleY(), bounds.width / root->scaleX(),
                                bounds.height / root->scaleY()});
}

// Bonuses

bool Station::mayCollect() const {
    // On another player's station both sides count: the player has to be a member of an
    // association, and the station's owner has to pass the check that excludes applicants.
    if (isOwn())
        return true;
    const Ref<CorporationManager> association = mRegistry.lock()->corporationManager();
    return association && association->hasCorporation() && association->isMember() &&
           association->isNotApplicantCorporationMember(mUserID);
}

// For a watched station the server's answer decides, and until it arrives the limit counts as not
// reached. For the player's own, the sum has to stay below the maximum: 900 held and 100 to
// collect do not fit a maximum of 1000, because 1000 is not less than 1000. Missing building data
// counts as an income of 0.
bool Station::hasRoomForMoney(int buildingType) const {
    if (!isOwn())
        return !mIsLimitReached;
    const Ref<AbstractCore> registry = mRegistry.lock();
    const Ref<BuildingData> building = registry->effectManager()->getSingleBuildingData(buildingType);
    const int income = building ? building->getEffectCurrentLevel(EffectTypes::INCOME_MONEY) : 0;
    return registry->profileManager()->getMoney() + income <
           registry->effectManager()->getEffect(EffectTypes::MAX_MONEY);
}

void Station::showMarkers() {
    refreshMoneyMarker(BuildingTypes::MALL);
    refreshPrestigeMarker();
    refreshMoneyMarker(BuildingTypes::RESTAURANT);
}

void Station::hideMarkers() {
    for (const Marker& marker : {MALL_MARKER, HOTEL_MARKER, RESTAURANT_MARKER})
        require(marker.name)->setVisible(false);
}

// Callers fetch the bar and write the amount after this call, so that they work on the marker with
// its new template.
void Station::setLook(const Ref<FXElement>& marker, std::string_view look, bool clickable) {
    marker->setTemplate(getTemplate(look));
    marker->setClickable(clickable);
}

// Keeps one countdown per marker, found by the marker's name. The old one is ended before it is
// replaced, as every refresh of a waiting marker comes through here and earlier countdowns would
// otherwise go on running. The bar is fetched anew too, since the template may have changed.
void Station::startCollectCountDown(const Ref<FXElement>& marker, int remaining, int duration) {
    Collect& collect = mCollects[marker->name()];
    kill(collect.countDown);
    collect.bar = marker->require<FXProgressBar>("mBarHarvesting");
    collect.duration = duration;
    collect.bar->setVisible(true);
    collect.bar->setProgress(progressOf(remaining, duration));
    collect.countDown = make<CountDown>(remaining, collect.bar);
    registerEventListener(collect.countDown, CountDown::FINISHED_EVENT, {this, &Station::onCountDownEnded});
}

// Shows one of three looks: grey with a bar while the bonus is not ready, green when it can be
// collected, red when the money would not fit. Any type other than the mall is treated as the
// restaurant. Without building data or a placed building the marker stays hidden.
void Station::refreshMoneyMarker(int buildingType) {
    const Marker& info = buildingType == BuildingTypes::MALL ? MALL_MARKER : RESTAURANT_MARKER;
    const Ref<FXElement> marker = require(info.name);
    const Ref<BuildingData> building = shownBuilding(buildingType);
    if (!building || !mScene->isPlaced(StationManager::getResIDbyBEID(buildingType))) {
        marker->setVisible(false);
        return;
    }
    // Clicks have to arrive at the marker itself, because `onButtonClick` recognises it by its
    // name.
    marker->setClickableChildren(false);
    marker->setVisible(true);
    const BuildingEffects effects = building->getEffectsCurrentLevel(true);
    const int remaining = building->getRemainingBonusDuration();
    if (remaining > 0) {
        setLook(marker, "tUIButtonHarvestingMoneyGrey", false);
        startCollectCountDown(
            marker, remaining,
            toInt32(effects.contains(EffectTypes::INCOME_DURATION) ? effects.at(EffectTypes::INCOME_DURATION) : 0));
    } else {
        // Red stays clickable, so that a tap reaches `collectMoney` and its message about the
        // limit.
        setLook(marker, hasRoomForMoney(buildingType) ? "tUIButtonHarvestingMoneyGreen" : "tUIButtonHarvestingMoneyRed",
                true);
        marker->require("mBarHarvesting")->setVisible(false);
    }
    marker->require("mTextMoney")
        ->setText(Locale::currency(building->getEffectCurrentLevel(EffectTypes::INCOME_MONEY)));
}

// Works like `refreshMoneyMarker`, but prestige has no upper limit here, so there is no red look.
void Station::refreshPrestigeMarker() {
    const Ref<FXElement> marker = require(HOTEL_MARKER.name);
    const Ref<BuildingData> building = shownBuilding(BuildingTypes::HOTEL);
    if (!building || !mScene->isPlaced(HOTEL_SLOT)) {
        marker->setVisible(false);
        return;
    }
    marker->setClickableChildren(false);
    marker->setVisible(true);
    const int remaining = building->getRemainingBonusDuration();
    if (remaining > 0) {
        setLook(marker, "tUIButtonHarvestingPrestigeGrey", false);
        const BuildingEffects effects = building->getEffectsCurrentLevel(true);
        startCollectCountDown(
            marker, remaining,
            toInt32(effects.contains(EffectTypes::INCOME_DURATION) ? effects.at(EffectTypes::INCOME_DURATION) : 0));
    } else {
        setLook(marker, "tUIButtonHarvestingPrestigeGreen", true);
        marker->require("mBarHarvesting")->setVisible(false);
    }
    marker->require("mTextPrestige")
        ->setText(Locale::number(building->getEffectCurrentLevel(EffectTypes::INCOME_POINTS)));
    // This has to follow `setLook`, which may just have made the marker clickable.
    if (mRegistry.lock()->gameManager()->isGameOver()) {
        marker->setClickable(false);
        marker->setEnable(false);
    }
}

// Collects a money bonus for the station on show. The room is checked again at the tap, since the
// money may have changed after the marker was drawn.
void Station::collectMoney(int buildingType, const Ref<FXElement>& marker) {
    if (!hasRoomForMoney(buildingType))
        return Popup::showPopup("IDS_TT_BUILDING_FINISHED_LIMIT");
    const Ref<AbstractCore> registry = mRegistry.lock();
    registry->effectManager()->harvestBuilding(buildingType, mUserID, {this, &Station::updateStation}, {this, [] {}});
    // The marker turns grey and stops taking clicks without waiting for the answer, so that a
    // second tap does not ask for the same bonus again. `updateStation` later draws its real state
    // with the countdown.
    setLook(marker, "tUIButtonHarvestingMoneyGrey", false);
    const Ref<BuildingData> building = shownBuilding(buildingType);
    marker->require("mTextMoney")
        ->setText(Locale::currency(building ? building->getEffectCurrentLevel(EffectTypes::INCOME_MONEY) : 0));
    registry->zarventhalSoundSystem()->playFX("collect_bonus");
    if (buildingType == BuildingTypes::RESTAURANT) {
        QuestSteps::report(QuestSteps::RESTAURANT_COLLECTED);
        QuestSteps::report(QuestSteps::BONUS_COLLECTED);
    }
}

void Station::collectPrestige(const Ref<FXElement>& marker) {
    const Ref<AbstractCore> registry = mRegistry.lock();
    registry->effectManager()->harvestBuilding(BuildingTypes::HOTEL, mUserID, {this, &Station::updateStation},
                                               {this, [] {}});
    setLook(marker, "tUIButtonHarvestingPrestigeGrey", false);
    const Ref<BuildingData> building = shownBuilding(BuildingTypes::HOTEL);
    marker->require("mTextPrestige")
        ->setText(Locale::number(building ? building->getEffectCurrentLevel(EffectTypes::INCOME_POINTS) : 0));
    registry->zarventhalSoundSystem()->playFX("collect_bonus");
}

// Upgrades under way

void Station::addConstruction(int slot, double progress, int remaining) {
    // Clears the slot first, so a second call replaces the bar and countdown instead of adding
    // another pair.
    removeConstruction(slot);
    Construction& construction = mConstructions[size_t(slot)];
    const Ref<FXElement> holder = require(StationPictures::labelName(slot))->require("mConstrMarker");
    construction.bar = createElement("tUIButtonExpansion");
    holder->addChild(construction.bar);
    const Ref<FXProgressBar> bar = construction.bar->require<FXProgressBar>("mBarConstruction");
    bar->setProgress(progress);
    construction.countDown = make<CountDown>(remaining, bar);
    registerEventListener(construction.countDown, CountDown::FINISHED_EVENT, {this, &Station::onCountDownEnded});
}

// Ends the countdown before the bar that it was made with. `dispose` calls this for slots without
// an upgrade as well.
void Station::removeConstruction(int slot) {
    Construction& construction = mConstructions[size_t(slot)];
    construction.countDown = kill(construction.countDown);
    construction.bar = kill(construction.bar);
}

// Shared by the countdowns of bonuses and upgrades. The event does not say which one ended, so all
// are checked and those with no time left are removed. `erase` returns the next entry, which keeps
// the loop valid.
void Station::onCountDownEnded() {
    for (auto collect = mCollects.begin(); collect != mCollects.end();) {
        if (collect->second.countDown->getRemainingSeconds() <= 0) {
            kill(collect->second.countDown);
            collect = mCollects.erase(collect);
        } else {
            ++collect;
        }
    }
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Ref<CountDown> countDown = mConstructions[size_t(slot)].countDown;
        if (countDown && countDown->getRemainingSeconds() <= 0)
            removeConstruction(slot);
    }
    const Ref<BuildingManager> buildings = mRegistry.lock()->effectManager();
    buildings->updateAllBuildings(mUserID);
    // Loads the buildings a second time two seconds later, for whichever user is shown by then.
    delayCall(RELOAD_AGAIN_MS, {this, [this] { mRegistry.lock()->effectManager()->updateAllBuildings(mUserID); }});
}

// Moves the bars once a second. An upgrade is measured against the building's basic build
// duration, so 600 left of 2400 shows 75; a bonus is measured against the duration stored with its
// countdown.
void Station::onTick() {
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        const Construction& construction = mConstructions[size_t(slot)];
        const Ref<BuildingData> building = shownBuilding(StationManager::getBEID(slot));
        if (!construction.countDown || !building)
            continue;
        construction.bar->require<FXProgressBar>("mBarConstruction")
            ->setProgress(progressOf(construction.countDown->getRemainingSeconds(), building->getBasicBuildDuration()));
    }
    for (const auto& [name, collect] : mCollects)
        if (collect.countDown)
            collect.bar->setProgress(progressOf(collect.countDown->getRemainingSeconds(), collect.duration));
}

// Touches

void Station::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    Screen::onDescendantMouseDown(element, pointer);
    if (mScene)
        mScene->press(pointer);
}

void Station::onDescendantMouseOver(FXElement& element, const FXPointer& pointer) {
    Screen::onDescendantMouseOver(element, pointer);
    // While the scene is being dragged, no building gets the focus.
    if (!mScene || mScene->drag(pointer))
        return;
    // Buildings can be focused, and so opened by a tap, just on the player's own station,
    // recognised here by status or by user ID.
    if (isOwn() || mUserID == mRegistry.lock()->profileManager()->getUserID())
        findFocus(pointer, element);
}

void Station::findFocus(const FXPointer& pointer, const FXElement& pointed) {
    mScene->findFocus(pointer, isMarker(pointed));
}

void Station::onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement, const FXPointer& pointer) {
    Screen::onDescendantMouseOut(element, newElement, pointer);
    if (mScene)
        mScene->leave(element);
}

void Station::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    Screen::onDescendantMouseUp(element, pointer);
    // The scene is told of the release whether or not a building has the focus, because `press`
    // was called for the touch in any case. Its answer separates a tap from the end of a drag.
    const bool isTap = mScene && mScene->release();
    if (focusedSlot() >= 0 && isTap) {
        const int slot = focusedSlot();
        // A tap on the building whose screen is already open closes that screen. If the screen is
        // closing or belongs to another building, the tapped one is opened.
        if (mUpgradeScreen && mUpgradeScreen->isAddedToStage() && !mUpgradeScreen->isClosing() &&
            mUpgradeScreen->buildingId() == StationManager::getBEID(slot))
            mUpgradeScreen = kill(mUpgradeScreen);
        else
            openUpgradeScreen(slot);
    }
}

int Station::focusedSlot() const {
    return mScene ? mScene->focusedSlot() : -1;
}

// Replaces the open upgrade screen with the one for this slot; a negative slot is ignored. The
// lottery has a screen of its own, which is not kept in `mUpgradeScreen`.
void Station::openUpgradeScreen(int slot) {
    if (slot < 0)
        return;
    mUpgradeScreen = kill(mUpgradeScreen);
    if (slot == LOTTERY_SLOT)
        return FXUI::getInstance()->addChild(make<StationLotteryScreen>());
    const int type = StationManager::getBEID(slot);
    const Ref<AbstractCore> registry = mRegistry.lock();
    const Ref<BuildingData> own = registry->effectManager()->getSingleBuildingData(type);
    // Decided by the player's own building: level 4 of 5 opens the upgrade, while 5 of 5 or
    // missing data opens the screen without one.
    if (own && own->getLevel() < own->getMaxLevel())
        mUpgradeScreen = make<BuildingUpgradeScreen>(type, mUserID);
    else
        mUpgradeScreen = make<BuildingUpgradeMaximumScreen>(type);
    // Over the scene rather than as the HUD's screen, which would close the station.
    FXUI::getInstance()->addChild(mUpgradeScreen);
    mUpgradeScreen->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_TOP, UPGRADE_SCREEN_TOP);
}

void Station::onButtonClick(FXButton& button) {
    // Returns before the base class sees the click, as this call closes the very screen that is
    // handling it.
    if (button.hasName(STD_CLOSE_BUTTON_NAME))
        return mRegistry.lock()->gameOverlay()->hideStationScreen(true);
    if (button.hasName(MALL_MARKER.name) || button.hasName(RESTAURANT_MARKER.name))
        collectMoney(button.hasName(MALL_MARKER.name) ? BuildingTypes::MALL : BuildingTypes::RESTAURANT, &button);
    else if (button.hasName(HOTEL_MARKER.name))
        collectPrestige(&button);
    else if (button.hasName(TICKET_BUTTON))
        openUpgradeScreen(LOTTERY_SLOT);
    Screen::onButtonClick(button);
}

// Closing

void Station::restoreHud() {
    // The registry may already be gone when the station closes; the HUD function then gets a null
    // overlay.
    const Ref<AbstractCore> registry = mRegistry.lock();
    showHudAfterStation(registry ? registry->gameOverlay() : nullptr, isPortrait());
}

// Undoes what opening the station set up. With `mScene` cleared, late calls of `updateStation`,
// `update` and the pointer methods find no scene to work on. Timer and countdowns are ended so
// that they do not call into a closed screen, and the base class comes last, after the station's
// own parts are gone.
void Station::dispose() {
    FXUI::getInstance()->lockMouse(false, true);
    mScene = kill(mScene);
    mArt = kill(mArt);
    TimerManager::getInstance()->removeTimer(std::exchange(mTick, nullptr));
    for (auto& [name, collect] : mCollects)
        kill(collect.countDown);
    mCollects.clear();
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot)
        removeConstruction(slot);
    mUpgradeScreen = kill(mUpgradeScreen);
    mViewerBar = kill(mViewerBar);
    restoreHud();
    if (const Ref<SoundChannel> ambient = std::exchange(mAmbient, nullptr))
        ambient->stop();
    mTicketButton = nullptr;
    mTicketSkin = nullptr;
    Screen::dispose();
}
