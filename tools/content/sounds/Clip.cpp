/*
 * Synthesises mono sound into a buffer of samples and encodes it as MP3. Tones, noise, beds and
 * drones are all summed into the buffer through one method, which also decides what happens past
 * the end. Reverberation works on what the buffer holds at that moment, so it belongs after the
 * sounds it should affect. Encoding works on a copy, which it brings to the wanted loudness.
 */
#include "content/sounds/Clip.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace content::sounds {

namespace {

constexpr double TURN = 2 * std::numbers::pi;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * Clip::SAMPLE_RATE);
}

// Level at both ends, so that fades begin and stop without a click; a progress of 0.25 gives
// 0.156.
double smoothRise(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    return progress * progress * (3 - 2 * progress);
}

/// Without the decay, which differs from partial to partial.
double gateAt(const Shape& shape, double time) {
    // The result is 0 at the start and from the end onwards. Attack and release are divisors and
    // must be above 0.
    return shape.level * smoothRise(time / shape.attack) * smoothRise((shape.length - time) / shape.release);
}

// After `decay` seconds the level has fallen to 1/e, about 0.37, at a damping of 1; a damping of 2
// gets there in half the time.
double decayPerSample(const Shape& shape, double damping) {
    return shape.decay > 0 ? std::exp(-damping / (shape.decay * Clip::SAMPLE_RATE)) : 1;
}

/// White noise through a two-pole band-pass, about equally loud at any pitch.
class BandNoise {
public:
    // The upper limit on the damping keeps the filter's feedback from running away at high
    // pitches. That limit falls to 0 at a quarter of the sample rate, so `hertz` must lie above 0
    // and below 11025. Each value is computed from the ones before it, so the fields must stay
    // declared in this order.
    BandNoise(Random& random, double hertz, double sharpness)
        : mRandom(random), mTuning(2 * std::sin(std::numbers::pi * hertz / Clip::SAMPLE_RATE)),
          mDamping(std::min(1 / sharpness, 2 / mTuning - mTuning)), mGain(std::sqrt(mDamping / mTuning)) {}

    double next() {
        mLow += mTuning * mBand;
        mBand += mTuning * (mRandom.uniform(-1, 1) - mLow - mDamping * mBand);
        mSmoothed += (mBand - mSmoothed) * std::min(1.0, 2 * mTuning);
        return mSmoothed * mGain;
    }

private:
    Random& mRandom;
    double mTuning;
    double mDamping;
    double mGain;
    double mLow = 0;
    double mBand = 0;
    double mSmoothed = 0;
};

double loudnessOf(const std::vector<float>& samples) {
    // The energy slides along a window of 17640 samples, adding the newest and dropping the
    // oldest; a shorter clip is measured as a whole.
    const std::size_t window = std::min(samples.size(), samplesIn(0.4));
    double energy = 0;
    double loudest = 0;
    for (std::size_t position = 0; position < samples.size(); ++position) {
        energy += samples[position] * samples[position];
        if (position >= window)
            energy -= samples[position - window] * samples[position - window];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

std::string toMp3(const std::vector<float>& samples) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), Clip::SAMPLE_RATE);
    lame_set_out_samplerate(lame.get(), Clip::SAMPLE_RATE);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), 80);
    lame_set_quality(lame.get(), 7);
    // The encoder can need 1.25 bytes for each sample and some thousands more; the fixed part
    // leaves room for the flush too.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 16384);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_init_params(lame.get()) < 0
                         ? -1
                         : lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr,
                                                         static_cast<int>(samples.size()), bytes.data(), room);
    if (body < 0)
        throw std::runtime_error("the MP3 encoder failed");
    // Must come before the frame below is fetched, because the length and padding it records are
    // known only after the flush.
    const int tail = lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    // The first frame tells the decoder how much padding to drop, without which no loop would be seamless.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace

double hertzOf(int note) {
    return 440 * std::exp2((note - 69) / 12.0);
}

// The random numbers start from the name, so a clip comes out the same each time. `seconds` must
// give at least one sample, as positions are taken modulo the length.
Clip::Clip(const std::string& name, double seconds, bool loops)
    : mSamples(samplesIn(seconds)), mLoops(loops), mRandom(Random::seedFrom(name)) {}

void Clip::add(std::size_t position, double sample) {
    if (mLoops || position < mSamples.size())
        mSamples[position % mSamples.size()] += static_cast<float>(sample);
}

