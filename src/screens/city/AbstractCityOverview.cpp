/*
 * Carries the life of a city tab from waiting for data to closing. Creation either loads the
 * layout at once or asks for new details and loads it when they arrive. Once loaded, each update
 * of the city runs initData(), and the end of a countdown can ask for the next update. A preloader
 * covers the wait, and it must be removed exactly where the wait ends: on loading, or in dispose()
 * if the tab closes earlier.
 */
#include "screens/city/AbstractCityOverview.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/city/BarColorUtils.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/event/EventManager.h"
#include "region/Region2D.h"
#include "region/objects/City.h"
#include "region/objects/CityPassengerData.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/CityDetail.h"
#include "screens/city/CityHeaderPicture.h"
#include "screens/city/CityTransports.h"
#include "screens/events/EventList.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"
#include "utils/timer/CountDown.h"

#include <algorithm>

namespace {

// Details 4 seconds old are shown as they are; at 6 seconds they are requested again.
constexpr int CITY_TAB_MAX_DATA_AGE_MS = 5000;
/// The rankings' tab of the cities.
constexpr int CITIES_RANKING = 3;

} // namespace

AbstractCityOverview::AbstractCityOverview(const Ref<City>& city, std::string layout, std::string timerLabel)
    : mCity(city), mLayout(std::move(layout)), mTimerLabel(std::move(timerLabel)),
      mWasCapitalWhenOpened(city->isMetropolis()) {}

AbstractCityOverview::~AbstractCityOverview() = default;

void AbstractCityOverview::onCreate() {
    Screen::onCreate();
    core()->gameOverlay()->addPreloaderToActiveScreen();
    mCity->setOverviewScreen({this, &AbstractCityOverview::updateScreen});
    if (mCity->data() && mCity->getDataAge() <= CITY_TAB_MAX_DATA_AGE_MS)
        return loadXML(sharedLayout(mLayout));
    // The listener is in place before the request, so the answer cannot be missed.
    registerEventListener(mCity, MapObject::UPDATE_EVENT, {this, &AbstractCityOverview::onInitialCityDataReady});
    mCity->updateData();
}

void AbstractCityOverview::onInitialCityDataReady() {
    // Must run only once, or every later update would load the layout again.
    releaseEventListener(mCity, MapObject::UPDATE_EVENT, {this, &AbstractCityOverview::onInitialCityDataReady});
    loadXML(sharedLayout(mLayout));
}

void AbstractCityOverview::onLoadComplete() {
    core()->gameOverlay()->removePreloaderFromActiveScreen();
    registerEventListener(mCity, MapObject::UPDATE_EVENT, {this, &AbstractCityOverview::initData});
    // Called by hand because the details are already there: the update that brought them is over,
    // or none was needed. Later updates come through the listener.
    initData();
    showEventCounters();
    Screen::onLoadComplete();
}

void AbstractCityOverview::showEventCounters() {
    const auto events = core()->eventManager();
    const Ref<FXElement> host = searchElementByName("mCounter");
    if (!events || !host)
        return;
    std::vector<Ref<ContainerEvent>> counters;
    // Only storms located at this city count.
    for (const Ref<EventDataEvent>& event : events->getEvents()) {
        // One that is not even announced would count down to its announcement.
        if (event->getType() == EventType::STORM && event->getLocation1() == mCity->getID() &&
            event->getStatus() != EventDataEvent::STATUS_DELAY)
            counters.push_back(make<ContainerEvent>(event, EventList::TYPE_EVENT));
    }
    for (const EventDataCityData& bonus : events->getCityTenderingBonus()) {
        if (bonus.cityID == mCity->getID())
            counters.push_back(make<ContainerEvent>(DataEventListTenderingBonus(bonus), EventList::TYPE_TENDERING));
    }
    ContainerEvent::stackIn(*host, counters);
}

void AbstractCityOverview::initData() {
    // The town's picture is made once; a page without a header has none.
    if (const Ref<FXElement> frame = searchElementByName("mImgHeaderCity"); frame && !mHeaderPicture)
        mHeaderPicture = CityHeaderPicture::show(*frame, *mCity);
    // Without a last consumption there is nothing to count from, so no countdown is started.
    if (mCity->details()["LastConsumption"].toDouble() == 0)
        return;
    // Each update comes through here, so the earlier countdown is ended first; otherwise two would
    // write to the same label.
    kill(mConsumeCountDown);
    mConsumeCountDown = make<CountDown>(mCity->getConsumeInterval(), require(mTimerLabel));
    mConsumeCountDown->addEventListener(CountDown::FINISHED_EVENT, {this, &AbstractCityOverview::onCountdownFinished});
}

