#include "screens/overlay/SMSWidget.h"

#include "base/Text.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/interfaces/SMSData.h"
#include "manager/options/OptionsManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardManager.h"
#include "region/Region2D.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/base/Popup.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/HudAvatar.h"
#include "screens/overlay/SMSLinkActions.h"
#include "screens/overlay/SMSShowBehavior.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/UI/fxUI/FXUI.h"
#include "utils/timer/TimerManager.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far apart the banner looks for buttons in the status bar's band, and how far it keeps from one.
constexpr double BANNER_PROBE_STEP = 8;
constexpr double BANNER_CLEARANCE = 4;
constexpr double BANNER_LINE = 32;
constexpr double BANNER_EXTRA_LINES = 3;
constexpr double TEXT_END_WITHOUT_MARKER = 24;
constexpr int BANNER_REFIT_FRAMES = 15;
/// How many frames a lifted notice takes to fade in or out.
constexpr double LIFTED_FADE_FRAMES = 15;
/// More than a slide in takes to its resting place.
constexpr int MAX_SLIDE_STEPS = 1000;
/// Narrower than this, the banner would say too little: it stays whole.
constexpr double BANNER_NARROWEST = 320;
/// How far below a page's title bar the banner rests that makes way for the title.
constexpr double BANNER_GAP_BELOW_TITLE = 8;
constexpr std::string_view TITLE_TEMPLATE = "tUITextTitle";

/// A title of a screen or dialog, or a row of a list, as the player reads it under a notice.
struct ReadText {
    Rect letters;
    /// The foot of the text's box: of a title, that of its bar.
    double foot;
};

bool isInstanceOf(const FXElement& element, std::string_view templateName) {
    for (Ref<FXElement> source = element.appliedTemplate(); source; source = source->appliedTemplate()) {
        if (source->hasName(templateName))
            return true;
    }
    return false;
}

bool isShown(const FXElement& element) {
    return element.visible() && element.getAbsoluteVisibility() && element.getAbsoluteAlpha() > 0;
}

/// What the scrolling windows around the element leave of the area in view.
Rect inView(const FXElement& element, Rect area) {
    for (const FXElement* holder = &element; holder; holder = holder->parent().get()) {
        if (const std::optional<Rect>& clip = holder->getClipRect())
            area = area.intersection({holder->getAbsoluteX(), holder->getAbsoluteY(), clip->width, clip->height});
    }
    return area;
}

/// The titles and rows that the pages show, and the pictures drawn over them, in drawing order.
struct PagesInView {
    struct Painted {
        Rect area;
        std::optional<ReadText> text;
    };
    std::vector<Painted> painted;

    void collect(const Ref<FXElement>& element) {
        if (!isShown(*element))
            return;
        if (const Ref<FXText> text = element.as<FXText>()) {
            if ((text->getParentListbox() || isInstanceOf(*text, TITLE_TEMPLATE)) &&
                !trim(text->displayText()).empty()) {
                Rect letters = text->getTextBounds();
                letters.x += text->getAbsoluteX();
                letters.y += text->getAbsoluteY();
                if (letters = inView(*text, letters); !letters.isEmpty())
                    painted.push_back({letters, ReadText{letters, text->getAbsoluteBounds().bottom()}});
            }
        } else if (element.as<FXImage>() && element->getTexture()) {
            painted.push_back({inView(*element, element->getAbsoluteBounds()), std::nullopt});
        }
        for (const Ref<FXElement>& child : element->getChildren())
            collect(child);
    }

    /// Those that no picture drawn later, such as a dialog's panel or its dimming, hides.
    std::vector<ReadText> readable() const {
        std::vector<ReadText> texts;
        for (auto entry = painted.begin(); entry != painted.end(); ++entry) {
            const auto hides = [&](const Painted& later) { return !later.text && later.area.contains(entry->area); };
            if (entry->text && std::none_of(entry + 1, painted.end(), hides))
                texts.push_back(*entry->text);
        }
        return texts;
    }
};

/// What the pages drawn before the notice show of titles and rows.
std::vector<ReadText> textsUnder(const FXElement& notice) {
    PagesInView pages;
    for (const Ref<FXElement>& page : FXUI::getInstance()->getChildren()) {
        if (page.get() == &notice)
            break;
        pages.collect(page);
    }
    return pages.readable();
}

