/*
 * Builds the recipes for ambience, towns, birds, aircraft and factories. The record functions lay
 * tones, noises and knocks at set seconds into the clip they are given, and several of them share
 * addBirdCall and addMurmur. worldRecipes gathers the recipes, but records nothing itself: the
 * functions run when a job calls `record`. So the lambdas hold copies of what they need and must
 * not refer to locals.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

#include <fmt/core.h>

namespace content::sounds {

namespace {

// Lays one call into the clip, starting at second `at`. `kind` is an index into CALLS and must be
// 0 to 3. Kind 1, for example, has 11 notes 0.065 seconds apart, so the last starts 0.65 seconds
// in, at 0.985 to the power of 10, or about 0.86, of the first pitch.
void addBirdCall(Clip& clip, double at, int kind, double level) {
    struct Call {
        int notes;
        double gap;
        double length;
        double fromHertz;
        double toHertz;
        /// How each note's pitch follows on the one before.
        double drift;
    };
    constexpr Call CALLS[] = {{4, 0.2, 0.09, 3600, 2700, 1},
                              {11, 0.065, 0.045, 3100, 3900, 0.985},
                              {3, 0.34, 0.24, 2000, 2700, 1.08},
                              {2, 0.4, 0.27, 700, 690, 0.82}};
    const Call& call = CALLS[kind];
    double pitch = 1;
    for (int note = 0; note < call.notes; ++note, pitch *= call.drift) {
        clip.tone({at + note * call.gap, call.length, level, call.length / 4, 0, call.length / 2},
                  {call.fromHertz * pitch, call.toHertz * pitch, 0.012, 38}, PURE);
    }
}

// The number of syllables grows with the length of the clip: 26 voices in 12 seconds give 312, and
// 18 voices in 2.6 seconds give 47, since the loop also runs for the part above 46.
void addMurmur(Clip& clip, int voices) {
    Random& random = clip.random();
    for (int syllable = 0; syllable < voices * clip.seconds(); ++syllable) {
        clip.noise({random.uniform(0, clip.seconds()), 0.25, random.uniform(0.05, 0.16), 0.07, 0, 0.12},
                   random.uniform(280, 900), 5);
    }
}

void recordCountryside(Clip& clip) {
    clip.bed(0.3, 320, 0.6, 2);
    clip.bed(0.06, 2400, 0.6, 3);
    // Kinds 0, 1 and 2 start at 1.5, 5.2 and 8.9 seconds. The last one ends before second 10, well
    // inside the 12 seconds of the loop.
    for (int bird = 0; bird < 3; ++bird)
        addBirdCall(clip, 1.5 + bird * 3.7, bird, 0.035);
    clip.reverberate(0.3, 1.2);
}

void recordStation(Clip& clip) {
    clip.bed(0.1, 180, 0.7, 2);
    addMurmur(clip, 26);
    clip.noise({3, 1.8, 0.1, 0.15, 0.7, 0.5}, 3200, 0.7);
    // The strikes fall at 7.5, 7.95 and 8.4 seconds, on the notes 76, 72 and 68.
    for (int strike = 0; strike < 3; ++strike)
        clip.tone({7.5 + strike * 0.45, 2, 0.06, 0.005, 0.5}, {hertzOf(76 - 4 * strike)}, BELL);
    clip.reverberate(0.7, 2);
}

void recordTown(Clip& clip, bool isMetropolis) {
    addMurmur(clip, isMetropolis ? 40 : 18);
    clip.noise({0, 2.4, isMetropolis ? 0.25 : 0.08, 0.3, 0, 1}, 160, 0.7);
    if (isMetropolis) {
        for (const double at : {0.5, 0.75})
            clip.tone({at, 0.16, 0.07, 0.02}, {hertzOf(68)}, REED);
    } else {
        for (const double at : {0.1, 0.9})
            clip.tone({at, 1.5, 0.22, 0.005, 0.6, 0.4}, {hertzOf(64)}, BELL);
    }
    clip.reverberate(0.4, 1.2);
}

// The sounds of a trade. `pitch` is near 1 and tells its factories apart.

void recordMine(Clip& clip, double pitch) {
    // Each blow is a knock with a burst of noise 0.05 seconds behind it, so the two must keep the
    // same spacing of 0.45.
    for (int blow = 0; blow < 3; ++blow) {
        knock(clip, 0.05 + blow * 0.45, 1250 * pitch, 0.4, METAL, 0.04);
        clip.noise({0.1 + blow * 0.45, 0.5, 0.25, 0.03, 0.15}, 500 * pitch, 0.8);
    }
}

void recordField(Clip& clip, double pitch) {
    for (int sweep = 0; sweep < 3; ++sweep)
        clip.noise({sweep * 0.5, 0.4, 0.3, 0.2, 0, 0.15}, 2300 * pitch, 1);
    addBirdCall(clip, 0.7, 0, 0.1);
}

void recordCattle(Clip& clip, double pitch) {
    clip.tone({0.05, 1, 0.3, 0.25, 0, 0.35}, {135 * pitch, 108 * pitch, 0.012}, REED);
    for (const double at : {1.0, 1.22})
        knock(clip, at, 620, 0.2, METAL, 0.1);
}

void recordSaw(Clip& clip, double pitch) {
    // Even strokes are the brighter ones. The fifth ends at 1.33 seconds, which leaves a short gap
    // before the closing knock at 1.45.
    for (int stroke = 0; stroke < 5; ++stroke)
        clip.noise({stroke * 0.27, 0.25, 0.4, 0.08, 0, 0.08}, (stroke % 2 ? 1300 : 1900) * pitch, 3);
    knock(clip, 1.45, 210 * pitch, 0.6, WOOD, 0.05);
}

void recordForge(Clip& clip, double pitch) {
    clip.noise({0, 1.7, 0.2, 0.2, 0, 0.6}, 170, 0.8);
    // The blow at 0.72 is the weak one. Comparing doubles with == works here because both sides
    // come from the same literal; change them together.
    for (const double at : {0.1, 0.55, 0.72, 1.15})
        knock(clip, at, 760 * pitch, at == 0.72 ? 0.2 : 0.45, METAL, 0.13);
}

void recordMill(Clip& clip, double pitch) {
    clip.tone({0, 1.7, 0.07, 0.2, 0, 0.5}, {82 * pitch}, REED);
    // The pitch sets the pace too. At 1.2 the tenth beat falls at about 1.18 seconds and at 0.85
    // at about 1.64, still inside the 2 seconds of a factory's clip.
    for (int beat = 0; beat < 10; ++beat)
        knock(clip, 0.05 + beat * 0.15 / pitch, (beat % 2 ? 520 : 340) * pitch, 0.35, WOOD, 0.025);
}

void recordVats(Clip& clip, double pitch) {
    clip.noise({0.9, 0.8, 0.12, 0.05, 0.3, 0.3}, 3400, 0.8);
    // Bubbles start at random within the first 1.3 seconds, and each glides up to 1.9 times the
    // pitch it starts from.
    for (int bubble = 0; bubble < 16; ++bubble) {
        const double hertz = clip.random().uniform(220, 520) * pitch;
        clip.tone({clip.random().uniform(0, 1.3), 0.09, 0.3, 0.01, 0.05}, {hertz, hertz * 1.9}, PURE);
    }
}

void recordGlassworks(Clip& clip, double pitch) {
    clip.noise({0, 1.6, 0.14, 0.3, 0, 0.6}, 260, 0.8);
    for (const double at : {0.2, 0.34, 0.8, 1.05})
        knock(clip, at, clip.random().uniform(1900, 2700) * pitch, 0.25, BELL, 0.12);
}

void recordAssembly(Clip& clip, double pitch) {
    // Two rounds of the same three steps: a gliding tone, a hiss 0.38 seconds later and a knock at
    // 0.55.
    for (const double at : {0.0, 0.75}) {
        clip.tone({at, 0.35, 0.14, 0.04, 0, 0.06}, {260 * pitch, 430 * pitch}, REED);
        clip.noise({at + 0.38, 0.25, 0.3, 0.01, 0.07}, 3000, 0.8);
        knock(clip, at + 0.55, 300 * pitch, 0.45, METAL, 0.04);
    }
}

// Makes one recipe per good, named by its number, so good 7 becomes "res007". Goods of one trade
// share a record function and differ by the pitch drawn for each clip.
void addFactories(std::vector<Recipe>& recipes) {
    struct Trade {
        void (*record)(Clip&, double pitch);
        std::vector<int> goods;
    };
    // A good may stand in one row only, or two jobs would have the same name and write the same
    // file.
    const Trade trades[] = {
        {recordMine, {1, 6, 17, 18, 35}},
        {recordField, {2, 7}},
        {recordCattle, {9}},
        {recordSaw, {4, 5}},
        {recordForge, {3, 12, 19, 20, 24, 27, 34, 38, 40}},
        {recordMill, {8, 10, 11, 13, 15, 16, 21, 23, 25, 33}},
        {recordVats, {14, 30, 32, 37, 41, 48}},
        {recordGlassworks, {22, 26, 28, 31, 39, 47}},
        {recordAssembly, {29, 36, 42, 43, 44, 45, 46}},
    };
    for (const Trade& trade : trades) {
        for (const int good : trade.goods) {
            // Only the function pointer is copied into the lambda, as `trades` ends with this
            // function.
            recipes.push_back({fmt::format("res{:03}", good), 2, [record = trade.record](Clip& clip) {
                                   record(clip, clip.random().uniform(0.85, 1.2));
                                   clip.reverberate(0.3, 0.7);
                               }});
        }
    }
}

/// A propeller or a rotor: a hum with that many beats in the loop.
Recipe aircraft(const char* name, double hertz, int beats, double rush) {
    // `rush` runs from 0 to 1 and shifts the level from the hum to the rushing noise: at 0.9 the
    // hum keeps a tenth of its strength.
    const auto record = [=](Clip& clip) {
        // The two drones lie 1 hertz apart and so swell once a second, a whole three times in the
        // loop of 3 seconds.
        clip.drone(0.12 * (1 - rush), hertz, REED);
        clip.drone(0.08 * (1 - rush), hertz + 1, REED);
        clip.drone(0.01 * rush, 1900, PURE);
        clip.bed(0.05 + 0.3 * rush, 520, 0.6);
        // The beats divide the loop evenly, so the step over its seam is as long as the others: 66
        // beats in 3 seconds are 22 a second. With 0 beats the body never runs, so nothing is
        // divided by zero.
        for (int beat = 0; beat < beats; ++beat)
            clip.noise({beat * clip.seconds() / beats, 0.09, 0.5, 0.004, 0.02}, 2 * hertz, 1.5);
    };
    return {name, 3, record, true, 0.05};
}

} // namespace

std::vector<Recipe> worldRecipes() {
    std::vector<Recipe> recipes = {
        {"map_ambient", 12, recordCountryside, true},
        {"station_atmo", 12, recordStation, true, 0.06},
        {"city", 2.6, [](Clip& clip) { recordTown(clip, false); }},
        {"metropole", 2.6, [](Clip& clip) { recordTown(clip, true); }},
        {"skydeco01", 2,
         [](Clip& clip) {
             clip.noise({0, 1.8, 1, 0.15, 0, 0.7}, 480, 0.6);
         },
         false, 0.07},
        aircraft("skydeco02", 74, 66, 0),
        aircraft("skydeco04", 104, 0, 0.2),
        aircraft("skydeco05", 58, 33, 0.3),
        aircraft("skydeco06", 130, 0, 0.9),
    };
    for (int kind = 0; kind < 4; ++kind) {
        const auto record = [kind](Clip& clip) {
            addBirdCall(clip, 0.02, kind, 1);
            clip.reverberate(0.35, 0.9);
        };
        recipes.push_back({fmt::format("ambient_bird_{}", kind + 1), 1.6, record, false, 0.04});
    }
    addFactories(recipes);
    return recipes;
}

} // namespace content::sounds
