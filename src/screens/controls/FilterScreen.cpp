/*
 * Builds a menu from records, as text rows, colour rows or a grid of goods, and reports the choice
 * as an event. showMenu() rebuilds the list for the top level, a submenu and search results alike,
 * and keeps the records it shows in mCurrentItems. Taps arrive through onElementClick() or
 * onListBoxChange(), and both lead to choose(), which looks the index up in those records. The
 * list and the records must therefore change together.
 */
#include "screens/controls/FilterScreen.h"

#include "base/Text.h"
#include "manager/icons/ResourceUtil.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXTextInput.h"

namespace {

constexpr double LIST_TOP_BELOW_SEARCH_BAR = 172;
constexpr double LABEL_X_BESIDE_MARK = 64;

} // namespace

FilterScreen::FilterScreen(Mode mode, bool showSearchBar, std::string serverInterface, std::string serverMethod)
    : mMode(mode) {
    // Made before the layout is loaded, since onLoadComplete() takes its presence as the sign to
    // show the search bar.
    if (showSearchBar) {
        const Callback<const AutoComplete::Entries&> onFound{this, &FilterScreen::onSearchResult};
        mAutoComplete = make<AutoComplete>(std::move(serverInterface), std::move(serverMethod), onFound);
    }
    loadXML(sharedLayout("Filter"));
}

void FilterScreen::onLoadComplete() {
    Screen::onLoadComplete();
    mLB = require<FXListBox>("mLbResults");
    mLB->setAllowSelection(mMode == COLOUR_MODE);
    if (!mTitle.empty())
        require("mTextTitle")->setText(mTitle);
    if (mAutoComplete) {
        const Ref<FXElement> input = require("mInputSearch");
        require("mGroupSearch")->setVisible(true);
        input->setVisible(true);
        mLB->setPropertyAndInvalidate(PROPERTY_MARGIN_TOP, LIST_TOP_BELOW_SEARCH_BAR);
        registerEventListener(input, FXTextInput::CHANGE_EVENT, {this, &FilterScreen::onSearchChange});
    }
    showMenu(mItems, mDefaultItem);
}

// Before the layout has loaded this only stores the numbers for showMenu(). Afterwards it also
// moves the mark at once, unless a child is given.
void FilterScreen::setDefaultItem(int item, int child) {
    mDefaultItem = item;
    mDefaultChild = child;
    if (mLB && child == NO_ITEM && mLB->getRow(item))
        mark(mLB->getRow(item).as<FXRadioButton>());
}

void FilterScreen::showMenu(ValueList items, int marked) {
    mLB->clearData();
    // The marked row went with the old list, so mark() must not switch it off later.
    mPrevSelected = nullptr;
    mCurrentItems = std::move(items);
    for (int index = 0; const Value& item : mCurrentItems) {
        if (mMode == TEXT_MODE)
            addTextRow(item, index == marked);
        else if (mMode == COLOUR_MODE)
            addColourRow(item, index == marked);
        else
            addGoodsCell(item, index);
        ++index;
    }
}

void FilterScreen::addTextRow(const Value& item, bool isMarked) {
    const auto row = createElement<FXRadioButton>(item["extraIcon"] ? "tUIComboboxRowBottomModExtraIcon"
                                                                    : "tUIComboboxRowBottomMod");
    if (item["isName"])
        row->setLiteralText(item["label"].toString());
    else
        row->setText(item["label"].toString());
    row->setClickableChildren(false);
    // So that the marked row can be chosen again.
    row->setDeselectable(true);
    row->setData(item);
    row->setEnable(!item["disableItem"]);
    mLB->addRow(row);

    if (item["extraIcon"]) {
        const Ref<FXElement> icon = row->require("mIconLeft");
        icon->setImage(item["extraIcon"].toString());
        icon->setVisible(true);
        if (item.has("color"))
            icon->setColor(item["color"].toInt());
    }
    const Value children = item["children"];
    row->require("mImgMore")->setVisible(children.toBool());
    // An item with a submenu does not become the marked radio button. It shows the mark's icon,
    // moves its label aside and names the child that is in use.
    if (isMarked && !children) {
        mark(row);
    } else if (isMarked) {
        row->require("mIcon")->setVisible(true);
        row->require("mLabel")->setX(LABEL_X_BESIDE_MARK);
        row->require("mText")->setText(children[mDefaultChild]["label"].toString());
    }
}

