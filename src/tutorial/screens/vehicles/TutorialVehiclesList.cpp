/*
 * Turns the account's trains and free slots into rows of a list box that it is given, and can do
 * so again at any time until dispose. The host is held weakly, so the list does not keep its
 * screen alive.
 */
#include "tutorial/screens/vehicles/TutorialVehiclesList.h"

#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXScreen.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialTrain.h"
#include "tutorial/screens/vehicles/TutorialTrainListContainer.h"

TutorialVehiclesList::TutorialVehiclesList(const Ref<FXScreen>& host, const Ref<FXListBox>& listbox)
    : mHost(host), mLb(listbox) {
    mLb->setAllowSelection(true);
    mLb->setAllowSameSelection(true);
    mLb->clearData();
    fillListBox();
}

void TutorialVehiclesList::fillListBox() {
    const Ref<FXScreen> host = mHost.lock();
    const Ref<TutorialAccount> account = TutorialCore::getInstance()->tutorialAccount();
    // Both are emptied before the check below, so without a host or an account no old rows remain.
    mLb->clearData();
    mTrains.clear();
    if (!host || !account)
        return;
    for (const auto& [id, train] : account->trains()) {
        if (!train)
            continue;
        // Row and train are added together, so the train at an index of mTrains belongs to the row
        // at that index.
        mLb->addRow(make<TutorialTrainListContainer>(*host, train));
        mTrains.push_back(train);
    }
    // Two trains and four slots give two free rows; a full fleet gives none.
    for (int slot = account->numTrains(); slot < account->trainslots(); ++slot)
        mLb->addRow(host->createElement(FREE_SLOT_ROW));
    mLb->updateSize();
}

void TutorialVehiclesList::dispose() {
    mTrains.clear();
    mLb = nullptr;
    RootObject::dispose();
}
