#pragma once

#include "base/Callback.h"

#include <string>
#include <string_view>

class Texture;

/// Loads each texture file once and shares it. A holder confirms a texture when it starts using it and releases it
/// when it is done; one that nobody confirmed stays until `dispose`.
///
/// The cache itself holds the large pictures that screens show each time they open, so that a screen opened again
/// finds them made: making a texture of a whole screen costs more than laying the screen out.
class TextureCache {
public:
    /// What the kept pictures may take together, in texels: the station's scene and the research tree's backgrounds,
    /// besides which the city's title and a train's engines are small.
    static constexpr double KEPT_TEXELS = 10'000'000;

    /// Dispatched on the UI root by `confirmTexture`; the parameter is a record with the "path".
    static constexpr const char* EXTERNAL_IMAGE_ADDED = "externalImageAdded";

    using Available = Callback<const Ref<Texture>&>;

    /// A cached picture is handed over before this returns, a cached ".atf" texture a moment later. A failure is
    /// logged.
    static void request(std::string_view name, const Available& availableCB, bool useAssetDirectory = true,
                        const Callback<>& failedCB = {});
    /// Makes the picture of that name, when it is next read, of its rows from the first to the last that show anything
    /// alone: it keeps its size and draws the same, from less memory and with fewer pixels to blend, as a layer of
    /// tracks over a ground does. Asked for before the request.
    static void trimRows(std::string_view name);
    /// How much of a picture `prepare` makes ahead.
    enum class Ahead { DECODED, TEXTURE };
    /// Reads and decodes the file ahead, off the main thread, so that the request for it to come has only the texture
    /// to make; with `Ahead::TEXTURE` the texture too, on the main thread as soon as the picture is decoded, for a
    /// request in a frame that the player waits for. The request is answered on a later turn, as a load's is. Nothing
    /// when it is cached or on its way. What no request has taken goes with `dispose`.
    static void prepare(std::string_view name, bool useAssetDirectory = true, Ahead ahead = Ahead::DECODED);
    /// Whether a texture asked for is still on its way: being read, or cached and yet to be handed over.
    static bool isServing();
    static void confirmTexture(std::string_view name);
    /// Gives back one `confirmTexture`; the last one frees the texture.
    static void disposeTexture(std::string_view name);
    /// Holds one reference of the cache's own on a cached texture, so that it outlives its holders. When the kept
    /// textures take more than `KEPT_TEXELS`, the one kept longest ago is given back. Nothing for a name not cached.
    static void keep(std::string_view name);
    /// The texture if it has exactly one holder, else null.
    static Ref<Texture> getTextureByName(std::string_view name);
    static int getTextureRefCount(std::string_view name);
    static int getCacheSizeMB();
    /// Frees every texture, the kept ones too, and has the heap's free memory given back at the end of the turn, as
    /// the interface is being built anew. Loads under way go on.
    static void dispose();

    /// Where a file of the texture directory lies; the alternative directory wins when it has the file.
    static std::string getFilePath(std::string_view filename);
    static void setURLPrefix(std::string_view url);
    static std::string getURLPrefix();
    static void setAssetDirectory(std::string_view directory);
    static std::string getAssetDirectory(bool includeURLPrefix = true);
    static void setAlternativeAssetDirectory(std::string_view directory);
    static std::string getAlternativeAssetDirectory();
};
