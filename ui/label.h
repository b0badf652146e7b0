#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A text label drawn straight onto the window: transparent or on its own
// background, aligned in a fixed box or sizing itself to its text.
class GameLabel : public QWidget {
public:
    enum class Align { Left, Center, Right };

    GameLabel(QWidget* parent, const QString& name, QRect box);

    QString text() const { return text_; }
    void setText(const QString& text);

    void setAlign(Align align);
    // An auto-sized label takes its text's size; its left edge stays, or its
    // right edge when it is right-aligned.
    void setAutoSize(bool autoSize);
    // An opaque label fills its box with `background` before the text.
    void setOpaque(const QColor& background);
    void setTextColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    Align align() const { return align_; }
    bool autoSize() const { return autoSize_; }
    bool opaque() const { return opaque_; }

    // The size the text needs; an empty text measures as one space.
    QSize textExtent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void adjustBounds();

    QString text_;
    Align align_ = Align::Left;
    bool autoSize_ = false;
    bool opaque_ = false;
    QColor background_;
    QColor textColor_ = Qt::black;
};
