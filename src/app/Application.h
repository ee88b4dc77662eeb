#pragma once

#include "platform/io/Settings.h"
#include "platform/window/Stage.h"

#include <filesystem>
#include <functional>

class Window;

/// What a run of the game starts from.
struct LaunchOptions {
    /// The built content; by default the folder "content" beside the program.
    std::filesystem::path archive = defaultArchive();
    /// Where the game keeps its data; empty keeps nothing.
    std::filesystem::path dataFolder;
    Settings settings;
    bool portrait = false;

    static std::filesystem::path defaultArchive();
};

/// One run of the game, from launch to exit. The program, the driver and the benchmark all run it through this class.
/// There is one at a time; once it is destroyed, every singleton is gone and another can start in the same window.
class Application {
public:
    /// Prepares archive, stores and stage. Throws with one line for the player when that fails.
    Application(Window& window, LaunchOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Launches the game. Until then, the stores can be prepared.
    void start();
    /// Runs frames in real time until the player leaves. `afterPresent`, where given, runs after each picture shown.
    void run(const std::function<void()>& afterPresent = {});
    /// Runs one frame of logic and, as asked, of drawing. Returns whether it was drawn.
    bool runFrame(Stage::Drawing drawing);

private:
    Window& mWindow;
    LaunchOptions mOptions;
};
