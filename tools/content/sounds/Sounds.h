#pragma once

namespace content {

class Plan;

/// Synthesises every sound and the music, as "sound/<name>.mp3".
void planSounds(Plan& plan);

} // namespace content
