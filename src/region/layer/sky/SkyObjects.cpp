/*
 * Moves birds and aircraft in a straight line across the map and folds their place into a window
 * round the camera. The subclasses choose pictures, altitude and speed and pass them to `takeOff`
 * in their constructors; the base class then does the flying. An aircraft also starts its sound
 * when it is created, and sets volume and pan in each update from where it stands relative to the
 * middle of the stage.
 */
#include "region/layer/sky/SkyObjects.h"

#include "base/Random.h"
#include "manager/core/Core.h"
#include "manager/sound/SoundManager.h"
#include "platform/display/FrameAnimation.h"
#include "platform/display/TextureAtlas.h"
#include "region/layer/sky/SkyField.h"
#include "utils/timer/TimerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// `BURSTS` plays the sound once and repeats it by a timer, `STEADY` loops it, and `NONE` opens no
// channel.
enum class Noise { NONE, BURSTS, STEADY };

struct Aircraft {
    const char* picture;
    bool animated;
    Noise noise;
    // A factor on the environment volume.
    double loudness;
    // In map pixels a second.
    double speed;
};

/// By era.
constexpr std::array<Aircraft, 6> AIRCRAFT = {{
    {"Airplane01/Balloon01", false, Noise::BURSTS, 0.5, 30},
    {"Airplane02/Airplane02", false, Noise::STEADY, 1, 40},
    {"Airplane03/zeppelin01", false, Noise::NONE, 1, 50},
    {"Airplane04/oldplane01", false, Noise::STEADY, 1, 60},
    {"Airplane05/helicopter01", true, Noise::STEADY, 1, 70},
    {"Airplane06/jet01", false, Noise::STEADY, 1, 80},
}};
constexpr int BALLOON_SOUND_DELAY = 7000;
constexpr double AIRCRAFT_ALTITUDE = 128;
constexpr double BIRD_ALTITUDE = 32;
constexpr double BIRD_SPEED = 20;

Ref<DisplayObject> flyerPicture(const TextureAtlas& atlas, const std::string& name, bool animated) {
    if (!animated)
        return make<Image>(atlas.getTexture(name));
    const auto animation = make<FrameAnimation>(atlas.getTextures(name + "_0"));
    // The animation's frames advance only once an animator drives it.
    Animator::shared().add(animation);
    return animation;
}

} // namespace

BasicSkyObject::BasicSkyObject(Point position) : mPosition(position) {
    setPosition(position.x, position.y);
    setTouchable(false);
}

void BasicSkyObject::takeOff(const Ref<DisplayObject>& shadow, const Ref<DisplayObject>& body, double altitude,
                             double speed) {
    // The same sign sets the direction of flight and mirrors the pictures, so that a flyer faces
    // the way it goes.
    const double heading = Random::shared().chance(0.5) ? 1 : -1;
    mDirection = {heading * speed, 0};
    // The shadow lies to the left and below by the altitude, so an aircraft at 128 seems higher
    // than a bird at 32. It is added first and is therefore drawn under the body.
    shadow->setPosition(-altitude, altitude);
    for (const Ref<DisplayObject>& picture : {shadow, body}) {
        picture->centerPivot();
        picture->setScaleX(heading);
        addChild(picture);
    }
}

void BasicSkyObject::update(double seconds, const SkyView& view) {
    mPosition = mPosition + mDirection * seconds;
    const Point offset = mPosition - view.centre;
    const Point extent = view.halfExtent;
    // The window is three half extents long on each axis. With a half extent of 1000, x runs from
    // -2000 up to 1000, so an offset of 1100 becomes -1900.
    setPosition(wrapInto(offset.x, -2 * extent.x, 3 * extent.x), wrapInto(offset.y, -extent.y, 3 * extent.y));
}

Birds::Birds(Point position, const TextureAtlas& atlas) : BasicSkyObject(position) {
    takeOff(flyerPicture(atlas, "Birds01/birds01_shad", false), flyerPicture(atlas, "Birds01/birds01", true),
            BIRD_ALTITUDE, BIRD_SPEED);
}

Airplane::Airplane(Point position, const TextureAtlas& atlas, int era) : BasicSkyObject(position), mEra(era) {
    // The checked access throws for an era outside the table. The later look-ups with plain
    // brackets rely on that.
    const Aircraft& kind = AIRCRAFT.at(size_t(era));
    takeOff(flyerPicture(atlas, std::string(kind.picture) + "_shad", kind.animated),
            flyerPicture(atlas, kind.picture, kind.animated), AIRCRAFT_ALTITUDE, kind.speed);
}

void Airplane::onCreate() {
    const Noise noise = AIRCRAFT[size_t(mEra)].noise;
    if (noise != Noise::NONE)
        playSound(noise == Noise::STEADY);
    // The first burst has just been played above; the timer brings the later ones.
    if (noise == Noise::BURSTS)
        mSoundTimer =
            TimerManager::getInstance()->addRepeatingTimer(BALLOON_SOUND_DELAY, {this, [this] { playSound(false); }});
}

void Airplane::dispose() {
    // The timer goes before the channel, so that no new burst can begin after the sound has been
    // stopped.
    RootObject::kill(std::exchange(mSoundTimer, nullptr));
    if (mSoundChannel)
        std::exchange(mSoundChannel, nullptr)->stop();
    BasicSkyObject::dispose();
}

void Airplane::playSound(bool loop) {
    // It starts silent, and gets its volume from the next update.
    mSoundChannel = core()->soundManager()->playSound(fmt::format("skydeco{:02}", mEra + 1), loop,
                                                      SoundManager::VOLUME_ENVIRONMENT, 0);
}

// An offset of 1 is the edge of the stage. Sideways, the volume falls from 1 at the edge to 0.5 at
// 1.25 and to 0 at 1.5.
SoundTransform Airplane::soundAt(Point offset, double lastPan) {
    constexpr double OUT_OF_EARSHOT = 1.5;
    const double across = std::abs(offset.x);
    const double down = std::abs(offset.y);
    if (across >= OUT_OF_EARSHOT || down >= OUT_OF_EARSHOT)
        return {0, lastPan};
    // Beyond the left or right edge the pan keeps its last value, as the offset would exceed the
    // range from -1 to 1.
    if (across > 1)
        return {3 - 2 * across, lastPan};
    // Within the stage's height the formula gives 1 or more, which the limit cuts to full volume.
    return {std::min(3 - 2 * down, 1.0), offset.x};
}

void Airplane::update(double seconds, const SkyView& view) {
    if (mSoundChannel) {
        // The layer lies at the camera's point, so the flyer's own position is already its offset
        // from the middle. It is the one set by the step before, as the move comes last.
        SoundTransform heard =
            soundAt({x() / view.halfVisible.x, y() / view.halfVisible.y}, mSoundChannel->soundTransform().pan);
        // The setting is asked for in each step, so a change is heard while the sound plays.
        heard.volume *=
            core()->soundManager()->getVolume(SoundManager::VOLUME_ENVIRONMENT) * AIRCRAFT[size_t(mEra)].loudness;
        mSoundChannel->setSoundTransform(heard);
    }
    BasicSkyObject::update(seconds, view);
}
