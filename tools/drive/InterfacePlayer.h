#pragma once

#include "drive/ElementQuery.h"

#include <functional>

namespace drive {

/// Works the interface as a player would, through the stage's input. Whatever cannot be done throws, saying why.
class InterfacePlayer {
public:
    /// `runFrame` lets one frame of the game pass.
    explicit InterfacePlayer(std::function<void()> runFrame) : mRunFrame(std::move(runFrame)) {}

    /// Scrolls the element into view and gives the point at which a press reaches it.
    Point reach(std::string_view query);
    void tapAt(Point point, int framesHeld = 1);
    void drag(Point from, Point to, int frames);
    /// Lets frames pass until the element shows and has come to rest. What lies under `over` and its parts is not
    /// waited for to come out from under them.
    void waitFor(std::string_view query, const FXElement* over = nullptr);
    /// Lets frames pass until the element no longer shows.
    void waitUntilHidden(std::string_view query);
    /// Lets frames pass until nothing slides or fades, or a second is over.
    void waitForRest();
    /// The same, for what the function gives each frame.
    void waitForRest(const std::function<Elements()>& watched);
    void waitFrames(int count);

private:
    void scrollIntoView(FXElement& element);
    void scrollWindow(FXElement& window, const FXElement& element);

    std::function<void()> mRunFrame;
};

} // namespace drive
