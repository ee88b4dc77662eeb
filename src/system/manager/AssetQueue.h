#pragma once

#include "base/PendingCallback.h"
#include "base/Xml.h"

#include <deque>
#include <map>

class Texture;

/// Loads a batch of XML files and pictures, and keeps each under its file name without folder and extension.
/// A file that fails is logged and skipped.
class AssetQueue final : public Object {
public:
    /// A folder of the archive brings every file in it.
    void enqueue(const std::string& url);
    /// Reports the share that is done, from 0 to 1, after each file. It reports 1 once, as its last word.
    void loadQueue(const Callback<double>& onProgress);

    std::optional<XmlDocument> getXml(const std::string& name) const;
    Ref<Texture> getTexture(const std::string& name) const;
    static std::string assetName(std::string_view url);

    void dispose() override;

private:
    void loadNext();
    void store(const std::string& bytes);
    void finishFile();

    std::deque<std::string> mUrls;
    int mFilesDone = 0;
    std::vector<PendingCallback<double>> mObservers;
    std::map<std::string, XmlDocument> mDocuments;
    std::map<std::string, Ref<Texture>> mTextures;
};
