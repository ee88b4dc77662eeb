/*
 * Declares a tab that switches between two sub pages through a TabGroup and remembers the chosen
 * one.
 */
#pragma once

#include "screens/base/AbstractTab.h"

class TabGroup;

/// The association's friends and rivals, each on a page of its own.
class TabAssociationRelations final : public AbstractTab {
public:
    static constexpr int STATE_FRIENDS = 0;
    static constexpr int STATE_RIVALS = 1;

    TabAssociationRelations(const Ref<Screen>& host, std::string screenFile, std::string marker = DEFAULT_MARKER,
                            int state = STATE_FRIENDS);
    ~TabAssociationRelations() override;

    void onRadioButtonClick(FXRadioButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    int mState;
    // Null until onLoadComplete and again after dispose, so clicks must test it first.
    Ref<TabGroup> mTabGroup;
};
