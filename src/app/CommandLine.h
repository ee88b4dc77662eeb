#pragma once

#include "platform/io/Settings.h"
#include "platform/window/Window.h"

#include <filesystem>
#include <string_view>

// What the programs make of their options. These throw with one line for the player.

/// `size` is "WxH"; empty gives the usual size of that orientation.
WindowSettings windowSettingsFor(std::string_view size, bool portrait);

/// $XDG_DATA_HOME/zarventhal.
std::filesystem::path defaultDataFolder();

/// Reads the named file. With no name it reads $XDG_CONFIG_HOME/zarventhal/settings.json, which need not exist.
Settings loadSettings(const std::filesystem::path& file);
