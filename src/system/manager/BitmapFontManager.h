#pragma once

#include "base/PendingCallback.h"
#include "base/Xml.h"
#include "system/interfaces/IInitializable.h"

#include <optional>

class Texture;

struct BitmapFontInfo {
    std::string name;
    std::string textureFile;
    std::string metricsFile;
    Ref<Texture> texture = {};
    std::optional<XmlDocument> metrics = {};
};

/// Loads a list of bitmap fonts, one file after another: `setFolder`, `init`, and in its callback
/// `registerBitmapFonts`. A font that fails is logged and left out; texts that name it get the UI font.
class BitmapFontManager : public Object, public IInitializable {
public:
    static Ref<BitmapFontManager> getInstance();
    /// The URL of the folder that holds "bitmapfonts/", for all managers.
    static void setFolder(std::string_view folder);

    void init(const Callback<>& onFinished, const Value& args = {}) override;
    void finishInit() override;
    /// Hands the fonts that are complete to the text engine.
    void registerBitmapFonts();

    void dispose() override;

protected:
    /// Takes the names of files in "bitmapfonts/".
    void addFont(const std::string& name, const std::string& textureFile, const std::string& metricsFile);
    void loadNextFont();

    PendingCallback<> mOnFinished;

private:
    void onMetricsLoaded(const std::string& text);
    void onPictureLoaded(const std::string& bytes);
    void onPictureFailed(const std::string& reason);
    void advance();

    static inline std::string sFolder;

    std::vector<BitmapFontInfo> mFonts;
    size_t mLoadingPosition = 0;
};
