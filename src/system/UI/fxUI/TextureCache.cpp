#include "system/UI/fxUI/TextureCache.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Bitmap.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/FaultBarrier.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

constexpr int COMPRESSED_HANDOVER_MS = 100;
/// Rows kept clear above and below what a trimmed picture shows, so that its edge is filtered as before.
constexpr int TRIMMED_MARGIN = 2;

/// The rows from the first to the last that hold a texel that is not clear, with a margin; all of them when trimming
/// would keep most.
std::pair<int, int> shownRows(const Bitmap& bitmap) {
    const auto isClear = [&](int row) {
        const Pixel* texels = bitmap.data() + size_t(row) * size_t(bitmap.width());
        return std::all_of(texels, texels + bitmap.width(), [](const Pixel& texel) { return texel.a == 0; });
    };
    int first = 0;
    while (first < bitmap.height() && isClear(first))
        ++first;
    int last = bitmap.height() - 1;
    while (last > first && isClear(last))
        --last;
    first = std::max(first - TRIMMED_MARGIN, 0);
    last = std::min(last + TRIMMED_MARGIN, bitmap.height() - 1);
    if (last < first || (last - first + 1) * 4 > bitmap.height() * 3)
        return {0, bitmap.height()};
    return {first, last - first + 1};
}

struct TextureRequest {
    TextureCache::Available onAvailable;
    Callback<> onFailed;
    /// A pending request keeps its requester alive.
    Ref<Object> requester;
};

struct CachedTexture {
    Ref<Texture> texture;
    int holders = 0;
};

/// What `TextureCache` keeps.
class TextureStore final : public RootObject {
public:
    CachedTexture* find(std::string_view name) {
        const auto found = textures.find(name);
        return found == textures.end() ? nullptr : &found->second;
    }

    /// Answers from the cache, or starts or joins the load of the file.
    void serve(const std::string& name, const std::string& path, const TextureRequest& request) {
        if (const CachedTexture* cached = find(name))
            return request.onAvailable(Ref(cached->texture));
        const bool isRunning = mWaiting.contains(name);
        mWaiting[name].push_back(request);
        if (!isRunning)
            load(name, path);
    }

    /// Reads and decodes the file for a request to come, unless it is cached or on its way.
    void prepare(const std::string& name, const std::string& path, bool makesTexture) {
        if (find(name) || mWaiting.contains(name) || mPrepared.contains(name))
            return;
        const auto decoded = std::make_shared<Decoded>();
        mPrepared[name] = {decoded, makesTexture};
        EventLoop::instance()->runInBackground(
            [decoded, path, trim = trimmed.contains(name)] { decode(*decoded, path, trim); },
            {this, [this, name, decoded] { onPrepared(name, decoded); }});
    }

    /// Forgets the pictures decoded ahead that no request waits for.
    void disposePrepared() {
        std::erase_if(mPrepared, [](const auto& entry) {
            if (entry.second.isWanted)
                return false;
            if (const Ref<Texture>& made = entry.second.decoded->texture)
                made->dispose();
            return true;
        });
    }

    void disposeTextures() {
        kept.clear();
        for (const auto& [name, cached] : std::exchange(textures, {}))
            cached.texture->dispose();
    }

    void dispose() override {
        disposeTextures();
        mWaiting.clear();
        for (const auto& [name, prepared] : std::exchange(mPrepared, {}))
            if (const Ref<Texture>& made = prepared.decoded->texture)
                made->dispose();
        RootObject::dispose();
    }

    std::map<std::string, CachedTexture, std::less<>> textures;
    /// The names that the cache holds a reference on itself, the latest first.
    std::list<std::string> kept;
    std::string urlPrefix;
    std::string assetDirectory;
    /// The names whose pictures are made of their shown rows alone (`trimRows`).
    std::set<std::string, std::less<>> trimmed;
    std::string alternativeAssetDirectory;
    /// The cached ".atf" textures that are yet to be handed over.
    int handovers = 0;

    bool isLoading() const { return !mWaiting.empty(); }

private:
    struct Decoded {
        std::optional<Bitmap> bitmap;
        std::string error = "not a picture";
        /// Where the bitmap's rows lie in the picture, and the picture's height, when they are only some of them.
        int top = 0;
        int height = 0;
        /// Made from the bitmap ahead of the request, which then has nothing left to make.
        Ref<Texture> texture;
    };