void AbstractCityOverview::onCountdownFinished() {
    mConsumeCountDown = kill(mConsumeCountDown);
    // For a town that is no metropolis, the new details lead back to initData(), which starts the
    // next countdown.
    if (!mCity->isMetropolis())
        mCity->updateData();
}

void AbstractCityOverview::updateScreen() {
    replaceIfCapitalChanged();
}

// Compares with the rank noted at construction. If a town opened as a city is now a metropolis, a
// new city screen is opened for the same id. A subclass that overrides updateScreen() can use the
// result to stop touching a tab that is on its way out.
bool AbstractCityOverview::replaceIfCapitalChanged() {
    if (isClosing() || mCity->isMetropolis() == mWasCapitalWhenOpened)
        return false;
    core()->gameOverlay()->addScreen(make<CityDetail>(mCity->getID()));
    return true;
}

void AbstractCityOverview::showTitlePicture(const std::string& name) {
    const std::string file = core()->appURL() + "images/" + name + ".atf";
    // The file name is captured by value, as the callback may run after this function has
    // returned.
    require<FXImage>("mImgTitle")->setPng(file, {this, [file] { TextureCache::keep(file); }});
}

void AbstractCityOverview::showPassengerBar() {
    const Ref<CityPassengerData> passengers = mCity->passengerData();
    if (!passengers)
        return;
    const Ref<FXElement> bar = require("mBarPassengers");
    // A limit of 0 is raised to 1 to avoid a division by zero. With 50 passengers and a limit of
    // 200 the bar stands at 25.
    bar->setProgress(100.0 * passengers->amount() / std::max(passengers->limit(), 1));
    bar->setText(Locale::number(passengers->amount()));
    bar->require("mBar")->setImage(BarColorUtils::getPassengerBarColor(passengers->amount(), passengers->limit()));
    // Zero and rising trends get a plus sign; a falling one already has its minus.
    require("mImgPassengers.mTendency")
        ->setText((passengers->trend() >= 0 ? "+" : "") + Locale::percentage(passengers->trend(), 1));
    require("mTextRecommendedPassengers")->setText(Locale::number(passengers->limit()));
}

void AbstractCityOverview::onButtonClick(FXButton& button) {
    const auto centerOn = [](const Ref<City>& city) { core()->region2D()->centerOnObject(city, false, true, true); };
    // The same button name serves two purposes. With an id in its data it centres the map on that
    // city, and without one it moves the city screen to the next city, so the test for the id must
    // come first.
    if (button.hasName("mBtCenter") && button.data().has("id"))
        centerOn(core()->objectManager()->getCity(button.data()["id"].toString()));
    else if (button.hasName("mBtCenter"))
        ancestor<CityDetail>()->switchToNextCity();
    else if (button.hasName("mBtCity"))
        centerOn(mCity);
    else if (button.hasName("mBtCityRanking"))
        addScreen(FeatureScreens::rankings(CITIES_RANKING, -1, mCity->getID()).as<Screen>());
    else if (button.hasName("mBtTransportRanking"))
        addScreen(make<CityTransports>(mCity->getID(), ResourceIDs::PASSENGERS));
}

bool AbstractCityOverview::hasActiveScreen() const {
    return mActiveScreen && !mActiveScreen->isClosing();
}

void AbstractCityOverview::addScreen(const Ref<Screen>& screen) {
    // The new screen takes the place before the old one is killed, so hasActiveScreen() does not
    // see an empty slot in between.
    kill(std::exchange(mActiveScreen, screen));
    screen->setUseBackButton(true);
    // The screen becomes a child of the parent and not of the tab, which is why dispose() has to
    // kill it explicitly.
    getParentScreen()->addChild(screen);
}

void AbstractCityOverview::dispose() {
    if (isClosing())
        return;
    // If the layout never finished loading, onLoadComplete() has not removed the preloader, so it
    // is removed here.
    if (const auto hud = core()->gameOverlay(); hud && !screenLoaded())
        hud->removePreloaderFromActiveScreen();
    mActiveScreen = kill(mActiveScreen);
    mConsumeCountDown = kill(mConsumeCountDown);
    mHeaderPicture = CityHeaderPicture::remove(mHeaderPicture);
    Screen::dispose();
}
