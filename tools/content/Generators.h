#pragma once

namespace content {

class Plan;

/// Lets every generator plan its jobs.
void planEverything(Plan& plan);

} // namespace content
