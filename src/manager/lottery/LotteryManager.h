#pragma once

#include "system/basic/RootObject.h"

/// The station's scratch-ticket lottery: the free tickets, the ticket that is played but not redeemed, and the jackpot.
/// The server draws; every step is announced on `Core`.
class LotteryManager final : public RootObject {
public:
    /// Where the ticket cycle stands; the `SEND` phases wait for an answer.
    enum Phase { LOTTO_SEND_PLAY, LOTTO_GET_PLAY, LOTTO_SEND_REDEEM, LOTTO_GET_REDEEM, LOTTO_SEND_SCREEN };

    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// A callback takes over setting the phase.
    void updateInfo(const Callback<>& callback = {});

    int getFreeLottoNum() const { return mFreeLotto; }
    Phase getLottoPhase() const { return mLottoPhase; }
    /// The prize id of the played ticket; empty when none is pending.
    const std::string& getLottoPrize() const { return mLottoPrize; }
    const std::string& getPrizeText() const { return mPrizeText; }
    const std::string& getPrizeImg() const { return mPrizeImg; }
    /// The free tickets and the pending one.
    int waitingTickets() const { return mFreeLotto + (mLottoPrize.empty() ? 0 : 1); }

    // Playing does nothing while a redeem or a refresh is out. The price is only reported.
    void playFreeLotto();
    void playPaidLotto(int gold);
    void playThreeLotto(int gold);
    void redeemLotto();
    /// Exchanges a full set of coins for money, prestige or research points, named by `ResourceTypes`.
    void redeemCoins(int resourceType, const Callback<>& onFailed = {});

    int jackpot() const { return mJackpot; }
    void setJackpot(int gold);
    /// The winner's user id, the seconds since the win, and the amount.
    void updateJackpot(const std::vector<std::string>& news);
    /// Another player's win is announced only while this is a screen that is still open.
    void setTicketScreen(const Ref<RootObject>& screen) { mTicketScreen = screen; }

    /// The prestige at which a lottery level begins.
    static int getLottoPrestige(int lotteryLevel);

    void dispose() override;

private:
    bool mayPlay() const { return mLottoPhase != LOTTO_SEND_REDEEM && mLottoPhase != LOTTO_SEND_SCREEN; }
    /// A ticket bought with gold is reported as `goldItem` once the server has sold it.
    void play(std::string_view function, bool freeTicket = false, std::string_view goldItem = {}, int gold = 0);
    void onPlayed(const DataObject& answer);
    void onRedeemed(const DataObject& answer);
    void finishRedeem(const std::string& prize);
    void setPrize(std::string prize);

    std::string mUserID;
    int mFreeLotto = 0;
    std::string mLottoPrize;
    std::string mPrizeText;
    std::string mPrizeImg;
    int mJackpot = 0;
    /// What a win is announced with: the last amount before the jackpot started again.
    int mWinJackpot = 2500;
    Phase mLottoPhase = LOTTO_SEND_PLAY;
    Weak<RootObject> mTicketScreen;
};
