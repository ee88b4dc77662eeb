#pragma once

#include "base/Teardown.h"

/// The implementation of `Interface` that a higher layer installs for a lower one, such as the screens' dialogs for
/// the managers, until the next `tearDown`. Before that and after it, a `StandIn` takes the calls, which does nothing
/// or says that nothing is there. Whoever installs an implementation keeps it alive while it is installed.
///
///     using InstalledDialogs = Installed<IDialogs, MissingDialogs>;
template <class Interface, class StandIn> class Installed {
public:
    static Interface& get() { return *sCurrent; }

    static void install(Interface& implementation) {
        sCurrent = &implementation;
        atTeardown(&restore);
    }

private:
    static void restore() { sCurrent = &sStandIn; }

    static inline StandIn sStandIn;
    static inline Interface* sCurrent = &sStandIn;
};
