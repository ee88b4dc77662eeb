#pragma once

#include "system/basic/RootObject.h"

class City;
class CountDown;
class DeliveryData;
class FXElement;
class FXScreen;
class TimerObject;

/// The delivery board of a megacity on the map: the progress of each good, and the countdowns to the city's next
/// consumption and the factories' next calculation. It closes when it is disposed, or when its city leaves the view.
class EndgameMegaCityResourceContainer final : public RootObject {
public:
    /// Milliseconds before asking again for a consumption that is due.
    static constexpr int DATA_UPDATE_TIME = 3000;

    /// Opens on the layer, in place of the button.
    EndgameMegaCityResourceContainer(FXScreen& layer, FXElement& mapButton, Ref<City> city);

    const Ref<City>& city() const { return mCity; }
    /// Starts the refresh button's cool-down and, with `instantUpdate`, asks for the city's details.
    void refreshData(bool instantUpdate = true);
    void opencityForum() const;

    void dispose() override;

private:
    void updateContainer();
    void showGoods() const;
    void fillSlot(FXElement& slot, const DeliveryData& good) const;
    void followConsumption();
    void onConsumption();
    void restartDataTimer();
    void restartIndustryCountdown();
    void setRefreshWaiting(bool waiting) const;

    Ref<City> mCity;
    Weak<FXElement> mMapButton;
    Ref<FXElement> mBgCont;
    Ref<CountDown> mConsumptionCountdown;
    Ref<CountDown> mIndustryCountdown;
    Ref<CountDown> mRefreshCountdown;
    Ref<TimerObject> mUpdateTimer;
    bool mFirstUpdateRetry = false;
};
