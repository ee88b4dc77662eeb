/*
 * Holds what the sources of paged lists share: `updateData` stores the query and calls the
 * source's `load`, which ends in one of the hand-over methods. Whole lists are counted and cut to
 * the current page here, while other sources pass on their records as they are.
 */
#include "screens/lists/RankingCtrl.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/overlay/ScreenLoader.h"

#include <algorithm>

void RankingCtrl::updateData(int filter, const RowCallback& cb, const ValueList& params, int curPage,
                             const std::string& preselectedID) {
    mFilter = filter;
    mCB = cb;
    mParams = params;
    // A negative page becomes 0, so that `firstPosition` never lies before the list.
    mCurPage = std::max(curPage, 0);
    mPreselectedID = preselectedID;
    load();
}

void RankingCtrl::dispose() {
    mCB = {};
    mParams.clear();
    RootObject::dispose();
}

void RankingCtrl::request(std::string_view interfaceName, std::string_view functionName, const ValueList& parameters,
                          const Callback<const Value&>& onAnswer) {
    registerChild(make<ScreenLoader>())
        ->screenLoaderRequest(interfaceName, functionName, parameters,
                              {this, [onAnswer](const DataObject& answer) { onAnswer(answer.value); }});
}

std::string RankingCtrl::serverMethod() const {
    return RankingPositionCtrl::getServerMethod(mFilter);
}

std::string RankingCtrl::playerID() {
    return core()->profileManager()->getUserID();
}

int RankingCtrl::pagesFor(int entries) {
    // A started page counts as one: 10 entries make 2 pages, 11 make 3.
    return entries / PAGE_RANGE + (entries % PAGE_RANGE > 0);
}

int RankingCtrl::positionOf(const ValueList& entries, std::string_view field, const std::string& id) {
    const auto found = std::ranges::find_if(entries, [&](const Value& entry) { return entry[field] == id; });
    return found == entries.end() ? NO_POSITION : static_cast<int>(found - entries.begin());
}

void RankingCtrl::sortByNumber(ValueList& entries, std::string_view field, bool descending) {
    // Entries with equal numbers keep their order, in both directions, because descending negates
    // the key rather than reversing the result.
    std::ranges::stable_sort(entries, {},
                             [&](const Value& entry) { return entry[field].toDouble() * (descending ? -1 : 1); });
}

ValueList RankingCtrl::pageOf(const ValueList& entries) const {
    // Both ends are held within the list: of 12 entries, page 2 gets the last two and page 3 none.
    const auto at = [&](std::size_t position) { return entries.begin() + std::min(position, entries.size()); };
    return {at(firstPosition()), at(firstPosition() + PAGE_RANGE)};
}

void RankingCtrl::handOver(const ValueList& records) {
    // Set before anything is told, so that a `startsAfresh` from a listener or the callback is not
    // overwritten.
    mHandedOver = true;
    dispatchEvent(DATA_LOADED);
    mCB(records);
}

void RankingCtrl::handOverFailedPage() {
    if (!mHandedOver)
        handOver({});
}

void RankingCtrl::handOverPageOf(const ValueList& entries) {
    mMaxPages = pagesFor(static_cast<int>(entries.size()));
    handOver(pageOf(entries));
}
