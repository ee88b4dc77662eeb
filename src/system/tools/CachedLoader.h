#pragma once

#include "system/tools/LibraryFileLoader.h"

#include <map>

class DisplayObject;

/// Keeps one `LibraryFileLoader` per file, and can make an instance of a named drawing once the file is in.
/// It serves one request at a time: a new one replaces the one before.
class CachedLoader : public RootObject {
public:
    using Handler = Callback<CachedLoader&>;

    /// With a name, this loads at once.
    explicit CachedLoader(std::string_view name = {}, std::string_view className = {},
                          const Handler& onCompleteCallBack = {}, const Value& dataStorage = {},
                          const Handler& onFailCallBack = {});

    /// Completes before it returns when the file is loaded already.
    void load(std::string_view name, std::string_view className = {}, const Handler& onCompleteCallBack = {},
              const Value& dataStorage = {}, const Handler& onFailCallBack = {});
    void dispose() override;

    bool isReady() const { return mLoader && mLoader->getContent(); }
    size_t getBytesLoadedTotal() const;
    Ref<Texture> getClass(std::string_view name) const { return mLoader->getClass(name); }
    const Ref<LibraryFileLoader>& getLibraryFileLoader() const { return mLoader; }
    /// The instance of the requested drawing; an empty container when the library lacks it.
    const Ref<DisplayObject>& getMC() const { return mInstance; }
    const std::string& getClassName() const { return mClassName; }
    const Value& getData() const { return mDataStorage; }

private:
    void onLoaded(LibraryFileLoader& loader);
    void onFailed(LibraryFileLoader& loader);

    std::string mClassName;
    Ref<DisplayObject> mInstance;
    Handler mOnComplete;
    Handler mOnFail;
    Value mDataStorage;
    Ref<LibraryFileLoader> mLoader;
    std::map<std::string, Ref<LibraryFileLoader>> mLoaders;
};
