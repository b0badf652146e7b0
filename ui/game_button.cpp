#include "ui/game_button.h"

#include <QKeyEvent>

GameButton::GameButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void GameButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
