/*
 * Shows one layout for two announcements, with the texts and buttons chosen by the mode once the
 * layout has loaded. Both buttons close the popup; the rankings button first puts the results and
 * the prestige conversion on the game overlay.
 */
#include "screens/scenario/WarningEndgame.h"

#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/scenario/EndGameResults.h"
#include "screens/scenario/EndgamePrestigeConversion.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

/// Leaves room for the one button that stays.
constexpr int STARTED_TEXT_MARGIN = 130;

} // namespace

WarningEndgame::WarningEndgame(std::string mode) : mMode(std::move(mode)) {
    loadXML(sharedLayout("WarningEndgame"));
}

void WarningEndgame::onLoadComplete() {
    Screen::onLoadComplete();
    // Any mode other than the started one is shown as the end of the game.
    const bool started = mMode == CoreEvents::EVENT_ENDGAME_STARTED;
    require("mText01")->setText(started ? "IDS_HINT_SCENARIO_07" : "IDS_WELC_ENDOFGAME");
    require("mTextHeadline")->setText(started ? "IDS_ENDGAME_STARTED" : "IDS_GAME_ENDED");
    if (started) {
        require("mBtRankings")->setVisible(false);
        require("mBtContinuePlaying")->setText("IDS_OK");
        require("mLbText")->setPropertyAndInvalidate(FXElement::PROPERTY_MARGIN_BOTTOM, STARTED_TEXT_MARGIN);
    }
}

void WarningEndgame::onButtonClick(FXButton& button) {
    if (button.hasName("mBtRankings")) {
        const auto results = make<EndGameResults>();
        const auto conversion = make<EndgamePrestigeConversion>();
        // Without an overlay nothing is added, but the popup still closes.
        if (const auto hud = core()->gameOverlay()) {
            hud->addChild(conversion);
            hud->addScreen(results);
        }
        close();
    } else if (button.hasName("mBtContinuePlaying")) {
        close();
    }
    Screen::onButtonClick(button);
}

void WarningEndgame::close() {
    // The popup is detached only if the overlay is its direct parent; it is disposed in either
    // case.
    if (const auto hud = core()->gameOverlay(); hud && parent() == hud.get())
        hud->removeChild(Ref<FXElement>(this));
    dispose();
}
