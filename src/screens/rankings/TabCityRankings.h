#pragma once

#include "screens/rankings/AbstractRanking.h"

/// The map's cities by level: all of them, or those that the player's tracks reach. It starts on the page of the
/// given city, or of the player's home town.
class TabCityRankings final : public AbstractRanking {
public:
    TabCityRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker,
                    std::string preselectedID = {});

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    void onRows(const ValueList& records) override;
    void onRowSelected(const Ref<FXElement>& row) override;
    void onFilterChosen(const Value& item) override;
    void onHighlight(Event& event);

    std::string mPreselectedID;
    int mSelectedFilterIndex = 0;
};
