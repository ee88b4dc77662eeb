#pragma once

#include "screens/base/Screen.h"

/// Lists the steps from a factory's base waiting time to the player's own, and leads to the instant-loading tokens.
class WaitingTimeDetails final : public Screen {
public:
    /// `details` is the body of the factory's details; `onTokens` gets the token count after a purchase.
    WaitingTimeDetails(std::string locationID, Value details, bool hasChaining, Callback<int> onTokens = {});

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void addStep(std::string_view label, const std::string& time);
    void onTokensBought(int count);

    std::string mLocationID;
    Value mDetails;
    bool mHasChaining;
    Callback<int> mOnTokens;
};
