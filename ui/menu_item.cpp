#include "ui/menu_item.h"

#include <QMenuBar>

MenuItem::MenuItem(QMenuBar* bar, const QString& name, const QString& caption) : QObject(bar)
{
    setObjectName(name);
    menu_ = bar->addMenu(caption);
    menu_->setObjectName(name);
    action_ = menu_->menuAction();
    connect(menu_, &QMenu::aboutToShow, this, [this] { run(); });
}

MenuItem::MenuItem(MenuItem* parent, const QString& name, const QString& caption, bool checkable)
    : QObject(parent)
{
    setObjectName(name);
    action_ = parent->menu()->addAction(caption);
    action_->setObjectName(name);
    action_->setCheckable(checkable);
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
