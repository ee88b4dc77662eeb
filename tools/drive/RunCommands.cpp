/*
 * Script commands that steer the run itself: they wait, run other files, relaunch, take pictures,
 * print counts and record sound. The two include commands go back into runScript with the same
 * driver, so a nested file plays on in the same game and its failure ends the outer file too,
 * unless the line began with "try". Measurements are printed as a name and a value, and an
 * expectation that is not met is thrown.
 */
#include "drive/Commands.h"
#include "drive/ElementQuery.h"
#include "drive/EnterWorld.h"
#include "drive/Script.h"

#include "platform/gpu/Bitmap.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuTexture.h"
#include "platform/sound/SoundMixer.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <thread>

namespace drive {
namespace {

void shotCommand(Driver& driver, Arguments& arguments) {
    const std::filesystem::path file = arguments.word();
    // A bare file name has no parent path, and there is then no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!driver.screenshot().savePng(file))
        throw std::runtime_error("cannot write the picture");
}

void statsCommand(Driver& driver, Arguments&) {
    // A frame is drawn in any case, so that the draw calls printed below belong to a real drawing.
    driver.runFrame(Stage::Drawing::ALWAYS);
    driver.settle();
    // Collected after the frame and before the count, so that objects which nothing uses any more
    // do not swell the number.
    Object::collect();
    fmt::print("live_objects {}\ntextures {}\ndraw_calls {}\n", Object::liveCount(), GpuTexture::residentCount(),
               GpuContext::current().drawCalls());
}

/// How loud a recording is, as the root mean square of its samples, from 0 to 1.
double loudness(const std::vector<std::int16_t>& samples) {
    // A double, since three squares of full-scale samples already overflow a 32-bit int.
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    // An empty recording counts as 0 instead of dividing by zero. Samples that are all 3277 or
    // -3277 give about 0.1.
    return samples.empty() ? 0 : std::sqrt(sum / samples.size()) / INT16_MAX;
}

// Expects the samples of left and right in turn. The format wants its numbers little-endian and
// put writes the machine's own order, so this relies on a little-endian machine.
void writeWave(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    constexpr std::uint16_t CHANNELS = 2;
    constexpr std::uint16_t BITS = 16;
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::ofstream out(file, std::ios::binary);
    // Writes as many bytes as the value's type has, hence the exact type at each call. A wider one
    // would shift all the fields after it.
    const auto put = [&out](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write("RIFF", 4);
    // The size of the file without its first 8 bytes: 36 more bytes of header, then the samples.
    put(std::uint32_t{36 + bytes});
    out.write("WAVEfmt ", 8);
    // The length of the format block, which is the six fields from here to BITS: 2 + 2 + 4 + 4 + 2
    // + 2 bytes.
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(CHANNELS);
    put(std::uint32_t{SoundMixer::SAMPLE_RATE});
    // Bytes a second. At a rate of 44100 this would be 44100 * 2 * 16 / 8 = 176400.
    put(std::uint32_t{SoundMixer::SAMPLE_RATE * CHANNELS * BITS / 8});
    put(std::uint16_t{CHANNELS * BITS / 8});
    put(BITS);
    out.write("data", 4);
    put(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    // One test at the end is enough, since a stream that failed to open or to write stays failed.
    if (!out)
        throw std::runtime_error("cannot write the recording");
}

/// Records what the game plays for as long as asked, with the game running beside it at its own pace, into a
/// WAV file. Fails when the mix is silent or clips; "louder", "quieter" or "silent" compare it with the recording
/// before.
void soundCommand(Driver& driver, Arguments& arguments) {
    // Outlives the command, so that the next recording can be compared with it. The -1 stands for
    // no recording yet: "louder" then passes for any audible mix, and "quieter" fails.
    static double sLastLoudness = -1;
    const std::filesystem::path file = arguments.word();
    const double ms = arguments.number();
    const std::string comparison = arguments.isEmpty() ? "" : arguments.word();

    const Ref<SoundMixer> device = SoundMixer::instance();
    device->startCapture();
    // The result is dropped on purpose: whatever had gathered before this moment is not part of
    // the recording.
    device->takeCapture();
    // Twice the rate, as each channel's sample counts singly. At a rate of 44100, 500 ms would
    // make 44100 samples.
    const auto wanted = static_cast<std::size_t>(ms / 1000 * SoundMixer::SAMPLE_RATE * 2);
    // Four times the length asked for and 2 seconds more, so 500 ms may take up to 4 seconds
    // before the command gives up.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(ms) * 4 + 2000);
    std::vector<std::int16_t> samples;
    while (samples.size() < wanted && std::chrono::steady_clock::now() < giveUp) {
        driver.runFrame();
        // Sound arrives in real time, so the frames are held to about 60 a second and do not race
        // ahead of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        const std::vector<std::int16_t> heard = device->takeCapture();
        samples.insert(samples.end(), heard.begin(), heard.end());
    }
    if (samples.size() < wanted)
        throw std::runtime_error("the sound device delivered too little");
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // Written before the checks, so that there is a file to listen to when one of them fails.
    writeWave(file, samples);

    const double level = loudness(samples);
    // Stored before the checks as well, so a recording that fails them is still the one that the
    // next is compared with.
    const double before = std::exchange(sLastLoudness, level);
    // Widened to int before abs, so that -32768 becomes 32768 and counts as clipped too.
    const auto clipped =
        std::ranges::count_if(samples, [](std::int16_t sample) { return std::abs(int{sample}) >= INT16_MAX; });
    fmt::print("sound_loudness {:.4f}\n", level);
    // Below this, nobody hears anything at an ordinary listening level.
    constexpr double AUDIBLE = 0.002;
    if (comparison == "silent") {
        if (level >= AUDIBLE)
            throw std::runtime_error(fmt::format("the mix is not silent but {:.4f}", level));
        return;
    }
    if (level < AUDIBLE)
        throw std::runtime_error(fmt::format("the mix is silent ({:.4f})", level));
    if (clipped > 0)
        throw std::runtime_error(fmt::format("{} samples clip", clipped));
    // A margin of a tenth keeps small variations from counting. After 0.1, "louder" needs more
    // than 0.11 and "quieter" less than about 0.091.
    if (comparison == "louder" && !(level > before * 1.1))
        throw std::runtime_error(fmt::format("the mix is {:.4f}, not louder than {:.4f}", level, before));
    if (comparison == "quieter" && !(level < before / 1.1))
        throw std::runtime_error(fmt::format("the mix is {:.4f}, not quieter than {:.4f}", level, before));
    if (!comparison.empty() && comparison != "louder" && comparison != "quieter")
        throw std::runtime_error("compare with louder, quieter or silent");
}

void runFile(Driver& driver, const std::string& name) {
    std::ifstream file(driver.options().scriptFolder / name);
    if (!file)
        throw std::runtime_error("cannot read the file");
    // The nested run counts its own lines, so a failure reads like "main:5: include sub: sub:2:
    // tap x: why".
    runScript(driver, file, name);
}

/// Runs the commands of another file, found beside the journey, as if they stood here.
void includeCommand(Driver& driver, Arguments& arguments) {
    runFile(driver, arguments.rest());
}

/// Runs a file again and again until the game stands on the map with no dialog open, as a player would find the way
/// back.
void untilMapCommand(Driver& driver, Arguments& arguments) {
    constexpr int MAX_ROUNDS = 30;
    const std::string name = arguments.rest();
    // Tested before the first run, so the file is not played at all if the map already stands
    // free.
    for (int round = 0; !standsOnMap() || findShown("Popup"); ++round) {
        if (round == MAX_ROUNDS)
            throw std::runtime_error(fmt::format("the map does not show after {} rounds", MAX_ROUNDS));
        runFile(driver, name);
    }
}

} // namespace

void addRunCommands(CommandTable& commands) {
    commands["wait"] = [](Driver& driver, Arguments& arguments) { driver.wait(arguments.number()); };
    commands["skip"] = [](Driver& driver, Arguments& arguments) { driver.skip(arguments.number()); };
    commands["include"] = includeCommand;
    commands["include-until-map"] = untilMapCommand;
    commands["relaunch"] = [](Driver& driver, Arguments& arguments) {
        const std::string stop = arguments.rest();
        // Checked before the relaunch, so that a misspelt word does not cost the running game.
        if (!stop.empty() && stop != "menu")
            throw std::runtime_error("a relaunch stops on the map or at the menu");
        driver.relaunch(stop == "menu");
    };
    commands["shot"] = shotCommand;
    commands["stats"] = statsCommand;
    commands["sound"] = soundCommand;
}

} // namespace drive
