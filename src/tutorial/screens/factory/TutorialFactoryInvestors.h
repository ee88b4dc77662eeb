#pragma once

#include "tutorial/screens/TutorialScreen.h"

/// The investors tab of the tutorial's factory screen: the game's tab with fixed waiting times and the price of an
/// investment. Its button only tells the lessons; the account pays nothing.
class TutorialFactoryInvestors final : public TutorialScreen {
public:
    static constexpr int INV_COST = 40000;
    static constexpr int USER_INVESTOR = 0;

    explicit TutorialFactoryInvestors(std::string id);

    void dispose() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }

    std::string mID;
    int mResID = 0;
};
