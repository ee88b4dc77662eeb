/*
 * Connects the HUD to a running game: it builds the parts that need the managers, then passes game
 * events on to them and button clicks to the map. Those parts are null until initGame has run, and
 * most methods test for that, so a HUD without a game can leave them out. Events enter through
 * updateUI, which picks the part to refresh. Profile figures take a longer way: they are stored as
 * they arrive and shown by a listener that runs on each frame. News of the endgame that comes too
 * early is queued and told at the end of initGame.
 */
#include "base/Clock.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "platform/loop/EventLoop.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/chat/Chat.h"
#include "screens/controls/FilterScreen.h"
#include "screens/events/EventList.h"
#include "screens/events/EventScreenCtrl.h"
#include "screens/minigames/search/MinigameSearchCongratulation.h"
#include "screens/minigames/search/MinigameSearchItemFound.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/overlay/HudIndicators.h"
#include "screens/overlay/HudNotices.h"
#include "screens/overlay/HudStatus.h"
#include "screens/overlay/HudStatusBar.h"
#include "screens/overlay/HudTicker.h"
#include "screens/overlay/HudWatchMode.h"
#include "screens/overlay/jackpot/LotteryJackpotLimit.h"
#include "screens/overlay/jackpot/LotteryJackpotOther.h"
#include "screens/overlay/jackpot/LotteryJackpotWin.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "screens/train/research/Techtree.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int CENTER_LONG_CLICK_MS = 750;
constexpr int CITY_ITEM_TYPE = 4;

// Looked up on each call and not kept, so it follows the location that the profile names at that
// moment.
Ref<MapObject> homeTown() {
    return core()->objectManager()->getObject(core()->profileManager()->getLocationID());
}

/// Gives the labels their text ids again, which are translated as they are laid out.
void relabel(FXElement& element) {
    element.invalidate();
    element.update();
}

} // namespace

// Needs the bars and containers of initFrame, which are handed to the new parts here. The order
// matters: the parts come first, then the first figures, then the early endgame news, which needs
// mNotices.
void AbstractGameOverlay::initGame() {
    mEvents = make<EventList>();
    require("mCounter")->addChild(mEvents);
    mChat = make<Chat>(require("mChatSmall"), require("mChatExtended"));
    mIndicators = registerChild(make<HudIndicators>(std::vector{mTabBar, mToolbar, mMoreMenu}));
    // The status calls back into updateResearchIndicator, which does nothing without mIndicators;
    // that is why the indicators are made first.
    mStatus = registerChild(
        make<HudStatus>(mStatusBar, mStatusPages, Callback<>(this, &AbstractGameOverlay::updateResearchIndicator)));
    mNotices = registerChild(make<HudNotices>(*this));
    mWatchMode = registerChild(make<HudWatchMode>(*this));
    mTicker = make<HudTicker>(require("mTicker"), require("mBelowStatusBar"));
    // From here on, figures stored by takeProfile reach the display with the next frame.
    registerEventListener(EventLoop::instance(), EventLoop::ENTER_FRAME,
                          {this, &AbstractGameOverlay::showTakenProfile});

    const Ref<ProfileManager> profile = core()->profileManager();
    mStatus->updateAccounts();
    // The first figures come from the profile manager and are shown at once, without waiting for a
    // frame. The position counts from zero, so rank 1 becomes position 0.
    updateProfile(Value::record({{"position", profile->getRank() - 1},
                                 {"prestige", profile->getPrestige()},
                                 {"money", profile->getMoney()},
                                 {"mtx", profile->getMTX()}}));
    mStatus->updateEra();
    // Kept for onLanguageChanged, which compares against it to tell a real change from texts that
    // merely arrived late.
    mLanguage = core()->gameManager()->getCurrentLanguage();
    updateAchievementInidicator();

    for (const char* name : {"mBtMessenger", "mBtOptions", "mBtSupport", "mBtGold"})
        SitterRightsHelper::prepareForSitterMode(barButton(name));
    mWatchMode->switchWoPMode(false);
    const Ref<FXElement> center = mMapButtons->require("mBtCenter");
    // Long clicks on this button end in onButtonClickLong, short ones in onCenterButton.
    center->setLongClickEnabled(true);
    center->setLongClickTime(CENTER_LONG_CLICK_MS);
    // onGameButton tests only mWatchMode and then uses this controller unchecked, so both have to
    // be set by the time initGame returns.
    mQuestBtnCtrl = make<QuestBubbleCtrl>(require("mQuests"));
    // The list is emptied before the news is told, so each item is told once and in the order in
    // which it came.
    for (const auto news : std::exchange(mEarlyEndgameNews, {}))
        tellEndgame(news);
}

