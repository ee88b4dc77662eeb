/*
 * Switches one page of a tabbed screen on and off through hooks that subclasses can extend. The
 * first show loads the layout and hangs the page under the container's marker; later shows skip
 * that step. The spinner sits on the interface's root, not in the page, so disposal has to take it
 * down.
 */
#include "screens/base/AbstractTab.h"

#include "manager/core/Core.h"
#include "screens/base/Preloader.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXUI.h"

AbstractTab::AbstractTab(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker)
    : mScreenContainer(screenContainer), mScreenFile(std::move(screenFile)), mMarker(std::move(marker)) {}

void AbstractTab::showTab(bool show) {
    // The new state is stored before any hook runs, because loadXML in onInitialShow may ask
    // showsWhenLoaded, which reads it.
    if (show == std::exchange(mShow, show))
        return;
    if (show) {
        if (std::exchange(mInitialShow, false))
            onInitialShow();
        onShow();
    } else {
        checkOverlayScreens();
        onHide();
    }
}

void AbstractTab::onInitialShow() {
    loadXML(mScreenFile);
    Ref<FXElement> marker = mScreenContainer->getElementByName(mMarker);
    if (!marker)
        marker = mScreenContainer->searchElementByName(mMarker);
    if (marker)
        marker->addChild(this);
}

void AbstractTab::onShow() {
    setVisible(true);
}

void AbstractTab::addPreloader() {
    removePreloader();
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (!hud)
        return;
    mPreloader = hud->preloader();
    FXUI::getInstance()->addChild(mPreloader);
    mPreloader->playAnimation();
}

void AbstractTab::removePreloader() {
    if (const Ref<Preloader> spinner = std::exchange(mPreloader, nullptr); spinner && spinner->parent()) {
        spinner->removeFromParent();
        spinner->stopAnimation();
    }
}

void AbstractTab::dispose() {
    // Named with its class, so that a subclass's override is not run during disposal.
    AbstractTab::removePreloader();
    Screen::dispose();
}
