#pragma once

#include "screens/base/IMoneyDataScreen.h"
#include "screens/base/Screen.h"

class AbstractTab;
class TabGroup;
struct GameModel;

/// The player's place for goods licences: the auction that runs, the auctions to come with outright purchase, and the
/// licences held.
class Licences final : public Screen, public IMoneyDataScreen {
public:
    enum TabState { STATE_AUCTION, STATE_UPCOMING, STATE_OWN };

    explicit Licences(int tabState = STATE_AUCTION);
    ~Licences() override;

    int tabState() const { return mTabState; }
    /// Null until the layout has loaded.
    Ref<AbstractTab> getCurrentTab() const;

    /// The licence manager's events, and the player's money.
    void updateUI(const GameModel& model) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void refresh() override;
    Ref<AbstractTab> makeTab(int state);

    int mTabState;
    Ref<TabGroup> mTabGroup;
};
