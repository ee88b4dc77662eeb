/*
 * Builds the menus up front as hidden groups in one container, each level one popover width
 * further right, and navigates by showing one group and sliding the container back by that group's
 * x. Rows and menus sit in two flat lists linked by index: a row names its submenu, a menu its
 * enclosing one. Drags and the scroll bar both move the current group's y between 0 and minus its
 * hidden height. There is nothing to scroll or clip until setItems() has run.
 */
#include "system/UI/fxUI/FXPopover.h"

#include "base/Numbers.h"
#include "system/UI/fxUI/FXGroup.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace {

constexpr double POPOVER_ROW_MARGIN = 16;
constexpr double POPOVER_DRAG_SPEED = 3;

Weak<FXPopover> sOpenPopover;

} // namespace

void FXPopover::onAddToStage() {
    if (const Ref<FXPopover> other = sOpenPopover.lock(); other != this)
        kill(other);
    sOpenPopover = this;
    const Ref<FXUI> root = FXUI::getInstance();
    registerEventListener(root, FXUI::SELECTION, {this, &FXPopover::onPressAnywhere});
    registerEventListener(root, FXUI::UP_EVENT, {this, &FXPopover::onPointerUp});
    registerEventListener(root, FXUI::MOVE_EVENT, {this, &FXPopover::onPointerMove});
    FXScreen::onAddToStage();
}

void FXPopover::dispose() {
    mDrag.release();
    mMainCont = nullptr;
    mScroll = nullptr;
    mItems.clear();
    mSubmenu.clear();
    // The slot may already belong to a newer popover, which must stay registered when an older one
    // goes.
    if (sOpenPopover.get() == this)
        sOpenPopover = nullptr;
    FXScreen::dispose();
}

void FXPopover::setItems(const Value& items) {
    calcTemplate();
    require("mFilter")->setVisible(false);
    require("mBtBack")->setEnable(false);
    mMainCont = require("mItems");
    mScroll = require<FXScrollbar>("mVScrollbar");
    mScroll->setVisible(false);
    registerEventListener(mScroll, FXScrollbar::SCROLL, {this, &FXPopover::onBarScroll});
    setCurrentMenu(addNestedItems(items, ROOT_MENU, NO_MENU, 0));
    update();
}

// Fills one menu and recurses into its rows' children. The index is taken before the group is
// pushed, so an enclosing menu comes before its submenus and the root gets 0.
int FXPopover::addNestedItems(const Value& items, std::string_view name, int enclosing, int depth) {
    const int menu = static_cast<int>(mSubmenu.size());
    const auto group = make<FXGroup>(getLibrary(), name);
    mSubmenu.push_back({group, enclosing});
    mMainCont->addChild(group);
    group->setX(depth * width());
    group->setWidth(width());
    group->setVisible(false);

    double bottom = 0;
    for (int position = 0; position < items.size(); ++position) {
        const Value description = items[position];
        const Ref<FXRadioButton> row = createRow(description, position, items.size());
        row->setY(bottom);
        group->addChild(row);
        bottom += row->height();
        // Only rows within the limit add to the group's height, though the rest are stacked too.
        // With a limit of 3 and five rows of 40, the group grows by 120 while the rows reach 200,
        // which leaves 80 to scroll.
        if (mMaxItems == 0 || position < mMaxItems)
            group->setHeight(group->height() + row->height());

        // Kept as an index because the recursion appends to mItems and may reallocate it, which
        // would leave a reference dangling. If A holds B and C and is followed by D, they get 0,
        // 1, 2 and 3.
        const std::size_t item = mItems.size();
        mItems.push_back({row});
        if (description["children"]) {
            const int submenu = addNestedItems(description["children"], row->text(), menu, depth + 1);
            mItems[item].submenu = submenu;
        }
    }
    return menu;
}

Ref<FXRadioButton> FXPopover::createRow(const Value& description, int position, int count) const {
    // The first test wins, so a lone row takes the top template.
    const char* templateName = position == 0           ? "tUIComboboxRowTop"
                               : position == count - 1 ? "tUIComboboxRowBottom"
                                                       : "tUIComboboxRowCenter";
    const auto row = getParentScreen()->createElement<FXRadioButton>(templateName);
    row->setText(description["label"].toString());
    row->setProperty(PROPERTY_MARGIN_LEFT, POPOVER_ROW_MARGIN);
    row->setProperty(PROPERTY_MARGIN_RIGHT, POPOVER_ROW_MARGIN);
    row->setData(description);
    if (description["extraIcon"]) {
        const Ref<FXElement> icon = row->require("mIconLeft");
        icon->setImage(description["extraIcon"].toString());
        icon->setVisible(true);
    }
    if (description["children"]) {
        row->setDeselectable(true); // or its submenu could not be opened again after going back
        row->require("mImgMore")->setVisible(true);
        kill(row->searchElementByName("mIcon"));
    } else {
        kill(row->searchElementByName("mImgMore"));
    }
    return row;
}

