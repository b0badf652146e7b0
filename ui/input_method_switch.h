#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Switches the desktop's input method on for the control that has the focus.
// Tests record the requests.
class InputMethodSwitch {
public:
    virtual ~InputMethodSwitch() = default;
    // Asks for the input method to be on and returns at once, whether or not
    // anything answers.
    virtual void SwitchOn() = 0;
};

// fcitx5 (what Debian's fcitx5-mozc runs), asked over the session bus to
// activate its focused input context. Where fcitx5 is not running the request
// goes nowhere: nothing waits, nothing is printed, and the bus never starts
// an fcitx5 of its own for it.
class Fcitx5Switch : public InputMethodSwitch {
public:
    // `bus` gives the connection at the first request (by default the session
    // bus), so that a game that never reaches the entry box never connects.
    explicit Fcitx5Switch(std::function<QDBusConnection()> bus = {});
    void SwitchOn() override;

private:
    std::function<QDBusConnection()> makeBus_;
    std::optional<QDBusConnection> bus_;
};

// Switches the input method on whenever `entry` takes the focus in the active
// window, so that the player can type Japanese at once instead of hunting
// for the key that turns it on while the question falls. It lives as long as
// the entry box.
class InputMethodAtFocus : public QObject {
public:
    InputMethodAtFocus(QWidget* entry, std::unique_ptr<InputMethodSwitch> inputMethod);
    ~InputMethodAtFocus() override;

    void SetSwitch(std::unique_ptr<InputMethodSwitch> inputMethod);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AskIfStillFocused();

    QWidget* entry_;
    std::unique_ptr<InputMethodSwitch> switch_;
    bool asking_ = false;
};
