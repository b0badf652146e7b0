#include "ui/desktop.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include "ui/help_window.h"

namespace {

// First shown beside the game, where it hides nothing of it, and always
// wholly on the screen. The help window is not shown yet, so its decorations
// are taken to be those of the game window.
void PlaceBeside(QWidget* owner, QWidget* window)
{
    const QRect ownerFrame = owner->frameGeometry();
    const QSize decorations = ownerFrame.size() - owner->geometry().size();
    const QRect available = owner->screen()->availableGeometry();
    const QRect frame = FrameBeside(ownerFrame, window->size() + decorations, available);
    window->resize(frame.size() - decorations);
    window->move(frame.topLeft());
}

}  // namespace

SystemDesktop::~SystemDesktop()
{
    delete help_;
}

void SystemDesktop::OpenFile(const QString& path)
{
    // A URL handed to the desktop, never a command line: the path cannot run anything.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SystemDesktop::ShowHelp(QWidget* owner, const QString& path, int context)
{
    if (!help_) {
        help_ = new HelpWindow;
        if (owner)
            PlaceBeside(owner, help_);
    }
    help_->ShowFile(path, context);
}
