/*
 * Runs the search form of the job market. The radio buttons pick the mode, FilterChoices holds
 * town, country and switch, and the search button opens one of two result screens with these
 * values. The filters exist only between onLoadComplete() and dispose(), so the event handlers
 * test for them first. A change of mode or an update of the screen resets them.
 */
#include "screens/association/TabAssociationJobMarket.h"

#include "screens/association/FilterChoices.h"
#include "screens/association/FreeAgentSearchResult.h"
#include "screens/association/JobMarketUserSearchResult.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXSwitch.h"

TabAssociationJobMarket::TabAssociationJobMarket(const Ref<Screen>& host, std::string screenFile, std::string marker)
    : AbstractTab(host, std::move(screenFile), std::move(marker)) {}

TabAssociationJobMarket::~TabAssociationJobMarket() = default;

void TabAssociationJobMarket::onLoadComplete() {
    AbstractTab::onLoadComplete();
    mFilters = make<FilterChoices>(Ref<FXScreen>(this));
    mFilters->reset();
    // Matches the initial value of mMode, which is CORP_MODE.
    require<FXRadioButton>("mBtAssociations")->setButtonState(true);
}

void TabAssociationJobMarket::updateScreen(const GameModel&) {
    if (mFilters)
        mFilters->reset();
}

void TabAssociationJobMarket::setMode(int mode) {
    mMode = mode;
    require("mSwitchSearching.mLabel")->setText(mode == CORP_MODE ? IDS_CORP : IDS_USER);
    // Choices made for one mode are not carried into the other.
    mFilters->reset();
}

void TabAssociationJobMarket::onRadioButtonClick(FXRadioButton& button) {
    if (!mFilters)
        return;
    if (button.hasName("mBtAssociations"))
        setMode(CORP_MODE);
    else if (button.hasName("mBtPlayers"))
        setMode(USER_MODE);
}

void TabAssociationJobMarket::onSwitchClick(FXSwitch& element) {
    if (mFilters)
        mFilters->onSwitchClick(element);
}

void TabAssociationJobMarket::onButtonClick(FXButton& button) {
    const Ref<Screen> host = getScreenContainer();
    // The filters see the click first, and only one they do not claim can start a search. Without
    // a host there is no screen to put the results on.
    if (mFilters && host && !mFilters->onButtonClick(button, host) && button.hasName("mBtSearch"))
        search();
    AbstractTab::onButtonClick(button);
}

void TabAssociationJobMarket::search() {
    // Both results take the same three filter values. They are cast to Ref<Screen> because the two
    // branches need a common type.
    const Ref<Screen> results =
        mMode == CORP_MODE ? Ref<Screen>(make<FreeAgentSearchResult>(mFilters->switchFlag(), mFilters->townID(),
                                                                     mFilters->countryID()))
                           : Ref<Screen>(make<JobMarketUserSearchResult>(mFilters->switchFlag(), mFilters->townID(),
                                                                         mFilters->countryID()));
    // Set before the screen is added, so the property is already there when it joins the host.
    results->setProperty(PROPERTY_FADE_IN, true);
    getScreenContainer()->addChild(results);
}

void TabAssociationJobMarket::dispose() {
    mFilters = kill(mFilters);
    AbstractTab::dispose();
}
