/*
 * Keeps pairs of page and button and lets selections run through selectButton(), which visits each
 * pair once, so that button looks and page visibility change together. The current page is
 * remembered apart from the list.
 */
#include "screens/base/TabGroup.h"

#include "screens/base/AbstractTab.h"
#include "system/UI/fxUI/FXButton.h"

#include <algorithm>

void TabGroup::addTab(const Ref<AbstractTab>& tab, const Ref<FXButton>& button) {
    mTabData.push_back({tab, button});
}

void TabGroup::selectButton(const Ref<FXButton>& button) {
    // Walks a copy, so tabs added while a page is being shown or hidden cannot invalidate the
    // loop.
    for (const TabData& data : std::vector(mTabData)) {
        const bool selected = data.button == button;
        data.button->setFixedState(selected);
        data.button->setState(selected ? FXLayout::STATE_SELECTED : FXLayout::STATE_NORMAL);
        if (selected)
            mCurrentTab = data.tab;
        data.tab->showTab(selected);
    }
}

void TabGroup::selectTab(int index) {
    // Throws for an index outside the list, negative ones included, where getTabByID() answers
    // null.
    selectButton(mTabData.at(index).button);
}

void TabGroup::substituteTab(const Ref<AbstractTab>& newTab, int index) {
    kill(std::exchange(mTabData.at(index).tab, newTab));
}

Ref<AbstractTab> TabGroup::getTabByID(int index) const {
    return index >= 0 && index < static_cast<int>(mTabData.size()) ? mTabData[index].tab : nullptr;
}

std::vector<Ref<AbstractTab>> TabGroup::getTabs() const {
    std::vector<Ref<AbstractTab>> tabs;
    for (const TabData& data : mTabData)
        tabs.push_back(data.tab);
    return tabs;
}

int TabGroup::indexOf(const FXButton& button) const {
    const auto found = std::ranges::find_if(mTabData, [&](const TabData& data) { return data.button == &button; });
    return found == mTabData.end() ? -1 : static_cast<int>(found - mTabData.begin());
}

void TabGroup::dispose() {
    mCurrentTab = nullptr;
    // The list is emptied before the first kill, so a call that comes back during the teardown
    // finds no tabs.
    for (const TabData& data : std::exchange(mTabData, {})) {
        kill(data.button);
        kill(data.tab);
    }
    RootObject::dispose();
}
