#pragma once

#include "base/Callback.h"

#include <string>

class IStartFlowCtrl;

/// The tutorial as the start flow runs it: the tutorial's own (`TutorialCore::runner`), which the start-up registers.
/// Without one, nothing starts and nothing runs to close.
class ITutorialRunner {
public:
    /// Starts the lessons, which report their close to `startFlow`.
    virtual void start(const std::string& appUrl, const Ref<IStartFlowCtrl>& startFlow) = 0;
    /// Closes the running tutorial and then calls `onClosed`; false, and no call, when none runs.
    virtual bool close(const Callback<>& onClosed) = 0;
    /// Disposes what is left of a tutorial once the start flow resumes.
    virtual void dispose() = 0;

    /// Until the next `tearDown`.
    static void install(ITutorialRunner& runner);

protected:
    ~ITutorialRunner() = default;
};

/// The registered tutorial, or a stand-in that logs a start as an error.
ITutorialRunner& tutorialRunner();
