#pragma once

#include "manager/event/AdventCalModel.h"
#include "system/basic/RootObject.h"

class AdventCalManager;
class TimerObject;

/// The advent calendar of the world's advent event: its doors, today's door by the clock, and opening a door at the
/// server. It is set up once, when the event is known at the start of the game.
class AdventCalCtrl final : public RootObject {
public:
    /// `onReady` runs once the calendar is made, or at once when the world has no advent event.
    explicit AdventCalCtrl(const Callback<>& onReady = {}) : mOnReady(onReady) {}

    void init(const Callback<>& onReady = {});
    /// Null while there is no calendar.
    Ref<AdventCalModel> model() const { return mModel; }
    /// Calls back after the server's answer, also when it refuses the door.
    void openDoor(const Ref<AdventCalObjectModel>& door, const Callback<>& callback = {});

    void dispose() override;

private:
    void onCreate() override { init(std::exchange(mOnReady, {})); }
    void onDays(const std::vector<AdventCalDay>& days, const Callback<>& onReady);
    void armNewDayTimer();
    void onNewDay();
    void onDoor(bool opened, const Ref<AdventCalObjectModel>& door, const Callback<>& callback);

    Callback<> mOnReady;
    Ref<AdventCalManager> mManager;
    Ref<AdventCalModel> mModel;
    Ref<TimerObject> mNewDayTimer;
};
