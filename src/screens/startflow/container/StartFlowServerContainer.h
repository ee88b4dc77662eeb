#pragma once

#include "system/UI/fxUI/FXElement.h"

class LumerdGameWorld;

/// A row of the world selection: a world, or with none the tutorial.
class StartFlowServerContainer final : public FXElement {
public:
    static constexpr const char* TUTORIAL_ROW_NAME = "tutorialContainer";

    StartFlowServerContainer(const Ref<FXLibrary>& library, Ref<LumerdGameWorld> world);

    Ref<LumerdGameWorld> serverData() const { return mWorld; }

private:
    void onCreate() override;
    void showWorld();
    void showFlags();
    void showTutorial();

    Ref<LumerdGameWorld> mWorld;
};
