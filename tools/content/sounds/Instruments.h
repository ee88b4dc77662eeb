/*
 * Defines the overtones of the instruments and the small gestures built from them, each of which
 * only adds tones and noise to a clip at the times it is given.
 */
#pragma once

#include "content/sounds/Clip.h"

namespace content::sounds {

inline const Timbre PURE = {{1, 1}};
// Each partial is a ratio, a level and a damping. Ratios off the whole numbers sound struck, while
// the whole ones of STRING, FLUTE and REED blend into one pitch.
inline const Timbre BELL = {{1, 1}, {2.01, 0.35, 1.6}, {2.76, 0.25, 2.4}, {5.4, 0.08, 4}};
inline const Timbre METAL = {{1, 1}, {1.59, 0.7, 1.3}, {2.41, 0.5, 1.8}, {3.73, 0.3, 2.5}};
inline const Timbre WOOD = {{1, 1}, {3.9, 0.25, 4}};
inline const Timbre STRING = {{1, 1}, {2, 0.45, 1.7}, {3, 0.2, 2.6}, {4, 0.08, 3.6}};
inline const Timbre FLUTE = {{1, 1}, {2, 0.18}, {3, 0.08}};
inline const Timbre REED = {{1, 1}, {2, 0.6}, {3, 0.5}, {4, 0.3}, {5, 0.2}, {6, 0.1}};

/// Strikes the notes one after the other and lets them ring.
inline void chime(Clip& clip, double at, double gap, const std::vector<int>& notes, const Timbre& timbre = BELL) {
    for (const int note : notes) {
        clip.tone({.at = at, .length = 1.2, .level = 0.5, .decay = 0.25}, {hertzOf(note)}, timbre);
        at += gap;
    }
}

/// A blow on something hard.
inline void knock(Clip& clip, double at, double hertz, double level, const Timbre& timbre, double ring) {
    // Six times the ring is long enough for the decay to bring the tone down to about a
    // four-hundredth.
    clip.tone({at, 6 * ring, level, 0.002, ring, ring}, {hertz}, timbre);
    clip.noise({at, 0.06, level * 0.5, 0.002, 0.012}, std::min(hertz * 3, 4000.0), 1);
}

/// Puffs of steam, the first of every four the strongest.
inline void chuff(Clip& clip, double from, double period, int count, double hertz, double level) {
    for (int puff = 0; puff < count; ++puff) {
        const double strength = level * (puff % 4 == 0 ? 1 : 0.62);
        // Lasts half a period into the next puff, so that the steam does not break off between
        // them.
        clip.noise({from + puff * period, period * 1.5, strength, 0.012, period * 0.4}, hertz, 0.7);
        clip.noise({from + puff * period, period, strength * 0.6, 0.008, period * 0.25}, hertz / 5, 1.5);
    }
}

} // namespace content::sounds
