/*
 * Builds a fixed-size dialog whose parts send their mouse events through the dialog's own event
 * filter. The address turns white under the pointer and purple again once the pointer moves over
 * the bare green. A left click and a screen reader's press both end in Label2Click, which hands
 * the stored address to openAddress. Closing runs onClose first.
 */
#include "ui/Unit2.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "ui/accessibility.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/picture_box.h"

namespace {
// The window and both labels take this one green, so a change here keeps them matching.
const QColor kGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
}  // namespace

QString TForm2::DefaultMakerWebAddress()
{
    return QStringLiteral(KOTOBA_MAKER_WEB_ADDRESS);
}

TForm2::TForm2(QWidget* parent, const QString& makerWebAddress) : QDialog(parent), address_(makerWebAddress)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("コトバマゼッチャのバージョン情報"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(298, 127);
    setFont(GameFont(12));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGreen);
    setPalette(palette);
    // Without tracking, Qt reports moves only while a button is held, and the address would not
    // lose its highlight on a plain move.
    setMouseTracking(true);
    move(202, 172);

    Label1 = new GameLabel(this, QStringLiteral("Label1"), {8, 16, 288, 24});
    Label1->setFont(GameFont(24, true, true));
    Label1->setTextColor(QColor(255, 255, 0));
    Label1->setOpaque(kGreen);
    Label1->setText(tr("コトバマゼッチャ　Ver 2.11 "));
    Label1->setAutoSize(true);

    ImageRogo = new PictureBox(this, QStringLiteral("ImageRogo"), {88, 50, 200, 40}, PictureBox::Fit::OwnSize);
    ImageRogo->setPictureFile(QStringLiteral(":/pictures/rogo.png"));
    ImageRogo->setAccessibleName(CreditBannerName());

    Label2 = new GameLabel(this, QStringLiteral("Label2"), {56, 100, 237, 16});
    Label2->setFont(GameFont(16, false, false, true));
    Label2->setTextColor(kPurple);
    Label2->setOpaque(kGreen);
    Label2->setText(address_);
    Label2->setAutoSize(true);

    // Moves over the title and the banner change nothing; only the address
    // and the window's own green answer them.
    for (QWidget* part : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(ImageRogo), static_cast<QWidget*>(Label2)}) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }

    openAddress = [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); };
    // A screen reader offers the address as a link that it can press.
    Label2->activate = [this] { RunHandler(this, [this] { Label2Click(); }); };
    Label2->setAccessibleDescription(tr("製作者のウェブサイト"));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == Label2)
            RunHandler(this, [this] { Label2MouseMove(); });
        // Consumed here, the move does not go on to the window, so FormMouseMove cannot undo the
        // highlight just set. A pointer going straight from the address to another part leaves it
        // white until it crosses the green.
        return true;
    }
    // The label still gets the release after a press on it when the pointer has since left, so the
    // position is checked: dragging off before letting go cancels the click.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        Label2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        RunHandler(this, [this] { Label2Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::mouseMoveEvent(QMouseEvent* event)
{
    RunHandler(this, [this] { FormMouseMove(); });
    QDialog::mouseMoveEvent(event);
}

void TForm2::Label2MouseMove()
{
    Label2->setTextColor(Qt::white);
}

void TForm2::FormMouseMove()
{
    Label2->setTextColor(kPurple);
}

void TForm2::Label2Click()
{
    // Calling an empty std::function would throw.
    if (openAddress)
        openAddress(address_);
}

void TForm2::FormClose()
{
    if (onClose)
        onClose();
}

void TForm2::done(int result)
{
    // QDialog's accept and reject, and so Esc and the close button, come through done. onClose
    // therefore runs while the dialog is still open, before finished is emitted.
    FormClose();
    QDialog::done(result);
}
