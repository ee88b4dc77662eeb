#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/DrivenWorld.h"
#include "drive/ElementQuery.h"
#include "drive/InterfacePlayer.h"
#include "drive/Lint.h"
#include "localworld/Steering.h"
#include "platform/io/LocalStore.h"
#include "region/objects/MapObject.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/station/Station.h"
#include "screens/station/StationManager.h"
#include "screens/station/StationScene.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepsManager.h"

#include <fmt/format.h>

namespace drive {
namespace {

constexpr double STEP_WAIT_LIMIT_MS = 5 * 60 * 1000;

/// -1 while no tutorial runs.
int currentTutorialStep() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = tutorial ? tutorial->tutorialCtrl() : nullptr;
    return machine ? machine->currentStepNumber() : -1;
}

/// A step named as its row in the step table is, such as `TRACK_OFFER`. An id is refused, as a step added before it
/// would move it.
int stepArgument(Arguments& arguments) {
    const std::string word = arguments.word();
    const int id = TutorialStepsManager::stepNamed(word);
    if (id < 0)
        throw std::runtime_error(fmt::format("no tutorial step is named {}; name a step as its row does", word));
    return id;
}

/// The drawn station that is open: the tutorial's, or else the game's. Null when neither is.
Ref<StationScene> openStationScene() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<GameOverlayTutorial> hud = tutorial ? tutorial->gameOverlay() : nullptr;
    if (const Ref<TutorialStation> station = hud ? hud->tutorialStation() : nullptr)
        return station->scene();
    const Ref<Station> station = findShown("Station").as<Station>();
    return station ? station->scene() : nullptr;
}

/// How long a step's guidance may take to show, as its screen loads, the map glides to its place or a notice over its
/// control goes, as a player waits for it.
constexpr double GUIDANCE_WAIT_MS = 10000;
/// A player takes in what shows before the tap, for as long as the arrow takes to look again at the words around it.
constexpr int LOOK_FRAMES = 30;
constexpr int LOOKS = 3;
/// How long a tap may take to move the lesson on, or to change what it shows.
constexpr double ANSWER_WAIT_MS = 3000;
/// Taps on one step that leave it where it is, such as a purchase on the way to a schedule's confirmation.
constexpr int MOST_TAPS_ON_A_STEP = 6;
/// The press reaches a marker on the map also a little above or below its middle.
constexpr double MAP_REACH = 20;

Ref<GameOverlayTutorial> tutorialHud() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial && tutorial->isRunning() ? tutorial->gameOverlay() : nullptr;
}

Ref<TutorialStep> currentStep() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const Ref<TutorialCtrl> machine = tutorial && tutorial->isRunning() ? tutorial->tutorialCtrl() : nullptr;
    return machine ? machine->currentStep() : nullptr;
}

std::string collapsed(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            space = !out.empty();
        } else {
            if (space)
                out += ' ';
            space = false;
            out += c;
        }
    }
    return out;
}

/// A step that the player ends by tapping the conductor's words rather than by what they name.
bool awaitsBubble(const TutorialStep& step) {
    return step.resolveButtonName() == "mBtTutorialBubble";
}

/// Whether the step's words show where the player can read them: in a bubble, a notice or a dialog, in view and
/// under nothing, also where a dialog sends the conductor off, which then has to speak in his place. Where he answers
/// what the player just did, his answer stands for the words of a step that asks for a tap elsewhere; a step that the
/// tap on his words ends shows its own, or the player would pass it unread.
bool showsInstruction(const TutorialStep& step) {
    const Ref<GameOverlayTutorial> hud = tutorialHud();
    const Ref<TutorialHint> hint = hud ? hud->tutorialHint() : nullptr;
    const bool answers = hint && !hint->answerShown().empty() && !awaitsBubble(step);
    const std::string wanted = collapsed(answers ? Locale::translate(hint->answerShown()) : step.bubbleText());
    if (wanted.empty())
        return true;
    for (const Ref<FXElement>& element : shownElements()) {
        if (!element->getAbsoluteVisibility() || visibleArea(*element).isEmpty() || isCovered(*element))
            continue;
        if (const std::string text = collapsed(shownText(*element));
            !text.empty() && text.find(wanted) != std::string::npos)
            return true;
    }
    return false;
}

bool awaitsTime(const TutorialStep& step) {
    return step.resolveButtonType() == TutorialProperties::CHALLENGE_TYPE;
}

