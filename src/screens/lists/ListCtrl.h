#pragma once

#include "system/basic/RootObject.h"

class FXElement;
class FXListBox;
class RankingPositionCtrl;

/// Keeps a list box to a window of three pages, with a navigation row below and, when there is more, one above.
///
/// The screen makes the rows: its row callback passes them to `showPage`, and its `onButtonClick` asks `navigate`.
class ListCtrl final : public RootObject {
public:
    enum Direction { LIST_NONE, LIST_DOWN, LIST_UP };

    static constexpr int MAX_LIST_LEN = 15;

    /// The navigation rows come from the templates of the list box's screen.
    ListCtrl(const Ref<FXListBox>& listbox, const Ref<RankingPositionCtrl>& rankingCtrl, bool useLocationButton = true,
             int listLen = MAX_LIST_LEN);

    /// Adds the rows of a page, each an `IContainer`, and brings window and navigation up to date.
    /// With none, the list keeps what it has and only loses its way onward.
    void showPage(const std::vector<Ref<FXElement>>& rows);
    /// Loads what the navigation button of that name stands for. False for any other name.
    bool navigate(std::string_view buttonName);
    /// Empties the list, for a new filter or a search.
    void reset();

    /// The number of item rows.
    int listLength() const;
    Direction listDirection() const { return mListDirection; }

    void dispose() override;

private:
    void addItem(const Ref<FXElement>& item, int rowId);
    void controlList(bool morePagesToCut);
    bool needsTopNavigation() const;
    Ref<FXElement> createNavigation(std::string_view templateName) const;
    void createBottomNavigation();
    void removeNav(Ref<FXElement>& row);
    void removeRow(int index);
    void checkListLength();
    void enableButtons();

    Ref<FXListBox> mLb;
    Ref<RankingPositionCtrl> mRankingCtrl;
    Ref<FXElement> mTopNav;
    Ref<FXElement> mBottomNav;
    Direction mListDirection = LIST_DOWN;
    /// The last page had fewer rows than a full one.
    bool mMorePageToCut = false;
    bool mUseLocationButton;
    int mListLen;
};