    /// A picture decoded ahead, or being decoded, for a request to come.
    struct Prepared {
        std::shared_ptr<Decoded> decoded;
        /// Its texture is made as soon as it is decoded.
        bool makesTexture = false;
        bool isDone = false;
        /// A request waits for it.
        bool isWanted = false;
    };

    static Ref<Texture> makeTexture(const Decoded& decoded) {
        return decoded.height > 0 ? Texture::fromRows(*decoded.bitmap, decoded.top, decoded.height)
                                  : Texture::fromBitmap(*decoded.bitmap);
    }

    static void decode(Decoded& decoded, const std::string& path, bool trim) {
        std::string error;
        if (const std::optional<std::string> bytes = Archive::read(path, &error))
            decoded.bitmap = Bitmap::decode(*bytes);
        else
            decoded.error = error;
        if (!trim || !decoded.bitmap)
            return;
        const auto [top, rows] = shownRows(*decoded.bitmap);
        if (rows == decoded.bitmap->height())
            return;
        decoded.top = top;
        decoded.height = decoded.bitmap->height();
        decoded.bitmap = decoded.bitmap->cropped(0, top, decoded.bitmap->width(), rows);
    }

    void load(const std::string& name, const std::string& path) {
        if (const auto prepared = mPrepared.find(name); prepared != mPrepared.end()) {
            if (!prepared->second.isDone) {
                prepared->second.isWanted = true;
                return;
            }
            // Made on a later turn, as a load's texture is.
            const std::shared_ptr<Decoded> decoded = prepared->second.decoded;
            mPrepared.erase(prepared);
            EventLoop::instance()->post({this, [this, name, decoded] { finish(name, *decoded); }});
            // Decoded on a worker, the picture's memory would otherwise stay with that worker's heap once freed.
            EventLoop::instance()->releaseFreeMemoryAfterCollecting();
            return;
        }
        const auto decoded = std::make_shared<Decoded>();
        EventLoop::instance()->runInBackground(
            [decoded, path, trim = trimmed.contains(name)] { decode(*decoded, path, trim); },
            {this, [this, name, decoded] { finish(name, *decoded); }});
    }

    void onPrepared(const std::string& name, const std::shared_ptr<Decoded>& decoded) {
        const auto prepared = mPrepared.find(name);
        if (prepared == mPrepared.end() || prepared->second.decoded != decoded)
            return;
        if (!prepared->second.isWanted) {
            prepared->second.isDone = true;
            if (prepared->second.makesTexture && decoded->bitmap) {
                decoded->texture = makeTexture(*decoded);
                decoded->bitmap.reset();
                EventLoop::instance()->releaseFreeMemoryAfterCollecting();
            }
            return;
        }
        mPrepared.erase(prepared);
        finish(name, *decoded);
        EventLoop::instance()->releaseFreeMemoryAfterCollecting();
    }

    void finish(const std::string& name, const Decoded& decoded) {
        std::vector<TextureRequest> requests = std::move(mWaiting.extract(name).mapped());
        const Ref<Texture> texture = decoded.texture  ? decoded.texture
                                     : decoded.bitmap ? makeTexture(decoded)
                                                      : nullptr;
        if (texture)
            textures[name] = {texture};
        else
            logErrorOnce("ioErrorHandler: {}: {}", name, decoded.error);
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            runGuarded(name, [&] { texture ? request->onAvailable(texture) : request->onFailed(); });
    }

    std::map<std::string, std::vector<TextureRequest>> mWaiting;
    std::map<std::string, Prepared> mPrepared;
};

Ref<TextureStore> textureStore() {
    return Singleton<TextureStore>::instance();
}

} // namespace

void TextureCache::request(std::string_view name, const Available& availableCB, bool useAssetDirectory,
                           const Callback<>& failedCB) {
    const Ref<TextureStore> store = textureStore();
    const bool isHandover = store->find(name) && contains(toLowerAscii(name), ".atf");
    const auto serve = [store = store.get(), key = std::string(name),
                        path = useAssetDirectory ? getFilePath(name) : std::string(name),
                        request = TextureRequest{availableCB, failedCB, availableCB.owner()}, isHandover] {
        if (isHandover)
            --store->handovers;
        store->serve(key, path, request);
    };
    if (isHandover) {
        ++store->handovers;
        store->delayCall(COMPRESSED_HANDOVER_MS, {store, serve}); // loads it again if it is freed meanwhile
    } else {
        serve();
    }
}

