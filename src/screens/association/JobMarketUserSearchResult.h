#pragma once

#include "screens/base/Screen.h"

class ListCtrl;
class RankingPositionCtrl;

/// The players of one town by prestige, five a page, each of them to be visited. The search is by town alone.
class JobMarketUserSearchResult final : public Screen {
public:
    /// The switch and the country are the job market's, and narrow nothing here.
    JobMarketUserSearchResult(bool switchFlag, const std::string& townID, int countryID);
    ~JobMarketUserSearchResult() override;

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onRows(const ValueList& records);

    ValueList mSearchParameters;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
};
