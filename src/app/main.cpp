/*
 * Reads the options, builds the window, the application and, where no lobby address is configured,
 * a local world, then runs the game until the player leaves. Every std::exception on the way ends
 * in one message and a failure code.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/EmbeddedWorld.h"
#include "base/Random.h"
#include "platform/io/SecureStore.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

int main(int argc, char** argv) {
    bool portrait = false;
    bool fullscreen = false;
    std::string size;
    std::string dataFolder;
    std::string settingsFile;

    CLI::App commandLine("Zarventhal, a railway game", "zarventhal");
    commandLine.add_flag("--portrait", portrait, "A phone's upright screen");
    commandLine.add_option("--size", size, "The window's size")->type_name("WxH");
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_option("--data", dataFolder, "Where the game and the local world keep their data")
        ->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "Endpoints, credentials and keys")->type_name("FILE");
    // This macro returns from main by itself, for --help as well as for a wrong option, so nothing
    // below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        WindowSettings windowSettings = windowSettingsFor(size, portrait);
        windowSettings.fullscreen = fullscreen;
        // Fields are filled in the order of their declaration, and archive keeps its default. A
        // size of 600x800 counts as portrait even without the flag.
        const LaunchOptions options{
            .dataFolder = dataFolder.empty() ? defaultDataFolder() : std::filesystem::path(dataFolder),
            .settings = loadSettings(settingsFile),
            .portrait = portrait || windowSettings.height > windowSettings.width,
        };
        // The keyring is one for the user, so a second data folder must not share its secrets.
        SecureStore::allowKeyring(dataFolder.empty());

        Window window(windowSettings);
        // It outlives the game, whose open requests it would otherwise wait for.
        std::unique_ptr<localworld::LocalWorld> localWorld;
        Application application(window, options);
        // The world can start only here. The Application's constructor has mounted the archive and
        // copied the settings to Settings::current(), which the world then changes; start() must
        // come later, so that the game sees the new addresses.
        if (options.settings.lobbyUrl.empty()) {
            const auto seed = static_cast<std::uint32_t>(Random::shared().nextBits());
            localWorld = startEmbeddedWorld({.dataDirectory = options.dataFolder, .seed = seed}, Settings::current());
        }
        application.start();
        application.run();
    } catch (const std::exception& error) {
        // By now the application, the world and the window, as far as they were made, have been
        // destroyed in that order, so the message appears after the game's window has closed.
        reportFailure(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
