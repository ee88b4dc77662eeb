#pragma once

#include "screens/base/Screen.h"

class ListCtrl;
class RankingPositionCtrl;

/// The associations that a search found, five a page, each with a button to apply. A row opens the association's
/// members.
class FreeAgentSearchResult final : public Screen {
public:
    FreeAgentSearchResult(bool switchFlag, const std::string& townID, int countryID);
    ~FreeAgentSearchResult() override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onRows(const ValueList& records);
    void onApply(const std::string& associationID);
    void leave();
    void apply(const std::string& associationID);

    ValueList mSearchParameters;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
};
