#pragma once

#include <span>
#include <string_view>

class Window;

namespace bench {

/// A group of figures that can be asked for by name. It prints them with `report`.
struct Suite {
    std::string_view name;
    void (*run)(Window& window);
};

/// A new suite is a file with a `measure…` function, declared below and listed here.
std::span<const Suite> allSuites();

/// The yardstick of every run: six blended, textured quads that fill the window.
void measureFloor(Window& window);
void measureMap(Window& window);
void measureSprites(Window& window);
void measureUi(Window& window);
void measureStart(Window& window);
void measureScreens(Window& window);

} // namespace bench
