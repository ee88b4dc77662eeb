#pragma once

#include "screens/base/Screen.h"

class City;
class CountDown;

/// Base of the tabs of the city screen. It loads its layout once the city's details are fresh, follows their updates,
/// counts down to the next consumption, and opens one sub-screen at a time over the city screen.
class AbstractCityOverview : public Screen {
public:
    ~AbstractCityOverview() override;

    bool hasActiveScreen() const;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

protected:
    /// `timerLabel` is the path of the text that shows the time to the next consumption.
    AbstractCityOverview(const Ref<City>& city, std::string layout, std::string timerLabel);

    void onCreate() override;
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    /// Fills the tab from the city's details, each time that they arrive.
    virtual void initData();
    /// The storms over the city and its competition bonuses.
    void showEventCounters();
    void addScreen(const Ref<Screen>& screen);
    void showTitlePicture(const std::string& name);
    void showPassengerBar();
    /// Runs when the town rises to a metropolis, or falls back. The base then replaces the city screen by one that
    /// fits the town.
    virtual void updateScreen();
    /// True when the city screen has been replaced, so that the tab is going.
    bool replaceIfCapitalChanged();

    Ref<City> mCity;

private:
    void onInitialCityDataReady();
    void onCountdownFinished();

    std::string mLayout;
    std::string mTimerLabel;
    bool mWasCapitalWhenOpened;
    Ref<CountDown> mConsumeCountDown;
    Ref<Screen> mActiveScreen;
    Ref<FXElement> mHeaderPicture;
};
