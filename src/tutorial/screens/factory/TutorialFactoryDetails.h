#pragma once

#include "tutorial/screens/TutorialScreen.h"

class TutorialFactory;

/// The tutorial's factory screen: the game's factory details on one of the tutorial's factories, with its goods and
/// investors tabs drawn from fixed figures. Investing is offered at the boards factory only, and charges nothing.
/// The factory stays highlighted while the screen is open.
class TutorialFactoryDetails final : public TutorialScreen {
public:
    /// The boards factory, the only one that takes investments.
    static constexpr int INVESTABLE_TYPE = 5;

    explicit TutorialFactoryDetails(std::string id);
    ~TutorialFactoryDetails() override;

    /// The factory of the tutorial's map with that GUID; null when there is none, or no map.
    static Ref<TutorialFactory> findFactory(std::string_view id);
    /// What the screen of a factory of that good plays as it opens.
    static std::string locationSound(int good);
    /// The HUD's tab bar, while the tutorial has a HUD.
    static void showHudTabBar(bool show);

    const std::string& factoryID() const { return mID; }
    bool scrollOnLoad() const { return mScrollOnLoad; }
    /// The tab shown.
    const Ref<TutorialScreen>& currentTab() const { return mCurrentTab; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void refresh() override;
    void onLoadComplete() override;
    void showTab(bool investors);

    std::string mID;
    Ref<TutorialFactory> mFactory;
    Ref<FXElement> mContainer;
    Ref<TutorialScreen> mCurrentTab;
    bool mShowsInvestors = false;
    bool mScrollOnLoad = false;
};
