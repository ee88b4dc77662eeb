#pragma once

#include "screens/base/AbstractTab.h"

class TabGroup;

/// The shop's page of offers bought with gold: the Plus account, the starter package and, in the first day of an era,
/// the era's special offer. Each has a sub-tab of its own.
class MTXTabOffers final : public AbstractTab {
public:
    static constexpr int STATE_PLUS_ACC = 0;
    static constexpr int STATE_STARTER_PACKAGE = 1;
    static constexpr int STATE_ERA_PACKAGE = 2;

    MTXTabOffers(const Ref<Screen>& container, int subState);
    ~MTXTabOffers() override;

    void setActiveTab(int tabState);
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    Ref<FXElement> shownGroup() const;

    Ref<TabGroup> mTabGroup;
    int mSubState;
    bool mWithEraPackage = false;
};
