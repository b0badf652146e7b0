#include "ui/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <utility>

#include "ui/accessibility.h"

GameLabel::GameLabel(QWidget* parent, const QString& name, QRect box) : QWidget(parent)
{
    InstallAccessibleInterfaces();
    setObjectName(name);
    setGeometry(box);
}

void GameLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString before = std::exchange(text_, text);
    textWidth_ = -1;
    adjustBounds();
    update();
    tellTextChange(before);
}

void GameLabel::tellTextChange(const QString& before)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent changed(this, 0, before, text_);
    QAccessible::updateAccessibility(&changed);
    // The name is the text: a screen reader that keeps names would go on
    // saying the old one.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // An empty label has nothing to say and is left out: it comes and goes
    // with its text, as a label that is shown or hidden does.
    if (before.isEmpty() != text_.isEmpty() && isVisible()) {
        QAccessibleEvent appeared(this, text_.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appeared);
        TellVisibleState(this);
    }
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

int GameLabel::textWidth() const
{
    // Measuring shapes the whole text: the labels that fall with the
    // question are painted at every tick and the text changes less often.
    if (textWidth_ < 0)
        textWidth_ = fontMetrics().horizontalAdvance(text_);
    return textWidth_;
}

int GameLabel::overflowWidth() const
{
    if (autoSize_ || width() <= 0)
        return 0;
    const int needed = textWidth();
    return needed > width() ? needed : 0;
}

QRect GameLabel::characterRect(int offset) const
{
    if (offset < 0 || offset >= text_.size())
        return {};
    const QFontMetricsF metrics(font());
    const qreal natural = metrics.horizontalAdvance(text_);
    qreal left = 0;
    qreal squeeze = 1;
    if (const int needed = overflowWidth())
        squeeze = static_cast<qreal>(width()) / needed;
    else if (align_ == Align::Center)
        left = (width() - natural) / 2;
    else if (align_ == Align::Right)
        left = width() - natural;
    const qreal start = left + metrics.horizontalAdvance(text_.left(offset)) * squeeze;
    const qreal end = left + metrics.horizontalAdvance(text_.left(offset + 1)) * squeeze;
    return QRectF(start, 0, end - start, metrics.height()).toAlignedRect();
}

int GameLabel::offsetAt(QPoint point) const
{
    for (int offset = 0; offset < text_.size(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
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
    if (event->type() == QEvent::FontChange) {
        textWidth_ = -1;
        adjustBounds();
    }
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
    if (const int needed = overflowWidth()) {
        const qreal squeeze = static_cast<qreal>(width()) / needed;
        painter.scale(squeeze, 1.0);
        painter.drawText(QRectF(0, 0, needed, height()), static_cast<int>(alignment | Qt::TextSingleLine), text_);
        return;
    }
    painter.drawText(rect(), static_cast<int>(alignment | Qt::TextSingleLine), text_);
}
