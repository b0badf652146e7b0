#include "ui/game_button.h"

#include <QKeyEvent>

GameButton::GameButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void GameButton::keyPressEvent(QKeyEvent* event)
{
    // A key already on its way when the button was hidden or disabled
    // (a new game, a resumed question) must not press it.
    if (!isVisible() || !isEnabled()) {
        event->ignore();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void GameButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!isVisible() || !isEnabled()) {
        event->ignore();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}
