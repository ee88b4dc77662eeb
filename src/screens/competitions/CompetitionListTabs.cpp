/*
 * Provides the competition lists and the row helpers they share. The running and finished lists
 * ask the manager for a refresh on loading, show a preloader, and on updateScreen sort and filter
 * all records into mRecords, from which buildPage shows one page. The upcoming list instead lets a
 * ranking controller deliver records to onRows and a list controller do the paging. In both,
 * sign-up buttons within rows are handled before paging, and a chosen row is passed to the
 * Competitions screen that hosts the tab.
 */
#include "screens/competitions/CompetitionListTabs.h"

#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "screens/competitions/CompetitionRows.h"
#include "screens/competitions/CompetitionUtils.h"
#include "screens/competitions/Competitions.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

namespace CompetitionRowsFactory {

// The city type is tested first, and every other record is treated as a normal competition.
Ref<TenderingContainer> rowFor(const FXScreen& screen, const Ref<TenderingData>& record) {
    if (const auto city = record.as<TenderingDataCity>())
        return make<TenderingContainerCity>(screen, city);
    return make<TenderingContainerNormal>(screen, record.as<TenderingDataNormal>());
}

// True means the button was the gold sign-up and the caller should stop. That holds even when no
// row with a record is found around it, in which case nothing is signed up.
bool handleRowButton(const FXButton& button) {
    if (!button.hasName("mBtSignInMTX"))
        return false;
    const auto row = button.ancestor<TenderingContainerNormal>();
    if (row && row->tenderingDataNormal())
        CompetitionUtils::signUpForGold(row->getID());
    return true;
}

void openChosen(FXListBox& list, const Ref<Screen>& host) {
    const auto row = list.getSelectedRow().as<TenderingContainer>();
    // Does nothing unless a competition row is selected and the host is the Competitions screen.
    if (const auto competitions = host.as<Competitions>(); row && competitions)
        competitions->showCompetitionDialog(*row);
}

} // namespace CompetitionRowsFactory

// Lists of running and finished competitions

AbstractMultiCompetitionsTab::AbstractMultiCompetitionsTab(const Ref<Screen>& host, std::string layout,
                                                           std::vector<int> statuses, std::string listName,
                                                           std::string headingName, std::string emptyText)
    : AbstractTab(host, std::move(layout)), mStatuses(std::move(statuses)), mListName(std::move(listName)),
      mHeadingName(std::move(headingName)), mEmptyText(std::move(emptyText)) {}

void AbstractMultiCompetitionsTab::onLoadComplete() {
    AbstractTab::onLoadComplete();
    core()->tenderingManager()->updateAllTenderings();
    const auto list = require<FXListBox>(mListName);
    list->setAllowSelection(true);
    // Lets the player pick the same row twice in a row, to open a competition again after closing
    // it.
    list->setAllowSameSelection(true);
    if (const auto hud = core()->gameOverlay())
        hud->addPreloaderToActiveScreen();
}

void AbstractMultiCompetitionsTab::updateScreen(const GameModel&) {
    updateAbstractScreen();
}

void AbstractMultiCompetitionsTab::updateAbstractScreen() {
    // An update can arrive before the layout is loaded, when the elements required below do not
    // exist yet.
    if (!screenLoaded())
        return;
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    const Ref<FXElement> heading = require(mHeadingName);
    const auto list = require<FXListBox>(mListName);
    // In the endgame the list, its heading and its scroll bar are hidden, and no records are read.
    if (core()->gameManager()->isEndgame()) {
        heading->setVisible(false);
        list->setVisible(false);
        if (const Ref<FXElement> bar = searchElementByName("mVScrollbar"))
            bar->setVisible(false);
        if (hud)
            hud->removePreloaderFromActiveScreen();
        return;
    }
    std::vector<Ref<TenderingData>> all = core()->tenderingManager()->getAllTenderings();
    // Start time first, then id, so competitions that start together keep a fixed order and do not
    // swap pages between refreshes.
    std::ranges::stable_sort(all, [](const auto& left, const auto& right) {
        return std::pair(left->getStartTime(), left->getID()) < std::pair(right->getStartTime(), right->getID());
    });
    if (!all.empty()) {
        // Keeps the records whose status is in mStatuses. If none is left, buildPage still runs
        // and shows the empty notice itself.
        std::erase_if(all, [this](const auto& record) {
            return std::ranges::find(mStatuses, static_cast<int>(record->getStatus())) == mStatuses.end();
        });
        mRecords = std::move(all);
        heading->setVisible(true);
        list->setVisible(true);
        // Keeps the current page, so a refresh does not send the player back to the first one.
        buildPage();
    } else if (list->getNumRows() == 0) {
        list->addRow(emptyListNotice(*this, mEmptyText));
    }
    if (hud)
        hud->removePreloaderFromActiveScreen();
}

