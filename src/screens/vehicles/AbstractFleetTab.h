#pragma once

#include "screens/base/AbstractTab.h"

/// What the pages of active and of museum trains share: the bar of actions on a selection that the Plus account adds,
/// the one action of that bar that is open, the new money handed to what shows prices, and a fresh list whenever the
/// page is shown.
class AbstractFleetTab : public AbstractTab {
public:
    using AbstractTab::AbstractTab;

    void showTab(bool show) override;
    void dispose() override;

protected:
    void showPremiumBar(bool show);
    /// Shows the action over the fleet screen, closing the one that was open.
    void openTrainMulti(const Ref<Screen>& overlay);
    /// The action that is shown: the one from the bar until the player closes it, or else the adoption of a schedule
    /// that a train's menu opened as this page's sub-screen. Null when there is none.
    Ref<Screen> shownTrainMulti() const;
    /// Hands the player's new money to the shown action and to the train's details, which both show prices.
    void updateMoney(const GameModel& model);

private:
    void onTrainMultiDisposed();

    Ref<Screen> mTrainMulti;
};
