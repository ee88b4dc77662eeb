#pragma once

#include "tutorial/screens/TutorialScreen.h"

class CountDown;
class TutorialFactory;

/// The goods tab of the tutorial's factory screen: the game's tab with fixed figures, a countdown to the factory's
/// next reckoning, and at the boards factory the wood that it needs.
class TutorialFactoryOverview final : public TutorialScreen {
public:
    /// The seconds to the next reckoning, which comes every `period` seconds from the game's start.
    static int secondsToNextReckoning(int period, double uptimeSeconds);
    /// The picture over the goods, the same at every factory of the lessons.
    static std::string titleFile(const std::string& appURL);

    explicit TutorialFactoryOverview(std::string id);
    ~TutorialFactoryOverview() override;

    void dispose() override;

private:
    void onLoadComplete() override;
    bool coversMap() const override { return false; }
    void startCountdown();
    void showRequiredGoods();

    std::string mID;
    Ref<TutorialFactory> mFactory;
    int mResID = 0;
    Ref<CountDown> mCounter;
};