void AbstractMultiCompetitionsTab::buildPage() {
    const auto list = require<FXListBox>(mListName);
    list->clearData();
    const auto count = static_cast<unsigned>(mRecords.size());
    if (mCurrentPage > 1)
        list->addRow(createElement("tUIContainerNavigationPrevious"));
    // Pages count from 1. With 7 records, page 2 covers indexes 3 to 5, and page 3 only index 6,
    // since the end is capped at the count.
    for (unsigned index = (mCurrentPage - 1) * ROWS_PER_PAGE; index < std::min(count, mCurrentPage * ROWS_PER_PAGE);
         ++index)
        list->addRow(CompetitionRowsFactory::rowFor(*this, mRecords[index]));
    // Rounds up to the number of pages: 7 records give 9 / 3 = 3, and 6 give 8 / 3 = 2, so page 2
    // of 6 records has no next row.
    if (mCurrentPage < (count + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE)
        list->addRow(createElement("tUIContainerNavigationNext"));
    if (count == 0)
        list->addRow(emptyListNotice(*this, mEmptyText));
}

void AbstractMultiCompetitionsTab::onButtonClick(FXButton& button) {
    if (CompetitionRowsFactory::handleRowButton(button))
        return;
    // The step forward has no upper limit of its own and counts on buildPage offering the next row
    // only when a later page exists.
    if (button.hasName("mBtNext")) {
        ++mCurrentPage;
        buildPage();
    } else if (button.hasName("mBtPrevious") && mCurrentPage > 1) {
        --mCurrentPage;
        buildPage();
    }
    AbstractTab::onButtonClick(button);
}

void AbstractMultiCompetitionsTab::onListBoxChange(FXListBox& list) {
    CompetitionRowsFactory::openChosen(list, getScreenContainer());
}

void AbstractMultiCompetitionsTab::dispose() {
    mRecords.clear();
    AbstractTab::dispose();
}

CompetitionsTabActiveMulti::CompetitionsTabActiveMulti(const Ref<Screen>& host)
    : AbstractMultiCompetitionsTab(host, sharedLayout("CompetitionsTabActiveMulti"), {TenderingData::STATUS_ACTIVE},
                                   "mLbActiveCompetitions", "mTextLabelActiveCompetition",
                                   "IDS_COMPETITIONS_NONE_RUNNING") {}

void CompetitionsTabActiveMulti::updateScreen(const GameModel& model) {
    const auto running = core()->tenderingManager()->getActiveTenderings();
    // With exactly one competition running, this tab is replaced by its full view. The base update
    // is skipped then, so the preloader has to be removed here.
    if (const auto competitions = getScreenContainer().as<Competitions>(); competitions && running.size() == 1) {
        if (const auto hud = core()->gameOverlay())
            hud->removePreloaderFromActiveScreen();
        return competitions->substituteActiveTab(Competitions::SINGLE_ACTIVE_COMP, running.front());
    }
    AbstractMultiCompetitionsTab::updateScreen(model);
}

CompetitionsTabCompleted::CompetitionsTabCompleted(const Ref<Screen>& host)
    : AbstractMultiCompetitionsTab(host, sharedLayout("CompetitionsTabCompleted"), {TenderingData::STATUS_FINISHED},
                                   "mLbCompletedCompetitions", "mTextLabelCompletedCompetitions",
                                   "IDS_COMPETITIONS_NONE_FINISHED") {}

// Upcoming competitions

CompetitionsTabUpcoming::CompetitionsTabUpcoming(const Ref<Screen>& host)
    : AbstractTab(host, sharedLayout("CompetitionsTabUpcoming")) {}

void CompetitionsTabUpcoming::onLoadComplete() {
    AbstractTab::onLoadComplete();
    core()->tenderingManager()->updateAllTenderings();
    const auto list = require<FXListBox>("mLbUpcomingCompetitions");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    // The ranking controller reports to onRows, and the list controller is built on top of it.
    // Both must exist before setSource starts the load, because onRows uses mListCtrl.
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &CompetitionsTabUpcoming::onRows},
                                                     RankingPositionCtrl::STATE_POINTS_COMPETITIONS);
    // This source has no own position.
    mListCtrl = make<ListCtrl>(list, mRankingPositionCtrl, false);
    setSource(true);
}

void CompetitionsTabUpcoming::setSource(bool load) {
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_COMPETITIONS, RankingPositionCtrl::FILTER_ALL,
                                    {}, load);
}

void CompetitionsTabUpcoming::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    for (const Value& record : records) {
        // Values that hold no competition are skipped.
        if (const auto competition = record.as<TenderingData>())
            rows.push_back(CompetitionRowsFactory::rowFor(*this, competition));
    }
    mListCtrl->showPage(rows);
    const auto list = require<FXListBox>("mLbUpcomingCompetitions");
    // The notice needs both an empty source and an empty list, so a second delivery does not add
    // it twice.
    if (mListCtrl->listLength() == 0 && list->getNumRows() == 0)
        list->addRow(emptyListNotice(*this, "IDS_COMPETITIONS_NONE_UPCOMING"));
}

void CompetitionsTabUpcoming::onButtonClick(FXButton& button) {
    // Without a list controller, before loading or after dispose, clicks are dropped.
    if (!mListCtrl || CompetitionRowsFactory::handleRowButton(button))
        return;
    // Comes before navigate, so that the step works on the source set here; nothing is loaded by
    // this call itself.
    setSource(false);
    // Unlike in the other lists, the base class sees only clicks that were not a page step.
    if (!mListCtrl->navigate(button.name()))
        AbstractTab::onButtonClick(button);
}

void CompetitionsTabUpcoming::onListBoxChange(FXListBox& list) {
    CompetitionRowsFactory::openChosen(list, getScreenContainer());
}

void CompetitionsTabUpcoming::dispose() {
    // The list controller goes first, as it was built on the ranking controller.
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    AbstractTab::dispose();
}
