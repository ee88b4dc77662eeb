#pragma once

#include "system/UI/fxUI/FXElement.h"

class Quad;

/// Shows one picture: the atlas picture that "image" names, a separate file, or a display object made elsewhere.
/// With the centre rectangle "nss", the picture's borders keep their size.
class FXImage : public FXElement {
public:
    static constexpr std::string_view TYPE = "image";
    static constexpr PropertyKey PROPERTY_NSS = "nss";

    explicit FXImage(const Ref<FXLibrary>& library = {}, std::string_view imageName = {});

    std::string_view getType() const override { return TYPE; }
    void create() override;

    using FXElement::setImage;
    void setImageSimilar(std::string_view name) { setImage(name); }
    /// Shows a ready picture, and owns it, until the "image" name changes.
    void setImage(const Ref<DisplayObject>& picture, bool inheritSize = false);
    /// Shows a picture file; the element needs some "image" name for that. Ignored while an earlier file is loading.
    void setPng(std::string_view file, const Callback<>& callback = {}, bool useAssetDirectory = false);
    std::optional<Rect> nssRect() const;
    /// Takes effect when the picture is next built.
    void setNssRect(const Rect& rect) { setPropertyAndInvalidate(PROPERTY_NSS, rect); }

    /// The separate file for "image", when the deciding library has an external path.
    std::string getExternalPath() const;
    /// Adds the separate files of this image and of the images nested in it.
    void gatherTextureRequests(std::vector<std::string>& list) const;

    void calc() override;
    void applyAlpha() override;
    void dispose() override;

protected:
    /// Builds the picture of a texture.
    virtual Ref<DisplayObject> createImage(const Ref<Texture>& texture);
    /// From the atlases; a missing picture is logged once.
    Ref<Texture> findTexture(std::string_view name) const;

private:
    /// Shows what the "image" property names now; true when that is a new picture, laid out already.
    bool rebuildPicture();
    void showPicture(const Ref<DisplayObject>& picture);
    void loadFile(std::string_view file, const Callback<>& callback, bool useAssetDirectory, const Value& forName);
    void showFile(const std::string& file, const Ref<Texture>& texture, const Value& forName);
    void applyToImage() const;

    Value mCurrentImageName;
    Ref<DisplayObject> mLayer2DImage;
    /// The picture, when it is a quad: what a fade changes in each frame.
    Quad* mQuad = nullptr;
    bool mIsRequestingTexture = false;
    /// The separate file on which this element holds a reference in the texture cache.
    std::string mTextureFilename;
};