// Updates

void AbstractGameOverlay::updateUI(const GameModel& model) {
    using namespace CoreEvents;
    // Models that come before initGame are dropped. It reads the profile's figures, the accounts,
    // the era and the language from their sources itself.
    if (!mStatus)
        return;
    // True when the model's type equals at least one of those given. The chain below takes the
    // first branch that matches.
    const auto is = [&model](auto... types) { return ((model.type == types) || ...); };

    if (is(GameModel::UPDATE_PROFILE_DATA)) {
        takeProfile(model.object);
    } else if (is(GameModel::UPDATE_MESSAGE_TAB_BAR)) {
        // A count of zero takes the badge away again.
        mIndicators->showUnread("mBtMessenger", model.object["messageCount"].toInt() > 0);
    } else if (is(GameModel::UPDATE_SUPPORT_MESSAGE_TAB_BAR)) {
        mIndicators->showUnread("mBtSupport", model.object["messageCount"].toInt() > 0);
    } else if (is(GameModel::UPDATE_USERNAME)) {
        mStatus->setPlayerName(model.object.toString());
    } else if (is(GLOBAL_TRAIN_UPDATE)) {
        updateVehiclesIndicator();
    } else if (is(PLAYER_START_LOCATION)) {
        // The chat is activated once, with the first start location; later ones leave it alone.
        // showChat then decides whether it may be seen.
        if (mChat && !mChat->activated()) {
            mChat->activate();
            showChat();
        }
    } else if (is(EVENT_CORPORATION_KICK)) {
        Popup::showPopup("IDS_MESSAGE_TEXT_CORP_REMOVED");
    } else if (is(EVENT_UPDATE_ACCOUNTS, EVENT_ACCOUNT_BOUGHT, EVENT_ACCOUNT_EXPIRED)) {
        mStatus->updateAccounts();
        // An open research tree gets the same model, so that it follows the change of accounts
        // too.
        if (const Ref<Techtree> tree = getTechtree())
            tree->updateUI(model);
    } else if (is(EVENT_UPDATE_SCIENTIST)) {
        // Only switches to the research page. A model without the flag leaves the current page in
        // place.
        if (model.object["groupVisible"])
            switchTopBarGroup(TOP_GROUP_RESEARCH);
    } else if (is(EVENT_UPDATE_ERA)) {
        mStatus->updateEra();
    } else if (is(CHANGE_LANGUAGE)) {
        onLanguageChanged();
    } else if (is(UPDATE_EFFECTMANAGER)) {
        mStatus->updateMoneyBar();
        updateStationIndicator();
    } else if (is(BUILDING_FINISHED)) {
        mStatus->updateMoneyBar();
    } else if (is(BUILDING_FOR_HARVESTED, BUILDING_READY_FOR_HARVEST, UPDATE_LOTTO)) {
        updateStationIndicator();
    } else if (is(EVENT_TENDERING_START)) {
        // The start of a tendering takes back a hiding set through updateTenderingIndicator(true);
        // the other tendering events only refresh the indicator.
        updateTenderingIndicator(false);
    } else if (is(EVENT_TENDERING_UPDATE_ALL, EVENT_TENDERING_FINISH, EVENT_TENDERING_ACCCEPT)) {
        mIndicators->updateTenderings();
    } else if (is(EVENT_LICENCE_AUCTIONS_UPDATE, EVENT_LICENCE_AUCTION_STARTED, EVENT_LICENCE_AUCTION_RESULT)) {
        updateLicencesIndicator();
    } else if (is(EVENT_ACHIEVEMENTS_UPDATE)) {
        updateAchievementInidicator();
    }
    // Stands apart from the chain above, so it is tried for every model that gets this far.
    // Without an event screen controller, the finds of the minigame open nothing.
    if (const auto screens = core()->eventScreenController()) {
        if (is(MINIGAME_SEARCH_FIND, MINIGAME_SEARCH_FIND_LAST_NORMAL, MINIGAME_SEARCH_FIND_SPECIAL))
            screens->openScreen<MinigameSearchItemFound>(EventScreenCtrl::SEASON_LIBRARY, model.object["minigame"]);
        else if (is(MINIGAME_SEARCH_ENDED))
            screens->openScreen<MinigameSearchCongratulation>(EventScreenCtrl::SEASON_LIBRARY);
    }
}

