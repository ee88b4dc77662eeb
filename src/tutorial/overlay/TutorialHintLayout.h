#pragma once

/// What the conductor's layer and the page windows that give way to him measure alike.
namespace TutorialHintLayout {

/// Layout rounds to whole stage pixels, so that things side by side may share an edge's pixel.
inline constexpr double EDGE_SLACK = 1;

} // namespace TutorialHintLayout
