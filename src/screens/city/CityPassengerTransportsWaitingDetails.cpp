/*
 * Splits a city's waiting time into rows for base time, usage and personalities, shows the final
 * time, and leads to the purchase of instant-loading tokens. The figures are read once from the
 * city's wait data when the layout is loaded, so the rows stay as they are while the screen is
 * open. A purchase comes back through onTokensBought, which also informs the opener.
 */
#include "screens/city/CityPassengerTransportsWaitingDetails.h"

#include "region/objects/City.h"
#include "screens/factory/InstantLoading.h"
#include "screens/factory/WaitingTimeCalculator.h"
#include "screens/mtx/MTXDialog.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

CityPassengerTransportsWaitingDetails::CityPassengerTransportsWaitingDetails(const Ref<City>& city,
                                                                             Callback<int> onTokens)
    : mCity(city), mOnTokens(std::move(onTokens)) {
    loadXML(sharedLayout("WaitingTimeDetails"));
}

CityPassengerTransportsWaitingDetails::~CityPassengerTransportsWaitingDetails() = default;

void CityPassengerTransportsWaitingDetails::onLoadComplete() {
    Screen::onLoadComplete();
    // Before the city's first details there is no wait to explain.
    const auto& data = mCity->waitTimeData();
    if (!data) {
        require("mTextWaitingTime")->setText("-");
        require("mTextMajority")->setVisible(false);
        require("mBtInstantLoading")->setVisible(false);
        // Sets the count to 0 explicitly, as the early return skips the call at the end.
        return InstantLoading::showHeldTokens(*this, 0);
    }
    const WaitingTimeCalculator wait(data->getAll(), true);
    // The first entry is spelled std::pair because the list takes its type from it; the bare
    // braces after it convert to that type.
    for (const auto& [label, time] : {std::pair("IDS_TT_BASE_TIME", wait.getBaseTime()),
                                      {"IDS_TT_USAGE_TIME", wait.getWorkloadTime()},
                                      {"IDS_PERSONALITIES", wait.getPersonalityTime()}}) {
        const Ref<FXElement> row = createElement("tUIContainerRow");
        row->require("mTextLabelLine")->setText(label);
        row->require("mTextLine")->setText(time);
        row->require("mTextLine")->setColor(WaitingTimeCalculator::getTimeColor(time));
        require<FXListBox>("mLbWaitingTime")->addRow(row);
    }
    require("mTextWaitingTime")->setText(wait.getFinalTime());
    require("mTextMajority")->setVisible(false);
    require("mBtInstantLoading.mValue")
        ->setText(Locale::number(MtxActionManager::getActionCosts(MtxActions::TRAIN_CANCEL_WAIT)));
    InstantLoading::showHeldTokens(*this, data->getInstantLoadingTokens());
}

// The given count goes to this screen and to the opener alike. It is not read back from the city,
// whose data may not have caught up yet.
void CityPassengerTransportsWaitingDetails::onTokensBought(int count) {
    InstantLoading::showHeldTokens(*this, count);
    mCity->updateData();
    mOnTokens(count);
}

void CityPassengerTransportsWaitingDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtInstantLoading")) {
        const Callback<int> onBought{this, &CityPassengerTransportsWaitingDetails::onTokensBought};
        addSubScreen(make<InstantLoading>(mCity->getID(), onBought), this);
    }
    // Reached after mBtInstantLoading too, since the branch above does not return.
    Screen::onButtonClick(button);
}
