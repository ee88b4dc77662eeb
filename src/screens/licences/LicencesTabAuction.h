#pragma once

#include "screens/base/AbstractTab.h"
#include "screens/licences/LicenceRules.h"

class CountDown;
class FXButton;
class FXListBox;
class FXSwitch;
class LicenceDataAuction;
class ValueControl;

/// The auction that runs now, or whose result shows: the licences on offer, the bid stepper, and its bidders. It
/// asks for the auction again every few seconds while it shows.
class LicencesTabAuction final : public AbstractTab {
public:
    static constexpr int BIDDERS_UPDATE_DELAY = 4000;

    LicencesTabAuction(const Ref<Screen>& screen, std::string layout, std::string marker = DEFAULT_MARKER);
    ~LicencesTabAuction() override;

    void updateScreen(const GameModel& model = {}) override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void onSwitchClick(FXSwitch& toggle) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void setCurrentLicence();
    void setCurrentBidders();
    void checkBidButtons();
    void handleMakeBidHint();
    void armPoll();
    void onPoll();
    void bid();
    void onBidPlaced();
    int money() const;

    Ref<LicenceDataAuction> mCurrentLicence;
    Ref<CountDown> mLicenceCountdown;
    Ref<ValueControl> mValueControl;
    Ref<FXButton> mBidBtn;
    Ref<FXElement> mBidHint;
    Ref<FXListBox> mLbCurrentBidder;
    Ref<FXElement> mTextExpired;
    Ref<FXElement> mClock;
    int mCurrentBidError = -1;
    double mBidHintDefaultMargin = -1;
    /// The money of the latest update, which the profile takes only after the screens.
    int mMoney = -1;
    bool mIsDisposed = false;
};
