#pragma once

#include "screens/base/AbstractTab.h"
#include "screens/lists/RankingPositionCtrl.h"

class FXButton;
class FXListBox;
class FilterScreen;
class ListCtrl;
struct SearchEntry;

/// Base of the tabs of the rankings: the paged list with its two controllers, the filter button with its menu, and the
/// two ways in which the screen's search jumps within the list.
///
/// An item of the filter menu is a record: "label", "type" (the filter it stands for), and where needed "ID" (a city's
/// GUID or a good), "extraIcon" and "children" (the items of a submenu).
class AbstractRanking : public AbstractTab {
public:
    /// Dispatched on the rankings screen by a tab that wants the map to show in portrait; the screen closes.
    static constexpr const char* CLOSE_WHILE_ON_MOBILE = "CLOSE_WHILE_ON_MOBILE";
    static constexpr int ROWS_A_PAGE = RankingPositionCtrl::PAGE_RANGE;
    static constexpr int NO_MARK = -1;

    AbstractRanking(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker = DEFAULT_MARKER);
    ~AbstractRanking() override;

    /// Shows the page of the overall ranking that holds the entry that a search found.
    void searchByResult(const SearchEntry& data);
    /// Shows a page of the overall ranking, counted from 0.
    void searchByPage(int page);
    /// A text id, or with `isName` a literal text such as a city's name.
    void setFilterLabel(const std::string& label, bool isName = false);

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

protected:
    /// Finds the list box, lets its rows be selected again and again, and makes the paging pair around it.
    void createList(std::string_view listBoxName, RankingPositionCtrl::State state,
                    const std::string& preselectedID = {}, bool useLocationButton = true);
    /// A new filter: the list starts again at the top.
    void applyFilter(RankingPositionCtrl::ServerInterface source, int filter, ValueList parameters = {});
    /// A search looks in the overall ranking: a tab under another filter takes that source back, without loading.
    virtual void showOverall() {}
    /// A page of records has come. The base does nothing.
    virtual void onRows(const ValueList& /*records*/) {}
    /// Adds the rows of a page, each an `IContainer`, or says that there is nothing, when `emptyText` is given.
    /// `rowIDs` names the entry of each row: the row of the entry that the page was loaded for is scrolled into view.
    void showRows(const std::vector<Ref<FXElement>>& rows, std::string_view emptyText = {},
                  const std::vector<std::string>& rowIDs = {});
    /// A selected row. The base does nothing.
    virtual void onRowSelected(const Ref<FXElement>& /*row*/) {}
    /// Opens a detail screen over the rankings, with a back button; this tab hides meanwhile.
    void openDetails(const Ref<FXScreen>& details);
    void openProfile(const std::string& userID);

    /// Unless it is open, opens the menu of `mFilterItems` with that item, and that child of its submenu, marked.
    void openFilterMenu(int item, int child = NO_MARK);
    /// The player chose an item. The base does nothing.
    virtual void onFilterChosen(const Value& /*item*/) {}
    void closeFilterMenu();
    /// The index of the first item of that type, or 0.
    int itemIndexOfType(int type) const;
    /// The map's cities sorted by name, `homeTown` first and with the city icon, as the items of a submenu of `type`.
    /// `isMarked` says which other cities carry the icon too; `isListed` which are there at all.
    ValueList cityItems(int type, const std::function<bool(const std::string&)>& isMarked,
                        const std::function<bool(const std::string&)>& isListed) const;
    /// The goods of the world, each with its icon, as items of `type`.
    static ValueList goodsItems(int type);

    Ref<FXListBox> mLbRanking;
    Ref<ListCtrl> mListCtrl;
    Ref<RankingPositionCtrl> mRankingPositionCtrl;
    Ref<FilterScreen> mFilterScreen;
    int mListFilterID = 0;
    int mScreenFilterID = 0;
    Ref<FXButton> mBtFilter;
    ValueList mFilterItems;

private:
    void focusRow(const std::vector<Ref<FXElement>>& rows, const std::vector<std::string>& rowIDs);

    void onRecords(const ValueList& records);
    void onMenuChoice(Event& event);
    void onMenuDisposed(Event& event);

    /// The entry that a jump is under way to: the preselection, a search's find or the own entry.
    std::string mFocusID;
};
