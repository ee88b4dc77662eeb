/*
 * Keeps a bounded window of item rows in a list box and moves it through a paged ranking.
 * navigate() notes the direction, takes out navigation rows and has the RankingPositionCtrl load a
 * page; the screen later passes the rows of that page to showPage(). That call places them by
 * mListDirection, rebuilds the navigation, cuts the far end of the window and then sets the
 * buttons. The order matters, since the cut counts item rows only and the buttons depend on the
 * page counters.
 */
#include "screens/lists/ListCtrl.h"

#include "screens/lists/IContainer.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"

#include <algorithm>

namespace {

constexpr int ROWS_A_PAGE = RankingPositionCtrl::PAGE_RANGE;
constexpr double NAVIGATION_HEIGHT = 88;
constexpr double NAVIGATION_GAP = 20;

bool isItemRow(const Ref<FXElement>& row) {
    return dynamic_cast<IContainer*>(row.get()) != nullptr;
}

} // namespace

ListCtrl::ListCtrl(const Ref<FXListBox>& listbox, const Ref<RankingPositionCtrl>& rankingCtrl, bool useLocationButton,
                   int listLen)
    : mLb(listbox), mRankingCtrl(rankingCtrl), mUseLocationButton(useLocationButton), mListLen(listLen) {}

void ListCtrl::dispose() {
    mLb = nullptr;
    mRankingCtrl = nullptr;
    mTopNav = mBottomNav = nullptr;
    RootObject::dispose();
}

void ListCtrl::reset() {
    mLb->clearData();
    // The navigation rows went with the list's other rows, so the references to them are dropped
    // too.
    mTopNav = mBottomNav = nullptr;
    mListDirection = LIST_DOWN;
}

int ListCtrl::listLength() const {
    return static_cast<int>(std::ranges::count_if(mLb->getRows(), isItemRow));
}

bool ListCtrl::navigate(std::string_view buttonName) {
    if (buttonName == "mBtNext") {
        // Still true on the last page: the button is known, there is just nothing to load.
        if (mRankingCtrl->getCurPage() >= mRankingCtrl->getMaxPage())
            return true;
        mListDirection = LIST_DOWN;
    } else if (buttonName == "mBtPrevious") {
        mListDirection = LIST_UP;
        // With this row gone, index 0 is free for the page loaded above, which addItem() relies
        // on. controlList() puts a new one in if it is needed.
        removeNav(mTopNav);
    } else if (buttonName == "mBtStart" || buttonName == "mBtOwnPosition") {
        reset();
        // Set after reset(), which would turn it back to LIST_DOWN.
        mListDirection = LIST_NONE;
    } else {
        return false;
    }
    // Gone until the answer is in, so that no page is asked for twice.
    removeNav(mBottomNav);
    mRankingCtrl->onButtonClick(buttonName);
    return true;
}

void ListCtrl::showPage(const std::vector<Ref<FXElement>>& rows) {
    removeNav(mBottomNav);
    // Without any item rows there is nothing to navigate, so the navigation row stays out.
    if (rows.empty() && listLength() == 0)
        return;
    for (int rowId = 0; const Ref<FXElement>& row : rows)
        addItem(row, rowId++);
    controlList(std::ssize(rows) < ROWS_A_PAGE);
    // A short last page counts as one, or a page loaded above would cut it while the counters still stood on it.
    mRankingCtrl->setShowPages((listLength() + ROWS_A_PAGE - 1) / ROWS_A_PAGE);
    enableButtons();
}

void ListCtrl::addItem(const Ref<FXElement>& item, int rowId) {
    mLb->addRowAt(item, mListDirection == LIST_UP ? rowId : mLb->getNumRows());
}

void ListCtrl::controlList(bool morePagesToCut) {
    // A page loaded above leaves the end of the window as it is, unless it pushes that end out.
    if (mListDirection != LIST_UP || listLength() > mListLen)
        mMorePageToCut = morePagesToCut;
    if (needsTopNavigation() && !mTopNav) {
        mTopNav = createNavigation("tUIContainerNavigationPrevious");
        mLb->addRowAt(mTopNav, 0);
    }
    if (mRankingCtrl->getCurPage() <= mRankingCtrl->getMaxPage())
        createBottomNavigation();
    checkListLength();
    mLb->scrollVertical(0);
}

