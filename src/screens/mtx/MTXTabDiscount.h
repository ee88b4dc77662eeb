#pragma once

#include "screens/base/AbstractTab.h"

/// The shop's page of the gold actions that a discount event makes cheaper.
class MTXTabDiscount final : public AbstractTab {
public:
    explicit MTXTabDiscount(const Ref<Screen>& container);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void fill();

    bool mListsRunningSale = false;
};
