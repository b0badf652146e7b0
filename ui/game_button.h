#pragma once

#include <QPushButton>

// A push button that Enter presses as well as Space while it has the focus,
// so a whole game can be played from the keyboard.
class GameButton : public QPushButton {
public:
    GameButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
