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
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>

#include "ui/error_box.h"
#include "ui/label.h"
#include "ui/picture_box.h"

namespace {

// A text that a screen reader reads but never edits or selects: what is
// shown (`readText`), with no caret and no selection. Each control says
// where its characters lie.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    virtual QString readText() const = 0;

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = readText();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(readText().size()); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// A label as static text: its name and its text are what it shows, also
// while a screen reader reads it character by character. An empty label
// shows nothing and is left out, as a hidden one is.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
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

    QString readText() const override { return label()->text(); }
    QRect characterRect(int offset) const override
    {
        const QRect local = label()->characterRect(offset);
        return local.isNull() ? QRect() : local.translated(label()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override { return label()->offsetAt(label()->mapFromGlobal(point)); }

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

// A slider said by its name and the mark over its position: 問題文の表示時間：中.
// Orca 43 reads a slider's value as a number whenever it offers one (the
// text it would read instead comes as an object attribute, which Qt 6.4
// cannot give), so this slider offers none and tells of each new position
// as a new name. Its text is the mark, which a screen reader's review of
// the window reads where the slider is.
class MarkedSliderAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit MarkedSliderAccessible(MarkedSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        const QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name)
            return QCoreApplication::translate("MarkedSlider", "%1：%2", "a track bar's name and the mark over its position")
                .arg(text, mark());
        if (type == QAccessible::Value)
            return mark();
        return text;
    }

    // Its text is the mark.
    QString readText() const override { return mark(); }
    // The slider's breadth shared out among the mark's characters.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QRect box = rect();
        const int left = box.left() + box.width() * offset / count;
        return {left, box.top(), box.left() + box.width() * (offset + 1) / count - left, box.height()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }

private:
    MarkedSlider* slider() const { return static_cast<MarkedSlider*>(widget()); }
    QString mark() const { return slider()->markAt(slider()->value()); }
};

// The menu or the menu bar that shows `action`.
QWidget* MenuOwner(QAction* action)
{
    for (QObject* owner : action->associatedObjects())
        if (qobject_cast<QMenu*>(owner) || qobject_cast<QMenuBar*>(owner))
            return static_cast<QWidget*>(owner);
    return nullptr;
}

constexpr const char* kOneOfASet = "kotobaOneOfASet";

bool OneOfASet(const QAction* command)
{
    return command->property(kOneOfASet).toBool();
}

// A menu of the menu bar or a command of a menu. Qt 6.4's own reads the
// caption with its access key ("ゲーム(G)") and never says that a check
// mark item is checkable, so an unchecked one sounds like a plain command.
class MenuActionAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuActionAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        QWidget* shownIn = owner();
        return shownIn ? shownIn->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            return AccessibleCaption(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().isEmpty() ? QKeySequence::mnemonic(action_->text()).toString()
                                                 : action_->shortcut().toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (auto* bar = qobject_cast<QMenuBar*>(owner()))
            return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
        if (auto* menu = qobject_cast<QMenu*>(owner()))
            return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    QAccessible::Role role() const override
    {
        if (action_->isSeparator())
            return QAccessible::Separator;
        if (action_->isCheckable())
            return OneOfASet(action_) ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget* shownIn = owner();
        state.invisible = !shownIn || !shownIn->isVisible() || !action_->isVisible();
        if (auto* bar = qobject_cast<QMenuBar*>(shownIn))
            state.focused = bar->activeAction() == action_;
        else if (auto* menu = qobject_cast<QMenu*>(shownIn))
            state.focused = menu->activeAction() == action_;
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (action_->isSeparator())
            return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!action_->isEnabled())
            return;
        if (name == pressAction() && !action_->menu()) {
            action_->trigger();
        } else if (name == showMenuAction() && action_->menu()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner()))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner()))
                menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QWidget* owner() const { return action_ ? MenuOwner(action_) : nullptr; }

    QPointer<QAction> action_;
};

// A menu that drops down, whose commands are told apart by their actions
// whatever their roles: Qt 6.4's own finds only menu items and separators.
class PopupMenuAccessible : public QAccessibleWidget {
public:
    explicit PopupMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        QAction* command = menu()->actions().value(index);
        return command ? QAccessible::queryAccessibleInterface(command) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object()))) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* command = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return command && !command->isSeparator() ? QAccessible::queryAccessibleInterface(command) : nullptr;
    }
    // The menu of the bar or the command it drops down from.
    QAccessibleInterface* parent() const override
    {
        QAction* opener = menu()->menuAction();
        if (opener && MenuOwner(opener))
            return QAccessible::queryAccessibleInterface(opener);
        return QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text type) const override
    {
        const QString text = QAccessibleWidget::text(type);
        return text.isEmpty() && type == QAccessible::Name ? menu()->windowTitle() : text;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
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
    if (auto* action = qobject_cast<QAction*>(object); action && MenuOwner(action))
        return new MenuActionAccessible(action);
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new PopupMenuAccessible(menu);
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

namespace {

// Sends an object event of `object` to the accessibility bus, as Qt sends
// its own: what changed, two numbers and a value. Qt 6.4 keeps its
// connection to the bus under the name "a11y"; the objects' paths there are
// made of their accessible ids. Signals sent from another connection would
// stand for other objects.
void TellBus(QObject* object, const QString& event, const QString& what, int number, const QVariant& value)
{
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!bus.isConnected() || !accessible)
        return;
    const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage changed = QDBusMessage::createSignal(prefix + QString::number(QAccessible::uniqueId(accessible)),
                                                      QStringLiteral("org.a11y.atspi.Event.Object"), event);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(prefix + QStringLiteral("root"));
    application.endStructure();
    changed << what << number << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariant::fromValue(application);
    bus.send(changed);
}

}  // namespace

void TellVisibleState(QObject* object)
{
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
        TellBus(object, QStringLiteral("StateChanged"), QStringLiteral("visible"), int(!accessible->state().invisible),
                0);
}

void TellNameChange(QObject* object)
{
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
        TellBus(object, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                accessible->text(QAccessible::Name));
}

void MarkAsOneOfASet(QAction* command)
{
    command->setProperty(kOneOfASet, true);
}

QString AccessibleCaption(const QString& caption)
{
    static const QRegularExpression accessKeyInBrackets(QStringLiteral("\\s*\\(&[^&)]\\)"));
    QString name = caption;
    name.remove(accessKeyInBrackets);
    // "&&" shows one ampersand; a single one marks the access key.
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return name.replace(marker, QStringLiteral("\\1"));
}

QString CreditBannerName()
{
    return QCoreApplication::translate("Pictures", "クレジット：© 2026 Kotobamazeccha Project");
}

MarkedSlider::MarkedSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    InstallAccessibleInterfaces();
    connect(this, &QSlider::valueChanged, this, [this] { TellNameChange(this); });
}

QString MarkedSlider::markAt(int position) const
{
    const int index = position - minimum();
    if (index < 0 || index >= marks.size())
        return QString::number(position);
    return marks[index];
}
