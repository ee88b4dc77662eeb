/*
 * Loads a set of templates in a chain of steps: the XML is read, the imports are awaited, the
 * texture sheet is requested, the atlas is parsed, and then the success callback runs. A step with
 * nothing to wait for passes straight on, so the whole chain can finish inside the first call. A
 * failure at any of these steps goes to `fail`, which runs the other callback. The library's name
 * must be set before reading, since the search for circular imports and the log messages use it.
 */
#include "system/UI/fxUI/FXLibrary.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/Archive.h"
#include "system/UI/fxUI/ElementFactory.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/TextureCache.h"

#include <stdexcept>

void FXLibrary::loadXML(std::string_view xmlFile, const Callback<FXLibrary&>& onLoaded, const Callback<>& onFailed) {
    mName = xmlFile;
    // Stored here already, because `fail` is also the handler for a file that cannot be loaded,
    // and then `readXML` never runs to store it.
    mOnFailed = onFailed;
    const auto read = [this, onLoaded, onFailed](const XmlDocument& file) {
        readXML(file.root().child("library"), {this, [this, onLoaded] { onLoaded(*this); }}, onFailed);
    };
    FXUI::getInstance()->loadLayoutFile(xmlFile, {this, read}, {this, &FXLibrary::fail});
}

void FXLibrary::loadXMLbyFile(std::string_view xmlFile, const XmlDocument& file) {
    mName = xmlFile;
    readXML(file.root().child("library"));
}

void FXLibrary::readXML(const XmlNode& xml, const Callback<>& onComplete, const Callback<>& onFailed) {
    mOnComplete = onComplete;
    mOnFailed = onFailed;
    if (!xml) {
        logError("library {} has no library element", mName);
        return fail();
    }
    const XmlNode texture = xml.child("texture");
    mTextureFile = texture.attribute("file");
    mAtlasFile = texture.attribute("atlas");
    mExternalPath = texture.attribute("externalPath");
    for (const XmlNode& imports : xml.children("imports"))
        for (const XmlNode& lib : imports.children("lib"))
            addImport(trim(lib.text()));
    for (const XmlNode& templates : xml.children("templates"))
        readTemplates(templates);
    // Comes last: with nothing to wait for, this runs on to completion within the call, and
    // completion updates the templates read above.
    awaitImports();
}

void FXLibrary::readTemplates(const XmlNode& xml) {
    for (const XmlNode& tag : xml.children()) {
        // A tag from which the factory makes no `FXElement` is skipped. The library passes itself
        // along as the one the element belongs to.
        if (const Ref<FXElement> element = ElementFactory::createElementFromXML(tag, this).as<FXElement>()) {
            element->setIsTemplate(true);
            addTemplate(element);
        }
    }
}

void FXLibrary::awaitImports() {
    const Ref<LibraryManager> manager = LibraryManager::getInstance();
    for (const std::string& import : mImports) {
        if (manager->getLibrary(import))
            continue;
        // If this library imports B while B is waiting for this one, neither could ever finish, so
        // the load fails at once instead of hanging.
        if (manager->waitsFor(import, mName)) {
            logError("library {} imports itself by way of {}", mName, import);
            return fail();
        }
        mLibsToLoad.insert(import);
    }
    if (mLibsToLoad.empty())
        return onLibsLoaded();
    // Listening begins before loading, so that an import which finishes or fails inside
    // `loadLibraries` is still heard.
    manager->addEventListener(LibraryManager::LIBRARY_LOADED, {this, &FXLibrary::onImportLoaded});
    manager->addEventListener(LibraryManager::LIBRARY_FAILED, {this, &FXLibrary::onImportFailed});
    manager->loadLibraries(mImports);
}

// Hears of every library the manager reports, not just the imports; erasing a name that is not
// awaited changes nothing. With "a" and "b" awaited, loading "c" and then "a" leaves "b", and the
// chain goes on when "b" arrives.
void FXLibrary::onImportLoaded(Event& event) {
    mLibsToLoad.erase(event.getParam().as<FXLibrary>()->getName());
    if (!mLibsToLoad.empty())
        return;
    // Unsubscribed before going on, so that a library loaded later cannot start the next step a
    // second time.
    LibraryManager::getInstance()->removeEventListenersOf(this);
    onLibsLoaded();
}

void FXLibrary::onImportFailed(Event& event) {
    // The failure of a library that nobody here waits for is not this library's failure.
    if (!mLibsToLoad.contains(event.getParam().toString()))
        return;
    LibraryManager::getInstance()->removeEventListenersOf(this);
    fail();
}

void FXLibrary::onLibsLoaded() {
    if (mTextureFile.empty())
        onLibraryComplete();
    else
        TextureCache::request(mTextureFile, {this, &FXLibrary::onFileComplete}, true, {this, &FXLibrary::fail});
}

void FXLibrary::onFileComplete(const Ref<Texture>& sheet) {
    if (const std::optional<std::string> description = Archive::read(TextureCache::getFilePath(mAtlasFile)))
        mAtlas = TextureAtlas::parse(sheet, *description);
    // The registry's remembered look-ups are dropped, since a new atlas can change their answers.
    LibraryManager::getInstance()->forgetFoundAssets();
    if (!mAtlas) {
        logError("the atlas \"{}\" of {} cannot be read", mAtlasFile, mTextureFile);
        return fail();
    }
    // From here on the library counts as a holder of the sheet. `dispose` gives that hold back on
    // the same condition, a built atlas, so the two must stay paired.
    TextureCache::confirmTexture(mTextureFile);
    onLibraryComplete();
}

