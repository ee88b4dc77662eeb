#pragma once

#include "screens/base/Screen.h"
#include "screens/controls/AutoComplete.h"

/// The pick-one menu. Its owner sets the items, listens for `ITEM_IS_CHOSEN`, adds it to its own screen, and disposes
/// it after the choice.
///
/// An item is a record: "label", and optionally "children" (one level deep), "extraIcon", "color", "disableItem",
/// "isName" (the label is never taken for a text id) and whatever the owner wants back.
class FilterScreen final : public Screen {
public:
    enum Mode { TEXT_MODE, COLOUR_MODE, GOODS_MODE };

    // The parameter of both is a copy of the item, with its place in the list that shows as "idx".
    static constexpr const char* ITEM_IS_CHOSEN = "itemIsChosen";
    static constexpr const char* SUBMENU_IS_OPEN = "submenuIsOpen";

    explicit FilterScreen(Mode mode = TEXT_MODE, bool showSearchBar = false, std::string serverInterface = {},
                          std::string serverMethod = {});

    /// Before the layout has loaded.
    void setItems(ValueList items) { mItems = std::move(items); }
    /// Before the layout has loaded: a text id that names what is chosen, in place of the plain "Choose".
    void setTitle(std::string textId) { mTitle = std::move(textId); }
    /// The item, and the child of its submenu, that are marked.
    void setDefaultItem(int item, int child = NO_ITEM);

    void onElementClick(FXElement& element) override;
    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    static constexpr int NO_ITEM = -1;

    void onLoadComplete() override;
    void showMenu(ValueList items, int marked = NO_ITEM);
    void addTextRow(const Value& item, bool isMarked);
    void addColourRow(const Value& item, bool isMarked);
    void addGoodsCell(const Value& item, int index);
    void mark(const Ref<FXRadioButton>& row);
    void choose(int index);
    void onSearchChange();
    void onSearchResult(const AutoComplete::Entries& entries);

    Mode mMode;
    ValueList mItems;
    std::string mTitle;
    ValueList mCurrentItems;
    int mDefaultItem = NO_ITEM;
    int mDefaultChild = NO_ITEM;
    bool mIsInSubmenu = false;
    Ref<FXListBox> mLB;
    /// The marked row, which gets its mark back when a drag ends on another.
    Ref<FXRadioButton> mPrevSelected;
    Ref<AutoComplete> mAutoComplete;
};
