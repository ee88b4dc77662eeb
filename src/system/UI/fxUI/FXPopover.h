#pragma once

#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/ScrollDrag.h"

class FXScrollbar;

/// A pop-up menu of radio-button rows with submenus. Only one is open at a time, and a press outside disposes it;
/// a choice does not.
class FXPopover : public FXScreen {
public:
    static constexpr std::string_view TYPE = "popover";

    // The parameter of both is the item's description and its "idx", which counts the rows of all menus depth first.
    static constexpr const char* ITEM_IS_CHOSEN = "itemIsChosen";
    static constexpr const char* SUBMENU_IS_OPEN = "submenuIsOpen";
    static constexpr const char* ROOT_MENU = "mMainMenu";

    explicit FXPopover(const Ref<FXLibrary>& library = {}) : FXScreen(library) {}

    std::string_view getType() const override { return TYPE; }

    /// How many rows of a menu show without scrolling; 0 is all. Set it before the items.
    int maxItems() const { return mMaxItems; }
    void setMaxItems(int count) { mMaxItems = count; }
    /// A list of records: "label", and optionally "children" (the same again), "extraIcon" and the caller's own.
    void setItems(const Value& items);
    void setDefaultItem(int itemIndex);
    void scrollVertical(double delta);

    void update(double delta = 0) override;
    void onAddToStage() override;
    void onButtonClick(FXButton& button) override;
    void onRadioButtonClick(FXRadioButton& radioButton) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void dispose() override;

private:
    static constexpr int NO_MENU = -1;

    struct Menu {
        Ref<FXElement> group;
        int enclosing;
    };

    struct Item {
        Ref<FXRadioButton> row;
        int submenu = NO_MENU;
    };

    /// Returns the new menu's index.
    int addNestedItems(const Value& items, std::string_view name, int enclosing, int depth);
    Ref<FXRadioButton> createRow(const Value& description, int position, int count) const;
    void setCurrentMenu(int menu);
    Ref<FXElement> currentGroup() const { return mSubmenu.at(mCurrentMenu).group; }
    double hiddenHeight() const { return mCurrentMenuHeight - currentGroup()->height(); }

    void onPointerMove(Event& event);
    void onPointerUp() { mDrag.release(); }
    void onPressAnywhere(Event& event);
    void onBarScroll();

    Ref<FXElement> mMainCont;
    Ref<FXScrollbar> mScroll;
    std::vector<Item> mItems;
    std::vector<Menu> mSubmenu;
    int mCurrentMenu = NO_MENU;
    int mCurrentMenuHeight = 0;
    int mMaxItems = 0;
    ScrollDrag mDrag;
};