void TextureCache::prepare(std::string_view name, bool useAssetDirectory, Ahead ahead) {
    const std::string key(name);
    textureStore()->prepare(key, useAssetDirectory ? getFilePath(name) : key, ahead == Ahead::TEXTURE);
}

void TextureCache::trimRows(std::string_view name) {
    textureStore()->trimmed.emplace(name);
}

bool TextureCache::isServing() {
    const Ref<TextureStore> store = Singleton<TextureStore>::existing();
    return store && (store->handovers > 0 || store->isLoading());
}

void TextureCache::confirmTexture(std::string_view name) {
    if (CachedTexture* cached = textureStore()->find(name))
        ++cached->holders;
    if (const Ref<FXUI> root = FXUI::existing())
        root->dispatchEvent(EXTERNAL_IMAGE_ADDED, Value::record({{"path", name}}));
}

void TextureCache::disposeTexture(std::string_view name) {
    const Ref<TextureStore> store = Singleton<TextureStore>::existing();
    CachedTexture* cached = store ? store->find(name) : nullptr;
    if (!cached || cached->holders == 0 || --cached->holders > 0)
        return;
    logDebug("Dispose Texture {}", name);
    cached->texture->dispose();
    store->textures.erase(std::string(name));
}

void TextureCache::keep(std::string_view name) {
    const Ref<TextureStore> store = textureStore();
    CachedTexture* cached = store->find(name);
    if (!cached)
        return;
    std::list<std::string>& kept = store->kept;
    if (const auto found = std::ranges::find(kept, name); found != kept.end())
        return kept.splice(kept.begin(), kept, found);
    ++cached->holders;
    kept.emplace_front(name);
    // What the storage holds: a picture made of its shown rows holds fewer texels than its size.
    const auto texels = [&](const std::string& each) {
        const CachedTexture* texture = store->find(each);
        const Rect content = texture ? texture->texture->content() : Rect{};
        return content.width * content.height;
    };
    double total = 0;
    for (const std::string& each : kept)
        total += texels(each);
    while (total > KEPT_TEXELS && kept.size() > 1) {
        const std::string oldest = std::move(kept.back());
        kept.pop_back();
        total -= texels(oldest);
        disposeTexture(oldest);
    }
}

Ref<Texture> TextureCache::getTextureByName(std::string_view name) {
    const CachedTexture* cached = textureStore()->find(name);
    return cached && cached->holders == 1 ? cached->texture : nullptr;
}

int TextureCache::getTextureRefCount(std::string_view name) {
    const CachedTexture* cached = textureStore()->find(name);
    return cached ? cached->holders : 0;
}

int TextureCache::getCacheSizeMB() {
    constexpr double MB_PER_TEXEL = 4e-6;
    int total = 0;
    for (const auto& [name, cached] : textureStore()->textures)
        total += static_cast<int>(cached.texture->width() * cached.texture->height() * MB_PER_TEXEL);
    return total;
}

void TextureCache::dispose() {
    textureStore()->disposeTextures();
    textureStore()->disposePrepared();
    // The interface is being built anew: what the last one and its game held is freed from the end of this turn.
    EventLoop::instance()->releaseFreeMemoryAfterCollecting();
}

std::string TextureCache::getFilePath(std::string_view filename) {
    const Ref<TextureStore> store = textureStore();
    const std::string alternative = store->urlPrefix + store->alternativeAssetDirectory + std::string(filename);
    if (!store->alternativeAssetDirectory.empty() && Archive::exists(alternative))
        return alternative;
    return getAssetDirectory() + std::string(filename);
}

void TextureCache::setURLPrefix(std::string_view url) {
    textureStore()->urlPrefix = url;
}

std::string TextureCache::getURLPrefix() {
    return textureStore()->urlPrefix;
}

void TextureCache::setAssetDirectory(std::string_view directory) {
    textureStore()->assetDirectory = directory;
}

std::string TextureCache::getAssetDirectory(bool includeURLPrefix) {
    return (includeURLPrefix ? getURLPrefix() : "") + textureStore()->assetDirectory;
}

void TextureCache::setAlternativeAssetDirectory(std::string_view directory) {
    textureStore()->alternativeAssetDirectory = directory;
}

std::string TextureCache::getAlternativeAssetDirectory() {
    return textureStore()->alternativeAssetDirectory;
}
