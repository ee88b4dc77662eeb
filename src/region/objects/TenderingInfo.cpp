/*
 * Holds what the competition panels share: the record, the panel element and its countdown. A
 * subclass first makes the panel, then starts the countdown on the panel's label and fills in the
 * rest, and shows it last. Disposal, which the record's finish event can bring about, stops the
 * countdown and drops the record and the panel.
 */
#include "region/objects/TenderingInfo.h"

#include "manager/competition/TenderingData.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "region/layer/CounterScale.h"
#include "system/UI/fxUI/FXButton.h"
#include "utils/timer/CountDown.h"

TenderingInfo::TenderingInfo(const Ref<TenderingData>& tendering)
    : mTendering(tendering), mStatus(tendering->getStatus()) {}

std::string TenderingInfo::getTenderingID() const {
    return mTendering ? mTendering->getID() : std::string();
}

void TenderingInfo::makePanel(std::string_view templateName) {
    mPanel = createElement(templateName);
}

void TenderingInfo::showPanel() {
    mPanel->setVisible(true);
    addChild(mPanel);
}

void TenderingInfo::startCountDown(int seconds, const std::string& textID) {
    // A second call replaces the running countdown, so that two never write to the same label.
    kill(mCountDown);
    mCountDown = make<CountDown>(seconds, mPanel->require("mClock.mLabel"), CountDownFormat{.stringID = textID});
}

void TenderingInfo::listenForFinish() {
    registerEventListener(mTendering, TenderingData::EVENT_FINISH, {this, [this] { dispose(); }});
}

void TenderingInfo::updateData() {
    // This also runs as the callback of a sign-up, which may come after disposal, when the record
    // is null.
    if (isDisposed())
        return;
    // If the manager has no record under this ID, the old one stays.
    if (const Ref<TenderingData> current = core()->tenderingManager()->getTendering(mTendering->getID()))
        mTendering = current;
}

void TenderingInfo::onButtonClick(FXButton& button) {
    if (button.hasName("mBtContainerCompetition"))
        onTap();
    FXScreen::onButtonClick(button);
}

void TenderingInfo::onTap() {
    if (const auto hud = core()->hud(); hud && mTendering)
        hud->openCompetition(mTendering);
}

void TenderingInfo::update(double delta) {
    // The map zooms; the panel keeps the size of the interface.
    if (const auto layer = parent())
        counterScale(*this, *layer);
    FXScreen::update(delta);
}

void TenderingInfo::dispose() {
    if (isDisposed())
        return;
    mCountDown = kill(mCountDown);
    mTendering = nullptr;
    mPanel = nullptr;
    FXScreen::dispose();
}
