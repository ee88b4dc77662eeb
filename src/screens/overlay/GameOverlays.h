#pragma once

#include "screens/overlay/AbstractGameOverlay.h"

/// The HUD of the running scenario, with the buttons of the classic game.
class GameOverlayClassic : public AbstractGameOverlay {
public:
    GameOverlayClassic();
};

class GameOverlayEurope final : public GameOverlayClassic {};

class GameOverlayUSA final : public GameOverlayClassic {};

/// The HUD that belongs to `Core::scenarioType`.
Ref<AbstractGameOverlay> makeGameOverlay(std::string_view scenarioType);
