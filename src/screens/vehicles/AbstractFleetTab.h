#pragma once

#include "screens/base/AbstractTab.h"

/// What the pages of active and of museum trains share: the bar of actions on a selection that the Plus account adds,
/// the one action of that bar that is open, and a fresh list whenever the page is shown.
class AbstractFleetTab : public AbstractTab {
public:
    using AbstractTab::AbstractTab;

    void showTab(bool show) override;
    void dispose() override;

protected:
    void showPremiumBar(bool show);
    /// Shows the action over the fleet screen, closing the one that was open.
    void openTrainMulti(const Ref<Screen>& overlay);
    /// Null once the player has closed it.
    const Ref<Screen>& trainMulti() const { return mTrainMulti; }

private:
    void onTrainMultiDisposed();

    Ref<Screen> mTrainMulti;
};
