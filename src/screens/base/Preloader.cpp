/*
 * Loads the spinner's layout, plays its animation on request and, after a delay, reveals a button
 * that ends the wait by closing all screens.
 */
#include "screens/base/Preloader.h"

#include "screens/base/Screen.h"
#include "system/UI/fxUI/FXAnimation.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXUI.h"

Preloader::Preloader() {
    loadXML(Screen::sharedLayout("PreLoader"));
}

void Preloader::onLoadComplete() {
    FXScreen::onLoadComplete();
    mLoaded = true;
    delayCall(TIMER_DELAY, {this, [this] { require("mBtClosePreloader")->setVisible(true); }});
}

// A call that comes before the layout has loaded is dropped; onLoadComplete does not make up for
// it.
void Preloader::playAnimation() {
    if (mLoaded && isValid())
        require<FXAnimation>("mImgAnimation")->play();
}

void Preloader::stopAnimation() {
    if (mLoaded && isValid())
        require<FXAnimation>("mImgAnimation")->stop();
}

void Preloader::onButtonClick(FXButton& button) {
    if (!button.hasName("mBtClosePreloader"))
        return;
    FXUI::getInstance()->closeAllScreens();
    // On the interface's root it belongs to no screen, and would otherwise go on blocking every tap.
    stopAnimation();
    removeFromParent();
}
