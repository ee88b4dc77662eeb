#pragma once

#include "system/basic/RootObject.h"

class FXListBox;
class FXScreen;
class TutorialTrain;

/// Fills a list box of its host with the tutorial's trains, then a row for each free train slot.
class TutorialVehiclesList final : public RootObject {
public:
    static constexpr const char* FREE_SLOT_ROW = "tUIContainerFreeSlotModified";

    /// The rows come from the host's templates. The list is filled at once.
    TutorialVehiclesList(const Ref<FXScreen>& host, const Ref<FXListBox>& listbox);

    void fillListBox();
    /// In the order of the list.
    const std::vector<Ref<TutorialTrain>>& trains() const { return mTrains; }

    void dispose() override;

private:
    Weak<FXScreen> mHost;
    Ref<FXListBox> mLb;
    std::vector<Ref<TutorialTrain>> mTrains;
};
