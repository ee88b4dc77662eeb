#pragma once

#include "platform/display/Image.h"

enum class Easing;

/// A sign that stands on its place and hops every few seconds.
class EventAnimation final : public Image {
public:
    explicit EventAnimation(Ref<Texture> texture);

    /// With `afterStop` it hops once.
    void playAnimation(bool afterStop = false);
    /// It comes to rest after the present hop.
    void stopAnimation() { mStop = true; }

private:
    void move(double dy, Point scale, Easing easing, const Callback<>& onComplete);
    void fall();
    void rest();

    bool mStop = false;
};