void Clip::tone(const Shape& shape, const Tone& tone, const Timbre& timbre) {
    const std::size_t start = samplesIn(shape.at);
    const double glide = tone.toHertz > 0 ? (tone.toHertz - tone.hertz) / shape.length : 0;
    for (const Partial& partial : timbre) {
        const double fading = decayPerSample(shape, partial.damping);
        double level = partial.level;
        // The phase is added up sample by sample, so that glide and vibrato bend the pitch without
        // a jump in the wave.
        double phase = 0;
        for (std::size_t index = 0; index < samplesIn(shape.length) && level > 1e-4; ++index) {
            const double time = static_cast<double>(index) / SAMPLE_RATE;
            const double wobble = tone.vibrato > 0 ? tone.vibrato * std::sin(TURN * tone.vibratoHertz * time) : 0;
            add(start + index, std::sin(phase) * level * gateAt(shape, time));
            phase += TURN * partial.ratio * (tone.hertz + glide * time) * (1 + wobble) / SAMPLE_RATE;
            level *= fading;
        }
    }
}

// Draws on the clip's own random numbers, so adding or moving one noise changes those after it.
void Clip::noise(const Shape& shape, double hertz, double sharpness) {
    BandNoise source(mRandom, hertz, sharpness);
    const std::size_t start = samplesIn(shape.at);
    const double fading = decayPerSample(shape, 1);
    double level = 1;
    for (std::size_t index = 0; index < samplesIn(shape.length); ++index) {
        add(start + index, source.next() * level * gateAt(shape, static_cast<double>(index) / SAMPLE_RATE));
        level *= fading;
    }
}

void Clip::bed(double level, double hertz, double sharpness, int swells) {
    // Stretches that overlap by half, so that the seam is like any other place.
    const double stretch = seconds() / swells;
    // Two swells in 4 seconds make four stretches of 2 seconds, starting at 0, 1, 2 and 3. The
    // last runs on to 5, and its second half wraps round to overlap the first.
    for (int part = 0; part < 2 * swells; ++part) {
        noise({part * stretch / 2, stretch, level * mRandom.uniform(0.8, 1.2), stretch * 0.35, 0, stretch * 0.35},
              hertz * mRandom.uniform(0.9, 1.1), sharpness);
    }
}

void Clip::drone(double level, double hertz, const Timbre& timbre) {
    for (const Partial& partial : timbre) {
        // Rounds to whole cycles, so that the wave meets itself at the seam: 44.3 hertz over 4
        // seconds is 177.2 cycles, which become 177, or 44.25 hertz.
        const double step = TURN * std::round(hertz * partial.ratio * seconds()) / static_cast<double>(mSamples.size());
        for (std::size_t index = 0; index < mSamples.size(); ++index)
            add(index, level * partial.level * std::sin(step * static_cast<double>(index)));
    }
}

void Clip::reverberate(double wet, double roomSeconds) {
    // The echoes are added to the samples while the loop reads, so it must read from a copy.
    const std::vector<float> dry = mSamples;
    // A loop is run through twice, so that its end echoes into its start.
    const std::size_t lead = mLoops ? dry.size() : 0;
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0677}) {
        std::vector<double> line(samplesIn(delay));
        // Each pass through the line loses just enough that an echo falls to a thousandth after
        // `roomSeconds`.
        const double feedback = std::pow(0.001, delay / roomSeconds);
        double muffled = 0;
        for (std::size_t index = 0; index < lead + dry.size(); ++index) {
            double& slot = line[index % line.size()];
            muffled += (slot - muffled) * 0.45;
            if (index >= lead)
                add(index - lead, muffled * wet / 3);
            slot = dry[index % dry.size()] + muffled * feedback;
        }
    }
}

std::string Clip::encode(double loudness) const {
    constexpr double HIGHEST_PEAK = 0.5;
    const auto [lowest, highest] = std::ranges::minmax(mSamples);
    // The smaller gain wins. A clip of loudness 0.3 and peak 2, wanted at 0.09, could take 0.3 but
    // gets 0.25, which puts its peak at 0.5. The clip must not be silent, as both measures are
    // divisors.
    const double gain = std::min(loudness / loudnessOf(mSamples), HIGHEST_PEAK / std::max(highest, -lowest));
    std::vector<float> samples = mSamples;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The last 0.08 seconds fade to nothing, except in a loop, where that would leave a gap on
        // every round.
        const double left = static_cast<double>(samples.size() - 1 - index) / SAMPLE_RATE;
        samples[index] *= static_cast<float>(gain * (mLoops ? 1 : smoothRise(left / 0.08)));
    }
    return toMp3(samples);
}

} // namespace content::sounds
