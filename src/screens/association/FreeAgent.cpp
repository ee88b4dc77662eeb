#include "screens/association/FreeAgent.h"

#include "screens/association/FilterChoices.h"
#include "screens/association/FreeAgentSearchResult.h"
#include "system/UI/fxUI/FXButton.h"

FreeAgent::FreeAgent() {
    loadXML(sharedLayout("AssociationFreeAgent"));
}

FreeAgent::~FreeAgent() = default;

void FreeAgent::onLoadComplete() {
    Screen::onLoadComplete();
    mFilters = make<FilterChoices>(Ref<FXScreen>(this));
    mFilters->reset();
    // TODO(association): mBtFound opens AssociationFound, whose completion opens the new association's screen.
    require("mBtFound")->setVisible(false);
}

void FreeAgent::onSwitchClick(FXSwitch& element) {
    if (mFilters)
        mFilters->onSwitchClick(element);
}

void FreeAgent::onButtonClick(FXButton& button) {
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
