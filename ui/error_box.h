#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's title: the main window's task-bar name and the error box's caption.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Shows a failure to the player: its message, the program's title as the
// caption, an error icon and OK. Tests may route it elsewhere.
void ShowErrorBox(QWidget* parent, const QString& message);
void SetErrorBoxSink(std::function<void(const QString&)> sink);

// Runs a handler; a failure inside it ends the handler, is shown in the
// error box, and the program goes on.
void RunHandler(QWidget* window, const std::function<void()>& handler);
