#pragma once

#include "platform/io/Settings.h"
#include "platform/window/Window.h"

#include <filesystem>
#include <functional>
#include <string_view>

// What the programs make of their options. These throw with one line for the player.

/// `size` is "WxH"; empty gives the usual size of that orientation.
WindowSettings windowSettingsFor(std::string_view size, bool portrait);

/// $XDG_DATA_HOME/zarventhal.
std::filesystem::path defaultDataFolder();

/// Reads the named file. With no name it reads $XDG_CONFIG_HOME/zarventhal/settings.json, which need not exist.
Settings loadSettings(const std::filesystem::path& file);

/// Tells the player why the game cannot go on: on standard error, and in a message box for a player who started it from
/// the desktop. `showBox` is `showErrorBox`, or a test's.
using ErrorBox = std::function<bool(const std::string& title, const std::string& message)>;
void reportFailure(const std::string& message, const ErrorBox& showBox = showErrorBox);
