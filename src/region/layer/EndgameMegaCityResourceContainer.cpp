/*
 * Fills the slots of one megacity's board from the city's deliveries and runs the timers that ask
 * the city for new data. The constructor hides the map button, listens to the city and calls
 * updateContainer, which runs again at each data update of the city. The consumption countdown and
 * the retry timer both end in updateData on the city, so the next update event closes the circle.
 * dispose stops the timers and gives the map button back.
 */
#include "region/layer/EndgameMegaCityResourceContainer.h"

#include "enums/vestrel/ResourceIDs.h"
#include "manager/city/DeliveryData.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/properties/IPropertyManager.h"
#include "region/objects/City.h"
#include "utils/Utils.h"
#include "utils/timer/CountDown.h"
#include "utils/timer/TimerManager.h"

#include <fmt/format.h>

namespace {

/// The last slot of the board.
constexpr int PASSENGER_SLOT = 13;
// In seconds. A consumption nearer than this gets no new countdown; the data is asked for again
// after DATA_UPDATE_TIME instead.
constexpr int SHORTEST_COUNTDOWN = 3;
constexpr double WAITING_ALPHA = 0.33;

Ref<FXElement> slotOf(const FXElement& board, int number) {
    return board.searchElementByName("mGood" + Utils::ndigits(number, 2));
}

} // namespace

EndgameMegaCityResourceContainer::EndgameMegaCityResourceContainer(FXScreen& layer, FXElement& mapButton,
                                                                   Ref<City> city)
    : mCity(std::move(city)), mMapButton(&mapButton), mBgCont(layer.createElement("tUIContainerEndgame")) {
    mBgCont->setX(mCity->position().x);
    mBgCont->setY(mCity->position().y);
    layer.addChild(mBgCont);
    mapButton.setVisible(false);
    // The board can thus dispose itself while the layer still holds a reference to it, which is
    // why the layer tests isDisposed before it uses the board.
    registerEventListener(mCity, City::MAP_OBJECT_HIDDEN, {this, &EndgameMegaCityResourceContainer::dispose});
    registerEventListener(mCity, City::CITY_DATA_UPDATED, {this, &EndgameMegaCityResourceContainer::updateContainer});
    updateContainer();
}

void EndgameMegaCityResourceContainer::updateContainer() {
    mBgCont->setVisible(mCity->data() != nullptr);
    // The board stays hidden until the city has data; the update event then leads back here.
    if (!mCity->data())
        return mCity->updateData();
    showGoods();
    if (mCity->details()["LastConsumption"])
        followConsumption();
    restartIndustryCountdown();
    // A cool-down that still runs on the city is shown again, for example when the board is
    // reopened. The argument must be false here: true would start the cool-down afresh and ask for
    // data at every update.
    if (mCity->getOverlayRefreshTime() > 0)
        refreshData(false);
}

void EndgameMegaCityResourceContainer::showGoods() const {
    // A slot filled by an earlier update would otherwise stay visible when its good is gone.
    for (int number = 1; number <= PASSENGER_SLOT; ++number)
        slotOf(*mBgCont, number)->setVisible(false);

    int nextSlot = 1;
    int finished = 0;
    for (const auto& good : mCity->getDeliveriesForEndgame()) {
        // Counted before the slot is chosen, so a finished good that is not shown on the board
        // still adds to the total.
        finished += good->isFinished();
        const bool isPassengers = good->resourceID() == ResourceIDs::PASSENGERS;
        // A good that is not shown leaves nextSlot as it is, so the next one takes that place and
        // no gap appears.
        if (const auto slot = slotOf(*mBgCont, isPassengers ? PASSENGER_SLOT : nextSlot); slot && good->showOnBoard()) {
            fillSlot(*slot, *good);
            ++nextSlot;
        }
    }
    const int count = core()->propertyManager()->getConstProperty("count_wares_endgame").toInt();
    const auto overview = mBgCont->require("mBarDeliveredGoods");
    // With 3 of 12 goods finished the bar stands at 25 and the text reads (3/12).
    overview->setProgress(100.0 * finished / count);
    overview->setText(fmt::format("({}/{})", finished, count));
}