/// Where a press reaches what the arrow points at; none where something else would take it.
std::optional<Point> arrowPress(GameOverlayTutorial& hud) {
    const std::optional<Point> aim = hud.arrowAim();
    const Ref<FXUI> ui = FXUI::getInstance();
    if (!aim || aim->x < 0 || aim->y < 0 || aim->x >= ui->getAbsoluteWidth() || aim->y >= ui->getAbsoluteHeight())
        return std::nullopt;
    if (const Ref<FXElement> target = hud.arrowTargetElement())
        return obstacleTo(*target) ? std::nullopt : aim;
    // On the map: the ground itself, or the marker that stands on the place.
    for (const double dy : {0.0, -MAP_REACH, MAP_REACH}) {
        const Point point{aim->x, aim->y + dy};
        const Ref<FXElement> hit = ui->searchClickElement(*ui, point.x, point.y);
        if (!hit || hit == ui || hit->name().starts_with("tGroupStation") || hit->name().starts_with("tUITracks"))
            return point;
    }
    return std::nullopt;
}

/// Where a press on the conductor's words lands: the large bubble while it shows, else the small one.
std::optional<Point> bubblePress() {
    std::optional<Point> press;
    for (const Ref<FXElement>& element : shownElements()) {
        if (element->name() == "mBtTutorialBubble" && element->getAbsoluteVisibility() && !obstacleTo(*element))
            press = visibleArea(*element).center();
    }
    return press;
}

/// What shows but the arrow, which bobs for as long as it points: the player waits for the rest to come to rest, as a
/// notice that goes.
Elements shownButTheArrow() {
    Elements shown = shownElements();
    std::erase_if(shown, [](const Ref<FXElement>& element) { return element->name() == "tSpriteTutorialArrow"; });
    return shown;
}

/// Whether a step that speaks of a control, such as a row of a list, shows the arrow on it where the player sees it.
bool pointsInView(const TutorialStep& step) {
    const Ref<GameOverlayTutorial> hud = tutorialHud();
    if (GameOverlayTutorial::arrowGoal(step).control.empty())
        return true;
    const std::optional<Point> aim = hud ? hud->arrowAim() : std::nullopt;
    const Ref<FXUI> ui = FXUI::getInstance();
    return aim && aim->x >= 0 && aim->y >= 0 && aim->x < ui->getAbsoluteWidth() && aim->y < ui->getAbsoluteHeight();
}

/// Whether the arrow shows where it stands, rather than under a notice that slid in over it: the player waits for the
/// notice to go before he follows it.
bool arrowSeen(GameOverlayTutorial& hud) {
    const Ref<FXElement> arrow = hud.highlightArrow();
    if (!arrow || !arrow->visible() || !arrow->getAbsoluteVisibility())
        return true;
    const Ref<SMSWidget> notice = TutorialCore::existing()->tutorialSMSWidget();
    const Ref<FXElement> toast =
        notice && notice->parent() ? notice->searchElementByName("mNotificationDefault") : nullptr;
    if (!toast || !toast->visible() || !toast->getAbsoluteVisibility() || toast->getAbsoluteAlpha() <= 0)
        return true;
    const Rect shown = visibleArea(*arrow);
    return shown.isEmpty() || !drawnAfter(*toast, *arrow) || !toast->getAbsoluteBounds().contains(shown.center());
}

/// One tap of a player who follows the tutorial by what it shows: on the conductor's words where the step waits for
/// them, else where the arrow points. Throws where the step shows no arrow on a control in view, or not its words.
void followOnce(Driver& driver, InterfacePlayer& player, const TutorialStep& step) {
    const Ref<GameOverlayTutorial> hud = tutorialHud();
    std::optional<Point> press;
    const auto ready = [&] {
        press = awaitsBubble(step) ? bubblePress() : (hud ? arrowPress(*hud) : std::nullopt);
        return press && showsInstruction(step) && (!awaitsBubble(step) || pointsInView(step)) &&
               (!hud || arrowSeen(*hud));
    };
    // What came to stand over the control as the player looked, such as a notice, he waits for to go.
    for (int look = 0; look < LOOKS; ++look) {
        driver.waitUntil(ready, GUIDANCE_WAIT_MS);
        player.waitForRest(&shownButTheArrow);
        player.waitFrames(LOOK_FRAMES);
        if (ready())
            break;
    }
    if (!press)
        throw std::runtime_error(
            fmt::format("step {} shows {}", step.number(),
                        awaitsBubble(step) ? "no bubble to tap" : "no arrow on a control in view"));
    if (!showsInstruction(step))
        throw std::runtime_error(
            fmt::format("step {} does not show its words on screen: \"{}\"", step.number(), step.bubbleText()));
    if (awaitsBubble(step) && !pointsInView(step))
        throw std::runtime_error(fmt::format("step {} shows no arrow on what it speaks of in view", step.number()));
    if (hud && !arrowSeen(*hud))
        throw std::runtime_error(fmt::format("step {} shows its arrow under a notice", step.number()));
    if (const std::vector<std::string> flaws = lintInterface(); !flaws.empty()) {
        throw std::runtime_error(fmt::format("step {}:\n  {}", step.number(), join(flaws, "\n  ")));
    }
    driver.tapAt(*press);
}

