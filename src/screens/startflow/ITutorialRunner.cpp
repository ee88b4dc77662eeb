#include "screens/startflow/ITutorialRunner.h"

#include "base/Installed.h"
#include "base/Log.h"
#include "manager/interfaces/IStartFlowCtrl.h"

namespace {

class NoTutorial final : public ITutorialRunner {
public:
    void start(const std::string&, const Ref<IStartFlowCtrl>&) override { logError("no tutorial to start"); }
    // False tells the caller that `onClosed` will not be called, so it has to go on by itself.
    bool close(const Callback<>&) override { return false; }
    void dispose() override {}
};

using InstalledRunner = Installed<ITutorialRunner, NoTutorial>;

} // namespace

void ITutorialRunner::install(ITutorialRunner& runner) {
    InstalledRunner::install(runner);
}

ITutorialRunner& tutorialRunner() {
    return InstalledRunner::get();
}
