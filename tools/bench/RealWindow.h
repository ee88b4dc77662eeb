#pragma once

#include <filesystem>
#include <string_view>

namespace bench {

/// The option under which this program runs the game in a real window, as a child of a benchmark run.
constexpr std::string_view IN_WINDOW = "--in-window";

/// Runs the game in a window of its own in real time, as the game's own program does, and prints the times of what it
/// waits for: "prepare" makes the veteran's account in the data folder and its saved sign-in, "menu" marks the first
/// picture of the start menu that takes a tap and ends, "enter" goes on to tap the world, marks the tap and the first
/// picture of the map, and ends.
int playInWindow(std::string_view mode, const std::filesystem::path& dataFolder);

struct WindowFigures {
    /// A new process to the first picture of its menu that takes a tap.
    double launchMs = 0;
    /// The tap on the world to the first picture that shows the map, every fade at its real length.
    double enterWorldMs = 0;
};

/// The medians of that many new processes of each, in a real window on a virtual display unless there is a display.
WindowFigures measureInWindow(int runs);

} // namespace bench