bool coversAny(const Rect& area, const std::vector<ReadText>& texts) {
    return std::ranges::any_of(
        texts, [&](const ReadText& text) { return !area.intersection(text.letters).inflated(-1, -1).isEmpty(); });
}

bool isFactoryNews(int type) {
    return type >= SMSData::NOTIFICATION_FACTORY_LEVEL_UP && type <= SMSData::NOTIFICATION_MAJORITY_WON_RIVAL;
}

/// Most of the types that only confirm what the player has just done.
bool isSilentNotification(int type) {
    const auto within = [type](int first, int last) { return type >= first && type <= last; };
    return within(SMSData::NOTIFICATION_PLUS_ACCOUNT_BOUGHT, SMSData::NOTIFICATION_SCHEDULES) ||
           within(SMSData::NOTIFICATION_LICENCE_RETURN, SMSData::NOTIFICATION_COMPETITION_SIGNUP) ||
           within(SMSData::NOTIFICATION_ENGINE_BOUGHT, SMSData::NOTIFICATION_IGNORELIST) ||
           type == SMSData::NOTIFICATION_ASSOCIATION_INVITATION_RECEIVED;
}

bool admitMessage(SMSWidget& widget, ValueList& stringData) {
    const std::string sender = Value(stringData)[0].toString();
    if (core()->friendManager()->isUserIgnored(sender))
        return false;
    if (const Ref<VCard> card = core()->vcardManager()->getVCard(sender); card && card->isDataLoaded()) {
        stringData = {card->getUserName(), sender};
        return true;
    }
    core()->vcardManager()->requestVCard(sender, {&widget, [&widget, sender](VCard& card) {
                                                      if (card.isDataLoaded())
                                                          widget.addSMS(SMSData::SMS_MESSAGE, {sender});
                                                  }});
    return false;
}

/// The running game: the player's options, the connected factories, the friends and the game's map.
class GameSMSOwner final : public ISMSOwner {
public:
    const AbstractGameOverlay* hud() const override { return core()->gameOverlay().get(); }

    bool admit(SMSWidget& widget, int type, ValueList& stringData, std::string& locationID) override {
        if (const int gate = SMSData::smsGate(type);
            gate != SMSData::NO_GATE && core()->optionsManager()->getOption(gate).toInt() == 0)
            return false;
        if (isFactoryNews(type)) {
            locationID = Value(stringData)[1].toString();
            const Ref<Factory> factory = core()->objectManager()->getFactory(locationID);
            return !factory || factory->isConnected();
        }
        return type != SMSData::SMS_MESSAGE || admitMessage(widget, stringData);
    }

    bool dropsRepeats() const override { return true; }

    void playSound(int type) override {
        if (type == SMSData::NOTIFICATION_ACHIEVEMENT_COMPLETED)
            core()->zarventhalSoundSystem()->playFX("notify_achievement");
        else if (!isSilentNotification(type))
            core()->zarventhalSoundSystem()->playFX("sms");
    }

    void centerOn(const std::string& locationID) override {
        if (const Ref<Region2D> map = core()->region2D())
            map->centerOnObject(core()->objectManager()->getObject(locationID), false, true);
    }

    void followLink(int type, const ValueList& stringData) override {
        if (core()->gameOverlay()->isWoPMode())
            return;
        if (const SMSLinkActions::LinkAction action = SMSLinkActions::forType(type))
            action(type, ValueList(stringData));
    }

    static GameSMSOwner& instance() {
        static GameSMSOwner owner;
        return owner;
    }
};

} // namespace

SMSWidget::SMSWidget(ISMSOwner* owner) : mOwner(owner ? owner : &GameSMSOwner::instance()) {
    loadXML(Screen::orientedLayout("GameOverlayNotification"));
}

void SMSWidget::init(const Value&, const Callback<>&) {
    mHidden = true;
    setVisible(false);
}

void SMSWidget::addSMS(int type, const ValueList& stringData, const std::string& locationID, int iconData) {
    add({.type = type, .stringData = stringData, .locationID = locationID, .iconData = iconData});
}

void SMSWidget::addSMSWithAvatar(int type, const std::string& userID, const ValueList& stringData) {
    add({.state = STATE_ADD_SMS_WITH_AVATAR, .type = type, .stringData = stringData, .userID = userID});
}

