#pragma once

class AbstractGameOverlay;
class FXElement;

/// How the toast of `SMSWidget` slides in, rests and slides out, by the bars of the HUD that it is given.
/// `timeToShow` is false once it is to leave.
class ISMSShowBehavior {
public:
    /// Where the toast starts and ends, off the screen.
    virtual int getOffset(const FXElement& screen) const = 0;
    virtual double getNewY(const AbstractGameOverlay& hud, bool timeToShow, int offset, double curY) const = 0;
    /// Where it rests while it shows.
    virtual double edge(const AbstractGameOverlay& hud) const = 0;
    /// False once the toast has left.
    virtual bool haveNewY(bool timeToShow, int offset, double curY) const = 0;

protected:
    ~ISMSShowBehavior() = default;
};

/// Down from the top, to just below the HUD's status bar.
class SMSShowBehaviorTop final : public ISMSShowBehavior {
public:
    static const ISMSShowBehavior* getInstance();

    int getOffset(const FXElement& screen) const override;
    double getNewY(const AbstractGameOverlay& hud, bool timeToShow, int offset, double curY) const override;
    double edge(const AbstractGameOverlay& hud) const override;
    bool haveNewY(bool timeToShow, int offset, double curY) const override { return timeToShow || curY >= offset; }
};

/// Up from the bottom, to just above the HUD's tab bar.
class SMSShowBehaviorBottom final : public ISMSShowBehavior {
public:
    static const ISMSShowBehavior* getInstance();

    int getOffset(const FXElement& screen) const override;
    double getNewY(const AbstractGameOverlay& hud, bool timeToShow, int offset, double curY) const override;
    double edge(const AbstractGameOverlay& hud) const override;
    bool haveNewY(bool timeToShow, int offset, double curY) const override { return timeToShow || curY < offset; }
};
