#pragma once

#include "screens/events/ContainerEvent.h"
#include "system/UI/fxUI/ScrollDrag.h"

#include <optional>

struct GameModel;

/// The HUD's strip of counters for whatever runs out or waits for the player: world events, workers, city bonuses,
/// newcomer protection, a Plus account about to end, station upgrades, and reminders to activate or register. With
/// more than one it can be dragged open; a tap on a counter opens the events screen.
class EventList final : public FXElement {
public:
    // The kinds of counters, in the order they are shown.
    static constexpr int TYPE_EVENT = 0;
    static constexpr int TYPE_PERSONALITY = 1;
    static constexpr int TYPE_TENDERING = 2;
    static constexpr int TYPE_NOOBPROTECTION = 3;
    static constexpr int TYPE_ACCOUNT = 4;
    static constexpr int TYPE_STATION = 5;
    static constexpr int TYPE_REGISTRATION = 6;
    static constexpr int TYPE_BETA_FEEDBACK = 7;
    static constexpr int TYPE_UPGRADE_INSTANT_ACC = 8;
    static constexpr int TYPE_MINIGAME_ACTIVE = 9;
    static constexpr int TYPE_ADVENT = 10;

    /// Seconds: a Plus account shows once it has less than this left.
    static constexpr int MIN_TIME_ACCOUNT_EXPIRE = 86400;

    struct Entry {
        ContainerEvent::Source source;
        int kind;
    };

    /// What runs out, in the order of the strip and the events screen: events, workers, city bonuses, newcomer
    /// protection, the Plus account and station upgrades. The strip shows the season's games among the events.
    static std::vector<Entry> runningEntries(bool withSeasonGames = false);

    EventList();

    /// The lobby's account data; an account that is not activated gets a reminder.
    void onADSuccess(const Value& answer);
    void updateList(bool rebuild = true);
    void updateScreen(const GameModel& model);

    const std::vector<Ref<ContainerEvent>>& items() const { return mItems; }
    void onDescendantMouseDown(FXElement& element, const FXPointer& pointer) override;
    void dispose() override;

private:
    void onAddToStage() override;
    void addItems();
    void addItem(const Ref<ContainerEvent>& item);
    void arrange();
    double itemWidth() const;
    double collapsedX() const;
    double stripWidth() const;
    void onPointerMove(Event& event);
    void onPointerUp();
    void onTap(ContainerEvent& item);
    void toggle();
    void scrollTo(double position);
    void onActivated();

    bool mNotActivated = false;
    std::vector<Ref<ContainerEvent>> mItems;
    Ref<FXElement> mArrow;
    ScrollDrag mDrag;
    /// What the press began on: an item, the arrow, or neither.
    Ref<FXElement> mPressed;
    std::optional<double> mLastDelta;
};
