/*
 * Connects the interface's root to the display layer it is drawn on. Creation fetches and
 * initialises the root and adds its container. The root starts once this container reaches the
 * stage, where the layer's resize and frame events also become available. From then on each resize
 * refits the root to the stage, and each frame passes it the elapsed time.
 */
#include "system/UI/fxUI/Layer2DUI.h"

#include "base/Clock.h"
#include "platform/display/Layer2D.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/Utils.h"

#include <algorithm>

namespace {

Weak<Layer2DUI> sCurrentHost;

} // namespace

Ref<Layer2DUI> Layer2DUI::getInstance() {
    return sCurrentHost.lock();
}

void Layer2DUI::onCreate() {
    DisplayContainer::onCreate();
    sCurrentHost = this;
    mLastFrameTime = nowMs();
    setTouchable(false); // the UI root does its own hit tests
    mRoot = FXUI::getInstance();
    mRoot->init();
    addChild(mRoot->getLayer2DDisplayContainer());
    addEventListener(ADDED_TO_STAGE, {this, &Layer2DUI::onAddedToStage});
}

void Layer2DUI::onAddedToStage() {
    // The set-up below runs once, even if this container is later taken off the stage and added
    // again.
    removeEventListener(ADDED_TO_STAGE, {this, &Layer2DUI::onAddedToStage});
    layer()->addEventListener(Layer2D::RESIZE, {this, &Layer2DUI::onResize});
    layer()->addEventListener(Layer2D::ENTER_FRAME, {this, &Layer2DUI::onEnterFrame});
    // Sizing comes before the filters, because two of them multiply their distance or blur by the
    // root's scale, which is set here.
    onResize();
    registerTextFilters();
    mRoot->start();
}

void Layer2DUI::registerTextFilters() {
    constexpr uint32_t BLACK = 0x000000;
    constexpr uint32_t CHARCOAL = 0x363535;
    const double scale = mRoot->scaleX();
    const std::pair<const char*, TextFilter> filters[] = {
        {"ZVTextShadow", TextFilter::dropShadow(2, 45, BLACK, 0.33, 2)},
        {"ZVTextOutline", TextFilter::glow(BLACK, 1, 3, 2, 1)},
        {"ZVTextShadow90", TextFilter::dropShadow(2 * scale, 90, CHARCOAL, 1, 0)},
        {"ZVTextOutline2", TextFilter::glow(CHARCOAL, 1, 2 * scale, 8, 3)},
        {"KVTextShadow", TextFilter::dropShadow(2, 45, BLACK, 0.33, 2)},
        {"KVTextOutline", TextFilter::glow(CHARCOAL, 1, 2, 8, 3)},
        {"KVCtrlTextShadow", TextFilter::dropShadow(2, 90, BLACK, 0.4, 3)},
        {"KVCtrlTextOutline", TextFilter::glow(BLACK, 0.4, 2, 8, 3)},
    };
    for (const auto& [name, filter] : filters)
        mRoot->addNativeFilter(name, filter);
}

void Layer2DUI::enableDynamicDisplay(bool enable, int minWidth, int minHeight) {
    if (minWidth > 0)
        mDesignWidth = minWidth;
    if (minHeight > 0)
        mDesignHeight = minHeight;
    mDynamicDisplay = enable;
    onResize();
}

void Layer2DUI::onResize() {
    mRoot->invalidate();
    if (!mDynamicDisplay) {
        mRoot->setScale(1);
        mRoot->setPivotX(0);
        mRoot->setPivotY(0);
        mRoot->setX(0);
        mRoot->setY(0);
        return;
    }
    const double width = Utils::isPortraitMode() ? PORTRAIT_WIDTH : mDesignWidth;
    const double height = Utils::isPortraitMode() ? PORTRAIT_HEIGHT : mDesignHeight;
    const Ref<Stage> stage = Stage::getInstance();
    // The smaller ratio keeps the whole design area on the stage: a 1920 x 1080 stage and a 2048 x
    // 1536 design give 0.9375 and about 0.703, so 0.703 is used.
    mRoot->setScale(std::min(stage->stageWidth() / width, stage->stageHeight() / height));
    mRoot->updateView(width, height);
    mRoot->calc(); // screens that measure in their resize hook, or load before the first frame, need the new size
    mRoot->dispatchEvent(FXUI::RESIZE);
}

void Layer2DUI::onEnterFrame() {
    const int64_t now = nowMs();
    // The exchange stores the new time while yielding the old one. The first frame counts from
    // `onCreate`.
    mRoot->update(static_cast<double>(now - std::exchange(mLastFrameTime, now)) / MS_PER_SECOND);
}

void Layer2DUI::dispose() {
    // A newer host may have taken this place already, and its entry must stay.
    if (sCurrentHost.get() == this)
        sCurrentHost = nullptr;
    removeChildren(); // they belong to the UI root and to other layers' owners
    mRoot = nullptr;
    DisplayContainer::dispose();
}
