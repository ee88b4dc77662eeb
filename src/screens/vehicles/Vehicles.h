#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

class AbstractTab;
class TabGroup;

/// The fleet screen: the frame around its pages, which hands updates to the page that shows.
class Vehicles final : public Screen, public IMoneyDataScreen {
public:
    /// The pages, in the order of their buttons. While another player is watched, only the trains show.
    enum State { STATE_TRAINS, STATE_WAGGONS, STATE_MUSEUM };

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
