#pragma once

#include "system/UI/fxUI/FXElement.h"

struct GameModel;

/// The HUD's strip of counters: world events, newcomer protection and a Plus account that is about to end.
class EventList final : public FXElement {
public:
    void updateList(bool rebuild = true);
    void updateScreen(const GameModel& model);

private:
    Ref<FXElement> addItem(const std::string& skin, int icon, int seconds);
    void addWorldEvents();
};