// Does everything in one go, for the start in initGame. For figures that arrive during the game,
// takeProfile and showTakenProfile share this work, so a new step here usually belongs in one of
// them too.
void AbstractGameOverlay::updateProfile(const Value& figures) {
    updateVehiclesIndicator();
    updateResearchIndicator();
    if (mAppLoaded)
        mTicker->show(figures["maintenance"].toString());
    mStatus->updateFigures(figures);
    mNotices->checkInviteFriends(figures["prestige"].toInt());
    mNotices->checkFreeEngineSlot();
    updateMoreIndicator();
}

/// Every answer of the game server brings the resources. What starts a notice, the ticker or a countdown goes at once,
/// in the order of the answers; the figures and badges only show, so those of the answers that arrive before a frame
/// are shown once, before that frame is drawn.
void AbstractGameOverlay::takeProfile(const Value& figures) {
    // Until the loading screen has gone, the text is passed over and not queued.
    if (mAppLoaded)
        mTicker->show(figures["maintenance"].toString());
    // Stores the figures only; showTakenProfile brings them to the display.
    mStatus->takeFigures(figures);
    mNotices->checkInviteFriends(figures["prestige"].toInt());
    mNotices->checkFreeEngineSlot();
}

void AbstractGameOverlay::showTakenProfile() {
    // Runs on every frame, so it has to be cheap when nothing is new: showTakenFigures then
    // returns false and the badges are not worked out again.
    if (!mStatus || !mStatus->showTakenFigures())
        return;
    updateVehiclesIndicator();
    updateResearchIndicator();
    updateMoreIndicator();
}

void AbstractGameOverlay::onLanguageChanged() {
    // At a start the texts of the player's language can come after the HUD has loaded. That changes no language, and
    // what is open then, such as the endgame's notice, stays.
    const std::string language = core()->gameManager()->getCurrentLanguage();
    // Stores the new language and compares the old one in a single step. From "en" to "de" the
    // active screen closes; a second event with "de" finds no difference and leaves it open.
    if (std::exchange(mLanguage, language) != language)
        killActiveScreen();
    relabel(*this);
    if (mChat)
        mChat->relabel();
    // These have to follow relabel, which puts the text ids back into the labels; accounts, era
    // and figures are filled in again on top of that.
    mStatus->updateAccountTexts();
    mStatus->updateEra();
    mStatusPages->relabelFigures();
    updateScreens();
}

// Like the other indicator methods below, it may be called before initGame and then does nothing.
void AbstractGameOverlay::updateLicencesIndicator() {
    if (mIndicators)
        mIndicators->updateLicences();
}

void AbstractGameOverlay::updateAchievementInidicator() {
    if (mIndicators)
        mIndicators->updateAchievements();
}

void AbstractGameOverlay::updateStationIndicator() {
    if (mIndicators)
        mIndicators->updateStation();
}

void AbstractGameOverlay::updateVehiclesIndicator() {
    if (mIndicators)
        mIndicators->updateVehicles();
}

void AbstractGameOverlay::updateResearchIndicator() {
    if (mIndicators)
        mIndicators->updateResearch();
}

void AbstractGameOverlay::updateMoreIndicator() {
    if (mIndicators)
        mIndicators->updateMore();
}

void AbstractGameOverlay::updateTenderingIndicator(bool hideIndicator) {
    if (mIndicators)
        mIndicators->setTenderingsHidden(hideIndicator);
}

// The news is passed as a pointer to a member function, so that tellEndgame can either call it now
// or keep it for later.
void AbstractGameOverlay::startEndgame() {
    tellEndgame(&HudNotices::startEndgame);
}

void AbstractGameOverlay::finishEndgame() {
    tellEndgame(&HudNotices::finishEndgame);
}

// A start and a finish that both come early are kept in that order, and initGame replays them in
// that order.
void AbstractGameOverlay::tellEndgame(void (HudNotices::*news)()) {
    // The game manager hears of the endgame once the HUD exists, which may be before its layout has loaded; the
    // notice then waits for the HUD, as the endgame's state has moved on and will not be told again.
    if (mNotices)
        std::invoke(news, *mNotices);
    else
        mEarlyEndgameNews.push_back(news);
}

// News still waiting in mEarlyEndgameNews does not count as an open notice.
bool AbstractGameOverlay::isShowingNotice() const {
    return mNotices && mNotices->isShowing();
}

void AbstractGameOverlay::updateEndgame() {
    if (mStatus)
        mStatus->updateEndgame();
}

// Screens

void AbstractGameOverlay::disposeScreenForSmartphone() {
    // Without an active screen, the map and the timers keep the state they have.
    if (!mActiveScreen)
        return;
    killActiveScreen();
    if (const Ref<Region2D> map = core()->region2D())
        map->setVisible(true);
    showEvents(true);
}

