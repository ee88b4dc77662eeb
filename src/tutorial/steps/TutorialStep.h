#pragma once

#include "base/Value.h"
#include "manager/objectPool/IPoolObject.h"

/// One step of the tutorial as the step table gives it: what the hint says, which screen or dialog belongs to it,
/// what the player must tap to go on, and what leaving it changes. Built once from its row.
class TutorialStep final : public Object, public IPoolObject {
public:
    /// `id` is the row's position in the table, as text.
    TutorialStep(std::string id, const Value& row);

    const std::string& stepId() const { return mId; }
    /// The step id as a number; -1 when it is none.
    int number() const;
    const std::string& screenID() const { return mScreenId; }
    bool highlightButton() const { return mHighlightButton; }
    const std::string& textId() const { return mTextId; }
    /// Already translated.
    const std::string& bubbleText() const { return mBubbleText; }
    /// A kind of `TutorialProperties`, or empty for a kind that no click resolves.
    const std::string& resolveButtonType() const { return mResolveType; }
    const std::string& resolveButtonName() const { return mResolveName; }
    const std::string& nextStep() const { return mNextStep; }
    bool fullscreenHint() const { return mFullscreenHint; }
    /// None when the step grants nothing.
    const Value& reward() const { return mReward; }
    /// A reward's figure; 0 when there is none.
    int getReward(std::string_view key) const;
    /// HUD buttons, joined by ":"; a "HIDE_" before a name disables it.
    const std::string& revealButton() const { return mRevealButton; }
    const std::string& highlightOther() const { return mHighlightOther; }
    /// What the dim leaves lit while the step speaks: the element it names, else what its arrow points at.
    const std::string& spotlight() const { return mSpotlight.empty() ? mHighlightOther : mSpotlight; }
    /// The GUID of the map object to centre on when the step is left; empty for none.
    const std::string& centerMapObject() const { return mCenterObject; }
    /// The GUID of the place whose stop a schedule step teaches: only its marker takes the step on. Empty for a step
    /// that teaches none.
    const std::string& scheduleStop() const { return mScheduleStop; }
    /// What the step's words speak of on the map, which the tutorial keeps in view clear of the conductor and his
    /// words: the name of a marker of the map's icon layer, a place's GUID or a train's id. Empty for a step that
    /// speaks of none.
    const std::string& marker() const { return mMarker; }
    /// The GUID of a place that the words name beside the train that they speak of, such as the town it runs to,
    /// which the map keeps in view with it; empty for none.
    const std::string& markerPlace() const { return mMarkerPlace; }
    /// The type of the station's building that the step's words speak of ("StationBuilding:10" in the table's
    /// "marker"), which the station keeps clear of the conductor and his words; -1 for none.
    int markerBuilding() const { return mMarkerBuilding; }

    /// Takes another text id when one is given, and translates it again with the parameters.
    void updateText(const std::string& textId, const ValueList& parameters = {});

    /// Pooled records have no group.
    void setPoolID(std::string) override {}

    void dispose() override;

private:
    std::string mId;
    std::string mScreenId;
    bool mHighlightButton = false;
    std::string mTextId;
    std::string mBubbleText;
    std::string mResolveType;
    std::string mResolveName;
    std::string mNextStep;
    bool mFullscreenHint = false;
    Value mReward;
    std::string mRevealButton;
    std::string mHighlightOther;
    std::string mSpotlight;
    std::string mCenterObject;
    std::string mScheduleStop;
    std::string mMarker;
    std::string mMarkerPlace;
    int mMarkerBuilding = -1;
};
