/*
 * Declares the workers tab and the three sub pages it switches between. The outer tab owns the
 * TabGroup and the chosen state; each sub page loads its data when its layout is ready and redraws
 * on the events passed to it. Objects built on layout elements are kept as members, so that
 * dispose can end them.
 */
#pragma once

#include "screens/base/AbstractTab.h"

#include <array>

class ContainerAuctionActive;
class ContainerPersonality;
class ContainerPersonalityBidder;
class CountDown;
class FXValueControl;
class PersonalityDataAuction;
class TabGroup;

/// The association's workers: the auction that is on, those announced, and its own workers with their slots.
class TabAssociationWorkers final : public AbstractTab {
public:
    // The states serve as positions in the tab group and as indexes of the button names, so a new
    // one needs the same place in both.
    static constexpr int STATE_AUCTION = 0;
    static constexpr int STATE_UPCOMING = 1;
    static constexpr int STATE_OWN = 2;

    TabAssociationWorkers(const Ref<Screen>& host, std::string screenFile, std::string marker = DEFAULT_MARKER,
                          int state = STATE_AUCTION);
    ~TabAssociationWorkers() override;

    int getTabState() const { return mState; }
    void setTabState(int state);
    Ref<AbstractTab> getCurrentTab() const;
    void updateScreen(const GameModel& model = {}) override;
    void onRadioButtonClick(FXRadioButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;

    // Holds the wanted page even while there is no group to select it in.
    int mState;
    Ref<TabGroup> mTabGroup;
};

/// The auction that is open or shows its result, and the association's bid.
class AssociationWorkersTabAuction final : public AbstractTab {
public:
    // Stepper limits are multiples of this, and with less cash than one step the limit is 0.
    static constexpr int STEP = 10'000;

    using AbstractTab::AbstractTab;
    ~AssociationWorkersTabAuction() override;

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void load();
    void onLoaded();
    void showAuctionParts(bool shown);
    void draw();
    bool canHire() const;
    // The cash is passed in because a profile update may carry a newer sum than the profile does.
    void applyStepperRule(int money);
    void applyBidRule(int money);
    void resetAfterBid(int money);
    void showHint();
    void onStepperChange();
    void bid();

    Ref<FXValueControl> mStepper;
    // Null until a first auction is drawn. It holds the auction that the rules and the bid work
    // on.
    Ref<ContainerAuctionActive> mAuctionBox;
    Ref<ContainerPersonalityBidder> mLeaderRow;
    Ref<ContainerPersonalityBidder> mOwnRow;
    Ref<CountDown> mClock;
};

/// The next two auctions that have been announced.
class AssociationWorkersTabUpcoming final : public AbstractTab {
public:
    using AbstractTab::AbstractTab;
    ~AssociationWorkersTabUpcoming() override;

    void updateScreen(const GameModel& model = {}) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void draw();
    void clearRows();

    std::vector<Ref<ContainerPersonality>> mRows;
};

/// The association's three worker slots: its workers, free slots, and locked ones with the next for gold.
class AssociationWorkersTabOwn final : public AbstractTab {
public:
    static constexpr int SLOTS = 3;

    using AbstractTab::AbstractTab;
    ~AssociationWorkersTabOwn() override;

    void showTab(bool show) override;
    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void reload();
    void draw();
    void clearRows();
    void buySlot();
    void onSlotConfirmed(int price);

    // Row n belongs to the worker in box n and to the dismiss button numbered n.
    std::vector<Ref<ContainerPersonality>> mRows;
    // Keeps showTab from reloading before the layout's boxes can be drawn on.
    bool mLoaded = false;
};
