#pragma once

#include "screens/rankings/AbstractRanking.h"

#include <map>

/// The leaders of the title of money or of a good, and the player's own standing. One request fetches a title's
/// whole ranking, which the tab keeps for as long as it lives.
class TabTitlesRankings final : public AbstractRanking {
public:
    TabTitlesRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker);

    /// Shows the answer that the model's object holds under "data"; no model changes nothing.
    void updateScreen(const GameModel& model = {}) override;
    int resourceID() const { return mResourceID; }

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void requestTitle();
    void onTitle(const DataObject& answer);
    void show(const Value& answer);
    void onRowSelected(const Ref<FXElement>& row) override;
    void onFilterChosen(const Value& item) override;

    int mResourceID = 0;
    std::map<int, Value> mCache;
};