void SMSWidget::addIndividualSMS(const std::string& text, const std::string& color, const std::string& locationID,
                                 int) {
    add({.state = STATE_ADD_INDIVIDUAL_SMS, .locationID = locationID, .text = text, .color = color});
}

void SMSWidget::add(Entry entry) {
    if (!mHidden) {
        if (!isDuplicate(entry))
            mPendingData.push_back(std::move(entry));
    } else if (admit(entry)) {
        show(entry);
    }
}

bool SMSWidget::isDuplicate(const Entry& entry) const {
    if (!mOwner->dropsRepeats())
        return false;
    if (std::ranges::count(SMSData::SMS_SAME_TIME_TYPES, entry.type) > 0)
        return entry.type == mSmsID || std::ranges::count(mPendingData, entry.type, &Entry::type) > 0;
    // A player who comes online is announced both by the log-in and by the chat, and the second tells nothing new.
    if (entry.state != STATE_ADD_SMS_WITH_AVATAR)
        return false;
    const auto isSame = [&](int type, const std::string& userID) {
        return type == entry.type && userID == entry.userID;
    };
    return isSame(mSmsID, mUserID) || std::ranges::any_of(mPendingData, [&](const Entry& waiting) {
               return isSame(waiting.type, waiting.userID);
           });
}

bool SMSWidget::admit(Entry& entry) {
    return entry.type == NO_TYPE || mOwner->admit(*this, entry.type, entry.stringData, entry.locationID);
}

void SMSWidget::show(const Entry& entry) {
    const Ref<FXElement> line = searchElementByName("mTextNotification");
    if (!line)
        return;
    mSmsID = entry.type;
    mStringData = entry.stringData;
    mUserID = entry.userID;
    mLocationID = entry.locationID;

    const bool fromTop = Screen::isPortrait();
    mShowBehavior = fromTop ? SMSShowBehaviorTop::getInstance() : SMSShowBehaviorBottom::getInstance();
    // The body lies at its edge, or beyond it by its own distance.
    const Ref<FXElement> body = require("mNotificationDefault");
    body->setValign(fromTop ? "top" : "bottom");
    if (!mBodyY)
        mBodyY = std::abs(body->y());
    mDrop = 0;
    mHeld = false;
    body->setY((fromTop ? -*mBodyY : *mBodyY) - mLift);
    setY(mShowBehavior->getOffset(*this));
    startTimer();

    const bool isTyped = entry.type != NO_TYPE;
    const bool hasAvatar = entry.state == STATE_ADD_SMS_WITH_AVATAR;
    line->setLiteralText(isTyped ? translate(SMSData::smsText(entry.type), entry.stringData) : entry.text);
    const Ref<FXElement> icon = require("mIcoTopic");
    icon->setImage(SMSData::smsIcon(isTyped ? entry.type : SMSData::NOTIFICATION_OPTIONS_CHANGED, entry.iconData));
    icon->setVisible(!hasAvatar);
    require("mIcoAvatar")->setVisible(hasAvatar);
    if (hasAvatar)
        showCardAvatar(require<FXImage>("mIcoAvatar"), core()->vcardManager()->getVCard(entry.userID));
    require("mIcoCenter")->setVisible(!mLocationID.empty());
    // The text takes the marker's room where there is none.
    if (!mTextEnd)
        mTextEnd = line->numberProperty(PROPERTY_MARGIN_RIGHT);
    line->setPropertyAndInvalidate(PROPERTY_MARGIN_RIGHT, mLocationID.empty() ? TEXT_END_WITHOUT_MARKER : *mTextEnd);
    paint(isTyped ? SMSData::smsColor(entry.type) : entry.color);
    mFramesToRefit = 0;

    setVisible(true);
    if (!parent()) {
        // An open dialog, such as the one of a fatal error, stays above the notices that come while it is up.
        const Ref<FXUI> root = FXUI::getInstance();
        const Ref<Popup> dialog = Popup::current();
        const bool isDialogOnRoot = dialog && dialog->parent().get() == root.get();
        root->addChildAt(this, isDialogOnRoot ? root->getChildIndex(dialog) : root->getNumChildren());
    }
    mOwner->playSound(entry.type);
    mTimeToShow = true;
    mHidden = false;
}

