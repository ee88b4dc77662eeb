#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Tells what the service of one train costs, and has it done. The caller adds it to a container of its choice.
class AlertTrainService final : public Screen, public IPopupOverlay {
public:
    static constexpr double UNKNOWN_COST = -1;

    /// Without a cost above 0 the server is asked. The callback runs once the serviced train has its new data.
    explicit AlertTrainService(std::string trainID, double repairCost = UNKNOWN_COST, const Callback<>& cb = {});

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;

private:
    void onLoadComplete() override;
    void showCost(double cost);
    void onRepaired();

    std::string mTrainID;
    double mRepairCost;
    Callback<> mCB;
};
