/*
 * Moves an engine's picture with the finger and blends in the neighbour on the side it uncovers.
 * Both the drag events and the end of a picture's load go through moveTo, which sets position,
 * opacity and size from one offset.
 */
#include "screens/train/EngineCarousel.h"

#include "screens/train/EngineView.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <cmath>

namespace {

/// The design pixels of a drag after which the neighbour has taken the picture's place.
constexpr double CAROUSEL_FADE_DISTANCE = 300;

} // namespace

EngineCarousel::EngineCarousel(const FXElement& layout, std::string_view pictureName, std::string appURL)
    : mCurrent(layout.require<FXImage>(pictureName)), mNext(layout.require<FXImage>("mImgTrainNext")),
      mPrevious(layout.require<FXImage>("mImgTrainPrev")), mAppURL(std::move(appURL)) {}

void EngineCarousel::onCreate() {
    RootObject::onCreate();
    mCurrent->setVisible(false);
    moveTo(0);
    registerEventListener(mCurrent, FXElement::SWYPING, {this, &EngineCarousel::onSwyping});
}

void EngineCarousel::show(int current, int next, int previous) {
    showCurrent(current);
    EngineView::showPicture(mNext, mAppURL, next);
    EngineView::showPicture(mPrevious, mAppURL, previous);
}

void EngineCarousel::showCurrent(int skinID) {
    // Runs when the new picture has loaded. Until then the old one stays where the drag left it,
    // so the swap and the return to the centre happen together.
    const auto onShown = [this] {
        mCurrent->setVisible(true);
        moveTo(0);
    };
    EngineView::showPicture(mCurrent, mAppURL, skinID, {this, onShown});
}

void EngineCarousel::onSwyping(Event& event) {
    // The event counts screen pixels, while positions and the fade distance are in design pixels.
    moveTo(event.getParam().toDouble() / FXUI::getInstance()->getAbsoluteScaleX());
}

void EngineCarousel::moveTo(double offset) {
    // An offset of -150 gives a share of 0.5: the current picture is half transparent, and the
    // next one has an alpha of 0.5 and a scale of 0.75. Beyond 300 the share stays at 1.
    const double share = std::min(1.0, std::abs(offset) / CAROUSEL_FADE_DISTANCE);
    mCurrent->setX(offset);
    mCurrent->setAlpha(1 - share);

    const Ref<FXImage>& arriving = offset < 0 ? mNext : mPrevious;
    (offset < 0 ? mPrevious : mNext)->setAlpha(0);
    arriving->setAlpha(share);
    arriving->setScaleX((1 + share) / 2);
    arriving->setScaleY((1 + share) / 2);
}

void EngineCarousel::dispose() {
    mCurrent = mNext = mPrevious = nullptr;
    RootObject::dispose();
}
