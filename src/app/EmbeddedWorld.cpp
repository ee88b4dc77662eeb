#include "app/EmbeddedWorld.h"

#include "platform/io/Archive.h"
#include "platform/io/Settings.h"
#include "platform/services/DeviceLocale.h"
#include "screens/startflow/StartFlow.h"
#include "screens/startflow/StartFlowCtrl.h"

#include <fmt/core.h>

namespace {

std::string readMapFromArchive(const std::string& scenario) {
    std::string error;
    std::optional<std::string> bytes = Archive::read(localworld::mapFilePath(scenario), &error);
    if (!bytes)
        throw std::runtime_error(fmt::format("The map \"{}\" cannot be read: {}", scenario, error));
    return std::move(*bytes);
}

} // namespace

std::unique_ptr<localworld::LocalWorld> startEmbeddedWorld(localworld::Options options, Settings& settings) {
    options.loadMap = readMapFromArchive;
    // The rivals chat in the language that the game starts in.
    options.language = StartFlowCtrl::chooseLanguage(StartFlow::storedLanguage(), preferredLanguages());
    options.serverUser = settings.gameServerUser;
    options.serverPassword = settings.gameServerPassword;
    auto world = std::make_unique<localworld::LocalWorld>(std::move(options));

    settings.lobbyUrl = world->lobbyUrl();
    settings.probeUrl = world->lobbyUrl() + "/";
    settings.analyticsUrl = world->analyticsUrlPrefix();
    settings.socketRedirect = fmt::format(":::{}", world->pushPort());
    return world;
}