void SMSWidget::startTimer() {
    kill(mTimer);
    mTimer = TimerManager::getInstance()->addTimer(HIDE_SMS_DELAY, {this, [this] { mTimeToShow = false; }});
}

void SMSWidget::paint(const std::string& color) {
    for (const std::string name :
         {SMSData::SMS_SCREEN_DEFAULT, SMSData::SMS_SCREEN_RED, SMSData::SMS_SCREEN_ORANGE, SMSData::SMS_SCREEN_GREEN})
        require("mImgNotification" + name)->setVisible(name == color);
    for (const char* name : {"mIcoCenter", "mTextNotification"})
        require(name)->setColor(color == SMSData::SMS_SCREEN_DEFAULT ? 0x000000 : 0xFFFFFF);
    // The topic's icon keeps its own colours on every ground: ink would turn a coloured picture into a silhouette.
    require("mIcoTopic")->setColor(0xFFFFFF);
}

std::optional<Rect> SMSWidget::restingBounds() const {
    const AbstractGameOverlay* hud = mOwner->hud();
    const Ref<FXElement> body = searchElementByName("mNotificationDefault");
    if (mHidden || !hud || !body || !mShowBehavior)
        return std::nullopt;
    Rect bounds = body->getAbsoluteBounds();
    bounds.y += (mShowBehavior->edge(*hud) - y() + mLift) * getAbsoluteScaleY();
    return bounds;
}

void SMSWidget::setLift(double lift) {
    if (lift == mLift)
        return;
    if (const Ref<FXElement> body = searchElementByName("mNotificationDefault"))
        body->setY(body->y() + mLift - lift);
    mLift = lift;
}

void SMSWidget::setDrop(double drop) {
    if (drop == mDrop)
        return;
    if (const Ref<FXElement> body = searchElementByName("mNotificationDefault")) {
        body->setY(body->y() - mDrop + drop);
        // At once, and its contents with it, for the banner's place to be judged.
        FXScreen::update(0);
    }
    mDrop = drop;
}

void SMSWidget::placeBanner() {
    const Ref<FXElement> body = require("mNotificationDefault");
    setDrop(0);
    fitBanner();
    if (!mBanner)
        return;
    const std::vector<ReadText> read = textsUnder(*this);
    std::optional<Rect> resting = restingBounds();
    if (!resting || !coversAny(*resting, read)) {
        mHeld = false;
        return;
    }
    // A page's title lies under the bar: the banner, whole, makes way for it below the title's bar.
    double foot = resting->y;
    for (const ReadText& text : read) {
        if (!resting->intersection(text.letters).inflated(-1, -1).isEmpty())
            foot = std::max(foot, text.foot);
    }
    body->setX(mBanner->x);
    body->setWidth(mBanner->width);
    body->setHeight(mBanner->height);
    FXScreen::update(0);
    setDrop((foot - resting->y) / getAbsoluteScaleY() + BANNER_GAP_BELOW_TITLE);
    resting = restingBounds();
    // Where a list's rows lie below it too, it waits until the player has read them.
    mHeld = !resting || coversAny(*resting, read);
}

