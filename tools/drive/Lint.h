#pragma once

#include <string>
#include <vector>

namespace drive {

/// One line for each flaw of the shown interface: a text that is cut off, runs past the card or badge it is written
/// on, overlaps another or is a raw text id, a control that is off screen or too small for a finger, a title or list
/// row that a notice or hint card lies over, a station building's name plate over another's words, a text or control
/// that the tutorial's conductor or his small or large bubble stands over, the marker that the tutorial's words speak
/// of under him or out of view, a name of the tutorial's map under him, his words, the arrow or a text, a text that
/// the tutorial's arrow covers anywhere it bobs, and a line or list row of a tutorial's page that the edge of its
/// scrolling window cuts in two.
///
/// A layout exempts an element and all in it with lint="cutoff overlap offscreen small notice conductor arrow
/// window", or any of those words.
std::vector<std::string> lintInterface();

} // namespace drive
