/*
 * Runs one script against the game in an off-screen window and tells the outcome by its exit code.
 * The command line fills a DriverOptions, the environment is set, then the window and the driver
 * are made and play() runs the script. An exception on the way ends in main's handler, which
 * prints its message to stderr and returns EXIT_FAILURE.
 */
#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "platform/gpu/Bitmap.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iostream>

namespace {

/// Runs the script; on a failure, leaves a picture of that moment if asked to.
void play(drive::Driver& driver, std::istream& script, const std::string& name, const std::string& failureShot) {
    try {
        drive::failOnLoggedErrors();
        drive::runScript(driver, script, name);
    } catch (const std::exception&) {
        // The picture has to be taken here, while the caller's driver still exists; the bare throw
        // then passes the same exception on to main.
        if (!failureShot.empty())
            driver.screenshot().savePng(failureShot);
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Serves both as the list of words that --start accepts and as their translation, so
    // starts.at(start) below finds its key.
    const std::map<std::string, drive::Start> starts = {
        {"fresh", drive::Start::FRESH}, {"newcomer", drive::Start::NEWCOMER}, {"veteran", drive::Start::VETERAN}};
    drive::DriverOptions options;
    std::string start = "fresh";
    std::string size;
    std::string scriptName;
    std::string failureShot;

    CLI::App commandLine("Plays a journey through the real game, off screen; see docs/journeys.md", "zarventhal-drive");
    commandLine.add_option("--start", start, "Where the player stands")->check(CLI::IsMember(starts));
    commandLine.add_option("--scenario", options.scenario, "The world to play in");
    commandLine.add_flag("--portrait", options.portrait, "A phone's upright screen");
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH");
    commandLine.add_option("--seed", options.seed, "Decides every random draw");
    commandLine.add_option("--language", options.language, "The language to play in")
        ->check(CLI::IsMember({"en-GB", "de-DE"}));
    commandLine
        .add_option("--max-texture-size", options.maxTextureSize,
                    "Plays a device whose graphics take no larger textures")
        ->type_name("PIXELS");
    commandLine.add_flag("--chat-moderator", options.chatModerator, "The account moderates the chat");
    commandLine.add_flag("--legal-links", options.legalLinks, "The settings name the terms of use and privacy notice");
    commandLine.add_flag("--support-links", options.supportLinks,
                         "The settings name the support's answers and the players' forum");
    commandLine.add_option("--data", options.dataFolder, "Keep the data here")->type_name("DIR");
    commandLine.add_option("--failure-shot", failureShot, "On a failure, write a picture here")->type_name("FILE");
    commandLine.add_option("script", scriptName, "The journey; - reads standard input")->required();
    // Returns from main by itself on --help or a wrong argument, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    // Set before the window and the driver exist, so that what they start already finds these
    // values; the last argument, 1, replaces what the caller's environment holds.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string deviceLanguage = options.language;
    // The variable takes an underscore where the option has a hyphen: en-GB becomes en_GB.
    std::replace(deviceLanguage.begin(), deviceLanguage.end(), '-', '_');
    setenv("LANGUAGE", deviceLanguage.c_str(), 1);
    setenv("TZ", "UTC", 1);
    try {
        std::ifstream file;
        if (scriptName != "-") {
            file.open(scriptName);
            if (!file)
                throw std::runtime_error("cannot read " + scriptName);
        }
        WindowSettings windowSettings = windowSettingsFor(size, options.portrait);
        windowSettings.offScreen = true;
        // A size that is taller than wide counts as portrait without the flag: 400x800 does,
        // 800x400 does not.
        options.portrait = options.portrait || windowSettings.height > windowSettings.width;
        options.start = starts.at(start);
        // For `journeys/a.txt` this is `journeys`; for - it is empty, so files that the script
        // names are then sought from the working directory.
        options.scriptFolder = std::filesystem::path(scriptName).parent_path();

        Window window(windowSettings);
        {
            // The inner block ends the driver before the window it was given, and before the last
            // check below, which still stands within the try so that its exception also gives a
            // failing exit code.
            drive::Driver driver(window, options);
            play(driver, scriptName == "-" ? std::cin : file, scriptName, failureShot);
        }
        drive::failOnLoggedErrors();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