void FilterScreen::addColourRow(const Value& item, bool isMarked) {
    const Ref<FXElement> row = createElement("tUIContainerColour");
    row->setClickableChildren(true);
    row->setData(item);
    // The swatch alone takes the colour, so that the mark of the colour in use keeps its own.
    if (item.has("color"))
        row->require("mImgColour")->setColor(item["color"].toInt());
    row->require("mImgChosen")->setVisible(isMarked);
    mLB->addRow(row);
}

// A new row starts whenever the index is a multiple of the cells in the template. With 5 cells to
// a row, index 7 lands in the third cell of the second row. The cell carries its index as data,
// which is how onElementClick() recognises it.
void FilterScreen::addGoodsCell(const Value& item, int index) {
    const int cellsPerRow = getTemplate("tUIContainerViewer")->getNumChildren();
    if (index % cellsPerRow == 0)
        mLB->addRow(createElement("tUIContainerViewer"));
    const Ref<FXElement> cell = mLB->getRows().back()->getChildAt(index % cellsPerRow);
    ResourceUtil::setIcon(cell, item["label"].toInt());
    cell->setVisible(true);
    cell->setData(index);
}

// The same row may be marked again: it is not switched off first, and its state is set once more
// in case the tap has cleared it. An empty reference just removes the mark.
void FilterScreen::mark(const Ref<FXRadioButton>& row) {
    if (const Ref<FXRadioButton> previous = std::exchange(mPrevSelected, row); previous && previous != row)
        previous->setButtonState(false);
    if (row)
        row->setButtonState(true);
}

void FilterScreen::onElementClick(FXElement& element) {
    if (!mLB || !mLB->isChild(&element)) {
        Screen::onElementClick(element);
    } else if (const Ref<FXRadioButton> row = dynamic_cast<FXRadioButton*>(&element); row && isDragging()) {
        row->setButtonState(false);
        mark(mPrevSelected);
    } else if (row) {
        mark(row);
        choose(mLB->getRowIndex(row));
    } else if (mMode == GOODS_MODE && element.data().isNumber() && !isDragging()) {
        choose(element.data().toInt());
    }
}

void FilterScreen::onListBoxChange(FXListBox& list) {
    choose(list.getSelectedRowIdx());
}

void FilterScreen::choose(int index) {
    // Held in a local value, because showMenu() replaces mCurrentItems and a listener that
    // disposes the menu clears it.
    const Value item = mCurrentItems.at(index);
    Value chosen = Value::record({{"idx", index}});
    for (const auto& [field, value] : item.members())
        chosen.set(field, value);

    if (item["children"]) {
        mIsInSubmenu = true;
        // The child is marked only under its own parent: with default item 2 and child 1, opening
        // item 3 marks nothing.
        showMenu(item["children"].items(), index == mDefaultItem ? mDefaultChild : NO_ITEM);
        dispatchEvent(SUBMENU_IS_OPEN, chosen);
    } else {
        dispatchEvent(ITEM_IS_CHOSEN, chosen);
    }
}

void FilterScreen::onButtonClick(FXButton& button) {
    const bool leaves = button.hasName(STD_CLOSE_BUTTON_NAME) || button.hasName(STD_BACK_BUTTON_NAME);
    // The first close or back in a submenu returns to the top level and clears the flag, so the
    // next one reaches the base class. Other buttons leave the flag alone.
    if (leaves && std::exchange(mIsInSubmenu, false))
        showMenu(mItems, mDefaultItem);
    else
        Screen::onButtonClick(button);
}

void FilterScreen::onSearchChange() {
    const std::string text = require("mInputSearch")->text();
    if (utf16Length(text) >= AutoComplete::MIN_NUM_CHARS) {
        mAutoComplete->onTextChange(text);
    } else {
        // The query is dropped before the list is emptied, or a late answer would fill it again
        // for text that is now too short.
        mAutoComplete->cancel();
        showMenu({});
    }
}

void FilterScreen::onSearchResult(const AutoComplete::Entries& entries) {
    ValueList items;
    for (const SearchEntry& entry : entries)
        items.push_back(Value::record({{"label", entry.label}, {"id", entry.id}, {"isName", true}}));
    showMenu(std::move(items));
}

void FilterScreen::dispose() {
    // Ends the search first, because an answer would lead to showMenu(), which needs the list.
    mAutoComplete = kill(mAutoComplete);
    mLB = nullptr;
    mPrevSelected = nullptr;
    mItems.clear();
    mCurrentItems.clear();
    Screen::dispose();
}
