#pragma once

#include "platform/display/DisplayContainer.h"
#include "platform/sound/SoundChannel.h"

class TextureAtlas;
class TimerObject;

/// What a flyer needs to know of the camera.
struct SkyView {
    /// The camera's point on the map.
    Point centre;
    /// Half of what the stage shows, and half of the window in which flyers wrap round; in map pixels.
    Point halfVisible;
    Point halfExtent;
};

/// Something that flies straight over the map, and comes back on one side when it has left on the other.
class BasicSkyObject : public DisplayContainer {
public:
    explicit BasicSkyObject(Point position);

    virtual void update(double seconds, const SkyView& view);

protected:
    /// Adds the two pictures, and sets off to the left or to the right.
    void takeOff(const Ref<DisplayObject>& shadow, const Ref<DisplayObject>& body, double altitude, double speed);

private:
    /// On the map, where it never wraps.
    Point mPosition;
    Point mDirection;
};

/// A flock.
class Birds final : public BasicSkyObject {
public:
    Birds(Point position, const TextureAtlas& atlas);
};

/// The flying machine of an era, from the balloon to the jet, with its sound.
class Airplane final : public BasicSkyObject {
public:
    Airplane(Point position, const TextureAtlas& atlas, int era);
    void dispose() override;

    void update(double seconds, const SkyView& view) override;
    /// How an aircraft at `offset` from the middle of the stage, in half stages, is heard at full volume.
    static SoundTransform soundAt(Point offset, double lastPan);

private:
    void onCreate() override;
    void playSound(bool loop);

    int mEra;
    Ref<SoundChannel> mSoundChannel;
    Ref<TimerObject> mSoundTimer;
};
