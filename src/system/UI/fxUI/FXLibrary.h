#pragma once

#include "system/basic/RootObject.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FXElement;
class Texture;
class TextureAtlas;
class XmlDocument;
class XmlNode;

/// A set of templates and the atlas that their pictures come from: a shared file, or the library section of a layout.
/// Look-ups try this library first and then every library that `LibraryManager` holds.
class FXLibrary final : public RootObject {
public:
    const std::string& getName() const { return mName; }

    /// Loads a library file, named relative to the root's working directory.
    void loadXML(std::string_view xmlFile, const Callback<FXLibrary&>& onLoaded = {}, const Callback<>& onFailed = {});
    void loadXMLbyFile(std::string_view xmlFile, const XmlDocument& file);
    /// Reads a "library" element. It is complete once its imports and its atlas are loaded, which may be at once.
    void readXML(const XmlNode& xml, const Callback<>& onComplete = {}, const Callback<>& onFailed = {});
    std::string createXML() const;
    /// The imports that this library is still waiting for.
    const std::set<std::string>& awaitedImports() const { return mLibsToLoad; }

    void clear();
    void addTemplate(Ref<FXElement> element);
    /// To be called when one of this library's templates is renamed.
    void forgetTemplateNames() { mTemplateIndex.clear(); }
    void addImport(std::string_view libName) { mImports.emplace_back(libName); }
    const std::vector<std::string>& getImports() const { return mImports; }
    void setTexture(std::string_view file) { mTextureFile = file; }
    const std::string& getTextureFile() const { return mTextureFile; }
    void setAtlas(std::string_view file) { mAtlasFile = file; }
    const std::string& getAtlasFile() const { return mAtlasFile; }
    /// When set, this library's images are separate files below that path, not parts of an atlas.
    void setExternalPath(std::string_view path) { mExternalPath = path; }
    const std::string& getExternalPath() const { return mExternalPath; }
    /// Where the separate file of a picture lies; empty for an atlas library.
    std::string getFilePath(std::string_view name) const;

    Ref<TextureAtlas> getAtlas() const { return mAtlas; }
    /// With `similar`, a name that differs only in letter case is found too.
    Ref<Texture> getLocalAsset(std::string_view name, bool similar = false) const;
    /// The pictures whose names begin with `name`, in name order.
    std::vector<Ref<Texture>> getLocalAssets(std::string_view name) const;
    /// Null when no library has the picture.
    Ref<Texture> findAsset(std::string_view name, bool similar = false) const;
    /// Throws when no library has the picture.
    Ref<Texture> getAsset(std::string_view name, bool similar = false) const;
    /// A library with an atlas answers from that alone.
    std::vector<Ref<Texture>> findAssets(std::string_view name) const;
    /// Like `findAssets`, but throws when this library has no atlas and no other has a match.
    std::vector<Ref<Texture>> getAssets(std::string_view name) const;

    /// Of two templates with one name, the later one.
    Ref<FXElement> getLocalTemplate(std::string_view name) const;
    const std::vector<Ref<FXElement>>& getLocalTemplates() const { return mTemplates; }
    Ref<FXElement> getTemplate(std::string_view name) const;
    /// A full copy of a template; throws when there is none.
    Ref<FXElement> getElement(std::string_view name) const;

    void dispose() override;

private:
    void readTemplates(const XmlNode& xml);
    void awaitImports();
    void onImportLoaded(Event& event);
    void onImportFailed(Event& event);
    void onLibsLoaded();
    void onFileComplete(const Ref<Texture>& sheet);
    void onLibraryComplete();
    void fail();
    void indexTemplates() const;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::string mName;
    std::string mTextureFile;
    std::string mAtlasFile;
    std::string mExternalPath;
    std::vector<Ref<FXElement>> mTemplates;
    /// Where the last template of each name stands in `mTemplates`. A screen looks its row templates up by name, and
    /// every library is asked in turn for a name that the layout's own library lacks. Made again when emptied.
    mutable std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> mTemplateIndex;
    std::vector<std::string> mImports;
    std::set<std::string> mLibsToLoad;

    Ref<TextureAtlas> mAtlas;
    Callback<> mOnComplete;
    Callback<> mOnFailed;
};
