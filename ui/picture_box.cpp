#include "ui/picture_box.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>

#include <cmath>

#include "ui/accessibility.h"

namespace {

// "dir/name.png" -> "dir/name@2x.png", the name Qt gives a picture made at
// twice the size.
QString DoubleSizeFile(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap ReadPicture(const QString& path, int scale)
{
    if (scale == 2) {
        const QString large = DoubleSizeFile(path);
        if (QFileInfo::exists(large)) {
            QPixmap picture(large);
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(2);
                return picture;
            }
        }
    }
    return QPixmap(path);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect box, Fit fit) : QWidget(parent), fit_(fit)
{
    InstallAccessibleInterfaces();
    setObjectName(name);
    setGeometry(box);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    file_.clear();
    fileScale_ = 0;
    picture_ = picture;
    preparePicture();
    update();
}

void PictureBox::setPictureFile(const QString& path)
{
    file_ = path;
    fileScale_ = 0;
    picture_ = QPixmap();
    shown_ = QPixmap();
    stretched_ = QPixmap();
    update();
}

void PictureBox::load() const
{
    if (file_.isEmpty())
        return;
    // Anything denser than one device pixel to the pixel gets the large
    // picture: shrinking it blurs less than enlarging the small one.
    const int scale = devicePixelRatioF() > 1.0 ? 2 : 1;
    // Read once for each density: a file that cannot be read is not tried
    // again at every paint, and a window moved to a screen of another
    // density reads the picture made for it.
    if (scale == fileScale_)
        return;
    fileScale_ = scale;
    picture_ = ReadPicture(file_, scale);
    preparePicture();
}

const QPixmap& PictureBox::picture() const
{
    load();
    return picture_;
}

QSize PictureBox::pictureSize() const
{
    load();
    return picture_.deviceIndependentSize().toSize();
}

void PictureBox::setTransparent(bool transparent)
{
    transparent_ = transparent;
    preparePicture();
    update();
}

void PictureBox::preparePicture() const
{
    shown_ = picture_;
    stretched_ = QPixmap();
    if (!transparent_ || picture_.isNull() || picture_.hasAlphaChannel())
        return;
    const QImage image = picture_.toImage();
    const QColor key = image.pixelColor(0, image.height() - 1);
    shown_.setMask(picture_.createMaskFromColor(key, Qt::MaskInColor));
}

QRect PictureBox::pictureRect() const
{
    load();
    if (picture_.isNull())
        return {};
    switch (fit_) {
    case Fit::Stretch:
        return rect();
    case Fit::OwnSize:
        return {QPoint(0, 0), pictureSize()};
    case Fit::ScaleDownToFit: {
        const QSize size = pictureSize();
        if (size.width() <= width() && size.height() <= height())
            return {QPoint(0, 0), size};
        return {QPoint(0, 0), size.scaled(this->size(), Qt::KeepAspectRatio)};
    }
    }
    return {};
}

const QPixmap& PictureBox::stretchedPicture() const
{
    const qreal ratio = devicePixelRatioF();
    // Only a whole number of device pixels to the pixel keeps the copy
    // aligned with the screen's pixels; a picture that lets the window show
    // through is blended where it is drawn.
    if (fit_ != Fit::Stretch || transparent_ || shown_.hasAlphaChannel() || ratio != std::floor(ratio)) {
        stretched_ = QPixmap();
        return stretched_;
    }
    const QSize pixels = size() * static_cast<int>(ratio);
    if (stretched_.size() != pixels || stretched_.devicePixelRatio() != ratio) {
        stretched_ = QPixmap(pixels);
        stretched_.setDevicePixelRatio(ratio);
        QPainter painter(&stretched_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), shown_);
    }
    return stretched_;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    load();
    if (shown_.isNull())
        return;
    QPainter painter(this);
    // The background is stretched over the whole window, and any part of
    // the window repainted (the entry's blinking cursor, a label moving
    // down) repaints the part of it below: copied from the picture drawn
    // once at the box's size instead of scaled from the picture every time.
    if (const QPixmap& stretched = stretchedPicture(); !stretched.isNull()) {
        painter.drawPixmap(0, 0, stretched);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), shown_);
}
