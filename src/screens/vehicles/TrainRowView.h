#pragma once

#include "system/UI/fxUI/FXElement.h"

class FXScreen;

/// The look of a train's row in a fleet list, "tUIContainerTrainModified" of the host's templates: name, picture,
/// condition, a figure and two badges for what the train carries. It shows plain values; what they are is its owner's.
class TrainRowView : public FXElement {
public:
    /// The row's badges, from the left.
    enum BadgeSlot { FIRST_BADGE, SECOND_BADGE };

    static constexpr const char* TEMPLATE = "tUIContainerTrainModified";
    static constexpr const char* PLAIN_CIRCLE = "SpriteUICircle-72";
    static constexpr const char* ALERT_CIRCLE = "SpriteUICircleAlert-72";
    static constexpr const char* SLEEPING_ICON = "Shapes/ShpSleeping";

    /// `data` goes to the template's instance, as its rows' data.
    TrainRowView(const FXScreen& host, const Value& data);
    ~TrainRowView() override;

    void showName(const std::string& name);
    /// `bar` is the fill's picture, or empty to keep the template's.
    void showCondition(int condition, std::string_view bar = {});
    void showPicture(const std::string& icon);
    void showFigure(const std::string& text);
    void hideBadges();
    /// A sign in the first badge instead of a good: the badge's circle and icon, and no amount.
    void showSign(std::string_view circle, std::string_view icon);
    void showGood(BadgeSlot slot, int good, const std::string& amount);
    /// The button that finds the train on the map, where the row has one.
    void onCenter(const Callback<>& center);

    void dispose() override;

protected:
    Ref<FXElement> mConditionBar;
    Ref<FXElement> mName;
    Ref<FXElement> mPicture;
    Ref<FXElement> mProfit;
    Ref<FXElement> mProfitLabel;

private:
    /// A badge's parts, found once: a row is filled again at each update of its train.
    struct Badge {
        Ref<FXElement> root;
        Ref<FXElement> circle;
        Ref<FXElement> icon;
        Ref<FXElement> amountBox;
        Ref<FXElement> amount;
    };

    static Badge findBadge(const FXElement& row, std::string_view name);
    const Badge& badge(BadgeSlot slot) const { return slot == FIRST_BADGE ? mFirstBadge : mSecondBadge; }

    Badge mFirstBadge;
    Badge mSecondBadge;
    Callback<> mOnCenter;
};
