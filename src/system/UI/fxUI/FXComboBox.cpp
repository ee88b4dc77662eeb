/*
 * Joins a toggle button and a pop-up list into a drop-down choice. The items are the list's rows
 * and the selection lives in the list, so nothing here has to be kept in step with it.
 * `selectItem` goes to the list, whose event comes back through `onListSelection` to update the
 * button, close the list and tell the screen. Unless the list is dynamic, add items only after
 * `onAddToStage`: until then `mMaxPopUpHeight` is 0 and `fitListTo` would shrink the list to
 * nothing.
 */
#include "system/UI/fxUI/FXComboBox.h"

#include "base/Numbers.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

void FXComboBox::onAddToStage() {
    calc();
    const Ref<FXListBox> popUp = list();
    popUp->calcTemplate();
    if (!popUp->isDynamic()) {
        // The layout's height is kept as the upper limit, because `fitListTo` overwrites the
        // list's own height.
        mMaxPopUpHeight = toInt32(popUp->height());
        popUp->content()->setPropertyAndInvalidate(PROPERTY_MARGIN_RIGHT, NO_VSCROLL_CONTENT_MARGIN_RIGHT);
    }
    popUp->setAllowSelection(true);
    popUp->setVisible(false);
    registerEventListener(popUp, FXListBox::SELECTION_CHANGED, {this, &FXComboBox::onListSelection});
    registerEventListener(FXUI::getInstance(), FXUI::SELECTION, {this, &FXComboBox::onPressAnywhere});
    FXElement::onAddToStage();
}

void FXComboBox::addItem(const Ref<FXElement>& item, bool selectAddedItem) {
    addItemAt(item, getNumItems(), selectAddedItem);
}

void FXComboBox::addItemAt(const Ref<FXElement>& item, int idx, bool selectAddedItem) {
    const Ref<FXListBox> popUp = list();
    const auto faceOf = [](const Ref<FXElement>& row) { return row->require("mContainerComboBox"); };
    // Read before the row goes in, so that the margin changes only with the item that brings the
    // bar.
    const bool hadBar = popUp->isVScrollbarVisible();

    item->calcTemplate();
    faceOf(item)->setWidth(popUp->content()->rawWidth());
    popUp->addRowAt(item, idx);
    if (!popUp->isDynamic())
        fitListTo(faceOf(item)->height());
    if (!popUp->isDynamic() && !hadBar && popUp->isVScrollbarVisible()) {
        popUp->content()->setPropertyAndInvalidate(PROPERTY_MARGIN_RIGHT, VSCROLL_CONTENT_MARGIN_RIGHT);
        // The margin grows from 3 to 30, so the rows sized for a list without a bar must take the
        // content's new width.
        for (const Ref<FXElement>& row : popUp->getRows())
            faceOf(row)->setWidth(popUp->content()->rawWidth());
    }
    // Last, as the screen may answer by closing.
    if (selectAddedItem)
        selectItem(idx);
}

void FXComboBox::fitListTo(double rowHeight) {
    const Ref<FXListBox> popUp = list();
    const double margins = popUp->content()->height() - popUp->content()->rawHeight();
    // Takes all rows to be as high as the one just added. With a limit of 200, margins of 10 and
    // rows of 30, three rows give 100, while eight would need 250 and get 200.
    const int fitted = toInt32(std::min<double>(mMaxPopUpHeight, getNumItems() * rowHeight + margins));
    if (fitted == popUp->height())
        return;
    popUp->setHeight(fitted);
    popUp->calc();
    popUp->updateVScrollbarVisibility();
}

Ref<FXElement> FXComboBox::getItemByData(const Value& itemData) const {
    for (const Ref<FXElement>& row : list()->getRows()) {
        if (row->data() && row->data()["itemData"].looseEquals(itemData))
            return row;
    }
    return nullptr;
}

Value FXComboBox::selectedField(std::string_view field) const {
    const Ref<FXElement> row = getSelectedItem();
    return row ? row->data()[field] : Value(nullptr);
}

void FXComboBox::selectItem(int itemIndex, bool triggerEvent) {
    list()->selectRow(itemIndex, triggerEvent);
    // Without the event `onListSelection` does not run, so the button's text is set here.
    if (!triggerEvent && isValid())
        showSelectedText();
}

void FXComboBox::selectItemByData(const Value& itemData, bool triggerEvent) {
    if (const Ref<FXElement> row = getItemByData(itemData))
        selectItem(list()->getRowIndex(row), triggerEvent);
}

void FXComboBox::selectPrevItem(bool triggerEvent) {
    // With five items, index 3 leads to 2, and index 0 to 5 - 1 = 4.
    selectItem((getSelectedItemIdx() > 0 ? getSelectedItemIdx() : getNumItems()) - 1, triggerEvent);
}

void FXComboBox::selectNextItem(bool triggerEvent) {
    // The check also keeps the remainder from dividing by zero. With five items, index 4 leads to
    // (4 + 1) % 5 = 0.
    if (getNumItems() > 0)
        selectItem((getSelectedItemIdx() + 1) % getNumItems(), triggerEvent);
}

void FXComboBox::setText(std::string_view text) {
    toggleButton()->setText(text);
}

void FXComboBox::setEnable(bool enable) {
    FXElement::setEnable(enable);
    calcTemplate();
    toggleButton()->setEnable(enable);
}

void FXComboBox::showSelectedText() {
    if (getSelectedItem())
        setText(getSelectedItemText());
}

// The text is set and the list closed first, so that the screen and the listeners find the box in
// its final state.
void FXComboBox::onListSelection() {
    showSelectedText();
    list()->setVisible(false);
    getParentScreen()->onChangeElement(*this);
    dispatchEvent(SELECTION_CHANGED);
}

// Presses inside never reach the ancestors.
void FXComboBox::onDescendantMouseDown(FXElement& element, const FXPointer&) {
    if (!enabled() || toggleButton() != &element)
        return;
    const Ref<FXListBox> popUp = list();
    // Read before `selectItem`, whose event may hide the list; `setVisible` comes last for the
    // same reason.
    const bool opens = !popUp->visible();
    if (opens) {
        selectItem(getSelectedItemIdx());
        if (const Ref<FXElement> row = popUp->getSelectedRow())
            popUp->setScrollY(-row->y());
    }
    popUp->setVisible(opens);
}

void FXComboBox::onPressAnywhere(Event& event) {
    if (!isDescendant(event.getParam().as<FXElement>()))
        list()->setVisible(false);
}
