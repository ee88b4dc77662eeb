#pragma once

#include "screens/vehicles/multi/AbstractTrainsMulti.h"

/// What the overlays that cost or bring money share: their price follows the selection, the fleet and the money.
class AbstractTrainsMultiMoney : public AbstractTrainsMulti {
public:
    void updateScreen() override;
    void updateUI(const GameModel& model) override;

protected:
    using AbstractTrainsMulti::AbstractTrainsMulti;

    void onLoadComplete() override;
    void onSelectionChanged() override;
    /// Puts the selection's price on "mBtConfirm", with `money` as what the player has.
    virtual void updatePrice(int money) = 0;
};
