#include "ui/picture_box.h"

#include <QBitmap>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect box, Fit fit) : QWidget(parent), fit_(fit)
{
    setObjectName(name);
    setGeometry(box);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    file_.clear();
    picture_ = picture;
    preparePicture();
    update();
}

void PictureBox::setPictureFile(const QString& path)
{
    file_ = path;
    picture_ = QPixmap();
    shown_ = QPixmap();
    update();
}

void PictureBox::load() const
{
    if (file_.isEmpty())
        return;
    // Read once: a file that cannot be read is not tried again at every paint.
    picture_ = QPixmap(file_);
    file_.clear();
    preparePicture();
}

const QPixmap& PictureBox::picture() const
{
    load();
    return picture_;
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
        return {QPoint(0, 0), picture_.size()};
    case Fit::ScaleDownToFit: {
        const QSize size = picture_.size();
        if (size.width() <= width() && size.height() <= height())
            return {QPoint(0, 0), size};
        return {QPoint(0, 0), size.scaled(this->size(), Qt::KeepAspectRatio)};
    }
    }
    return {};
}

void PictureBox::paintEvent(QPaintEvent*)
{
    load();
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), shown_);
}
