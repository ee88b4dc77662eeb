#pragma once

#include "base/GUIDUtil.h"
#include "base/Value.h"
#include "enums/vestrel/EventType.h"
#include "manager/event/EventData.h"

/// Polls the world's timed events and the player's city bonuses, and announces each change on `Core`.
class EventManager final : public RootObject {
public:
    static constexpr int EVENT_UPDATE_TIME = 300000;

    using Events = std::vector<Ref<EventDataEvent>>;

    /// Calls back after the first poll that succeeds.
    void init(const Value& data = {}, const Callback<>& onReady = {});
    void update(const Callback<>& callback = {}, bool force = false);

    const Events& getEvents() const { return mEvents; }
    /// In any status; null when there is none.
    Ref<EventDataEvent> getEventDataByType(int type) const;
    // These three count running events only. The empty GUID stands for any place, -1 for any good or type.
    bool isEvent(int type, std::string_view locationID = NIL_GUID) const;
    bool isEventForResource(int type, int resource = -1) const;
    Events getEventsForLocation(std::string_view locationID, int type = -1) const;
    /// The search games, in any status.
    Events getMinigames() const;
    /// Whether a poll has succeeded.
    bool isLoaded() const { return mLoaded; }

    const std::vector<EventDataCityData>& getCityTenderingBonus() const { return mBonuses; }
    /// Null when there is none. Not to be kept.
    const EventDataCityData* getTenderingBonusForCity(std::string_view cityID) const;
    /// The bonuses that end, grouped by their end and kind, in the order of their first.
    std::vector<DataEventListTenderingBonus> getDataForOverlay() const;

    /// Forgets every event and bonus.
    void clear();

    void dispose() override;

private:
    void setEvents(const Value& entries);
    void setCityTenderingBoni();
    void onEventStarted();
    void onEventFinished(Event& event);
    void onEventFinishedCity();

    Events mEvents;
    std::vector<EventDataCityData> mBonuses;
    Callback<> mOnReady;
    bool mLoaded = false;
};
