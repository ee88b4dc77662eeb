#pragma once

#include "screens/base/Screen.h"

class ValueControl;

/// Sells tokens that each spare a train one wait at one place. Coupons pay for as many tokens as there are coupons.
class InstantLoading final : public Screen {
public:
    /// `onBought` gets the number of tokens that the player then has there.
    explicit InstantLoading(std::string locationID, Callback<int> onBought = {});
    ~InstantLoading() override;

    /// Shows how many tokens are held in the row "mGroupInstantLoading" of the details of a wait; none folds it away.
    static void showHeldTokens(FXElement& details, int count);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    int amount() const;
    void showPrice();
    void askForGold();
    void buy(int tokens);
    void onAnswer(const DataObject& answer);

    std::string mLocationID;
    Callback<int> mOnBought;
    Ref<ValueControl> mValueControl;
};
