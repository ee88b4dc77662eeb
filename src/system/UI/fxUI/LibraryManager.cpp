/*
 * Loads template libraries, keeps them by file name and answers look-ups across them. A requested
 * library waits in the map of pending loads until its callback either moves it to the registered
 * ones or disposes it. Look-ups search the registered libraries in the order of their names, so
 * the first name in that order wins when several hold a match. Asset answers are remembered, so a
 * change to the registered set has to drop them.
 */
#include "system/UI/fxUI/LibraryManager.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "base/Xml.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXLibrary.h"

#include <algorithm>

Ref<LibraryManager> LibraryManager::getInstance() {
    return Singleton<LibraryManager>::instance();
}

void LibraryManager::loadLibrary(std::string_view libName) {
    if (mLibraries.contains(libName) || mLibrariesToLoad.contains(libName))
        return;
    const std::string name(libName);
    // The entry is made before loading starts, so a callback that comes at once finds it, and a
    // nested request for the same name is turned away.
    const Ref<FXLibrary> library = mLibrariesToLoad[name] = make<FXLibrary>();
    library->loadXML(name, {this, &LibraryManager::onLibraryLoaded}, {this, [this, name] { onLibraryFailed(name); }});
}

void LibraryManager::loadLibraries(const std::vector<std::string>& libs) {
    for (const std::string& name : libs)
        loadLibrary(name);
}

void LibraryManager::onLibraryLoaded(FXLibrary& library) {
    // Registered before it leaves the pending map, the library stays owned throughout, and
    // listeners to the events below can already look it up.
    addLibrary(&library);
    mLibrariesToLoad.erase(library.getName());
    // An importer completes inside this dispatch; it is the last one then, and announces that itself.
    const bool wasLast = mLibrariesToLoad.empty();
    dispatchEvent(LIBRARY_LOADED, &library);
    if (wasLast && mLibrariesToLoad.empty())
        dispatchEvent(LAST_LIBRARY_LOADED);
}

void LibraryManager::onLibraryFailed(const std::string& name) {
    // The name must still be pending, since an empty node has no value to dispose. Taking it out
    // first lets the name be requested again.
    mLibrariesToLoad.extract(name).mapped()->dispose();
    dispatchEvent(LIBRARY_FAILED, name);
}

void LibraryManager::loadLibrariesByFile(const std::vector<std::string>& libs, const Documents& documents,
                                         const Callback<>& onComplete) {
    // The last name is registered first. A name listed twice is skipped the second time, and one
    // without a document is logged while the rest go on.
    for (auto name = libs.rbegin(); name != libs.rend(); ++name) {
        const std::string file = *name + ".xml";
        if (mLibraries.contains(file))
            continue;
        if (const auto document = documents.find(*name); document != documents.end()) {
            const Ref<FXLibrary> library = make<FXLibrary>();
            library->loadXMLbyFile(file, document->second);
            addLibrary(library);
        } else {
            logError("library {} was not preloaded", file);
        }
    }
    onComplete();
}

// Follows the imports of pending libraries: if A awaits B and B awaits C, A waits for C. A library
// that is not pending waits for nothing but its own name. The recursion relies on the awaited
// imports forming no cycle.
bool LibraryManager::waitsFor(std::string_view libName, std::string_view awaited) const {
    if (libName == awaited)
        return true;
    const auto pending = mLibrariesToLoad.find(libName);
    return pending != mLibrariesToLoad.end() &&
           std::ranges::any_of(pending->second->awaitedImports(),
                               [&](const std::string& import) { return waitsFor(import, awaited); });
}

void LibraryManager::addLibrary(const Ref<FXLibrary>& library) {
    // A remembered miss might be found in the new library, and a remembered hit might come from
    // one that is replaced here.
    forgetFoundAssets();
    mLibraries[library->getName()] = library;
}

Ref<FXLibrary> LibraryManager::getLibrary(std::string_view name) const {
    const auto found = mLibraries.find(name);
    return found == mLibraries.end() ? nullptr : found->second;
}

void LibraryManager::unloadLibrary(std::string_view name) {
    if (const auto found = mLibraries.find(name); found != mLibraries.end()) {
        forgetFoundAssets();
        mLibraries.extract(found).mapped()->dispose();
    }
}

void LibraryManager::clear() {
    forgetFoundAssets();
    // The registry is emptied before the first disposal, so a library that calls back into the
    // manager cannot disturb this loop.
    for (const auto& [name, library] : std::exchange(mLibraries, {}))
        library->dispose();
}

Ref<FXElement> LibraryManager::getTemplate(std::string_view name) const {
    for (const auto& [libName, library] : mLibraries)
        if (Ref<FXElement> found = library->getLocalTemplate(name))
            return found;
    return nullptr;
}

Ref<Texture> LibraryManager::getAsset(std::string_view name, bool similar) const {
    FoundAssets& found = mFoundAssets[similar ? 1 : 0];
    if (const auto known = found.find(name); known != found.end())
        return known->second;
    // The nested call fills the other table, so `found` stays valid.
    Ref<Texture> texture = similar ? getAsset(name, false) : nullptr; // an exact name in any library goes first
    for (auto library = mLibraries.begin(); !texture && library != mLibraries.end(); ++library)
        texture = library->second->getLocalAsset(name, similar);
    // A null texture is stored too, which spares the next request for a missing name the whole
    // search.
    found.emplace(name, texture);
    return texture;
}

void LibraryManager::forgetFoundAssets() {
    for (FoundAssets& found : mFoundAssets)
        found.clear();
}

std::vector<Ref<Texture>> LibraryManager::getAssets(std::string_view name) const {
    for (const auto& [libName, library] : mLibraries)
        if (std::vector<Ref<Texture>> found = library->getLocalAssets(name); !found.empty())
            return found;
    return {};
}

void LibraryManager::dispose() {
    clear();
    for (const auto& [name, library] : std::exchange(mLibrariesToLoad, {}))
        library->dispose();
    EventDispatcher::dispose();
}
