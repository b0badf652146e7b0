#include "ui/input_method_switch.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QEvent>
#include <QWidget>

Fcitx5Switch::Fcitx5Switch(std::function<QDBusConnection()> bus) : makeBus_(std::move(bus)) {}

void Fcitx5Switch::SwitchOn()
{
    if (!bus_)
        bus_ = makeBus_ ? makeBus_() : QDBusConnection::sessionBus();
    if (!bus_->isConnected())
        return;
    QDBusMessage activate = QDBusMessage::createMethodCall(
        QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"), QStringLiteral("org.fcitx.Fcitx.Controller1"),
        QStringLiteral("Activate"));
    // Asked for a name that nobody holds, the bus would start fcitx5 from its
    // service file: a second one beside the player's, or one not wanted at all.
    activate.setAutoStartService(false);
    // Nothing waits for the answer. Without fcitx5 the bus answers at once
    // that the name is unknown, and that answer is dropped too.
    bus_->asyncCall(activate);
}

InputMethodAtFocus::InputMethodAtFocus(QWidget* entry, std::unique_ptr<InputMethodSwitch> inputMethod)
    : QObject(entry), entry_(entry), switch_(std::move(inputMethod))
{
    entry_->installEventFilter(this);
}

InputMethodAtFocus::~InputMethodAtFocus() = default;

void InputMethodAtFocus::SetSwitch(std::unique_ptr<InputMethodSwitch> inputMethod)
{
    switch_ = std::move(inputMethod);
}

bool InputMethodAtFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == entry_ && event->type() == QEvent::FocusIn && !asking_) {
        asking_ = true;
        // The input method learns of the new focus in this same turn of the
        // event loop; asked before that, it would act on what had the focus.
        QMetaObject::invokeMethod(this, [this] { AskIfStillFocused(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void InputMethodAtFocus::AskIfStillFocused()
{
    asking_ = false;
    // The input method acts on whatever holds its focus: asked when the entry
    // box has lost the focus again, or when another program's window is the
    // active one, it would switch on somewhere else.
    if (switch_ && entry_->hasFocus() && entry_->isActiveWindow() &&
        entry_->testAttribute(Qt::WA_InputMethodEnabled))
        switch_->SwitchOn();
}
