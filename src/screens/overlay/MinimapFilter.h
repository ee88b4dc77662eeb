#pragma once

#include "region/IMinimapFilter.h"
#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

class FilterScreen;

/// The controls of the map's overview: the good whose factories are marked, and the switches for tracks and for the
/// cities' goods. The map view makes it, adds it under the HUD and remembers its choices.
class MinimapFilter final : public Screen, public IPopupOverlay, public IMinimapFilter {
public:
    static constexpr int NO_GOOD = -1;

    /// Without the goods row, the good cannot be chosen.
    explicit MinimapFilter(bool showGoodsRow = true);

    /// `NO_GOOD`, a good, or 0 once disposed.
    int getFilterResource() const override { return mChosenGood; }
    void setActiveButton(int good) override;
    void showSubTabBar(bool show);

    // False until the layout has loaded.
    bool getTrackSwitcherCondition() const;
    bool getCitySwitcherCondition() const;
    // These change only what the switches show.
    void setRailSwitcherState(bool state) override;
    void setCitySwitcherState(bool state) override;
    void setTrackSwitcherAvailability(bool enable) override;
    void setCitySwitcherAvailability(bool enable) override;

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& radio) override;
    void onSwitchClick(FXSwitch& element) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void fillGoodsRow(FXListBox& list);
    void choose(int good);
    void showSwitchStates();
    void openGoodsFilter();
    void onGoodChosen(Event& event);
    void closeGoodsFilter();
    void refreshSchedule();
    void watchFeatureScreen();
    void onFeatureScreenDisposed();
    void place();
    void fitGoodsRow();

    bool mShowGoodsRow;
    int mChosenGood = NO_GOOD;
    bool mTrackSwitchState = false;
    bool mCitySwitchState = false;
    bool mTrackSwitchAvailable = true;
    bool mCitySwitchAvailable = true;
    Ref<FXSwitch> mTrackSwitch;
    Ref<FXSwitch> mCitySwitch;
    Ref<FilterScreen> mGoodsFilter;
    /// The goods filter lies on a feature screen that was hidden before.
    bool mUncoveredHost = false;
    Ref<FXElement> mTabBar;
    Ref<FXScreen> mFeatureScreen;
};
