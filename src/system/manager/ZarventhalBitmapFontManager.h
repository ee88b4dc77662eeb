#pragma once

#include "system/manager/BitmapFontManager.h"

/// The bitmap fonts of the maps. Once they are loaded, `init` calls back before it returns.
class ZarventhalBitmapFontManager final : public BitmapFontManager {
public:
    /// A fresh manager after `dispose`.
    static Ref<ZarventhalBitmapFontManager> getInstance();

    void init(const Callback<>& onFinished, const Value& args = {}) override;
    void finishInit() override;

private:
    enum class Phase { Empty, Loading, Loaded };

    Phase mPhase = Phase::Empty;
};
