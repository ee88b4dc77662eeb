#pragma once

namespace content {

class Plan;

/// Copies content/files into the archive as it is.
void planPlainFiles(Plan& plan);

} // namespace content