bool ListCtrl::needsTopNavigation() const {
    const int current = mRankingCtrl->getCurPage();
    const int top = mRankingCtrl->getCurPageUp();
    if (mListDirection == LIST_DOWN)
        return (current + 1) * ROWS_A_PAGE > mListLen || (current > 0 && top != 0);
    return top > 0 || (current > 0 && top < 0);
}

Ref<FXElement> ListCtrl::createNavigation(std::string_view templateName) const {
    const Ref<FXElement> row = mLb->getParentScreen()->createElement(templateName);
    row->setRelativeWidth(100);
    row->setHeight(NAVIGATION_HEIGHT);
    return row;
}

void ListCtrl::createBottomNavigation() {
    mBottomNav = createNavigation("tUIContainerNavigationStart");
    if (!mUseLocationButton) {
        // The next button takes over the freed width. Its left margin keeps it clear of the start
        // button, so a start button 80 wide gives a margin of 100.
        mBottomNav->require("mBtOwnPosition")->dispose();
        const Ref<FXElement> next = mBottomNav->require("mBtNext");
        next->setRelativeWidth(100);
        next->setProperty(FXElement::PROPERTY_MARGIN_RIGHT, 0);
        next->setProperty(FXElement::PROPERTY_MARGIN_LEFT, mBottomNav->require("mBtStart")->width() + NAVIGATION_GAP);
    }
    mLb->addRow(mBottomNav);
}

void ListCtrl::removeNav(Ref<FXElement>& row) {
    // The member is emptied before the row is disposed, so it does not go on pointing at a
    // disposed row.
    if (const int index = mLb->getRowIndex(std::exchange(row, nullptr)); index >= 0)
        removeRow(index);
}

void ListCtrl::removeRow(int index) {
    // This reference keeps the row alive after the list box lets go of it, so that it can still be
    // disposed.
    const Ref<FXElement> row = mLb->getRow(index);
    mLb->removeRow(index);
    row->dispose();
}

void ListCtrl::checkListLength() {
    if (listLength() <= mListLen)
        return;
    if (mListDirection == LIST_DOWN) {
        // What the player is reading stays where it is.
        const Ref<FXElement> last = mLb->getRows().back();
        // The sum of scroll position and y stays the same across the cut. At a scroll of -700 the
        // last row at 900 gives 200; if the cut moves it up to 500, the scroll becomes -300.
        const double placeOfLast = mLb->getScrollY() + last->y();
        // The rows go from the top, one page in all, and index 1 spares the navigation row above
        // them.
        for (int cut = 0; cut < ROWS_A_PAGE; ++cut)
            removeRow(mTopNav ? 1 : 0);
        mLb->setScrollY(placeOfLast - last->y());
    } else if (mListDirection == LIST_UP) {
        // Runs backwards, so that a removal does not shift the rows still to be looked at, and
        // skips the navigation row at the bottom.
        for (int index = mLb->getNumRows() - 1; listLength() > mListLen; --index) {
            if (isItemRow(mLb->getRow(index)))
                removeRow(index);
        }
    }
}

void ListCtrl::enableButtons() {
    const auto enable = [this](std::string_view name, bool isEnabled) {
        // There may be no bottom navigation, and its own-position button may have been disposed,
        // so a missing button is passed over.
        if (const Ref<FXElement> button = mBottomNav ? mBottomNav->searchElementByName(name) : nullptr)
            button->setEnable(isEnabled);
    };
    const int current = mRankingCtrl->getCurPage();
    const bool hasOnePage = mRankingCtrl->getMaxPage() == 1 && current == 0;
    const bool isStartOutOfView =
        current >= RankingPositionCtrl::PAGE_DISPLAY || (current > 0 && mRankingCtrl->getCurPageUp() != 0);
    // A short page counts as one page more: with a maximum of 4, page 3 leaves the button enabled
    // after a full page and disables it after a short one.
    enable("mBtNext", current + mMorePageToCut < mRankingCtrl->getMaxPage());
    enable("mBtStart", isStartOutOfView);
    enable("mBtOwnPosition", mRankingCtrl->checkOwnPosition() && !hasOnePage);
}
