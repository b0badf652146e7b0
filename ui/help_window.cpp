#include "ui/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/error_box.h"

QRect FrameBeside(const QRect& owner, QSize frameSize, const QRect& available)
{
    constexpr int kGap = 8;
    const QSize size = frameSize.boundedTo(available.size());
    const QRect right(QPoint(owner.right() + 1 + kGap, owner.top()), size);
    if (available.contains(right))
        return right;
    const QRect left(QPoint(owner.left() - kGap - size.width(), owner.top()), size);
    if (available.contains(left))
        return left;
    QRect moved = right;
    moved.moveLeft(std::clamp(moved.left(), available.left(), available.right() + 1 - size.width()));
    moved.moveTop(std::clamp(moved.top(), available.top(), available.bottom() + 1 - size.height()));
    return moved;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the game ends the program even while its help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(ApplicationTitle() + QStringLiteral(" ヘルプ"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 620);
}

void HelpWindow::ShowFile(const QString& path, int context)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(QStringLiteral("<h2>ヘルプを表示できません</h2><p>ヘルプファイル「%1」を開けません。</p>")
                              .arg(path.toHtmlEscaped()));
    } else {
        browser_->setSearchPaths({QFileInfo(path).absolutePath()});
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        browser_->scrollToAnchor(QStringLiteral("context-%1").arg(context));
    }
    show();
    raise();
    activateWindow();
}
