#pragma once

#include "system/basic/RootObject.h"

/// Where a paged list gets its rows. A source dispatches `DATA_LOADED` and then hands the records of one page to the
/// row callback; a request that fails, or an answer without a body, does neither.
class RankingCtrl : public RootObject {
public:
    using RowCallback = Callback<const ValueList&>;

    static constexpr const char* DATA_LOADED = "dataLoaded";
    static constexpr int PAGE_RANGE = 5;
    static constexpr int NO_POSITION = -1;

    /// Loads a page. With a preselected id, the sources that can find it load the page that holds it instead.
    void updateData(int filter, const RowCallback& cb, const ValueList& params, int curPage = 0,
                    const std::string& preselectedID = {});
    /// Loads the page that holds this id, in the sources that can find it.
    virtual void updateByPosition(const std::string& /*id*/) {}
    /// Makes the next load look the position up again.
    virtual void instantReinit() {}
    /// The list has been emptied for the next page: should it come without a value, it is handed over empty, as a first
    /// page is, so that the list says it has nothing rather than stay blank.
    void startsAfresh() { mHandedOver = false; }

    /// The own or the preselected position, from 0.
    int getOwnPosition() const { return mPosition; }
    int getMaxPages() const { return mMaxPages; }
    /// The page that was loaded last.
    int getPage() const { return mCurPage; }

    void dispose() override;

protected:
    /// A whole list that is asked of the server ends here.
    static constexpr int LAST_LISTED_POSITION = 99;

    virtual void load() = 0;

    /// Shows the HUD's spinner meanwhile.
    void request(std::string_view interfaceName, std::string_view functionName, const ValueList& parameters,
                 const Callback<const Value&>& onAnswer);
    /// The server function of the current filter.
    std::string serverMethod() const;
    Value param(std::size_t index) const { return index < mParams.size() ? mParams[index] : Value(); }
    int firstPosition() const { return mCurPage * PAGE_RANGE; }
    static int pagesFor(int entries);
    /// The index of the first entry with that id in that field, or `NO_POSITION`.
    static int positionOf(const ValueList& entries, std::string_view field, const std::string& id);
    static void sortByNumber(ValueList& entries, std::string_view field, bool descending);
    static std::string playerID();

    /// The current page of a whole list.
    ValueList pageOf(const ValueList& entries) const;
    void handOver(const ValueList& records);
    /// A first page that came without a value, or one that an emptied list waits for, is handed over empty, so that
    /// the list says it has nothing. A later page leaves the list as it was.
    void handOverFailedPage();
    /// Counts the pages of a whole list and hands the current one over.
    void handOverPageOf(const ValueList& entries);

    int mFilter = 0;
    ValueList mParams;
    int mCurPage = 0;
    std::string mPreselectedID;
    int mMaxPages = 0;
    int mPosition = NO_POSITION;

private:
    RowCallback mCB;
    bool mHandedOver = false;
};
