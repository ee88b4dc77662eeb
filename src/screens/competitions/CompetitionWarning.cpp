/*
 * Shows a popup with the first city competition that is not finished, or a placeholder row when
 * there is none. Once loaded, it stores the time of showing as an option. Selecting the
 * competition opens its full view on a new Competitions screen and closes the popup.
 */
#include "screens/competitions/CompetitionWarning.h"

#include "base/Clock.h"
#include "manager/competition/TenderingDataCity.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "screens/competitions/CompetitionRows.h"
#include "screens/competitions/Competitions.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

CompetitionWarning::CompetitionWarning() {
    loadXML(sharedLayout("WarningCityCompetition"));
}

void CompetitionWarning::onLoadComplete() {
    Screen::onLoadComplete();
    const auto list = require<FXListBox>("mLbAnnounced");
    list->setAllowSelection(true);
    // One row is enough, so the loop stops at the first match in the manager's order.
    for (const Ref<TenderingDataCity>& record : core()->tenderingManager()->getTenderingsCity()) {
        if (record->getStatus() != TenderingData::STATUS_FINISHED) {
            list->addRow(make<TenderingContainerCity>(*this, record));
            break;
        }
    }
    if (list->getNumRows() == 0) {
        list->addRow(createElement("tUIContainerNoCityCompetition"));
    }
    // The wall clock's milliseconds are stored as seconds, so whoever compares against this option
    // must use seconds too.
    core()->optionsManager()->setOption(OptionTypes::SHOW_SCREEN_CTIY_COMPETITION_ANNOUNCEMENT, wallNowMs() / 1000.0,
                                        true);
}

void CompetitionWarning::onButtonClick(FXButton& button) {
    if (button.hasName("mBtContinuePlaying"))
        dispose();
    else
        Screen::onButtonClick(button);
}

void CompetitionWarning::onListBoxChange(FXListBox& list) {
    const auto row = list.getSelectedRow().as<TenderingContainerCity>();
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // The placeholder is not a TenderingContainerCity, so the cast gives null and selecting it
    // does nothing.
    if (!row || !hud)
        return;
    // The HUD closes the popups, this one and its row with it, when it takes a screen.
    const auto competitions = make<Competitions>(Competitions::STATE_UPCOMING);
    competitions->showCompetitionDialog(*row);
    hud->addScreen(competitions);
    dispose();
}
