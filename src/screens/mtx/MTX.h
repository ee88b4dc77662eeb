#pragma once

#include "screens/base/Screen.h"

class TabGroup;

/// The shop: gold from the platform's store, the offers bought with gold and, while a discount event is known, the
/// discounted gold actions.
class MTX final : public Screen {
public:
    static constexpr int STATE_MTX_BUY = 0;
    static constexpr int STATE_MTX_OFFER = 1;
    static constexpr int STATE_MTX_DISCOUNT = 2;

    /// `subState` is the offers' sub-tab.
    explicit MTX(int tabState = STATE_MTX_BUY, int subState = 0);
    ~MTX() override;

    /// Whether a world of that name is a test world, on which the shop sells no gold.
    static bool isTestWorld(std::string_view worldName);

    /// For the offers tab, `extraTab` is its sub-tab.
    void setActiveTab(int tabState, int extraTab = 0);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool hasDiscountEvent() const;

    Ref<TabGroup> mTabGroup;
    /// The starter package has a button of the same name as the buy tab's.
    std::vector<Ref<FXButton>> mTabButtons;
    int mTabState;
    int mSubState;
    bool mBuyShutOff = false;
};
