#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

class AbstractTab;
class TabGroup;

/// The fleet screen: the frame around its pages, which hands updates to the page that shows.
class Vehicles final : public Screen, public IMoneyDataScreen {
public:
    // TODO(fleet): STATE_WAGGONS between the two, with the waggon depot's page, closed in watch mode.
    enum State { STATE_TRAINS, STATE_MUSEUM };

    explicit Vehicles(int tabState = STATE_TRAINS);
    ~Vehicles() override;

    /// Null until the layout has loaded.
    Ref<AbstractTab> getCurrentTab() const;

    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    int mTabState;
    Ref<TabGroup> mTabGroup;
};
