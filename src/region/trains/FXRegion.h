#pragma once

#include "system/UI/fxUI/FXGroup.h"

class EndgameMegacitiesLayer;
class FXRailBuyLayer;
class FXScheduleLayer;
class WaitingTrainLayer;

/// The UI layers that lie over the map and follow its camera: inside them a position is a map position.
class FXRegion final : public FXGroup {
public:
    /// Gets the map's scale on every frame.
    using ScaleHandler = Callback<double>;

    /// The tutorial's group starts out empty; see `setTutorialLayer`.
    explicit FXRegion(bool endgame = false, bool tutorial = false);

    /// Adds the endgame layer to a game's group that has none yet.
    void updateEndgame();
    void setTutorialLayer(const Ref<FXElement>& layer, const ScaleHandler& setScale);

    /// Null when the group has no such layer.
    const Ref<FXRailBuyLayer>& getRailButtonLayer() const { return mRailButtonLayer; }
    const Ref<FXScheduleLayer>& getScheduleLayer() const { return mScheduleLayer; }
    const Ref<WaitingTrainLayer>& getWaitingTrainLayer() const { return mWaitingTrainLayer; }
    const Ref<EndgameMegacitiesLayer>& getEndgameLayer() const { return mEndgameLayer; }
    const Ref<FXElement>& getTutorialLayer() const { return mTutorialLayer; }

    /// Where the map's origin is on the stage, and the map's scale.
    void setPos(double x, double y, double scale);

    void dispose() override;

private:
    void addLayer(const Ref<FXElement>& layer, const ScaleHandler& setScale);

    Ref<FXRailBuyLayer> mRailButtonLayer;
    Ref<FXScheduleLayer> mScheduleLayer;
    Ref<WaitingTrainLayer> mWaitingTrainLayer;
    Ref<EndgameMegacitiesLayer> mEndgameLayer;
    Ref<FXElement> mTutorialLayer;
    std::vector<ScaleHandler> mLayers;
};
