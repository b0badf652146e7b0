#include "ui/menu_item.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenuBar>

#include "ui/accessibility.h"

namespace {

bool CanOpen(const QAction* action)
{
    return action->isEnabled() && action->isVisible() && !action->isSeparator();
}

// Opens `menu` of the bar with none of its commands chosen, and tells a
// screen reader that the menu has the focus. Qt gives the focus back to the
// window's control once the menu open before is closed, after the new one
// has opened: a screen reader would name that control instead.
void OpenMenu(QMenuBar* bar, QAction* menu)
{
    bar->setActiveAction(menu);
    if (!QAccessible::isActive() || bar->activeAction() != menu)
        return;
    QAccessibleEvent focused(bar, QAccessible::Focus);
    focused.setChild(static_cast<int>(bar->actions().indexOf(menu)));
    QAccessible::updateAccessibility(&focused);
}

}  // namespace

void OpenMenuBar(QMenuBar* bar)
{
    for (QAction* menu : bar->actions()) {
        if (CanOpen(menu)) {
            OpenMenu(bar, menu);
            return;
        }
    }
}

MenuItem::MenuItem(QMenuBar* bar, const QString& name, const QString& caption) : QObject(bar)
{
    setObjectName(name);
    menu_ = bar->addMenu(caption);
    menu_->setObjectName(name);
    action_ = menu_->menuAction();
    connect(menu_, &QMenu::aboutToShow, this, [this] { run(); });
    menu_->installEventFilter(this);
}

MenuItem::MenuItem(MenuItem* parent, const QString& name, const QString& caption, Mark mark)
    : QObject(parent)
{
    setObjectName(name);
    action_ = parent->menu()->addAction(caption);
    action_->setObjectName(name);
    action_->setCheckable(mark != Mark::None);
    if (mark == Mark::OneOfASet)
        MarkAsOneOfASet(action_);
    connect(action_, &QAction::triggered, this, [this](bool checkedNow) {
        // Qt flips a checkable action before it reports the click; the game
        // decides check marks itself, so undo the flip first.
        if (action_->isCheckable())
            action_->setChecked(!checkedNow);
        run();
    });
}

MenuItem::MenuItem(MenuItem* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
    action_ = parent->menu()->addSeparator();
    action_->setObjectName(name);
}

MenuItem* MenuItem::Separator(MenuItem* parent, const QString& name)
{
    return new MenuItem(parent, name);
}

// Left and Right are Qt's own here: Left closes the submenu and Right opens
// it. The menu itself is left unnamed: the item is what a search by name finds.
MenuItem::MenuItem(MenuItem* parent, QMenu* menu, const QString& name)
    : QObject(parent), menu_(menu), action_(menu->menuAction())
{
    setObjectName(name);
    action_->setObjectName(name);
    connect(menu_, &QMenu::aboutToShow, this, [this] { run(); });
}

MenuItem* MenuItem::Submenu(MenuItem* parent, const QString& name, const QString& caption)
{
    return new MenuItem(parent, parent->menu()->addMenu(caption), name);
}

// Left and Right open the menu beside on the bar with none of its commands
// chosen, as F10 opens the first (Right on a submenu's item opens that): the last thing a screen reader hears of is
// then the menu's own name. Qt would choose the new menu's first command at
// once, and a screen reader would say only that command.
bool MenuItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menu_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Right on a submenu's item opens that submenu, as Qt does.
        const QAction* active = menu_->activeAction();
        const bool opensSubmenu = key->key() == Qt::Key_Right && active && active->menu();
        if (plain && !opensSubmenu && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            openBeside(key->key() == Qt::Key_Right ? 1 : -1);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MenuItem::openBeside(int step)
{
    auto* bar = qobject_cast<QMenuBar*>(parent());
    if (!bar)
        return;
    const QList<QAction*> menus = bar->actions();
    const auto count = static_cast<int>(menus.size());
    const auto here = static_cast<int>(menus.indexOf(action_));
    for (int distance = 1; distance < count; ++distance) {
        QAction* beside = menus[((here + step * distance) % count + count) % count];
        if (CanOpen(beside)) {
            OpenMenu(bar, beside);
            return;
        }
    }
}

void MenuItem::click()
{
    if (!action_->isEnabled())
        return;
    if (menu_)
        run();
    else
        action_->trigger();
}

void MenuItem::run()
{
    if (onClick)
        onClick();
}