void FXLibrary::onLibraryComplete() {
    if (mExternalPath.empty())
        for (const Ref<FXElement>& element : mTemplates)
            element->update();
    mOnFailed = nullptr;
    // Emptied before the call, so that the callback runs at most once per load and may itself
    // start another read, which stores new callbacks.
    std::exchange(mOnComplete, nullptr)();
}

void FXLibrary::fail() {
    // The success callback goes first, so that a load which has failed can no longer report
    // completion.
    mOnComplete = nullptr;
    std::exchange(mOnFailed, nullptr)();
}

std::string FXLibrary::createXML() const {
    std::string xml = fmt::format("<library><texture file=\"{}\" atlas=\"{}\"/><imports>", escapeMarkup(mTextureFile),
                                  escapeMarkup(mAtlasFile));
    for (const std::string& import : mImports)
        xml += fmt::format("<lib>{}</lib>", escapeMarkup(import));
    xml += "</imports><templates>";
    for (const Ref<FXElement>& element : mTemplates)
        element->writeXML(xml);
    return xml + "</templates></library>";
}

// An empty index means "not built", and the next look-up then builds it whole. Only a built index
// is extended: with three templates present, the new one gets place 3, and a name used before now
// leads to the later template.
void FXLibrary::addTemplate(Ref<FXElement> element) {
    if (!mTemplateIndex.empty())
        mTemplateIndex[element->name()] = mTemplates.size();
    mTemplates.push_back(std::move(element));
}

// Lets go of the templates without disposing them, unlike `dispose`; whoever else holds one can go
// on using it.
void FXLibrary::clear() {
    mTemplates.clear();
    mTemplateIndex.clear();
    mImports.clear();
}

// No separator is put in, so the path must end with its own: "ui/" and "coin" give "ui/coin.png".
std::string FXLibrary::getFilePath(std::string_view name) const {
    return mExternalPath.empty() ? "" : fmt::format("{}{}.png", mExternalPath, name);
}

Ref<Texture> FXLibrary::getLocalAsset(std::string_view name, bool similar) const {
    const Ref<Texture> exact = mAtlas ? mAtlas->getTexture(name) : nullptr;
    if (exact || !mAtlas || !similar)
        return exact;
    // An exact match has been ruled out by now. The scan lowers every name in the atlas and takes
    // the first that fits, so it costs more than the exact look-up.
    const std::string wanted = toLowerAscii(name);
    for (const std::string& candidate : mAtlas->getNames())
        if (toLowerAscii(candidate) == wanted)
            return mAtlas->getTexture(candidate);
    return nullptr;
}

std::vector<Ref<Texture>> FXLibrary::getLocalAssets(std::string_view name) const {
    return mAtlas ? mAtlas->getTextures(name) : std::vector<Ref<Texture>>();
}

Ref<Texture> FXLibrary::findAsset(std::string_view name, bool similar) const {
    // The library's own atlas is asked for the exact name here; `similar` goes to the registry
    // alone. An exact local picture therefore wins over one that differs in case elsewhere.
    const Ref<Texture> local = getLocalAsset(name);
    return local ? local : LibraryManager::getInstance()->getAsset(name, similar);
}

Ref<Texture> FXLibrary::getAsset(std::string_view name, bool similar) const {
    const Ref<Texture> texture = findAsset(name, similar);
    if (!texture)
        throw std::runtime_error(fmt::format("Texture {} not found", name));
    return texture;
}

std::vector<Ref<Texture>> FXLibrary::findAssets(std::string_view name) const {
    return mAtlas ? getLocalAssets(name) : LibraryManager::getInstance()->getAssets(name);
}

std::vector<Ref<Texture>> FXLibrary::getAssets(std::string_view name) const {
    std::vector<Ref<Texture>> textures = findAssets(name);
    if (textures.empty() && !mAtlas)
        throw std::runtime_error(fmt::format("Textures {} not found", name));
    return textures;
}

void FXLibrary::indexTemplates() const {
    // Going through the templates in order lets a later one overwrite an earlier one of the same
    // name.
    mTemplateIndex.clear();
    for (size_t index = 0; index < mTemplates.size(); ++index)
        mTemplateIndex[mTemplates[index]->name()] = index;
}

Ref<FXElement> FXLibrary::getLocalTemplate(std::string_view name) const {
    if (mTemplateIndex.empty())
        indexTemplates();
    const auto found = mTemplateIndex.find(name);
    return found == mTemplateIndex.end() ? nullptr : mTemplates[found->second];
}

Ref<FXElement> FXLibrary::getTemplate(std::string_view name) const {
    const Ref<FXElement> local = getLocalTemplate(name);
    return local ? local : LibraryManager::getInstance()->getTemplate(name);
}

Ref<FXElement> FXLibrary::getElement(std::string_view name) const {
    const Ref<FXElement> source = getTemplate(name);
    if (!source)
        throw std::runtime_error(fmt::format("Template {} not found", name));
    return source->clone();
}

void FXLibrary::dispose() {
    // Only a built atlas has confirmed the sheet, and the cache frees that when its last holder is gone.
    if (std::exchange(mAtlas, nullptr)) {
        // Before the sheet is let go, since what the registry found holds its pictures.
        if (const Ref<LibraryManager> manager = Singleton<LibraryManager>::existing())
            manager->forgetFoundAssets();
        TextureCache::disposeTexture(mTextureFile);
    }
    mTemplateIndex.clear();
    // The list is emptied before its elements are disposed, so that nothing reached from an
    // element's disposal finds a half-disposed list. Elements disposed earlier elsewhere are
    // passed over.
    for (const Ref<FXElement>& element : std::exchange(mTemplates, {}))
        if (element->isValid())
            element->dispose();
    mImports.clear();
    mLibsToLoad.clear();
    mOnComplete = nullptr;
    mOnFailed = nullptr;
    RootObject::dispose();
}
