#pragma once

#include "platform/display/Quad.h"

class Texture;

/// Shows a texture, at first at the texture's size. It does not own the texture; with none it shows nothing.
class Image : public Quad {
public:
    explicit Image(Ref<Texture> texture);
    void dispose() override;

    const Ref<Texture>& texture() const { return mTexture; }
    /// The new picture is stretched to the size of the old; `readjustSize` takes its own.
    void setTexture(Ref<Texture> texture);
    void readjustSize();

    /// On at first. Without smoothing, each change of texture costs a draw call.
    bool smoothing() const { return mStyle.smoothing; }
    void setSmoothing(bool smoothing) { change(mStyle.smoothing, smoothing); }

    void render(Painter& painter) override;

private:
    Ref<Texture> mTexture;
};
