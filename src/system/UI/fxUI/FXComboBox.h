#pragma once

#include "system/UI/fxUI/FXListBox.h"

/// A drop-down choice: the button "mBtTogglePopUp" shows the choice and opens the list "mLbPopUp".
/// An item is an element with the child "mContainerComboBox" whose `data` is a record of "text" and "itemData".
class FXComboBox : public FXElement {
public:
    static constexpr std::string_view TYPE = "combobox";
    static constexpr const char* SELECTION_CHANGED = "selectionChanged";

    explicit FXComboBox(const Ref<FXLibrary>& library = {}) : FXElement(library) {}

    std::string_view getType() const override { return TYPE; }

    void addItem(const Ref<FXElement>& item, bool selectAddedItem = true);
    void addItemAt(const Ref<FXElement>& item, int idx, bool selectAddedItem = true);
    void removeItem(int itemIndex) { list()->removeRow(itemIndex); }
    void removeAllItems() { list()->clearData(); }
    /// By the items' texts; each must be an `ISortObject`.
    void sort(FXListBox::SortOptions options) { list()->sortOn(true, {"text"}, options); }
    int getNumItems() const { return list()->getNumRows(); }
    Ref<FXElement> getItemByData(const Value& itemData) const;

    void selectItem(int itemIndex, bool triggerEvent = true);
    void selectItemByData(const Value& itemData, bool triggerEvent = true);
    // These two wrap round.
    void selectPrevItem(bool triggerEvent = true);
    void selectNextItem(bool triggerEvent = true);
    Ref<FXElement> getSelectedItem() const { return list()->getSelectedRow(); }
    int getSelectedItemIdx() const { return list()->getSelectedRowIdx(); }
    Value getSelectedItemData() const { return selectedField("itemData"); }
    std::string getSelectedItemText() const { return selectedField("text").toString(); }

    /// Changes what the button shows, not the selection.
    void setText(std::string_view text) override;
    void setEnable(bool enable) override;
    void updateScrollbarVisibility() { list()->updateVScrollbarVisibility(); }

    void onAddToStage() override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;

private:
    static constexpr int NO_VSCROLL_CONTENT_MARGIN_RIGHT = 3;
    static constexpr int VSCROLL_CONTENT_MARGIN_RIGHT = 30;

    Ref<FXListBox> list() const { return require<FXListBox>("mLbPopUp"); }
    Ref<FXElement> toggleButton() const { return require("mBtTogglePopUp"); }
    Value selectedField(std::string_view field) const;
    void fitListTo(double rowHeight);
    void showSelectedText();
    void onListSelection();
    void onPressAnywhere(Event& event);

    int mMaxPopUpHeight = 0;
};
