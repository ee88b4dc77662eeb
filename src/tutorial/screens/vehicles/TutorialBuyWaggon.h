#pragma once

#include "tutorial/screens/TutorialScreen.h"

/// The tutorial's offer of the waggons that a planned stop lacks: the game's dialog with the number that the player
/// can pay and the train pull, fixed. Confirming hands that number to the caller, which charges and grants it.
class TutorialBuyWaggon final : public TutorialScreen {
public:
    /// Waggons to offer: the missing ones when the money covers more than them, else what the money pays, never more
    /// than the train pulls. `pull` is the capacity, `free` the waggons of the good at hand.
    static int affordableAmount(int pull, int free, int price, int money);
    static bool canPay(int amount, int price, int money) { return money >= double(amount) * price; }

    TutorialBuyWaggon(int typeID, int amount, int freeAmount, int trainCanpull, const Callback<int>& okCB = {},
                      const Callback<>& noCB = {}, std::string trainID = {});

    /// The balance and the buttons' looks again.
    void updateDialog();
    int amount() const { return mAmount; }

    void onButtonClick(FXButton& button) override;
    void update(double delta = 0) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void updateScreen(const Value& data = {}) override;
    int waggonPrice() const;
    int money() const;
    void changeAmount(int step);
    void showPrice();
    /// Upright, the question rises to leave the foot of the screen to the conductor.
    void keepFootFree();
    void updateStepperLooks();

    int mTypeID;
    int mWaggonNum;
    int mFreeWaggons;
    int mMaxWaggons;
    int mAmount = 0;
    Callback<int> mOkCB;
    Callback<> mNoCB;
    std::string mTrainID;
    bool mLoaded = false;
};
