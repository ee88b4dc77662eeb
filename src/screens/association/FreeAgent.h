#pragma once

#include "screens/base/Screen.h"

class FilterChoices;

/// What a player without an association sees: the search for associations by town, nationality and free room.
class FreeAgent final : public Screen {
public:
    FreeAgent();
    ~FreeAgent() override;

    void onButtonClick(FXButton& button) override;
    void onSwitchClick(FXSwitch& element) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    Ref<FilterChoices> mFilters;
};
