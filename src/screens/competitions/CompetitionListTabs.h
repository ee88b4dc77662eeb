#pragma once

#include "screens/base/AbstractTab.h"

class ListCtrl;
class RankingPositionCtrl;
class TenderingContainer;
class TenderingData;

/// A list of competitions of some statuses, three to a page.
class AbstractMultiCompetitionsTab : public AbstractTab {
public:
    static constexpr int ROWS_PER_PAGE = 3;

    /// The list rebuilds when the manager's refresh is in.
    void updateScreen(const GameModel& model = {}) override;
    void updateAbstractScreen();
    unsigned currentPage() const { return mCurrentPage; }

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

protected:
    AbstractMultiCompetitionsTab(const Ref<Screen>& host, std::string layout, std::vector<int> statuses,
                                 std::string listName, std::string headingName, std::string emptyText);

private:
    void onLoadComplete() override;
    void buildPage();

    std::vector<int> mStatuses;
    std::string mListName;
    std::string mHeadingName;
    std::string mEmptyText;
    unsigned mCurrentPage = 1;
    std::vector<Ref<TenderingData>> mRecords;
};

/// The running competitions, while more or fewer than one run.
class CompetitionsTabActiveMulti final : public AbstractMultiCompetitionsTab {
public:
    explicit CompetitionsTabActiveMulti(const Ref<Screen>& host);

    /// Becomes the full view when exactly one competition runs.
    void updateScreen(const GameModel& model = {}) override;
};

/// The finished competitions.
class CompetitionsTabCompleted final : public AbstractMultiCompetitionsTab {
public:
    explicit CompetitionsTabCompleted(const Ref<Screen>& host);
};

/// The announced competitions and those still to be announced, in pages of five. It reads the manager again on each
/// page step.
class CompetitionsTabUpcoming final : public AbstractTab {
public:
    explicit CompetitionsTabUpcoming(const Ref<Screen>& host);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void setSource(bool load);
    void onRows(const ValueList& records);

    Ref<RankingPositionCtrl> mRankingPositionCtrl;
    Ref<ListCtrl> mListCtrl;
};

namespace CompetitionRowsFactory {

/// The row of a delivery or a city competition.
Ref<TenderingContainer> rowFor(const FXScreen& screen, const Ref<TenderingData>& record);
/// Signs up for gold from the button of a row, or passes a chosen row to the competitions screen. False when neither.
bool handleRowButton(const FXButton& button);
void openChosen(FXListBox& list, const Ref<Screen>& host);

} // namespace CompetitionRowsFactory
