#pragma once

#include "screens/base/AbstractTab.h"

class FilterChoices;

/// The job market: searches associations to apply to, or players to recruit, by town, nationality and a switch.
class TabAssociationJobMarket final : public AbstractTab {
public:
    static constexpr int CORP_MODE = 0;
    static constexpr int USER_MODE = 1;
    static constexpr const char* IDS_CORP = "IDS_CORP_FREE_SLOT";
    static constexpr const char* IDS_USER = "IDS_WITHOUT_ASSOCIATION";

    TabAssociationJobMarket(const Ref<Screen>& host, std::string screenFile, std::string marker = DEFAULT_MARKER);
    ~TabAssociationJobMarket() override;

    /// Resets the filters.
    void updateScreen(const GameModel& model = {}) override;

    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& button) override;
    void onSwitchClick(FXSwitch& element) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void setMode(int mode);
    void search();

    int mMode = CORP_MODE;
    Ref<FilterChoices> mFilters;
};
