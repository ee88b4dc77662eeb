/*
 * Runs the search page for associations: it passes switch and button events to FilterChoices and
 * opens a result screen with the values held there. Founding an association goes through a form
 * whose callback refreshes the association data before the members page opens.
 */
#include "screens/association/FreeAgent.h"

#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "screens/association/Association.h"
#include "screens/association/AssociationFound.h"
#include "screens/association/FilterChoices.h"
#include "screens/association/FreeAgentSearchResult.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"

FreeAgent::FreeAgent() {
    loadXML(sharedLayout("AssociationFreeAgent"));
}

FreeAgent::~FreeAgent() = default;

void FreeAgent::onLoadComplete() {
    Screen::onLoadComplete();
    // Created only now because reset() needs the buttons and the switch of the loaded layout.
    // Until then mFilters is null, hence the checks in the handlers.
    mFilters = make<FilterChoices>(Ref<FXScreen>(this));
    mFilters->reset();
    SitterRightsHelper::prepareForSitterMode(require("mBtFound"));
}

void FreeAgent::onSwitchClick(FXSwitch& element) {
    if (mFilters)
        mFilters->onSwitchClick(element);
}

void FreeAgent::onButtonClick(FXButton& button) {
    // Comes first, so a press that the sitter helper handles neither founds nor searches.
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtFound")) {
        // The new association's screen takes this one's place.
        const auto onFounded = [] {
            const Ref<CorporationManager> associations = core()->corporationManager();
            // The members page is added from the update's callback, so that it opens on the
            // refreshed data.
            associations->updateCorporationData(
                {associations,
                 [] { core()->gameOverlay()->addScreen(FeatureScreens::association(Association::STATE_MEMBERS)); }});
        };
        const auto form = make<AssociationFound>(Callback<>{this, onFounded}, false);
        addChild(form);
        return;
    }
    // The filters see the button first; only one they refuse can be the search button. Either way
    // the press goes on to the base class.
    if (mFilters && !mFilters->onButtonClick(button, Ref<FXScreen>(this)) && button.hasName("mBtSearch")) {
        const auto results =
            make<FreeAgentSearchResult>(mFilters->switchFlag(), mFilters->townID(), mFilters->countryID());
        results->setProperty(PROPERTY_FADE_IN, true);
        addChild(results);
    }
    Screen::onButtonClick(button);
}

void FreeAgent::dispose() {
    mFilters = kill(mFilters);
    Screen::dispose();
}
