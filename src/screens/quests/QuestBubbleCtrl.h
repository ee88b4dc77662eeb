#pragma once

#include "system/basic/RootObject.h"

class FXButton;
class FXElement;
class QuestData;

/// The HUD's quest button, and its bubble that explains the chosen job and collects the reward.
class QuestBubbleCtrl final : public RootObject {
public:
    explicit QuestBubbleCtrl(const Ref<FXElement>& quests);

    /// False for a button that is not its own.
    bool onButtonClick(const FXButton& button);
    void onQuestSolved(const Ref<QuestData>& step);
    /// Takes the first job from `step` on that is not redeemed, and shows it. With none, the bubble closes.
    void showQuest(Ref<QuestData> step);
    void showBubble(bool show = true);
    bool bubbleVisible() const { return mBubbleVisible; }
    const Ref<FXElement>& bubble() const { return mBubble; }
    /// Beside a landscape screen drawn over the quest button, an open bubble shows only as an empty strip at the
    /// screen's edge and can be neither read nor tapped: it closes. Dialogs that leave the map round them keep it.
    void closeBubbleWhereCovered();
    /// The button stays while the bubble is open, and never shows in a world without quests.
    void showButton(bool show, bool force = false);
    /// While a screen needs the whole map, such as the portrait schedule planner, the button and its bubble stay away;
    /// afterwards they show as they were asked to.
    void setHidden(bool hidden);

private:
    /// What a tap on the bubble does: close it, or collect the reward of the solved job.
    enum Mode { BUBBLE_EXPLAIN = 0, BUBBLE_REDEEM = 1 };
    static constexpr double MAXIMUM_BUBBLE_HEIGHT = 320;
    /// Between the sitter's bar and a bubble that hangs below it.
    static constexpr double BUBBLE_GAP = 12;

    /// Takes the job and its text, explaining it or offering its reward; the bubble's visibility stays.
    void activeQuest(const Ref<QuestData>& step);
    void drawButtonWithBubble(bool show);
    void updateBubbleText(const std::string& text);
    void placeBubble();
    void onBubbleClick();

    Ref<FXElement> mQuests;
    Ref<FXElement> mButton;
    Ref<FXElement> mBubble;
    Ref<FXElement> mArrow;
    Ref<QuestData> mActiveQuest;
    Mode mMode = BUBBLE_EXPLAIN;
    double mDefaultY;
    double mArrowDefaultY;
    double mArrowDefaultHeight;
    /// The portrait button's own place among the HUD's elements; -1 until it is first needed.
    int mButtonIndex = -1;
    bool mBubbleVisible = false;
    bool mHidden = false;
    /// What `showButton` was last asked.
    bool mShowAsked = true;
    bool mForceAsked = false;
};
