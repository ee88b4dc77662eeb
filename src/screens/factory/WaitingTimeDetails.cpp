/*
 * Lists the parts of a factory's waiting time as coloured rows, with the final time, the majority
 * holder and the held tokens beside them. Everything is filled once on loading from the details
 * passed in. Only the token row changes later, when the purchase screen opened from here reports a
 * new count.
 */
#include "screens/factory/WaitingTimeDetails.h"

#include "screens/factory/InstantLoading.h"
#include "screens/factory/MajorityLine.h"
#include "screens/factory/WaitingTimeCalculator.h"
#include "screens/mtx/MTXDialog.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

WaitingTimeDetails::WaitingTimeDetails(std::string locationID, Value details, bool hasChaining, Callback<int> onTokens)
    : mLocationID(std::move(locationID)), mDetails(std::move(details)), mHasChaining(hasChaining),
      mOnTokens(std::move(onTokens)) {
    loadXML(sharedLayout("WaitingTimeDetails"));
}

void WaitingTimeDetails::onLoadComplete() {
    Screen::onLoadComplete();
    // Without details the layout stays as loaded, and no row is added.
    if (!mDetails)
        return;
    const WaitingTimeCalculator wait(mDetails["StoragesInfo"]["WaitTime"]);
    addStep("IDS_TT_BASE_TIME", wait.getBaseTime());
    addStep("IDS_WORKLOAD", wait.getWorkloadTime());
    addStep("IDS_STOCK", wait.getDemandTime());
    addStep("IDS_INVESTMENTS", wait.getInvestmentTime());
    // Shown before personality and noob, though it is reckoned from the noob stage. Each row is a
    // separate difference, so the order of display does not alter the values.
    addStep("IDS_TT_INVEST_50", wait.getFiftyPercentTime());
    addStep("IDS_PERSONALITIES", wait.getPersonalityTime());
    addStep("IDS_TT_NOOB_TIME", wait.getNoobTime());
    // Without this row, a change made by the chaining stage would show only in the final time.
    if (mHasChaining)
        addStep("IDS_CHAINING", wait.getChainingTime());
    require("mTextWaitingTime")->setText(wait.getFinalTime());

    showMajorityLine(*this, mDetails["InvestInfo"]["MajorityCorporation"].toString(), require("mImgMajority"));
    require("mBtInstantLoading.mValue")
        ->setText(Locale::number(MtxActionManager::getActionCosts(MtxActions::TRAIN_CANCEL_WAIT)));
    InstantLoading::showHeldTokens(*this, mDetails["StoragesInfo"]["InstantLoadingTokens"].toInt());
}

void WaitingTimeDetails::addStep(std::string_view label, const std::string& time) {
    const auto row = createElement("tUIContainerRow");
    row->require("mTextLabelLine")->setText(label);
    row->require("mTextLine")->setText(time);
    // The colour comes from the first character, so `time` must keep its leading sign; the
    // unsigned base time turns out black.
    row->require("mTextLine")->setColor(WaitingTimeCalculator::getTimeColor(time));
    require<FXListBox>("mLbWaitingTime")->addRow(row);
}

void WaitingTimeDetails::onTokensBought(int count) {
    // Refreshes this screen's own row before passing the count on to whoever opened it.
    InstantLoading::showHeldTokens(*this, count);
    mOnTokens(count);
}

void WaitingTimeDetails::onButtonClick(FXButton& button) {
    if (button.hasName("mBtInstantLoading"))
        addSubScreen(make<InstantLoading>(mLocationID, Callback<int>{this, &WaitingTimeDetails::onTokensBought}), this);
    Screen::onButtonClick(button);
}
