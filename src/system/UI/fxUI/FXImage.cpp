/*
 * Shows the picture that the image property names and fits it to the element. calc compares that
 * name with mCurrentImageName and calls rebuildPicture when they differ, which takes a texture
 * from the libraries at once or has loadFile request a file, whose arrival leads through showFile
 * to setImage. Both ways end in showPicture, which keeps mLayer2DImage and mQuad on the same
 * object; mQuad is null for a picture that is no Quad.
 */
#include "system/UI/fxUI/FXImage.h"

#include "base/Log.h"
#include "platform/display/Texture.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/LibraryManager.h"
#include "system/UI/fxUI/Scale9Image.h"
#include "system/UI/fxUI/TextureCache.h"

#include <typeinfo>

FXImage::FXImage(const Ref<FXLibrary>& library, std::string_view imageName) : FXElement(library) {
    if (!imageName.empty())
        setProperty(PROPERTY_IMAGE, imageName);
}

void FXImage::create() {
    constexpr double START_SIZE = 100;
    setWidth(START_SIZE);
    setHeight(START_SIZE);
}

std::optional<Rect> FXImage::nssRect() const {
    const Value* nss = findProperty(PROPERTY_NSS);
    // A value of any other kind counts as none, and createImage then makes a plain Image.
    return nss && nss->isRect() ? std::optional(nss->toRect()) : std::nullopt;
}

Ref<Texture> FXImage::findTexture(std::string_view name) const {
    const Ref<FXLibrary> library = getLibrary();
    const Ref<Texture> texture =
        library ? library->findAsset(name, true) : LibraryManager::getInstance()->getAsset(name, true);
    if (!texture)
        logErrorOnce("Texture {} not found", name);
    return texture;
}

Ref<DisplayObject> FXImage::createImage(const Ref<Texture>& texture) {
    // A size taken from the texture has to reach the absolute sizes before the picture is fitted.
    // The base calc is called by name, since this class's own could come back into rebuildPicture.
    if (takeSizeIfUnset(texture->width(), texture->height()))
        FXElement::calc();
    if (const std::optional<Rect> center = nssRect())
        return make<Scale9Image>(texture, *center);
    return make<Image>(texture);
}

void FXImage::setImage(const Ref<DisplayObject>& picture, bool inheritSize) {
    calcTemplate();
    // Records the present name as shown, so that the next calc does not replace this picture with
    // one built from the name. The template comes first, as the name may be found there.
    mCurrentImageName = getProperty(PROPERTY_IMAGE);
    showPicture(picture);
    if (picture && inheritSize) {
        setWidth(picture->width());
        setHeight(picture->height());
    }
    invalidate();
}

namespace {

/// The pictures that `createImage` makes are told by their exact class, which costs less than a cast across the
/// display list's classes; any other picture is cast.
Quad* quadOf(DisplayObject* picture) {
    if (!picture)
        return nullptr;
    const std::type_info& kind = typeid(*picture);
    if (kind == typeid(Image))
        return static_cast<Image*>(picture);
    if (kind == typeid(Scale9Image))
        return static_cast<Scale9Image*>(picture);
    return dynamic_cast<Quad*>(picture);
}

} // namespace

void FXImage::showPicture(const Ref<DisplayObject>& picture) {
    mLayer2DImage = picture;
    mQuad = quadOf(picture.get());
    replaceLayer2D(picture);
}

void FXImage::setPng(std::string_view file, const Callback<>& callback, bool useAssetDirectory) {
    loadFile(file, callback, useAssetDirectory, {});
}

void FXImage::loadFile(std::string_view file, const Callback<>& callback, bool useAssetDirectory,
                       const Value& forName) {
    // One request at a time: a call made while another is open does nothing, and its callback is
    // not called.
    if (std::exchange(mIsRequestingTexture, true))
        return;
    // Unowned, since the callback is due even when this element is disposed meanwhile.
    const auto onTexture = [self = Ref(this), requester = callback.owner(), file = std::string(file), callback,
                            forName](const Ref<Texture>& texture) {
        // Cleared before the callback runs, so that the callback can ask for another file.
        self->mIsRequestingTexture = false;
        if (self->isValid())
            self->showFile(file, texture, forName);
        callback();
    };
    TextureCache::request(file, TextureCache::Available::unowned(onTexture), useAssetDirectory,
                          {this, [this] { mIsRequestingTexture = false; }});
}

