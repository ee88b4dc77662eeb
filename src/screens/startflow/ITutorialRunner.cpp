#include "screens/startflow/ITutorialRunner.h"

#include "base/Log.h"
#include "base/Teardown.h"
#include "manager/interfaces/IStartFlowCtrl.h"

namespace {

class NoTutorial final : public ITutorialRunner {
public:
    void start(const std::string&, const Ref<IStartFlowCtrl>&) override { logError("no tutorial to start"); }
    bool close(const Callback<>&) override { return false; }
    void dispose() override {}
};

NoTutorial sNoTutorial;
ITutorialRunner* sRunner = &sNoTutorial;

} // namespace

void ITutorialRunner::install(ITutorialRunner& runner) {
    sRunner = &runner;
    atTeardown([] { sRunner = &sNoTutorial; });
}

ITutorialRunner& tutorialRunner() {
    return *sRunner;
}
