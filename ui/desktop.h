#pragma once

#include <QString>

class QWidget;

// What the game asks of the desktop around it. Tests record the requests.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a file with the desktop's default program for its type, without
    // waiting. False when nothing on the desktop could be asked to open it.
    virtual bool OpenFile(const QString& path) = 0;
    // Shows a help file at one of its numbered sections, without waiting.
    virtual void ShowHelp(QWidget* owner, const QString& path, int context) = 0;
};

class HelpWindow;

// Qt's desktop services for files; the game's own help window for help.
class SystemDesktop : public Desktop {
public:
    ~SystemDesktop() override;
    bool OpenFile(const QString& path) override;
    void ShowHelp(QWidget* owner, const QString& path, int context) override;

private:
    HelpWindow* help_ = nullptr;
};
