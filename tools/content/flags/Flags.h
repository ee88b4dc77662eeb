#pragma once

namespace content {

class Plan;

/// Draws the sprites "Flags/<country number>". content/flags.txt names the system's flag file for each number from 1.
void planFlags(Plan& plan);

} // namespace content
