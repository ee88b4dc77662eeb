#pragma once

namespace content {

class Plan;

/// Compiles the template libraries of content/libraries and the layouts of content/layouts, and checks every name they
/// use. It needs the atlases and the texts.
void planLayouts(Plan& plan);

} // namespace content
