/*
 * Shows the picture behind the start screens and keeps track of the current background, so that
 * static calls can reach it. Requests for the guard or the loading picture may come before the
 * layout has loaded; they are stored in members and applied in `onLoadComplete`. On a resize the
 * picture group is sized to cover the root.
 */
#include "screens/startflow/StartFlowBackgroundScreen.h"

#include "screens/startflow/CoverPicture.h"
#include "screens/startflow/StartFlow.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"

namespace {

// Being weak, this does not keep a background alive.
Weak<StartFlowBackgroundScreen> sCurrentBackground;

} // namespace

StartFlowBackgroundScreen::StartFlowBackgroundScreen(bool showsTrainGuard) : mShowsTrainGuard(showsTrainGuard) {
    // The newest background becomes the current one as soon as it is constructed, before its
    // layout has loaded.
    sCurrentBackground = this;
    const std::string& appUrl = StartFlow::ctrl()->appUrl();
    mBackgroundPicture =
        appUrl + (isPortrait() ? "images/ImgBackgroundGlobalMOB.atf" : "images/ImgBackgroundGlobal.atf");
    mLoadingPicture =
        appUrl + (isPortrait() ? "images/ImgBackgroundLoading00MOB.atf" : "images/ImgBackgroundLoading.atf");
    loadXML(isPortrait() ? "startflow/StartFlowBackgroundMOB.xml" : "startflow/StartFlowBackground.xml");
}

Ref<StartFlowBackgroundScreen> StartFlowBackgroundScreen::getInstance() {
    return sCurrentBackground.lock();
}

void StartFlowBackgroundScreen::remove() {
    kill(getInstance());
}

Ref<FXElement> StartFlowBackgroundScreen::getTrainGuard() {
    return sCurrentBackground ? sCurrentBackground->searchElementByName("mImgTrainGuard") : nullptr;
}

void StartFlowBackgroundScreen::showTrainGuard(bool show) {
    const Ref<StartFlowBackgroundScreen> background = getInstance();
    if (!background)
        return;
    // A screen over a background that is still loading may ask first: he shows as it asked once it has loaded.
    background->mShowsTrainGuard = show;
    if (const Ref<FXElement> guard = getTrainGuard())
        guard->setVisible(show);
}

void StartFlowBackgroundScreen::onLoadComplete() {
    Screen::onLoadComplete();
    // `PICTURE_SHOWN` is sent from the callback of `setPng`, not when the layout has loaded.
    require<FXImage>("mImgBackground")->setPng(mBackgroundPicture, {this, [this] { dispatchEvent(PICTURE_SHOWN); }});
    require("mImgTrainGuard")->setVisible(mShowsTrainGuard);
    // Comes after the guard's visibility is set, since a loading background hides him again.
    if (mWantedLoadingBackground)
        showLoadingBackground(*mWantedLoadingBackground);
}

void StartFlowBackgroundScreen::showLoadingBackground(bool isGameLoading) {
    // Stored before the check, so a request that comes too early is repeated on load. The optional
    // tells "not asked" apart from a stored false, which asks for the normal picture.
    mWantedLoadingBackground = isGameLoading;
    if (!screenLoaded() || !isValid())
        return;
    require("mImgTrainGuard")->setVisible(false);
    require<FXImage>("mImgBackgroundLoading")->setPng(isGameLoading ? mLoadingPicture : mBackgroundPicture);
}

void StartFlowBackgroundScreen::onResize() {
    Screen::onResize();
    coverStage();
}

void StartFlowBackgroundScreen::coverStage() {
    const Ref<FXUI> root = FXUI::getInstance();
    // Dividing by the root's scale turns its absolute size into its own units: 1600 at scale 2 is
    // 800.
    const Rect place = coverRect(root->getAbsoluteWidth() / root->scaleX(), root->getAbsoluteHeight() / root->scaleY());
    const Ref<FXElement> pictures = require("mGroupPictures");
    // Rounding up keeps a fraction from leaving a gap at the edge: 799.2 becomes 800.
    pictures->setWidth(std::ceil(place.width));
    pictures->setHeight(std::ceil(place.height));
}

void StartFlowBackgroundScreen::dispose() {
    // A newer background may have taken the place already, and disposing the old one must not
    // clear it.
    if (sCurrentBackground.get() == this)
        sCurrentBackground = nullptr;
    Screen::dispose();
}
