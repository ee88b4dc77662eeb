#pragma once

#include "base/Ref.h"

class FXElement;

/// What a row shows beside the values of a card, or in their place.
class AbstractVCardObject {
public:
    static constexpr int NONE = -1;

    int getPrestige() const { return mPrestige; }
    void setPrestige(int prestige) { mPrestige = prestige; }
    int getRank() const { return mRank; }
    void setRank(int rank) { mRank = rank; }
    /// Only carried for the row.
    int getPosition() const { return mPosition; }
    void setPosition(int position) { mPosition = position; }
    int getMoney() const { return mMoney; }
    void setMoney(int money) { mMoney = money; }
    bool getShowCountry() const { return mShowCountry; }
    void setShowCountry(bool show) { mShowCountry = show; }
    bool getShowMoney() const { return mShowMoney; }
    void setShowMoney(bool show) { mShowMoney = show; }
    bool getShowPrestige() const { return mShowPrestige; }
    void setShowPrestige(bool show) { mShowPrestige = show; }

private:
    int mPrestige = NONE;
    int mRank = NONE;
    int mPosition = NONE;
    int mMoney = NONE;
    bool mShowCountry = true;
    bool mShowMoney = false;
    bool mShowPrestige = false;
};

/// The display options of a player's row.
class VCardObject final : public AbstractVCardObject {
public:
    /// The title takes the place of the value.
    bool getShowCorporationTitle() const { return mShowCorporationTitle; }
    void setShowCorporationTitle(bool show) { mShowCorporationTitle = show; }
    bool getShowTrend() const { return mShowTrend; }
    void setShowTrend(bool show) { mShowTrend = show; }
    void setShowCorporationEmblem(bool show) { mShowCorporationEmblem = show; }

private:
    bool mShowCorporationTitle = false;
    bool mShowTrend = false;
    bool mShowCorporationEmblem = false;
};

/// The display options of an association's row.
class VCardObjectCorporation final : public AbstractVCardObject {
public:
    bool getShowMemberCount() const { return mShowMemberCount; }
    void setShowMemberCount(bool show) { mShowMemberCount = show; }
    bool getShowCorporationName() const { return mShowCorporationName; }
    void setShowCorporationName(bool show) { mShowCorporationName = show; }
    bool getShowCorporationDescription() const { return mShowCorporationDescription; }
    void setShowCorporationDescription(bool show) { mShowCorporationDescription = show; }
    /// The row writes a timer into the value text.
    bool getShowTimer() const { return mShowTimer; }
    void setShowTimer(bool show) { mShowTimer = show; }
    bool getShowTextRankLarge() const { return mShowTextRankLarge; }
    void setShowTextRankLarge(bool show) { mShowTextRankLarge = show; }
    /// When one of the two extra fields gets a value, nothing else is written.
    const Ref<FXElement>& getExtraNameField() const { return mExtraNameField; }
    void setExtraNameField(const Ref<FXElement>& field) { mExtraNameField = field; }
    const Ref<FXElement>& getExtraEmblemField() const { return mExtraEmblemField; }
    void setExtraEmblemField(const Ref<FXElement>& field) { mExtraEmblemField = field; }

private:
    bool mShowMemberCount = false;
    bool mShowCorporationName = false;
    bool mShowCorporationDescription = false;
    bool mShowTimer = false;
    bool mShowTextRankLarge = false;
    Ref<FXElement> mExtraNameField;
    Ref<FXElement> mExtraEmblemField;
};