void EndgameMegaCityResourceContainer::fillSlot(FXElement& slot, const DeliveryData& good) const {
    slot.setVisible(true);
    // A click on the slot hands this record to EndgameMegacitiesLayer::openGood, which reads the
    // same two keys.
    slot.setData(Value::record({{"resource", good.resourceID()}, {"cityId", mCity->getID()}}));
    slot.require("mImgGood")->setImage(ResourceUtil::getIconName(good.resourceID()));
    slot.require("mImgOwn")->setVisible(good.deliveredByPlayer());
    slot.require("mImgCheck")->setVisible(good.isFinished());
    // An amount of 30 with a limit of 120 gives 0.25. A finished good fills the bar whatever its
    // amount, and a limit of zero gives an empty bar instead of a division by zero.
    const double share = good.isFinished() ? 1 : good.limit() > 0 ? double(good.amount()) / good.limit() : 0;
    slot.require("mBarProgress")->setProgress(100 * share);
}

void EndgameMegaCityResourceContainer::followConsumption() {
    const int seconds = mCity->getConsumeInterval();
    // Each started countdown allows one retry from here: the flag is set below and taken back by
    // the exchange. A city that keeps reporting zero is therefore not asked again every three
    // seconds without end.
    if (seconds <= 0) {
        if (std::exchange(mFirstUpdateRetry, false))
            restartDataTimer();
        return;
    }
    // Updates that arrive in between leave a running countdown alone.
    if (mConsumptionCountdown && mConsumptionCountdown->getRemainingSeconds() > 0)
        return;
    if (seconds < SHORTEST_COUNTDOWN)
        return restartDataTimer();
    kill(mConsumptionCountdown);
    mConsumptionCountdown = make<CountDown>(seconds, mBgCont->require("mCounterCity.mLabel"));
    mConsumptionCountdown->addEventListener(CountDown::FINISHED_EVENT,
                                            {this, &EndgameMegaCityResourceContainer::onConsumption});
    mFirstUpdateRetry = true;
}

void EndgameMegaCityResourceContainer::onConsumption() {
    mConsumptionCountdown = kill(mConsumptionCountdown);
    mCity->updateData();
}

void EndgameMegaCityResourceContainer::restartDataTimer() {
    // Several updates in a row leave one pending request, not one for each.
    kill(mUpdateTimer);
    mUpdateTimer = TimerManager::getInstance()->addTimer(DATA_UPDATE_TIME, {this, [this] { mCity->updateData(); }});
}

void EndgameMegaCityResourceContainer::restartIndustryCountdown() {
    kill(mIndustryCountdown);
    mIndustryCountdown =
        make<CountDown>(core()->gameManager()->getFactoryUpdateTime(), mBgCont->require("mCounterFactory.mLabel"));
    mIndustryCountdown->addEventListener(CountDown::FINISHED_EVENT,
                                         {this, &EndgameMegaCityResourceContainer::restartIndustryCountdown});
}

void EndgameMegaCityResourceContainer::refreshData(bool instantUpdate) {
    // The city's timer has to start before the countdown is made, because the countdown takes its
    // length from getOverlayRefreshTime.
    if (instantUpdate)
        mCity->startOverlayRefreshTimer();
    setRefreshWaiting(true);
    kill(mRefreshCountdown);
    mRefreshCountdown = make<CountDown>(mCity->getOverlayRefreshTime(), mBgCont->require("mBtRefresh.mTextCounter"),
                                        CountDownFormat{.format = CountDownFormat::FORMAT_NONE});
    mRefreshCountdown->addEventListener(CountDown::FINISHED_EVENT, {this, [this] { setRefreshWaiting(false); }});
    if (instantUpdate)
        mCity->updateData();
}

void EndgameMegaCityResourceContainer::setRefreshWaiting(bool waiting) const {
    const auto button = mBgCont->require("mBtRefresh");
    button->setEnable(!waiting);
    button->require("mTextCounter")->setVisible(waiting);
    button->require("mIcon")->setVisible(!waiting);
    button->require("mSkin")->setAlpha(waiting ? WAITING_ALPHA : 1);
}

void EndgameMegaCityResourceContainer::opencityForum() const {
    if (!mCity->isConnected())
        return dialogs().showPopup("IDS_TT_CITY_FORUM_NOT_AVAILABLE");
    core()->requireHud().openCityForum(mCity->getID());
}

void EndgameMegaCityResourceContainer::dispose() {
    // The button is held weakly and may be gone before the board. Clearing the pointer afterwards
    // keeps a second dispose from showing the button again.
    if (mMapButton)
        mMapButton->setVisible(true);
    mMapButton = nullptr;
    mUpdateTimer = kill(mUpdateTimer);
    mConsumptionCountdown = kill(mConsumptionCountdown);
    mIndustryCountdown = kill(mIndustryCountdown);
    mRefreshCountdown = kill(mRefreshCountdown);
    mBgCont = kill(mBgCont);
    mCity = nullptr;
    RootObject::dispose();
}