void FXPopover::setDefaultItem(int itemIndex) {
    // Counts as "idx" does, through the rows of all menus; an index out of range is ignored.
    if (itemIndex >= 0 && itemIndex < static_cast<int>(mItems.size()))
        mItems[itemIndex].row->setButtonState(true);
}

void FXPopover::setCurrentMenu(int menu) {
    // The first call has no menu to hide, and currentGroup() would throw for NO_MENU.
    if (mCurrentMenu != NO_MENU)
        currentGroup()->setVisible(false);
    mCurrentMenu = menu;
    const Ref<FXElement> group = currentGroup();
    const Ref<FXElement> lastRow = group->getChildAt(group->getNumChildren() - 1);
    // The bottom of the last row is the full stacked height, including rows past the limit.
    mCurrentMenuHeight = lastRow ? toInt32(lastRow->y() + lastRow->height()) : 0;
    group->setVisible(true);
    mMainCont->setX(-group->x());
    require("mBtBack")->setEnable(mSubmenu[menu].enclosing != NO_MENU);
    setHeight(mMainCont->y() + group->height());

    mScroll->setVisible(hiddenHeight() > 0);
    // Also keeps the division below from meeting 0. With 120 of 200 showing, the thumb gets 0.6.
    // The group's y is not reset, so a menu opened again keeps its scroll position and the bar is
    // set to match.
    if (hiddenHeight() > 0) {
        mScroll->setHeight(height());
        mScroll->update();
        mScroll->setThumbProportion(group->height() / mCurrentMenuHeight);
        mScroll->setScrollProgress(-group->y() / hiddenHeight());
    }
}

void FXPopover::update(double delta) {
    FXScreen::update(delta);
    if (!mMainCont)
        return;
    // The clip starts at the container's corner, which lies one width to the left for each menu level.
    const double left = getAbsoluteX() - mMainCont->getAbsoluteX();
    const double top = mMainCont->getAbsoluteY() - getAbsoluteY();
    // At the second level of an unscaled popover 200 wide, the container stands at -200, so the
    // clip runs from 0 to 400 and its right half covers the popover.
    mMainCont->setClipRect({0, 0, left + getAbsoluteWidth(), getAbsoluteHeight() - top});
}

void FXPopover::onRadioButtonClick(FXRadioButton& radioButton) {
    FXScreen::onRadioButtonClick(radioButton);
    const auto item = std::find_if(mItems.begin(), mItems.end(),
                                   [&](const Item& candidate) { return candidate.row == &radioButton; });
    if (item == mItems.end())
        return;
    Value chosen = Value::record({{"idx", item - mItems.begin()}});
    for (const auto& [field, value] : radioButton.data().members())
        chosen.set(field, value);

    if (item->submenu == NO_MENU) {
        dispatchEvent(ITEM_IS_CHOSEN, chosen);
    } else {
        // Switched before the event goes out, so listeners find the submenu already showing.
        setCurrentMenu(item->submenu);
        dispatchEvent(SUBMENU_IS_OPEN, chosen);
    }
}

void FXPopover::onButtonClick(FXButton& button) {
    if (!button.isValid())
        return;
    if (button.hasName("mBtBack") && mSubmenu.at(mCurrentMenu).enclosing != NO_MENU)
        setCurrentMenu(mSubmenu[mCurrentMenu].enclosing);
    FXScreen::onButtonClick(button);
}

void FXPopover::onDescendantMouseDown(FXElement&, const FXPointer& pointer) {
    mDrag.press(pointer);
}

void FXPopover::onPointerMove(Event& event) {
    if (mDrag.isActive())
        scrollVertical(mDrag.move(event).y);
}

void FXPopover::scrollVertical(double delta) {
    // The menu is checked first because hiddenHeight() needs a current group.
    if (mCurrentMenu == NO_MENU || hiddenHeight() <= 0)
        return;
    const double position = currentGroup()->y() + POPOVER_DRAG_SPEED * delta;
    // A step that would pass either end is dropped whole: with 80 hidden and y at -70, a delta of
    // -5 asks for -85 and the group stays at -70.
    if (position > 0 || position < -hiddenHeight())
        return;
    currentGroup()->setY(position);
    mScroll->setScrollProgress(-position / hiddenHeight());
}

// The inverse of the progress set in scrollVertical(): with 80 hidden, a progress of 0.5 puts the
// group at -40.
void FXPopover::onBarScroll() {
    currentGroup()->setY(-hiddenHeight() * mScroll->getScrollProgress());
}

void FXPopover::onPressAnywhere(Event& event) {
    // Rows and the back button are descendants, so using the menu does not close it.
    if (!isDescendant(event.getParam().as<FXElement>()))
        dispose();
}
