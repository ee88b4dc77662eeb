/*
 * Shows the association's friends and rivals as two sub pages behind radio buttons. Once the
 * layout is loaded, a TabGroup gets both pages and selects the one in mState. A click on either
 * button updates mState and the group together; other buttons go to the base class.
 */
#include "screens/association/TabAssociationRelations.h"

#include "screens/association/AssociationRelationsTabs.h"
#include "screens/base/TabGroup.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXRadioButton.h"

TabAssociationRelations::TabAssociationRelations(const Ref<Screen>& host, std::string screenFile, std::string marker,
                                                 int state)
    : AbstractTab(host, std::move(screenFile), std::move(marker)), mState(state) {}

TabAssociationRelations::~TabAssociationRelations() = default;

void TabAssociationRelations::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const Ref<Screen> self(this);
    mTabGroup = make<TabGroup>();
    // The pages are added in the order of the STATE_ values, since mState is handed to selectTab
    // as the position.
    mTabGroup->addTab(make<AssociationRelationsTabFriends>(self, sharedLayout("AssociationRelationsTabFriends")),
                      require<FXButton>("mTabs.mBtFriends"));
    mTabGroup->addTab(make<AssociationRelationsTabRivals>(self, sharedLayout("AssociationRelationsTabRivals")),
                      require<FXButton>("mTabs.mBtRivals"));
    mTabGroup->selectTab(mState);
}

void TabAssociationRelations::onRadioButtonClick(FXRadioButton& button) {
    if (mTabGroup && (button.hasName("mBtFriends") || button.hasName("mBtRivals"))) {
        mState = button.hasName("mBtFriends") ? STATE_FRIENDS : STATE_RIVALS;
        mTabGroup->selectTab(mState);
        return;
    }
    AbstractTab::onRadioButtonClick(button);
}

void TabAssociationRelations::dispose() {
    // The member is emptied before the kill, so a click handled meanwhile finds no group.
    kill(std::exchange(mTabGroup, nullptr));
    AbstractTab::dispose();
}
