#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Covers the start screens while the player waits for a server.
class StartFlowPreloader final : public Screen, public IPopupOverlay {
public:
    StartFlowPreloader();

    void show();
    void hide() { removeFromParent(); }

private:
    void onLoadComplete() override;
};
