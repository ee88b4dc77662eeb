/*
 * Presents an engine skin in one of two states: as an offer that leads to the shop, or as the news
 * that it is unlocked. The constructor just keeps the skin and the state; the texts, picture and
 * buttons are set once the layout is loaded. Either button closes the screen.
 */
#include "screens/mtx/FirstGoldReward.h"

#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/train/TrainUtils.h"
#include "screens/mtx/MTX.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"

FirstGoldReward::FirstGoldReward(int skinID, int type) : mSkinID(skinID), mState(type) {
    loadXML(orientedLayout("FirstGoldReward"));
}

void FirstGoldReward::onLoadComplete() {
    Screen::onLoadComplete();
    // Skins carry their own numbers, so the engine's name is looked up through the train that the
    // skin belongs to. This is a text key, which the unlocked text translates itself to insert it
    // into its sentence.
    const std::string engineName = "IDS_TECH_NAME_" + std::to_string(TrainUtils::getTrainIdBySkinID(mSkinID));
    require("mTextName")->setText(engineName);
    require<FXImage>("mImgTrain1")->setPng(core()->appURL() + "trains/256/" + std::to_string(mSkinID) + ".atf");
    const std::string player = core()->profileManager()->getUserName();
    if (mState == UNLOCKED) {
        require("mLabel")->setText("IDS_SKIN_UNLOCKED");
        require("mTextIntro")
            ->setLiteralText(
                translate("IDS_SKIN_UNLOCKED_DESCRIPTION",
                          {player, translate("IDS_SKIN_NAME_" + std::to_string(mSkinID)), translate(engineName)}));
        kill(require("mBtToShop"));
        require("mBtOk")->setVisible(true);
        // Any state other than UNLOCKED is shown as the offer, with the layout's own buttons left
        // as they are.
        require("mTextHint")->setVisible(false);
    } else {
        require("mTextIntro")->setLiteralText(translate("IDS_TEXT_EXCLUSIVE_SKIN", {player}));
        require("mLabel")->setText("IDS_CAPTION_EXCLUSIVE_SKIN");
        require("mTextHint")->setText("IDS_INFO_EXCLUSIVE_SKIN");
    }
}

void FirstGoldReward::onButtonClick(FXButton& button) {
    if (button.hasName("mBtToShop")) {
        // Without a HUD no shop opens, but the screen still closes.
        if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
            hud->addScreen(make<MTX>(MTX::STATE_MTX_OFFER));
        dispose();
        return;
    }
    if (button.hasName("mBtOk"))
        return dispose();
    Screen::onButtonClick(button);
}
