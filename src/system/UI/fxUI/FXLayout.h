/*
 * Gives one spelling to the words for sizes, fonts, edges and element states that layouts and code
 * share, so that both compare and set the same strings.
 */
#pragma once

/// The words that layout files use as values.
namespace FXLayout {

inline constexpr const char* FILL_PARENT_KEEP_ASPECT_RATIO = "fill_parent_keep_aspect_ratio";

inline constexpr const char* FONT = "DejaVuSansCondensed";
inline constexpr const char* FONT2 = "DejaVuSansCondensed-Bold";

inline constexpr const char* TOP = "top";
inline constexpr const char* BOTTOM = "bottom";
inline constexpr const char* LEFT = "left";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* CENTER = "center";

// The normal state is spelled "default" in layouts, not "normal".
inline constexpr const char* STATE_NORMAL = "default";
inline constexpr const char* STATE_SELECTED = "selected";
inline constexpr const char* STATE_PRESSING = "pressing";
inline constexpr const char* STATE_DISABLED = "disabled";
inline constexpr const char* STATE_HIGHLIGHTED = "highlighted";

} // namespace FXLayout
