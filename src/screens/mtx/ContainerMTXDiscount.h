#pragma once

#include "system/UI/fxUI/FXElement.h"

class CountDown;
class FXScreen;

/// One discounted gold action of the shop's discount page, with its old and new price and a way to where it is used.
/// Until the sale runs, the row shows the price as it stands and when the sale starts.
class ContainerMTXDiscount final : public FXElement {
public:
    ContainerMTXDiscount(const FXScreen& tab, int actionId, int percent, double width, int secondsToStart = 0);

    /// The discount in whole percent, cut rather than rounded.
    static int percentOf(double fraction);
    /// Whether the action's price varies, so that none is shown.
    static bool hasVaryingPrice(int actionId);
    /// Whether the row leads anywhere for a player with these accounts and association.
    static bool leadsSomewhere(int actionId, bool hasAccount, bool inAssociation);

    int actionId() const { return mActionId; }
    /// Opens where the action is used.
    void goTo();

    void dispose() override;

private:
    int mActionId;
    Ref<CountDown> mStartCountDown;
};
