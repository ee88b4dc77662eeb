/*
 * Works out what the player's prestige is worth in gold and shows the sum. The constructor reads
 * gold, prestige and the remaining plus account time once, and onLoadComplete writes these figures
 * into the layout, so a balance that changes later does not show. OK takes the popup off the game
 * overlay, if that is its parent, and disposes of it.
 */
#include "screens/scenario/EndgamePrestigeConversion.h"

#include "manager/core/Core.h"
#include "manager/profile/AccountManager.h"
#include "manager/profile/ProfileManager.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/lang/Locale.h"

namespace {

constexpr int CONVERSION_PLUS_ACCOUNT = 0;
constexpr int HALF_PANEL = 50;

} // namespace

// mReward is computed from mPrestige, so mPrestige must stay declared before it in the class.
EndgamePrestigeConversion::EndgamePrestigeConversion()
    : mGold(core()->profileManager()->getMTX()), mPrestige(core()->profileManager()->getPrestige()),
      mReward(goldReward(mPrestige)),
      mPlusSeconds(core()->accountManager()->getRemainingMtxAccountTime(CONVERSION_PLUS_ACCOUNT)) {
    loadXML(sharedLayout("WarningEndgamePrestigeConversion"));
}

void EndgamePrestigeConversion::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextPrestige")->setLiteralText(Locale::number(mPrestige));
    require("mTextMTXRest")->setLiteralText(Locale::number(mGold));
    require("mTextMTXReward")->setLiteralText(Locale::number(mReward));
    // With 12,999 prestige and 50 gold the reward is 12, as the division drops the remainder, and
    // this shows 62.
    require("mTextMTXStart")->setLiteralText(Locale::number(mGold + mReward));
    require("mTextPlusAccount")->setLiteralText(Locale::countdownDHNS(mPlusSeconds));
    if (mPlusSeconds <= 0) {
        for (const char* name : {"mBoxPlussAccount", "mTextPlusAccountHeadline"}) {
            const Ref<FXElement> part = require(name);
            part->setVisible(false);
            part->setHeight(0);
        }
        require("mTextHint")->setVisible(false);
        require("mImgPanel")->setRelativeHeight(HALF_PANEL);
    }
}

void EndgamePrestigeConversion::onButtonClick(FXButton& button) {
    if (button.hasName("mBtOk")) {
        if (const auto hud = core()->gameOverlay(); hud && parent() == hud.get())
            hud->removeChild(Ref<FXElement>(this));
        dispose();
    }
    Screen::onButtonClick(button);
}
