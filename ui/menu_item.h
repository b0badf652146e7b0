#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

#include <functional>

class QEvent;
class QMenuBar;

// Opens the first menu of `bar` that can open, as F10 does on the desktop,
// with none of its commands chosen yet: a screen reader says the menu's name.
void OpenMenuBar(QMenuBar* bar);

// One entry of the menu bar: a drop-down menu of the bar, a command inside one,
// or a separator line. Check marks change only when the game sets them, never
// by the click itself. A drop-down's onClick runs when it opens.
class MenuItem : public QObject {
public:
    // A drop-down of the menu bar.
    MenuItem(QMenuBar* bar, const QString& name, const QString& caption);
    // What a command's check mark says: a choice of its own, or one of a set
    // of which only one is checked (高 中 低).
    enum class Mark { None, Check, OneOfASet };
    // A command inside `parent`'s drop-down, with or without a check mark.
    MenuItem(MenuItem* parent, const QString& name, const QString& caption, Mark mark = Mark::None);
    // A separator line inside `parent`'s drop-down.
    static MenuItem* Separator(MenuItem* parent, const QString& name);
    // A menu of its own inside `parent`'s drop-down, opened beside it.
    static MenuItem* Submenu(MenuItem* parent, const QString& name, const QString& caption);

    bool enabled() const { return action_->isEnabled(); }
    void setEnabled(bool enabled) { action_->setEnabled(enabled); }
    bool checked() const { return action_->isChecked(); }
    void setChecked(bool checked) { action_->setChecked(checked); }
    QString caption() const { return action_->text(); }
    bool isSeparator() const { return action_->isSeparator(); }

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }  // null for a command

    // Runs the item as a click would.
    void click();

    std::function<void()> onClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuItem(MenuItem* parent, const QString& name);
    MenuItem(MenuItem* parent, QMenu* menu, const QString& name);
    void run();
    // Opens the menu `step` places along the bar, passing over the ones that
    // cannot open.
    void openBeside(int step);

    QMenu* menu_ = nullptr;
    QAction* action_ = nullptr;
};
