/*
 * Adds two Tahoma fonts to the inherited loader and tracks a phase so that they are loaded only
 * once.
 */
#include "system/manager/ZarventhalBitmapFontManager.h"

#include "base/Teardown.h"

Ref<ZarventhalBitmapFontManager> ZarventhalBitmapFontManager::getInstance() {
    using Instance = Singleton<ZarventhalBitmapFontManager>;
    // Without the reset, the singleton would hand out the disposed manager again.
    if (Instance::existing() && Instance::existing()->isDisposed())
        Instance::reset();
    return Instance::instance();
}

void ZarventhalBitmapFontManager::init(const Callback<>& onFinished, const Value&) {
    mOnFinished = onFinished;
    // During loading, a further call only replaces the callback.
    if (mPhase == Phase::Loaded) {
        finishInit();
    } else if (mPhase == Phase::Empty) {
        mPhase = Phase::Loading;
        addFont("Tahoma-21-Bold", "Tahoma-21-Bold-export.png", "Tahoma-21-Bold-export.fnt");
        addFont("Tahoma-27-Bold", "Tahoma-27-Bold-export.png", "Tahoma-27-Bold-export.fnt");
        loadNextFont();
    }
}

void ZarventhalBitmapFontManager::finishInit() {
    // Set before the callback runs, so an init from inside it finishes at once.
    mPhase = Phase::Loaded;
    BitmapFontManager::finishInit();
}