void SMSWidget::fitBanner() {
    const AbstractGameOverlay* hud = mOwner->hud();
    const Ref<FXElement> body = require("mNotificationDefault");
    const double scale = getAbsoluteScaleX();
    if (!hud || !hud->getTopStatusBar() || scale <= 0)
        return;
    if (!mBanner)
        mBanner = Rect{body->x(), body->y(), body->width(), body->height()};
    // Buttons that stand in the bar's band, other than the bar's own, on either side of its middle.
    const Ref<FXElement> bar = hud->getTopStatusBar();
    const Rect band = bar->getAbsoluteBounds();
    const Ref<FXUI> root = FXUI::getInstance();
    const double middle = band.center().x;
    double left = middle - mBanner->width * scale / 2;
    double right = middle + mBanner->width * scale / 2;
    for (double x = band.x; x < band.right(); x += BANNER_PROBE_STEP * scale) {
        Ref<FXElement> hit = root->searchClickElement(*root, x, band.center().y, this);
        while (hit && !dynamic_cast<FXButton*>(hit.get()))
            hit = hit->parent();
        if (!hit || bar->isDescendant(hit))
            continue;
        // A backdrop that takes taps across the middle, such as a menu's, is not a title's button.
        const Rect button = hit->getAbsoluteBounds();
        if (button.x <= middle && button.right() >= middle)
            continue;
        if (button.center().x < middle)
            left = std::max(left, button.right() + BANNER_CLEARANCE * scale);
        else
            right = std::min(right, button.x - BANNER_CLEARANCE * scale);
        x = std::max(x, button.right());
    }
    if (right - left < BANNER_NARROWEST * scale) {
        left = middle - mBanner->width * scale / 2;
        right = middle + mBanner->width * scale / 2;
    }
    const double width = (right - left) / scale;
    body->setX(mBanner->x + ((left + right) / 2 - middle) / scale);
    if (body->width() != width)
        body->setWidth(width);
    // A narrow banner takes a further line, reaching below the bar, while its text needs it.
    const Ref<FXText> line = require<FXText>("mTextNotification");
    double height = mBanner->height;
    for (;;) {
        if (body->height() != height)
            body->setHeight(height);
        calc();
        body->calc();
        line->calc();
        if (!line->isCutOff() || height >= mBanner->height + BANNER_EXTRA_LINES * BANNER_LINE)
            break;
        height += BANNER_LINE;
    }
}

void SMSWidget::update(double delta) {
    if (const AbstractGameOverlay* hud = mOwner->hud(); !mHidden && hud) {
        // A page may open over the bar while the toast is in.
        if (mShowBehavior == SMSShowBehaviorTop::getInstance() && --mFramesToRefit <= 0) {
            placeBanner();
            mFramesToRefit = BANNER_REFIT_FRAMES;
        }
        const int offset = mShowBehavior->getOffset(*this);
        const Ref<FXElement> body = searchElementByName("mNotificationDefault");
        if (mHeld && mTimeToShow) {
            // It waits out of sight, and its time runs from when it can be read.
            mTimer = kill(mTimer);
            setY(std::max<double>(offset, mShowBehavior->getNewY(*hud, false, offset, y())));
        } else {
            if (!mTimer && mTimeToShow)
                startTimer();
            // Lifted over what stands at the edge, it comes and goes where it rests, fading, rather than slide across
            // that.
            if (double next = mShowBehavior->getNewY(*hud, true, offset, y());
                body && mLift > 0 && mTimeToShow && next != y()) {
                for (int step = 0; step < MAX_SLIDE_STEPS && next != y(); ++step) {
                    setY(next);
                    next = mShowBehavior->getNewY(*hud, true, offset, y());
                }
                body->setAlpha(0);
            }
            if (body && mTimeToShow && body->alpha() < 1)
                body->setAlpha(std::min(1.0, body->alpha() + 1 / LIFTED_FADE_FRAMES));
            if (body && !mTimeToShow && mLift > 0) {
                if (body->alpha() > 0) {
                    body->setAlpha(std::max(0.0, body->alpha() - 1 / LIFTED_FADE_FRAMES));
                } else {
                    body->setAlpha(1);
                    finish();
                }
            } else if (mShowBehavior->haveNewY(mTimeToShow, offset, y())) {
                setY(mShowBehavior->getNewY(*hud, mTimeToShow, offset, y()));
            } else {
                finish();
            }
        }
    }
    FXScreen::update(delta);
}

void SMSWidget::finish() {
    removeFromParent();
    setLift(0);
    mHidden = true;
    mSmsID = NO_TYPE;
    mStringData.clear();
    mUserID.clear();
    // One that its gate drops must not hold up those behind it.
    while (mHidden && !mPendingData.empty()) {
        Entry next = std::move(mPendingData.front());
        mPendingData.pop_front();
        add(std::move(next));
    }
}

void SMSWidget::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    if (!mLocationID.empty())
        mOwner->centerOn(mLocationID);
    FXScreen::onDescendantMouseUp(element, pointer);
}

void SMSWidget::onElementClick(FXElement&) {
    if (mSmsID != NO_TYPE)
        mOwner->followLink(mSmsID, mStringData);
}

void SMSWidget::dispose() {
    mHidden = true;
    mPendingData.clear();
    mStringData.clear();
    mTimer = kill(mTimer);
    if (isValid())
        FXScreen::dispose();
}
