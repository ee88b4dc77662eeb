/*
 * Draws a crest as five stacked elements inside a target and records the picture and colour of
 * each drawn layer. The library and the target must be set before the container is created,
 * because that step sizes the elements by the target and adds them to it. Each request then
 * settles on one of three layers, swaps the picture in that layer's element and updates the stored
 * crest.
 */
#include "screens/association/AssociationCrestPreview.h"

#include "screens/association/AssociationCrestConfig.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>
#include <string_view>

namespace {

using Config = AssociationCrestConfig;

/// Bottom to top.
constexpr const char* LAYERS[] = {Config::CREST_PATH, Config::PATTERN_PATH, Config::SYMBOL_PATH,
                                  Config::OUTLINE_MASK_PATH, Config::OUTLINE_PATH};
constexpr const char* LISTED_LAYERS[] = {Config::CREST_PATH, Config::PATTERN_PATH, Config::SYMBOL_PATH};
constexpr double OWN_SIZE = 128;
constexpr std::uint32_t UNTINTED = 0xFFFFFF;

} // namespace

void AssociationCrestPreview::createContainer() {
    if (!mTarget)
        return;
    for (const char* path : LAYERS) {
        const auto element = make<FXElement>(mLibrary);
        // The path doubles as the element's name, which is how layer() finds it again.
        element->setName(path);
        element->setWidth(mTarget->width());
        element->setHeight(mTarget->height());
        mTarget->addChild(element);
    }
}

Ref<FXElement> AssociationCrestPreview::layer(const char* path) const {
    if (!mTarget)
        return nullptr;
    for (int index = 0; index < mTarget->getNumChildren(); ++index) {
        if (const Ref<FXElement> child = mTarget->getChildAt(index); child->hasName(path))
            return child;
    }
    return nullptr;
}

void AssociationCrestPreview::place(const char* path, const std::string& picture, std::uint32_t tint,
                                    const Request& request) {
    const Ref<FXElement> element = layer(path);
    if (!element)
        return;
    // Emptied before the name is checked, so that an id of -1, which gives an empty name, clears
    // the old picture.
    element->removeChildren();
    if (picture.empty())
        return;
    const auto image = make<FXImage>(mLibrary, picture);
    image->setColor(tint);
    image->setWidth(request.width > 0 ? request.width : OWN_SIZE);
    image->setHeight(request.height > 0 ? request.height : OWN_SIZE);
    image->setHalign("center");
    image->setValign("center");
    element->addChild(image);
}

void AssociationCrestPreview::renderPreview(const Request& request) {
    // The layer is told by the list when there is one, else by the path.
    int layerIndex = -1;
    if (request.listbox) {
        // The position in mLists is the layer: a request from the second list gets index 1, the
        // pattern. When the list is found the path is not read; otherwise the path must not be
        // null, as a string_view is built from it.
        const auto found = std::ranges::find(mLists, request.listbox);
        if (found != mLists.end())
            layerIndex = static_cast<int>(found - mLists.begin());
    }
    if (layerIndex < 0) {
        const auto found = std::ranges::find_if(
            LISTED_LAYERS, [&](const char* path) { return std::string_view(path) == std::string_view(request.path); });
        if (found == std::end(LISTED_LAYERS))
            return;
        layerIndex = static_cast<int>(found - std::begin(LISTED_LAYERS));
    }
    const char* path = LISTED_LAYERS[layerIndex];
    place(path, Config::pictureName(path, request.id), request.color, request);
    // The colour is recorded even for an id of -1, so a layer without a picture still has one.
    mCrest.setColor(static_cast<int>(request.color), Config::colorSlot(path));
    if (request.listbox)
        mColors[layerIndex] = request.color;

    switch (layerIndex) {
    case Config::OUTLINE_FILTER:
        mCrest.setBackground(request.id);
        // Mask and outline follow the shape and carry no colour of their own.
        place(Config::OUTLINE_MASK_PATH, Config::pictureName(Config::OUTLINE_MASK_PATH, request.id), UNTINTED, request);
        place(Config::OUTLINE_PATH, Config::pictureName(Config::OUTLINE_PATH, request.id), UNTINTED, request);
        break;
    case Config::PATTERN_FILTER:
        mCrest.setPattern(request.id);
        break;
    default:
        mCrest.setIcon(request.id);
        break;
    }
}

void AssociationCrestPreview::dispose() {
    // emblemData() returns a reference to this member, so a caller that needs the crest later must
    // copy it before disposal.
    mCrest = {};
    mTarget = nullptr;
    mLibrary = nullptr;
    mLists = {};
    RootObject::dispose();
}