void AbstractGameOverlay::addTrainBuyScreen(bool next) {
    // Added to the UI's root and not through addScreen, so the active screen stays open. A null
    // screen opens nothing.
    if (const Ref<FXScreen> screen = FeatureScreens::trainBuy(next))
        FXUI::getInstance()->addChild(screen);
}

void AbstractGameOverlay::openJackpotWinSelf(int amount) {
    addScreen(make<LotteryJackpotWin>(amount));
}

// Another player's win lies over the UI and leaves the active screen open, whereas the player's
// own win goes through addScreen and replaces it.
void AbstractGameOverlay::openJackpotWinOther(int amount, const std::string& userID) {
    FXUI::getInstance()->addChild(make<LotteryJackpotOther>(amount, userID));
}

void AbstractGameOverlay::openJackpotLimit(int amount) {
    addScreen(make<LotteryJackpotLimit>(amount));
}

void AbstractGameOverlay::watchOtherPlayer(const std::string& userID, bool openStation) {
    mWatchMode->watch(userID, openStation);
}

// False until initGame has made the watch mode, so the bars can ask at any time.
bool AbstractGameOverlay::isWoPMode() const {
    return mWatchMode && mWatchMode->isOn();
}

// Buttons

bool AbstractGameOverlay::onGameButton(FXButton& button) {
    // Without a running game no button is handled here, and the caller learns that from the false.
    if (!mWatchMode)
        return false;
    // The quest controller is asked first and watch mode last. Only the answer of watch mode can
    // still be false after that, which tells the caller that the button belongs to neither of them
    // nor to the map.
    if (mQuestBtnCtrl->onButtonClick(button))
        return true;
    if (button.hasName("mBtZoomIn"))
        core()->region2D()->zoomIn();
    else if (button.hasName("mBtZoomOut"))
        core()->region2D()->zoomOut();
    else if (button.hasName("mBtCenter"))
        onCenterButton();
    else if (button.hasName("mBtAvatar"))
        addScreen(FeatureScreens::profile(core()->profileManager()->getUserID()));
    else
        return mWatchMode->handleButton(button);
    return true;
}

void AbstractGameOverlay::onButtonClickLong(FXButton& button) {
    // Goes to the home town at once, even when several connected cities would make a short click
    // open the list.
    if (button.hasName("mBtCenter"))
        core()->region2D()->zoomAndGoToObject(1, homeTown());
}

void AbstractGameOverlay::onCenterButton() {
    QuestSteps::report(QuestSteps::MAP_CENTERED);
    MainZarventhal::getInstance()->lockMouse();
    const std::vector<Ref<City>> cities = core()->objectManager()->getConnectedCities();
    // The time of this tap replaces the last one, also when the list opens. A third quick tap is
    // thus measured against the second and not against the first.
    const std::optional<std::int64_t> previousTap = std::exchange(mLastCenterTap, nowMs());
    if (cities.size() > 1)
        showCityList(cities);
    else if (previousTap && nowMs() - *previousTap < Region2D::DOUBLE_TAP_DELAY)
        core()->region2D()->zoomAndGoToObject(1, homeTown());
    else
        core()->region2D()->centerOnObject(homeTown());
}

void AbstractGameOverlay::showCityList(const std::vector<Ref<City>>& cities) {
    ValueList items;
    for (const Ref<City>& city : cities)
        items.push_back(Value::record({{"label", city->getName()},
                                       {"type", CITY_ITEM_TYPE},
                                       {"ID", city->getID()},
                                       {"extraIcon", "Icons/IcoCity-64"}}));
    // The sort is stable, so cities with the same name keep the order in which the object manager
    // listed them.
    std::ranges::stable_sort(items, {}, [](const Value& item) { return item["label"].toString(); });
    // Removes a list that is still open, so that repeated taps do not pile up lists.
    kill(mCityFilter);
    mCityFilter = make<FilterScreen>();
    mCityFilter->setItems(items);
    registerEventListener(mCityFilter, FilterScreen::ITEM_IS_CHOSEN, {this, &AbstractGameOverlay::onCityChosen});
    FXUI::getInstance()->addChild(mCityFilter);
}

void AbstractGameOverlay::onCityChosen(Event& event) {
    // The list holds plain values, so the city is looked up again by its ID. That is read from the
    // event before the list is removed.
    core()->region2D()->centerOnObject(core()->objectManager()->getObject(event.getParam()["ID"].toString()));
    mCityFilter = kill(mCityFilter);
}
