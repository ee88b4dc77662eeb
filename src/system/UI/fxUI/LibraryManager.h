#pragma once

#include "platform/loop/EventDispatcher.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FXElement;
class FXLibrary;
class Texture;
class XmlDocument;

/// The registry of shared template libraries, each loaded once under its file name.
class LibraryManager final : public EventDispatcher {
public:
    /// The parameter is the library. One that is registered or on its way is not announced a second time.
    static constexpr const char* LIBRARY_LOADED = "libLoaded";
    static constexpr const char* LAST_LIBRARY_LOADED = "lastLibraryLoaded";
    /// The parameter is the file name. The cause is logged already.
    static constexpr const char* LIBRARY_FAILED = "libFailed";

    using Libraries = std::map<std::string, Ref<FXLibrary>, std::less<>>;
    using Documents = std::map<std::string, XmlDocument, std::less<>>;

    static Ref<LibraryManager> getInstance();

    void loadLibrary(std::string_view libName);
    void loadLibraries(const std::vector<std::string>& libs);
    /// Registers libraries from documents that are loaded already, keyed by name without ".xml". It waits for no
    /// atlas and announces nothing.
    void loadLibrariesByFile(const std::vector<std::string>& libs, const Documents& documents,
                             const Callback<>& onComplete = {});
    /// Whether `libName` cannot complete before `awaited` has.
    bool waitsFor(std::string_view libName, std::string_view awaited) const;

    void addLibrary(const Ref<FXLibrary>& library);
    Ref<FXLibrary> getLibrary(std::string_view name) const;
    const Libraries& libraries() const { return mLibraries; }
    void unloadLibrary(std::string_view name);
    /// Disposes the registered libraries. Loads under way go on.
    void clear();

    // The first match in any library, or none.
    Ref<FXElement> getTemplate(std::string_view name) const;
    Ref<Texture> getAsset(std::string_view name, bool similar = false) const;
    std::vector<Ref<Texture>> getAssets(std::string_view name) const;
    /// Drops what `getAsset` has found so far; a library calls it when its atlas comes or goes.
    void forgetFoundAssets();

    void dispose() override;

private:
    void onLibraryLoaded(FXLibrary& library);
    void onLibraryFailed(const std::string& name);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using FoundAssets = std::unordered_map<std::string, Ref<Texture>, NameHash, std::equal_to<>>;

    Libraries mLibraries;
    Libraries mLibrariesToLoad;
    /// What `getAsset` answered for each name, none included, exact names apart from similar ones. A screen's pictures
    /// mostly lie in another library's atlas than their layout's, and each would search every library again.
    mutable FoundAssets mFoundAssets[2];
};
