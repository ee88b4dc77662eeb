#pragma once

#include "screens/rankings/AbstractRanking.h"

/// Associations by prestige, overall or of one town. It starts on the page of the given association, or of the
/// player's own.
class TabAssociationsRankings final : public AbstractRanking {
public:
    TabAssociationsRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker,
                            std::string preselectedID = {});

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void showOverall() override;
    void onRows(const ValueList& records) override;
    void onRowSelected(const Ref<FXElement>& row) override;
    void onFilterChosen(const Value& item) override;
    void onMembersDisposed(Event& event);

    std::string mPreselectedID;
    int mLastChosenIndex = 0;
    int mTownMark = NO_MARK;
    Ref<FXScreen> mMembers;
};
