#pragma once

#include "base/Random.h"

#include <string>
#include <vector>

namespace content::sounds {

/// One overtone of an instrument.
struct Partial {
    double ratio;
    double level;
    /// How many times faster than the note it dies away.
    double damping = 1;
};

using Timbre = std::vector<Partial>;

/// How a sound rises and ends. Times are in seconds.
struct Shape {
    double at = 0;
    double length = 1;
    double level = 1;
    double attack = 0.005;
    /// The time in which it falls to a third; 0 holds the level.
    double decay = 0;
    double release = 0.03;
};

struct Tone {
    double hertz = 440;
    /// Glides there over its length, unless 0.
    double toHertz = 0;
    /// Depth as a share of the pitch, and rate.
    double vibrato = 0;
    double vibratoHertz = 5;
};

/// The pitch of a note, counted in semitones with middle C at 60.
double hertzOf(int note);

/// A mono recording that sounds are added to. In a loop, what runs past the end comes in at the start.
class Clip {
public:
    static constexpr int SAMPLE_RATE = 44100;

    Clip(const std::string& name, double seconds, bool loops);

    double seconds() const { return static_cast<double>(mSamples.size()) / SAMPLE_RATE; }
    Random& random() { return mRandom; }

    void tone(const Shape& shape, const Tone& tone, const Timbre& timbre);
    /// Noise round a pitch; `sharpness` is about 0.5 for a hiss and 10 for a ring.
    void noise(const Shape& shape, double hertz, double sharpness);
    /// Noise that lasts the whole of a loop and swells that many times.
    void bed(double level, double hertz, double sharpness, int swells = 1);
    /// A tone that lasts the whole of a loop, tuned to fit it.
    void drone(double level, double hertz, const Timbre& timbre);
    /// Puts everything so far in a room; `wet` is the echo's share.
    void reverberate(double wet, double roomSeconds);

    /// As MP3, at a common loudness (root mean square of the loud part) but never near clipping.
    std::string encode(double loudness) const;

private:
    void add(std::size_t position, double sample);

    std::vector<float> mSamples;
    bool mLoops;
    Random mRandom;
};

} // namespace content::sounds
