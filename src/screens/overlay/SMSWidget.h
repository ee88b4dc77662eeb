#pragma once

#include "base/Geometry.h"
#include "manager/interfaces/INotifier.h"
#include "system/UI/fxUI/FXScreen.h"

#include <deque>
#include <optional>

class AbstractGameOverlay;
class ISMSShowBehavior;
class SMSWidget;
class TimerObject;

/// The game that a notification widget serves: the HUD whose bars it slides by, the map that a tap leads to, its
/// sound and its rules on what shows. The running game's rules are the default; the tutorial has its own.
class ISMSOwner {
public:
    /// Null while there is none.
    virtual const AbstractGameOverlay* hud() const = 0;
    /// Completes a typed notification before it shows; false drops it. `widget` may be sent it again later.
    virtual bool admit(SMSWidget& widget, int type, ValueList& stringData, std::string& locationID) = 0;
    /// Whether a request of a type that shows once at a time is dropped while one of its type is showing or waiting.
    virtual bool dropsRepeats() const = 0;
    virtual void playSound(int type) = 0;
    /// A tap on a notification that names a map object.
    virtual void centerOn(const std::string& locationID) = 0;
    /// A tap on a notification, which may open what it speaks of.
    virtual void followLink(int type, const ValueList& stringData) = 0;

protected:
    ~ISMSOwner() = default;
};

/// Shows the game's notifications, one at a time, as a toast that slides in over the map. Managers and the map reach
/// it as their `INotifier`.
class SMSWidget : public FXScreen, public INotifier {
public:
    static constexpr int HIDE_SMS_DELAY = 7000;

    /// `owner` outlives the widget; none serves the running game.
    explicit SMSWidget(ISMSOwner* owner = nullptr);
    void init(const Value& data = {}, const Callback<>& onReady = {});

    void addSMS(int type, const ValueList& stringData = {}, const std::string& locationID = {},
                int iconData = -1) override;
    void addSMSWithAvatar(int type, const std::string& userID, const ValueList& stringData = {}) override;
    /// A text that is translated already, in one of the colours of `SMSData`.
    void addIndividualSMS(const std::string& text, const std::string& color, const std::string& locationID = {},
                          int iconData = -1);

    /// The toast's place on the screen once it has come in, without a lift; empty while none shows.
    std::optional<Rect> restingBounds() const;
    /// How far above its resting edge the toast stands, in design pixels, for a layer that holds that edge.
    void setLift(double lift);

    void update(double delta = 0) override;
    void onElementClick(FXElement& element) override;
    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;
    void dispose() override;

private:
    static constexpr int NO_TYPE = -1;

    enum State { STATE_ADD_SMS = 1, STATE_ADD_SMS_WITH_AVATAR, STATE_ADD_INDIVIDUAL_SMS };

    struct Entry {
        State state = STATE_ADD_SMS;
        int type = NO_TYPE;
        ValueList stringData = {};
        std::string locationID = {};
        int iconData = -1;
        std::string userID = {};
        std::string text = {};
        std::string color = {};
    };

    void add(Entry entry);
    bool isDuplicate(const Entry& entry) const;
    /// Applies the type's gates and completes the entry. False when it is not to be shown now.
    bool admit(Entry& entry);
    void show(const Entry& entry);
    void paint(const std::string& color);
    /// In portrait the toast is a banner over the status bar, whose figures it covers whole. A page that lies over
    /// the bar keeps the buttons of its title free: the toast narrows between them, and grows for its text.
    void fitBanner();
    /// A page's title or a list's rows under the bar stay readable: the banner then rests below the title's bar, or
    /// waits out of sight while rows lie there too.
    void placeBanner();
    void setDrop(double drop);
    void startTimer();
    void finish();

    ISMSOwner* mOwner;
    bool mHidden = true;
    bool mTimeToShow = false;
    Ref<TimerObject> mTimer;
    int mSmsID = NO_TYPE;
    ValueList mStringData;
    /// The player whose avatar the notification in progress shows.
    std::string mUserID;
    std::string mLocationID;
    const ISMSShowBehavior* mShowBehavior = nullptr;
    std::deque<Entry> mPendingData;
    /// The banner's place and size as the layout gives them, once it has shown.
    std::optional<Rect> mBanner;
    /// The body's distance from the edge, as the layout gives it.
    std::optional<double> mBodyY;
    double mLift = 0;
    /// How far below its edge the banner rests to leave a page's title free, in design pixels.
    double mDrop = 0;
    /// Whether it waits out of sight for the rows under it to go.
    bool mHeld = false;
    /// The room that the text leaves for the marker, as the layout gives it.
    std::optional<double> mTextEnd;
    int mFramesToRefit = 0;
};
