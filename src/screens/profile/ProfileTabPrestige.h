#pragma once

#include "screens/base/AbstractTab.h"

class FilterScreen;
class PrestigeHandler;

/// The prestige page of the own profile: where the prestige came from, for all eras or one.
class ProfileTabPrestige final : public AbstractTab {
public:
    ProfileTabPrestige(const Ref<Screen>& container, std::string layoutFile, std::string marker, std::string userID);
    ~ProfileTabPrestige() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onHistory(const DataObject& answer);
    /// The players' ranking in the category of a row, from 0.
    void openRanking(int category);
    void openFilter();
    void markChosenEntry();
    void onEntryChosen(Event& event);
    void onFilterDisposed(Event& event);

    std::string mUserID;
    Ref<PrestigeHandler> mHandler;
    Ref<FilterScreen> mFilterScreen;
    int mFilterType;
    int mChosenEntry = 0;
};
