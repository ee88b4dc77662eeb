#pragma once

namespace content {

class Plan;

/// Draws content/avatars into the two avatar libraries, whose layers are trimmed but keep their frame.
void planAvatars(Plan& plan);
/// Draws content/crests into the crest library of the cards and into the library of the crest editor.
void planCrests(Plan& plan);

} // namespace content
