/*
 * Runs one screen in two states, told apart by mQuest: the list of quests, or the jobs of one
 * quest. show() switches the state and refills the same list box. A tap on a quest leads to its
 * jobs, a tap on a job passes it to the HUD's bubble and ends the screen, and going back climbs
 * from jobs to quests before it leaves.
 */
#include "screens/quests/Quests.h"

#include "manager/core/Core.h"
#include "manager/quest/QuestController.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/quests/QuestBubbleCtrl.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>

namespace {

// Quests count from 1, as 0 is NO_QUEST. The text keys put a fixed 0 before the number, as in
// IDS_QUEST_HEADLINE_03, so they suit single digits.
constexpr int QUEST_COUNT = 8;
constexpr const char* ROW_DONE = "tUIStartFlowButtonTutorialDone";
constexpr const char* ROW_NEXT = "tUIStartFlowDefaultButtonTutorialUnlocked";
constexpr const char* ROW_OPEN = "tUIStartFlowButtonTutorialUnlocked";
constexpr const char* ROW_LOCKED = "tUIStartFlowButtonTutorialLocked";

std::vector<Ref<QuestData>> stepsOf(int quest) {
    // `auto` makes this a copy, so the erasing leaves the model's own list whole.
    auto steps = core()->questCtrl()->getModel()->getQuests();
    std::erase_if(
        steps, [quest](const auto& step) { return step->type() != QuestData::TYPE_QUEST || step->quest() != quest; });
    return steps;
}

} // namespace

Quests::Quests(int quest) : mQuest(quest) {
    loadXML(orientedLayout("Quests"));
}

void Quests::onLoadComplete() {
    Screen::onLoadComplete();
    show(mQuest);
}

void Quests::show(int quest) {
    mQuest = quest;
    require<FXListBox>("mLbList")->clearData();
    require(STD_CLOSE_BUTTON_NAME)->setVisible(quest == NO_QUEST);
    require(STD_BACK_BUTTON_NAME)->setVisible(quest != NO_QUEST);
    if (quest == NO_QUEST)
        listQuests();
    else
        listJobs();
}

void Quests::listQuests() {
    require("mTutorialText")->setText("IDS_ACHIEVEMENTS_TEXT");
    // Only the first open quest takes this look, as the exchange leaves ROW_OPEN for later ones:
    // with 1 and 2 done, 3 gets ROW_NEXT and an open 4 gets ROW_OPEN.
    const char* openRow = ROW_NEXT;
    for (int quest = 1; quest <= QUEST_COUNT; ++quest) {
        const bool isOpen = std::ranges::any_of(stepsOf(quest), [](const auto& step) { return !step->isDone(); });
        addRow(isOpen ? std::exchange(openRow, ROW_OPEN) : ROW_DONE, "IDS_QUEST_HEADLINE_0" + std::to_string(quest),
               quest, isOpen);
    }
}

void Quests::listJobs() {
    require("mTutorialText")->setText("IDS_QUEST_SUBTITLE_0" + std::to_string(mQuest));
    // Named like the screen's own back button, so onButtonClick handles both alike.
    const auto back = createElement("tUIButtonChangeDirectory");
    back->setName(STD_BACK_BUTTON_NAME);
    require<FXListBox>("mLbList")->addRow(back);
    for (const Ref<QuestData>& step : stepsOf(mQuest)) {
        const bool isOpen = !step->isDone() && core()->questCtrl()->getModel()->isPreviousQuestSolved(step->id);
        if (step->id != QuestSteps::BONUS_COLLECTED)
            addRow(step->isDone() ? ROW_DONE : isOpen ? ROW_NEXT : ROW_LOCKED, step->name(), step->id, isOpen);
    }
}

void Quests::addRow(std::string_view templateName, const std::string& text, int id, bool enabled) {
    const auto row = createElement(templateName);
    row->setName("mBtQuest");
    row->setText(text);
    row->setData(id);
    row->setEnable(enabled);
    require<FXListBox>("mLbList")->addRow(row);
}

void Quests::onButtonClick(FXButton& button) {
    if (button.hasName(STD_BACK_BUTTON_NAME))
        return onBack();
    if (!button.hasName("mBtQuest"))
        return Screen::onButtonClick(button);
    // The number is a quest's or a job's, depending on mQuest.
    const int id = button.data().toInt();
    if (mQuest == NO_QUEST)
        return show(id);
    core()->gameOverlay()->questBubbleCtrl()->showQuest(core()->questCtrl()->getModel()->getQuestData(id));
    kill(Ref(this));
}

void Quests::onBack() {
    if (mQuest == NO_QUEST)
        return Screen::onBack();
    show(NO_QUEST);
    // The back key took the screen off the stack of those it closes, but the list stays open for the next press.
    FXUI::getInstance()->addCloseableScreen(Ref(this));
}
