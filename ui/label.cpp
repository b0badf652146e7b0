#include "ui/label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

GameLabel::GameLabel(QWidget* parent, const QString& name, QRect box) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(box);
}

void GameLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    adjustBounds();
    update();
}

void GameLabel::setAlign(Align align)
{
    align_ = align;
    adjustBounds();
    update();
}

void GameLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    adjustBounds();
}

void GameLabel::setOpaque(const QColor& background)
{
    opaque_ = true;
    background_ = background;
    update();
}

void GameLabel::setTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

QSize GameLabel::textExtent() const
{
    const QFontMetrics metrics(font());
    const QString measured = text_.isEmpty() ? QStringLiteral(" ") : text_;
    return {metrics.horizontalAdvance(measured), metrics.height()};
}

void GameLabel::adjustBounds()
{
    if (!autoSize_)
        return;
    const QSize extent = textExtent();
    QRect box = geometry();
    if (align_ == Align::Right) {
        const int right = box.x() + box.width();
        box.setRect(right - extent.width(), box.y(), extent.width(), extent.height());
    } else {
        box.setSize(extent);
    }
    setGeometry(box);
}

void GameLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        adjustBounds();
    QWidget::changeEvent(event);
}

void GameLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), background_);
    if (text_.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(textColor_);
    Qt::Alignment alignment = Qt::AlignTop;
    switch (align_) {
    case Align::Left:
        alignment |= Qt::AlignLeft;
        break;
    case Align::Center:
        alignment |= Qt::AlignHCenter;
        break;
    case Align::Right:
        alignment |= Qt::AlignRight;
        break;
    }
    // The game's face is a little wider than the one the boxes were laid out
    // for: a text that would overflow its fixed box is narrowed to fit
    // rather than cut off.
    const int needed = autoSize_ ? 0 : fontMetrics().horizontalAdvance(text_);
    if (needed > width() && width() > 0) {
        const qreal squeeze = static_cast<qreal>(width()) / needed;
        painter.scale(squeeze, 1.0);
        painter.drawText(QRectF(0, 0, needed, height()), static_cast<int>(alignment | Qt::TextSingleLine), text_);
        return;
    }
    painter.drawText(rect(), static_cast<int>(alignment | Qt::TextSingleLine), text_);
}
