#include "ui/desktop.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "ui/help_window.h"
#include "ui/window_placement.h"

SystemDesktop::~SystemDesktop()
{
    delete help_;
}

bool SystemDesktop::OpenFile(const QString& path)
{
    // A URL handed to the desktop, never a command line: the path cannot run anything.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SystemDesktop::ShowHelp(QWidget* owner, const QString& path, int context)
{
    if (!help_) {
        help_ = new HelpWindow(owner);
        if (owner)
            PlaceBeside(owner, help_);
    }
    help_->ShowFile(path, context);
}