/// "follow-arrow until STEP": a player's taps on what each step shows, until the tutorial stands at that step;
/// "follow-arrow once": one such tap on the current step.
void followArrowCommand(Driver& driver, Arguments& arguments) {
    InterfacePlayer player([&driver] { driver.runFrame(); });
    const std::string word = arguments.word();
    if (word == "once") {
        const Ref<TutorialStep> step = currentStep();
        if (!step)
            throw std::runtime_error("no tutorial runs");
        return followOnce(driver, player, *step);
    }
    if (word != "until")
        throw std::runtime_error("follow-arrow until STEP, or follow-arrow once");
    const int last = stepArgument(arguments);
    int taps = 0;
    int standing = -1;
    while (currentTutorialStep() != last) {
        const Ref<TutorialStep> step = currentStep();
        if (!step)
            throw std::runtime_error(fmt::format("the tutorial ended before step {}", last));
        const int number = step->number();
        if (number != standing) {
            standing = number;
            taps = 0;
        }
        if (awaitsTime(*step)) {
            if (!driver.waitUntil([number] { return currentTutorialStep() != number; }, STEP_WAIT_LIMIT_MS))
                throw std::runtime_error(fmt::format("step {} did not end by itself", number));
            continue;
        }
        if (++taps > MOST_TAPS_ON_A_STEP)
            throw std::runtime_error(fmt::format("{} taps where step {} showed did not move it on", taps - 1, number));
        followOnce(driver, player, *step);
        driver.waitUntil([number] { return currentTutorialStep() != number; }, ANSWER_WAIT_MS);
    }
}

/// "drag-arrow DX DY MS": a finger drawn from where the arrow points, as over a ticket to scratch.
void dragArrowCommand(Driver& driver, Arguments& arguments) {
    InterfacePlayer player([&driver] { driver.runFrame(); });
    const Ref<GameOverlayTutorial> hud = tutorialHud();
    std::optional<Point> press;
    driver.waitUntil([&] { return hud && (press = arrowPress(*hud)); }, GUIDANCE_WAIT_MS);
    player.waitForRest();
    press = hud ? arrowPress(*hud) : std::nullopt;
    if (!press)
        throw std::runtime_error(fmt::format("step {} shows no arrow on a control in view", currentTutorialStep()));
    const Point by = arguments.point();
    driver.drag(*press, *press + by, arguments.number());
}

/// "expect-tutorial-record finished|unfinished": the record of the last step that the tutorial stored on the
/// device says that it was, or was not, played to its end.
void expectTutorialRecordCommand(Driver& driver, Arguments& arguments) {
    const std::string word = arguments.word();
    if (word != "finished" && word != "unfinished")
        throw std::runtime_error("expect-tutorial-record finished|unfinished");
    driver.settle();
    const Value record = LocalStore::open(LocalStore::LOCAL_DATA)->get(TutorialCore::TRACKING_RECORD);
    if (!record.isRecord())
        throw std::runtime_error("the tutorial stored no record of its last step");
    const bool finished = record["finished"].toBool();
    if (finished != (word == "finished"))
        throw std::runtime_error(fmt::format("the tutorial's record at step {} says {}", record["id"].toString(),
                                             finished ? "finished" : "unfinished"));
}

/// "expect-no-call": nothing has called the servers so far, as the tutorial plays on the device alone.
void expectNoCallCommand(Driver& driver, Arguments&) {
    driver.settle();
    const std::vector<localworld::Steering::SeenCall> calls = driver.world().steering().calls();
    if (!calls.empty())
        throw std::runtime_error(
            fmt::format("{} calls reached the servers, the first {}", calls.size(), calls[0].name));
}

} // namespace

void addTutorialCommands(CommandTable& commands) {
    commands["expect-no-call"] = expectNoCallCommand;
    commands["expect-tutorial-record"] = expectTutorialRecordCommand;
    commands["follow-arrow"] = followArrowCommand;
    commands["drag-arrow"] = dragArrowCommand;
    commands["until-step"] = [](Driver& driver, Arguments& arguments) {
        const int step = stepArgument(arguments);
        if (!driver.waitUntil([step] { return currentTutorialStep() == step; }, STEP_WAIT_LIMIT_MS))
            throw std::runtime_error(fmt::format("the tutorial did not reach {}; it stands at {} ({})",
                                                 TutorialStepsManager::stepName(step), currentTutorialStep(),
                                                 TutorialStepsManager::stepName(currentTutorialStep())));
    };
    commands["tap-building"] = [](Driver& driver, Arguments& arguments) {
        const int type = arguments.integer();
        const Ref<StationScene> scene = openStationScene();
        if (!scene)
            throw std::runtime_error("no station is open");
        const std::optional<Point> point = scene->pointOn(StationManager::getResIDbyBEID(type));
        if (!point)
            throw std::runtime_error(fmt::format("building {} shows no picture", type));
        driver.tapAt(*point);
    };
}

} // namespace drive
