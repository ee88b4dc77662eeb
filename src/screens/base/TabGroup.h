#pragma once

#include "system/basic/RootObject.h"

class AbstractTab;
class FXButton;

/// Ties the pages of a tabbed screen to their buttons, and owns both.
class TabGroup final : public RootObject {
public:
    /// A page's index is the order in which it was added.
    void addTab(const Ref<AbstractTab>& tab, const Ref<FXButton>& button);
    /// Shows that button's page and hides the others.
    void selectButton(const Ref<FXButton>& button);
    void selectTab(int index);
    /// Disposes the page at that index and takes the new one, which shows with the next selection.
    void substituteTab(const Ref<AbstractTab>& newTab, int index);

    /// Null when there is no such page.
    Ref<AbstractTab> getTabByID(int index) const;
    std::vector<Ref<AbstractTab>> getTabs() const;
    Ref<AbstractTab> getCurrentTab() const { return mCurrentTab; }
    /// -1 for a button that is not one of the tabs'.
    int indexOf(const FXButton& button) const;

    void dispose() override;

private:
    struct TabData {
        Ref<AbstractTab> tab;
        Ref<FXButton> button;
    };

    std::vector<TabData> mTabData;
    Ref<AbstractTab> mCurrentTab;
};
