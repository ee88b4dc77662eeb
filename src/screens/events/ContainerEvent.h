#pragma once

#include "manager/event/EventData.h"
#include "system/UI/fxUI/FXElement.h"

#include <variant>

class BuildingData;
class CountDown;
class PersonalityDataOwn;

/// One counter of the HUD's event strip: an icon, often an effect, and the time that is left. The city and factory
/// screens stack a few of their own, which open the events screen when tapped.
class ContainerEvent final : public FXElement {
public:
    /// What an item stands for; its kind tells which.
    using Source = std::variant<std::monostate, Ref<EventDataEvent>, Ref<PersonalityDataOwn>,
                                DataEventListTenderingBonus, Ref<BuildingData>>;

    /// Its countdown has ended.
    static constexpr const char* EVENT_FINISHED = "eventFinished";

    ContainerEvent(Source source, int kind);

    /// Replaces what `host` holds by these counters, each a little lower and further left than the one before, of
    /// which only the last shows its time. Each opens the events screen when tapped. `host` shows when there are any.
    static void stackIn(FXElement& host, const std::vector<Ref<ContainerEvent>>& counters);

    int group() const { return mKind; }
    const Source& source() const { return mSource; }
    void showCounter(bool visible);
    /// A tap then opens the events screen.
    void setOpensEventScreen(bool opens) { mOpensEventScreen = opens; }

    void onMouseUp(const FXPointer& pointer) override;
    void dispose() override;

private:
    void onCreate() override;
    void fillEvent(const EventDataEvent& event);
    void fillWorker(const PersonalityDataOwn& worker);
    void fillBonus(const DataEventListTenderingBonus& bonus);
    void showAdventDay();
    void fillPicture(const std::string& skin, const std::string& image, const std::string& caption);
    void countDown(int seconds);
    void setEffect(const std::string& text);
    Ref<FXElement> part(std::string_view name) const;

    Source mSource;
    int mKind;
    Ref<FXElement> mItem;
    Ref<CountDown> mCountDown;
    bool mOpensEventScreen = false;
};
