#include "ui/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>

#include <algorithm>

#include "ui/error_box.h"
#include "ui/label.h"
#include "ui/picture_box.h"

namespace {

// A label as static text: its name and its text are what it shows, also
// while a screen reader reads it character by character. An empty label
// shows nothing and is left out, as a hidden one is.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(GameLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return label()->activate ? QAccessible::Link : QAccessible::StaticText; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if ((type == QAccessible::Name && label()->accessibleName().isEmpty()) || type == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->text().isEmpty())
            state.invisible = true;
        return state;
    }

    // A link is pressed as the mouse clicks it.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->activate)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->activate && label()->isEnabled())
            label()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    // The text, read but never edited or selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString& all = label()->text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect local = label()->characterRect(offset);
        return local.isNull() ? QRect() : local.translated(label()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override { return label()->offsetAt(label()->mapFromGlobal(point)); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    GameLabel* label() const { return static_cast<GameLabel*>(widget()); }
};

// A picture as a graphic, named by the window after what it shows.
class PictureAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureAccessible(PictureBox* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A decorative picture is left out: nameless and never shown.
    QString text(QAccessible::Text type) const override
    {
        if (picture()->decorative())
            return {};
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (picture()->decorative())
            state.invisible = true;
        return state;
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return picture()->pictureRect().size(); }
    QPoint imagePosition() const override { return picture()->mapToGlobal(picture()->pictureRect().topLeft()); }

private:
    PictureBox* picture() const { return static_cast<PictureBox*>(widget()); }
};

// A slider whose value is said by the mark over its position.
class MarkedSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit MarkedSliderAccessible(MarkedSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return slider()->markAt(slider()->value());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // A disabled track bar takes no new position, from a screen reader
    // either: it is disabled while a question runs.
    void setCurrentValue(const QVariant& value) override
    {
        if (slider()->isEnabled())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    MarkedSlider* slider() const { return static_cast<MarkedSlider*>(widget()); }
};

// The application as a screen reader names it: the game's title, where Qt
// would say the application name, which is the desktop's application id.
class GameApplicationAccessible : public QAccessibleApplication {
public:
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return ApplicationTitle();
        return QAccessibleApplication::text(type);
    }
};

// The game's controls carry no class names of their own: they are told
// apart by their types.
QAccessibleInterface* GameControlAccessible(const QString&, QObject* object)
{
    if (object == qApp)
        return new GameApplicationAccessible;
    if (auto* label = dynamic_cast<GameLabel*>(object))
        return new LabelAccessible(label);
    if (auto* picture = dynamic_cast<PictureBox*>(object))
        return new PictureAccessible(picture);
    if (auto* slider = dynamic_cast<MarkedSlider*>(object))
        return new MarkedSliderAccessible(slider);
    return nullptr;
}

// Tells of every widget shown or hidden, after Qt has told of it.
class VisibilityTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
            QAccessible::isActive())
            TellVisibleState(watched);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&GameControlAccessible);
        qApp->installEventFilter(new VisibilityTeller(qApp));
        return true;
    }();
    (void)installed;
}

void TellVisibleState(QObject* object)
{
    if (!QAccessible::isActive())
        return;
    // Qt 6.4 keeps its connection to the accessibility bus under this name;
    // the objects' paths there are made of their accessible ids. Signals
    // sent from another connection would stand for other objects.
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!bus.isConnected() || !accessible)
        return;
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage changed = QDBusMessage::createSignal(prefix + QString::number(QAccessible::uniqueId(accessible)),
                                                      QStringLiteral("org.a11y.atspi.Event.Object"),
                                                      QStringLiteral("StateChanged"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(prefix + QStringLiteral("root"));
    application.endStructure();
    changed << QStringLiteral("visible") << int(!accessible->state().invisible) << 0
            << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(application);
    bus.send(changed);
}

QString CreditBannerName()
{
    return QCoreApplication::translate("Pictures", "クレジット：© 2026 Kotobamazeccha Project");
}

MarkedSlider::MarkedSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    InstallAccessibleInterfaces();
}

QString MarkedSlider::markAt(int position) const
{
    const int index = position - minimum();
    if (index < 0 || index >= marks.size())
        return QString::number(position);
    return marks[index];
}
