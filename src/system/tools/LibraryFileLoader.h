#pragma once

#include "base/PendingCallback.h"
#include "system/basic/RootObject.h"

class Bitmap;
class DisplayContainer;
class Image;
class Texture;

/// Loads one library of named drawings, or one plain picture; five loads run at a time.
///
/// A name with a file ending is a picture. Any other is a library, which is data and never code: the texture sheet
/// "<name>.atf" with its description "<name>.xml". Its drawings join a registry that all loaders share.
class LibraryFileLoader : public RootObject {
public:
    /// Carries a record of "bytesLoaded" and "bytesTotal".
    static constexpr const char* LOAD_PROGRESS_EVENT = "LibraryFileLoaderProgress";
    /// Carries the loader.
    static constexpr const char* FILE_LOADED = "_kvLibraryFileLoaded";
    static constexpr size_t MAX_SIMULTANEOUS_LOADS = 5;

    using Handler = Callback<LibraryFileLoader&>;

    /// With a name, loading starts at once, unless `withRequest` leaves that to a subclass's `requestStarted`.
    explicit LibraryFileLoader(std::string_view name = {}, const Handler& onComplete = {}, const Value& data = {},
                               const Handler& onFailed = {}, bool withRequest = false);

    /// Once per loader.
    void load(std::string_view fileName, const Handler& onComplete = {}, const Handler& onFailed = {});
    /// Stops the load and gives its place to the next; no callback follows.
    void cancelLoader();
    void dispose() override;

    /// The drawing of that name from any loaded library, to make `Image`s of. Throws when there is none.
    Ref<Texture> getClass(std::string_view name) const;
    bool isValidDefinition(std::string_view name) const;

    const std::string& GetName() const { return mName; }
    /// Null until the load is complete. It holds the picture; a library's is empty and invisible.
    const Ref<DisplayContainer>& getContent() const { return mContent; }
    /// There from the start, so that it can be placed before the content arrives in it.
    const Ref<DisplayContainer>& getContainer() const { return mContainer; }
    /// Both are null unless the file was a picture.
    const Ref<Image>& getBitmap() const { return mBitmap; }
    const Ref<Texture>& getBitmapData() const { return mBitmapData; }

    const Value& getData() const { return mDataStorage; }
    void setDataStorage(const Value& data) { mDataStorage = data; }
    size_t getBytesLoaded() const { return mBytesLoaded; }
    /// Of all files that have completed, each counted once.
    static size_t getBytesLoadedTotal();

protected:
    void onCreate() override;
    void requestStarted();
    /// Runs when the content is in place, before `onLoadComplete`.
    virtual void prepareContent() {}
    virtual void onLoadComplete();
    virtual void loadFailedCB();

private:
    bool isPicture() const;
    void startLoading();
    void onDescriptionLoaded(const std::string& xml);
    void onPictureLoaded(const std::string& bytes);
    void onPictureDecoded(const Bitmap* pixels, size_t fileSize);
    bool createContent(const Ref<Texture>& texture);

    std::string mName;
    PendingCallback<LibraryFileLoader&> mOnComplete;
    PendingCallback<LibraryFileLoader&> mOnFailed;
    Value mDataStorage;
    bool mWithRequest;
    /// The step of the load that is under way; disposing it silences that step.
    Ref<Object> mStep;
    std::string mDescription;
    size_t mBytesLoaded = 0;
    Ref<DisplayContainer> mContainer;
    Ref<DisplayContainer> mContent;
    Ref<Image> mBitmap;
    Ref<Texture> mBitmapData;
};
