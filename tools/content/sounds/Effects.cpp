/*
 * Builds the recipes for the short effects and for the looping train sounds. Each recipe pairs a
 * name and a length with a function that fills a clip when it is called later. The effects are
 * struck once, while the trains are layered from beds, drones, puffs and knocks whose counts
 * divide the loop evenly.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

#include <fmt/core.h>

namespace content::sounds {

namespace {

void recordCoins(Clip& clip) {
    for (int coin = 0; coin < 5; ++coin)
        knock(clip, coin * 0.055 + clip.random().uniform(0, 0.02), clip.random().uniform(2100, 3000), 0.3, METAL, 0.05);
    chime(clip, 0.16, 0.07, {88, 93});
}

void recordFanfare(Clip& clip) {
    chime(clip, 0, 0.11, {67, 72, 76, 79});
    // The chime's notes start at 0, 0.11, 0.22 and 0.33, so the chord at 0.44 falls on the next
    // step. It ends at 1.54, which leaves the echo room in the 2-second clip.
    for (const int note : {60, 67, 76, 84})
        clip.tone({0.44, 1.1, 0.16, 0.04, 0.7, 0.3}, {hertzOf(note), 0, 0.003}, FLUTE);
    clip.reverberate(0.3, 1);
}

void recordTicket(Clip& clip) {
    for (int stroke = 0; stroke < 3; ++stroke)
        clip.noise({stroke * 0.11, 0.1, 0.3, 0.03, 0, 0.04}, 2600 + stroke * 400, 1);
    chime(clip, 0.34, 0.06, {79, 83, 86, 91});
}

void recordRepair(Clip& clip) {
    for (int tooth = 0; tooth < 7; ++tooth)
        knock(clip, tooth * 0.045, 1500, 0.25, WOOD, 0.008);
    knock(clip, 0.45, 820, 0.6, METAL, 0.09);
    knock(clip, 0.68, 860, 0.5, METAL, 0.12);
}

/// A short and a long blast.
void recordSignal(Clip& clip, const std::vector<int>& notes, const Timbre& timbre, double breath) {
    // The blasts run from 0 to 0.22 and from 0.3 to 1 second. Each note starts one percent flat
    // and glides up to its pitch.
    for (const auto& [at, length] : {std::pair{0.0, 0.22}, {0.3, 0.7}}) {
        for (const int note : notes)
            clip.tone({at, length, 0.3, 0.05, 0, 0.12}, {hertzOf(note) * 0.99, hertzOf(note), 0.002}, timbre);
        clip.noise({at, length, breath, 0.03, 0, 0.12}, 2200, 1);
    }
    clip.reverberate(0.35, 0.8);
}

constexpr double ENGINE_LOOP_SECONDS = 4;

// Six joints in a 4-second loop are 0.667 seconds apart, and the second axle follows the first by
// 0.107 seconds and a little lower. The whole number of joints keeps the rhythm even across the
// seam.
void addRailJoints(Clip& clip, int joints, double offset) {
    const double period = clip.seconds() / joints;
    for (int joint = 0; joint < joints; ++joint) {
        for (const double axle : {0.0, 0.16})
            knock(clip, offset + (joint + axle) * period, 190 - axle * 150, 0.3, WOOD, 0.025);
    }
}

/// Engines 1 and 2 are light and heavy steam, 3 is diesel and electric. `pace` is about 1 at speed.
void addEngine(Clip& clip, int engine, double pace, double offset) {
    clip.bed(0.16, 110 + 60 * pace, 0.8, 2);
    addRailJoints(clip, pace > 0.7 ? 6 : 3, offset);
    if (engine == 3) {
        // The offset also raises the pitch, by 3.3 hertz for 0.37, so that several trains do not
        // hum in unison.
        clip.drone(0.14, 44 + 30 * pace + 9 * offset, REED);
        clip.drone(0.025, 300 + 320 * pace + 40 * offset, FLUTE);
        clip.bed(0.08, 900, 0.6, 2);
        return;
    }
    // A multiple of four, so that the accent on every fourth puff carries on across the seam.
    // Engine 2 at a pace of 0.6 gives 4 * 4 = 16 puffs, 0.25 seconds apart.
    const int puffs = 4 * static_cast<int>(pace * (engine == 1 ? 5 : 7));
    chuff(clip, offset, clip.seconds() / puffs, puffs, engine == 1 ? 1300 : 750, 0.6);
}

} // namespace

// A clip drops whatever runs past its length. Chimes ring for 1.2 seconds, longer than some of
// these clips, and the fade in Clip::encode softens the cut.
std::vector<Recipe> effectRecipes() {
    return {
        {"geld", 1, recordCoins},
        {"sms", 0.9,
         [](Clip& clip) {
             chime(clip, 0, 0.12, {79, 84});
         }},
        {"notify_achievement", 2, recordFanfare},
        {"collect_bonus", 1,
         [](Clip& clip) {
             chime(clip, 0, 0.05, {72, 76, 79, 84, 88}, WOOD);
         }},
        {"los", 1.3, recordTicket},
        {"repair", 1.2, recordRepair},
        {"fahrplan_dampf", 1.5,
         [](Clip& clip) {
             recordSignal(clip, {74, 77, 81}, FLUTE, 0.12);
         }},
        {"fahrplan_diesel", 1.5,
         [](Clip& clip) {
             recordSignal(clip, {58, 62}, REED, 0.02);
         }},
    };
}

std::vector<Recipe> trainRecipes() {
    std::vector<Recipe> recipes;
    for (int engine = 1; engine <= 3; ++engine) {
        for (const bool slow : {false, true}) {
            const double pace = slow ? 0.6 : 1;
            const char* suffix = slow ? "slow" : "";
            // Captures by value, because the recipes are called after the loop's variables are
            // gone.
            const auto one = [=](Clip& clip) { addEngine(clip, engine, pace, 0); };
            const auto many = [=](Clip& clip) {
                // At a pace of 1 the three run at 0.8, 1 and 1.2, starting 0.37 seconds apart;
                // what passes the end wraps round.
                for (int train = 0; train < 3; ++train)
                    addEngine(clip, engine, pace + 0.2 * (train - 1), 0.37 * train);
                clip.reverberate(0.4, 0.7);
            };
            // Quiet, as a dozen of them may sound at once.
            recipes.push_back({fmt::format("zug0{}{}", engine, suffix), ENGINE_LOOP_SECONDS, one, true, 0.045});
            recipes.push_back({fmt::format("zug0{}multi{}", engine, suffix), ENGINE_LOOP_SECONDS, many, true, 0.07});
        }
    }
    return recipes;
}

} // namespace content::sounds
