#pragma once

#include <string>
#include <vector>

namespace drive {

/// One line for each flaw of the shown interface: a text that is cut off, runs past the card or badge it is written
/// on, overlaps another or is a raw text id, a control that is off screen or too small for a finger, a title or list
/// row that a notice or hint card lies over, a text or control that the tutorial's conductor or his small bubble
/// stands over, and a text that the tutorial's arrow covers anywhere it bobs.
///
/// A layout exempts an element and all in it with lint="cutoff overlap offscreen small notice conductor arrow", or
/// any of those words.
std::vector<std::string> lintInterface();

} // namespace drive
