#pragma once

#include "screens/base/IPopupOverlay.h"
#include "screens/base/Screen.h"

/// Lists the quests, or the jobs of one. Picking a job hands it to the HUD's bubble.
class Quests final : public Screen, public IPopupOverlay {
public:
    static constexpr int NO_QUEST = 0;

    explicit Quests(int quest = NO_QUEST);

    void onButtonClick(FXButton& button) override;
    void onBack() override;

private:
    void onLoadComplete() override;
    void show(int quest);
    void listQuests();
    void listJobs();
    void addRow(std::string_view templateName, const std::string& text, int id, bool enabled);

    int mQuest;
};
