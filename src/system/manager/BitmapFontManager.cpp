/*
 * Loads the metrics and the picture of each listed font in sequence and later registers the
 * complete ones with the text engine. One index, mLoadingPosition, marks the font in progress:
 * loadNextFont requests its metrics, onMetricsLoaded its picture, and every outcome ends in
 * advance, which moves on. When the index reaches the end of the list, the virtual finishInit
 * calls back.
 */
#include "system/manager/BitmapFontManager.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "platform/display/Texture.h"
#include "platform/io/FileLoader.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextShaper.h"

Ref<BitmapFontManager> BitmapFontManager::getInstance() {
    return Singleton<BitmapFontManager>::instance();
}

void BitmapFontManager::setFolder(std::string_view folder) {
    sFolder = folder;
    // The folder is static and outlives the managers, so it is cleared at teardown.
    atTeardown([] { sFolder.clear(); });
}

void BitmapFontManager::init(const Callback<>& onFinished, const Value&) {
    mOnFinished = onFinished;
    addFont("DejaVuSansCondensed-20-Bold-Outline", "DejaVuSansCondensed-20-Bold-Outline_0.png",
            "DejaVuSansCondensed-20-Bold-Outline.fnt");
    loadNextFont();
}

void BitmapFontManager::finishInit() {
    // Empties the member before the call, so a callback that runs init again does not have its new
    // callback wiped.
    std::exchange(mOnFinished, {})();
}

void BitmapFontManager::registerBitmapFonts() {
    for (const BitmapFontInfo& info : mFonts) {
        // Either part is missing when its file failed to load or parse.
        if (!info.texture || !info.metrics)
            continue;
        if (auto font = BitmapFont::create(info.texture, info.metrics->root()))
            TextShaper::instance()->registerBitmapFont(info.name, std::move(font));
        else
            logErrorOnce("the font metrics {} are incomplete", info.metricsFile);
    }
}

/// A registered font holds its texture, so texts that still show it keep their glyphs.
void BitmapFontManager::dispose() {
    mFonts.clear();
    mOnFinished = nullptr;
    Object::dispose();
}

void BitmapFontManager::addFont(const std::string& name, const std::string& textureFile,
                                const std::string& metricsFile) {
    mFonts.push_back({name, "bitmapfonts/" + textureFile, "bitmapfonts/" + metricsFile});
}

void BitmapFontManager::loadNextFont() {
    // An empty list finishes at once.
    if (mLoadingPosition == mFonts.size()) {
        finishInit();
        return;
    }
    // The folder is joined without a separator, so it must bring its own trailing slash.
    FileLoader::load(sFolder + mFonts[mLoadingPosition].metricsFile, {this, &BitmapFontManager::onMetricsLoaded},
                     {this, &BitmapFontManager::advance});
}

void BitmapFontManager::onMetricsLoaded(const std::string& text) {
    // This reference points into mFonts, so no font may be added while it is in use.
    BitmapFontInfo& font = mFonts[mLoadingPosition];
    font.metrics = XmlDocument::parse(text);
    if (!font.metrics) {
        logError("the font metrics {} are damaged", font.metricsFile);
        advance();
        return;
    }
    // The picture is requested only once the metrics have parsed, which spares a load for a font
    // that could not be registered.
    FileLoader::load(sFolder + font.textureFile, {this, &BitmapFontManager::onPictureLoaded},
                     {this, &BitmapFontManager::onPictureFailed});
}

void BitmapFontManager::onPictureLoaded(const std::string& bytes) {
    BitmapFontInfo& font = mFonts[mLoadingPosition];
    // A damaged picture leaves the texture null, which registerBitmapFonts takes as the sign to
    // skip the font.
    font.texture = Texture::fromFileData(bytes);
    if (!font.texture)
        logError("the font picture {} is damaged", font.textureFile);
    advance();
}

void BitmapFontManager::onPictureFailed(const std::string& reason) {
    logDebug("IOERROR: {}", reason);
    advance();
}

// Each font must get here exactly once, whether it succeeded or failed; a missed call would stall
// the chain, and a second would skip a font.
void BitmapFontManager::advance() {
    ++mLoadingPosition;
    loadNextFont();
}
