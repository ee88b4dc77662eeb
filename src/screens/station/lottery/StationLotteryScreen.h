#pragma once

#include "screens/base/Screen.h"

class LotteryDetails;
class LotteryTicket;

/// The station's scratch ticket. The player rubs the layer off, the prize is redeemed, and the next free ticket
/// follows; tickets can be bought for gold, and the prize list opened. It works through the `LotteryManager`.
class StationLotteryScreen final : public Screen {
public:
    /// `isListView`: opened from the station list, which in landscape holds it in its own panel.
    explicit StationLotteryScreen(bool isListView = false);
    ~StationLotteryScreen() override;

    /// Whether a scratch ticket is open.
    static bool isOpen();

    void onButtonClick(FXButton& button) override;
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool isEmbedded() const;
    void centreTicketUpright();
    void showPrices();
    void showJackpot();
    void showBuyButtons(bool show);
    void showTicket();
    void onTicketsCounted();
    void onErased();
    void onElementClicked(Event& event);
    void onRedeemed();
    void playNextTicket();
    void openPrizeList();
    void buy(int action);
    void offerCoinExchange();

    static Weak<StationLotteryScreen> sCurrentInstance;

    bool mRedeem = false;
    bool mErased = false;
    int mCoins = 0;
    Ref<LotteryDetails> mLotteryDetails;
    std::string mCurrentPrize;
    bool mStartScratch = false;
    bool mIsListView;
    Ref<LotteryTicket> mTicket;
};
