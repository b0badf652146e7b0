#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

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
    // Where the character at `offset` is drawn, in the label's coordinates.
    QRect characterRect(int offset) const;
    // The character drawn at `point`, or -1.
    int offsetAt(QPoint point) const;

    // Set on a label that the player clicks to open something: a screen
    // reader then offers it as a link it can press.
    std::function<void()> activate;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void adjustBounds();
    // A screen reader hears of every change of the text, so what it shows
    // and says stay the label's.
    void tellTextChange(const QString& before);
    // The text's own width when it is narrowed to fit its fixed box, else 0.
    int overflowWidth() const;
    // The text's own width, measured once for each text and font.
    int textWidth() const;

    QString text_;
    Align align_ = Align::Left;
    bool autoSize_ = false;
    bool opaque_ = false;
    QColor background_;
    QColor textColor_ = Qt::black;
    mutable int textWidth_ = -1;  // -1: not measured since the text or font changed
};
