#include "ui/help_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/error_box.h"
#include "ui/help_browser.h"

HelpWindow::HelpWindow(QWidget* game) : QWidget(nullptr, Qt::Window), browser_(new HelpBrowser(this)), game_(game)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the game ends the program even while its help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("%1 ヘルプ", "the title of the help window; %1 is the game's name").arg(ApplicationTitle()));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 620);
    // A shortcut of the window, taken before any control sees the key: with
    // a screen reader, Qt holds each key press back until the reader has
    // heard of it, and may lose it.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WindowShortcut);
}

void HelpWindow::ShowFile(const QString& path, int context)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(tr("<h2>ヘルプを表示できません</h2><p>ヘルプファイル「%1」を開けません。</p>")
                              .arg(path.toHtmlEscaped()));
    } else {
        browser_->setSearchPaths({QFileInfo(path).absolutePath()});
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        browser_->ShowAnchor(QStringLiteral("context-%1").arg(context));
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // The keys go back to the game, also where no window manager does that.
    if (isActiveWindow() && game_)
        game_->activateWindow();
    QWidget::closeEvent(event);
}
