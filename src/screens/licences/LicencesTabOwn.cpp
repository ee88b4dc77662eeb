/*
 * Lists the player's licences page by page and shows how many slots are free. showLicencesOwn
 * rebuilds the whole list from the licence manager and mCurrentPage, and loading, showing the tab,
 * matching events and the page buttons all go through it. It does nothing while the list box is
 * null, which is the case before loading and after dispose.
 */
#include "screens/licences/LicencesTabOwn.h"

#include "enums/vestrel/BuildingTypes.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/licence/LicenceManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/licences/LicenceRows.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <array>

LicencesTabOwn::LicencesTabOwn(const Ref<Screen>& screen, std::string layout, std::string marker)
    : AbstractTab(screen, std::move(layout), std::move(marker)) {}

void LicencesTabOwn::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mLbOwnLicences = require<FXListBox>("mLbOwnLicences");
    showLicencesOwn();
}

void LicencesTabOwn::showTab(bool show) {
    // Read before the base call: if that call loads the tab, onLoadComplete has already drawn the
    // list, and a second drawing is not needed. A tab loaded earlier is redrawn, because it gets
    // no events while hidden.
    const bool wasLoaded = screenLoaded();
    AbstractTab::showTab(show);
    if (show && wasLoaded)
        showLicencesOwn();
}

void LicencesTabOwn::showLicencesOwn() {
    if (!mLbOwnLicences)
        return;
    const Ref<LicenceManager> licences = core()->licenceManager();
    // Clamped before the cast, since a negative number would turn into a huge unsigned one.
    const auto count = static_cast<unsigned>(std::max(0, licences->getAmountLicences(true)));
    const std::vector<Ref<LicenceDataOwn>> held = licences->getUserLicenses();
    mLbOwnLicences->clearData();
    if (mCurrentPage > 1)
        mLbOwnLicences->addRow(createElement("tUIContainerNavigationPrevious"));
    // Pages count from 1, so page 2 covers the indexes 3 to 5. The size of held is part of the
    // minimum to keep held[index] within bounds.
    const unsigned end = std::min({count, mCurrentPage * NUM_LICENCES_PER_PAGE, static_cast<unsigned>(held.size())});
    for (unsigned index = (mCurrentPage - 1) * NUM_LICENCES_PER_PAGE; index < end; ++index)
        mLbOwnLicences->addRow(make<MyLicenceContainer>(*this, held[index]));
    // The division rounds up: 7 licences make (7 + 2) / 3 = 3 pages, so pages 1 and 2 get the row
    // that leads on.
    if (mCurrentPage < (count + NUM_LICENCES_PER_PAGE - 1) / NUM_LICENCES_PER_PAGE)
        mLbOwnLicences->addRow(createElement("tUIContainerNavigationNext"));
    if (held.empty()) {
        const Ref<FXElement> empty = emptyListNotice(*this, "IDS_LICENCES_NONE_HELD");
        mLbOwnLicences->addRow(empty);
    }
    // The remaining number can be below 0 when slots were reduced; the player then sees 0.
    if (const Ref<FXElement> slots = searchElementByName("mTextNumberlicences"))
        slots->setText(
            Locale::translate("IDS_NUMBER_LICENCES", {Locale::number(std::max(0, licences->getRemainingLicences()))}));
}

void LicencesTabOwn::updateScreen(const GameModel& model) {
    static constexpr std::array REDRAWN{
        CoreEvents::EVENT_LICENCE_FAKED,           CoreEvents::EVENT_LICENCE_OWN_DELETED,
        CoreEvents::EVENT_LICENCE_OWN_FINISHED,    CoreEvents::EVENT_LICENCES_OWN_UPDATE,
        CoreEvents::EVENT_LICENCE_AUCTION_STARTED, CoreEvents::EVENT_LICENCE_AUCTION_RESULT};
    // These are the types that Licences marks for this tab; a new one has to be added in both
    // places.
    if (std::ranges::find(REDRAWN, model.type) != REDRAWN.end())
        showLicencesOwn();
}

void LicencesTabOwn::onButtonClick(FXButton& button) {
    if (button.hasName("mBtNext")) {
        ++mCurrentPage;
        // The page has no upper check here; the button is offered only when a further page exists.
        showLicencesOwn();
    } else if (button.hasName("mBtPrevious") && mCurrentPage > 1) {
        // The test for a page above 1 keeps the unsigned page from reaching 0, where the first
        // index would wrap round.
        --mCurrentPage;
        showLicencesOwn();
    } else if (button.hasName("mBtLink")) {
        if (const auto hud = core()->gameOverlay())
            hud->showStationScreen(core()->profileManager()->getUserID(), 0, BuildingTypes::LICENCE);
    }
    AbstractTab::onButtonClick(button);
}

void LicencesTabOwn::dispose() {
    mLbOwnLicences = nullptr;
    AbstractTab::dispose();
}
