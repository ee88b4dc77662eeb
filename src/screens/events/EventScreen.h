#pragma once

#include "screens/base/Screen.h"

struct GameModel;

/// Lists what the HUD's event strip counts down, one row each, with what it does and a way to where it matters.
class EventScreen final : public Screen {
public:
    EventScreen();

    void updateScreen(const GameModel& model);

private:
    void onLoadComplete() override;
    void rebuild();
};