/// `forName` is the "image" name that the file stands for; none means whatever the name is now.
void FXImage::showFile(const std::string& file, const Ref<Texture>& texture, const Value& forName) {
    calcTemplate();
    // The name may have been emptied while the file was loading, and then no picture is shown.
    setImage(truthyProperty(PROPERTY_IMAGE) ? createImage(texture) : nullptr);
    // setImage has recorded the name of this moment. If "a" was asked for and the name is "b" by
    // now, recording "a" makes the next calc see a difference and go for "b".
    if (!forName.isNone())
        mCurrentImageName = forName;
    const std::string previous = std::exchange(mTextureFilename, file);
    // Confirmed before the previous one is given up, since both may be the same file.
    TextureCache::confirmTexture(file);
    TextureCache::disposeTexture(previous);
}

std::string FXImage::getExternalPath() const {
    // An element with a template goes by the library of that template. An empty path sends
    // rebuildPicture to findTexture instead.
    const Ref<FXLibrary> library = hasTemplate() ? appliedTemplate()->getLibrary() : getLibrary();
    return library && !library->getExternalPath().empty() ? library->getFilePath(image()) : "";
}

void FXImage::gatherTextureRequests(std::vector<std::string>& list) const {
    // The path alone does not tell whether there is a picture, since it is built from the library
    // even when no image is named.
    if (std::string path = getExternalPath(); !path.empty() && truthyProperty(PROPERTY_IMAGE))
        list.push_back(std::move(path));
    for (int index = getNumChildren() - 1; index >= 0; --index)
        if (const Ref<FXImage> child = getChildAt(index).as<FXImage>())
            child->gatherTextureRequests(list);
}

void FXImage::calc() {
    FXElement::calc();
    // The base calc may have ended in the disposal of this element, which leaves nothing to fit.
    if (isDisposed())
        return;
    static const Value NO_IMAGE;
    const Value* image = findProperty(PROPERTY_IMAGE);
    // True only when rebuildPicture has made and fitted a new picture, which then need not be
    // fitted again below.
    const bool isNew = (image ? *image : NO_IMAGE) != mCurrentImageName && rebuildPicture();
    if (mLayer2DImage && !isNew)
        applyToImage();
}

// Returns whether a new picture is in place and fitted. It is false without a name, for a file
// that is still to come and for a texture that was not found.
bool FXImage::rebuildPicture() {
    const Value name = getProperty(PROPERTY_IMAGE);
    if (!name) {
        mCurrentImageName = name;
        showPicture(nullptr);
        return false;
    }
    if (const std::string path = getExternalPath(); !path.empty()) {
        // The name stays unrecorded until the file arrives, so each calc before that comes here
        // again and loadFile turns it away. The old picture stays up meanwhile.
        loadFile(path, {}, false, name);
        return false;
    }

    const Ref<Texture> texture = name.isText() ? findTexture(name.textView()) : findTexture(name.toString());
    mCurrentImageName = texture ? name : Value(nullptr); // null equals no name, so the next pass tries again
    const Ref<DisplayObject> picture = texture ? createImage(texture) : nullptr;
    // Laid out already, the new picture takes its place before it joins the display list: each change to a picture
    // that is on it reports up to the stage.
    mLayer2DImage = picture;
    mQuad = quadOf(picture.get());
    if (picture)
        applyToImage();
    showPicture(picture);
    return picture != nullptr;
}

void FXImage::applyAlpha() {
    // Changes the alpha alone, without the rest of applyToImage.
    if (mQuad)
        mQuad->setAlpha(passedAlpha());
}

void FXImage::applyToImage() const {
    // Callers make sure that there is a picture; mQuad may still be null, and then only visibility
    // and size apply.
    mLayer2DImage->setVisible(getAbsoluteVisibility());
    mLayer2DImage->setSize(getAbsoluteWidth(), getAbsoluteHeight());
    Quad* const quad = mQuad;
    if (!quad)
        return;
    quad->setColor(getAbsoluteColor());
    quad->setColorOffset(getAbsoluteColorOffset());
    quad->setAlpha(passedAlpha());
    // The exact class makes the plain cast valid.
    if (typeid(*quad) == typeid(Scale9Image))
        static_cast<Scale9Image*>(quad)->setBorderScale(getAbsoluteScaleX(), getAbsoluteScaleY());
}

void FXImage::dispose() {
    TextureCache::disposeTexture(std::exchange(mTextureFilename, {}));
    // Points to the picture without owning it, so it is cleared before the picture is disposed.
    mQuad = nullptr;
    if (const Ref<DisplayObject> picture = std::exchange(mLayer2DImage, nullptr))
        picture->dispose();
    FXElement::dispose();
}
