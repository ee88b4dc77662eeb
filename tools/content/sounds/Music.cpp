/*
 * Composes the two pieces of music from bars of three beats. A piece adds up its length from its
 * sections, and its recipe later hands them to a band, which plays chords and tune side by side
 * and moves its clock on after every bar. The closing chord and the reverberation come once, after
 * the last section, so that the echo covers everything.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

#include <array>

namespace content::sounds {

namespace {

// Both marks lie outside the notes in use. A rest is silent, while a hold lengthens the note
// before it.
constexpr int REST = 0;
constexpr int HOLD = -1;

/// Three beats: a chord, bass note first, and a note of the tune for each beat.
struct Bar {
    std::array<int, 4> chord;
    std::array<int, 3> tune;
};

constexpr std::array<int, 4> C_MAJOR = {48, 55, 60, 64};
constexpr std::array<int, 4> D_MINOR = {50, 57, 62, 65};
constexpr std::array<int, 4> E_MINOR = {40, 55, 59, 64};
constexpr std::array<int, 4> F_MAJOR = {41, 57, 60, 65};
constexpr std::array<int, 4> G_MAJOR = {43, 55, 59, 62};
constexpr std::array<int, 4> A_MINOR = {45, 57, 60, 64};

const std::vector<Bar> THEME = {
    {C_MAJOR, {67, 72, 74}}, {C_MAJOR, {76, HOLD, 79}}, {F_MAJOR, {77, 76, 74}},     {C_MAJOR, {76, HOLD, 72}},
    {A_MINOR, {69, 72, 76}}, {F_MAJOR, {77, HOLD, 72}}, {G_MAJOR, {74, HOLD, 71}},   {G_MAJOR, {67, HOLD, REST}},
    {C_MAJOR, {67, 72, 74}}, {C_MAJOR, {76, HOLD, 79}}, {F_MAJOR, {81, 79, 77}},     {E_MINOR, {79, HOLD, 76}},
    {D_MINOR, {77, 76, 74}}, {G_MAJOR, {71, HOLD, 74}}, {C_MAJOR, {72, HOLD, HOLD}}, {C_MAJOR, {REST, REST, REST}},
};

const std::vector<Bar> INTERLUDE = {
    {A_MINOR, {76, HOLD, HOLD}}, {E_MINOR, {71, HOLD, REST}}, {F_MAJOR, {69, 72, 77}},   {C_MAJOR, {76, HOLD, HOLD}},
    {D_MINOR, {74, HOLD, 69}},   {A_MINOR, {72, HOLD, REST}}, {F_MAJOR, {69, HOLD, 72}}, {G_MAJOR, {74, HOLD, HOLD}},
};

const std::vector<Bar> DAYDREAM = {
    {C_MAJOR, {REST, REST, REST}}, {F_MAJOR, {REST, 69, 72}},   {C_MAJOR, {67, HOLD, HOLD}},
    {A_MINOR, {REST, REST, REST}}, {F_MAJOR, {REST, 72, 74}},   {C_MAJOR, {76, HOLD, HOLD}},
    {D_MINOR, {REST, REST, 74}},   {G_MAJOR, {71, HOLD, HOLD}},
};

enum class Lead { Flute, Chimes };

/// Plays sections one after the other, as a slow waltz.
class Band {
public:
    Band(Clip& clip, double beat) : mClip(clip), mBeat(beat) {}

    void play(const std::vector<Bar>& bars, Lead lead) {
        for (const Bar& bar : bars) {
            accompany(bar.chord);
            playTune(bar.tune, lead);
            mTime += 3 * mBeat;
        }
    }

    void end() {
        // The note number sets the delay: 48 starts after 0.192 seconds and 64 after 0.256, so the
        // chord is rolled from the bottom up.
        for (const int note : C_MAJOR)
            mClip.tone({mTime + note * 0.004, 3.5, 0.2, 0.008, 1, 1}, {hertzOf(note)}, STRING);
        mClip.reverberate(0.45, 1.8);
    }

private:
    void accompany(const std::array<int, 4>& chord) {
        mClip.tone({mTime, 3.2 * mBeat, 0.3, 0.012, 1.1, 0.3}, {hertzOf(chord[0])}, STRING);
        // The bass has the first of the bar's six eighths. The upper voices take the other five,
        // up and down again, starting half a beat in.
        for (int eighth = 1; const int voice : {1, 2, 3, 2, 1}) {
            const double level = 0.13 * mClip.random().uniform(0.8, 1.1);
            mClip.tone({mTime + eighth++ * mBeat / 2, 1.3, level, 0.006, 0.4, 0.3}, {hertzOf(chord[voice])}, STRING);
        }
    }

    void playTune(const std::array<int, 3>& tune, Lead lead) {
        for (int beat = 0; beat < 3; ++beat) {
            // A hold has already been counted into the note before it. Counting stops at the end
            // of the bar, so a hold on a first beat would be silent rather than carry on the last
            // note.
            if (tune[beat] == REST || tune[beat] == HOLD)
                continue;
            int beats = 1;
            while (beat + beats < 3 && tune[beat + beats] == HOLD)
                ++beats;
            const double at = mTime + beat * mBeat;
            // The flute sounds for the written length and 0.06 seconds more, to join the next
            // note: {76, HOLD, 79} at half a second a beat starts with 1.06 seconds. The chimes
            // ring for 2.2 seconds whatever is written.
            if (lead == Lead::Flute)
                mClip.tone({at, beats * mBeat + 0.06, 0.17, 0.06, 4, 0.14}, {hertzOf(tune[beat]), 0, 0.003}, FLUTE);
            else
                mClip.tone({at, 2.2, 0.2, 0.004, 0.6, 0.4}, {hertzOf(tune[beat])}, WOOD);
        }
    }

    Clip& mClip;
    double mBeat;
    // Starts with a short silence, which the time allowed for the last chord has to cover as well.
    double mTime = 0.2;
};

Recipe piece(const char* name, double beat, const std::vector<std::pair<std::vector<Bar>, Lead>>& sections) {
    // Covers the 0.2 seconds before the first bar, the rolled chord, which ends 3.756 seconds
    // after the last bar, and about a second of echo.
    constexpr double LAST_CHORD_SECONDS = 5;
    double seconds = LAST_CHORD_SECONDS;
    for (const auto& [bars, lead] : sections)
        seconds += static_cast<double>(bars.size()) * 3 * beat;
    // Copies the sections, because the recipe is called long after the argument list is gone.
    const auto record = [=](Clip& clip) {
        Band band(clip, beat);
        for (const auto& [bars, lead] : sections)
            band.play(bars, lead);
        band.end();
    };
    return {name, seconds, record, false, 0.09};
}

} // namespace

// The first piece has 40 bars of 1.5 seconds and so lasts 65 seconds with its last chord; the
// second has 40 bars of 2.16 seconds and lasts 91.4.
std::vector<Recipe> musicRecipes() {
    return {
        piece("music_main", 0.5, {{THEME, Lead::Flute}, {INTERLUDE, Lead::Chimes}, {THEME, Lead::Flute}}),
        piece("music_bg", 0.72,
              {{DAYDREAM, Lead::Chimes}, {INTERLUDE, Lead::Flute}, {DAYDREAM, Lead::Flute}, {THEME, Lead::Chimes}}),
    };
}

} // namespace content::sounds
