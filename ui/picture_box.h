#pragma once

#include <QPixmap>
#include <QWidget>

// A picture drawn onto the window.
class PictureBox : public QWidget {
public:
    enum class Fit {
        Stretch,            // fills the box
        OwnSize,            // at its own size, from the box's top-left corner
        ScaleDownToFit,     // shrunk to fit with its proportions kept, at the top-left corner
    };

    PictureBox(QWidget* parent, const QString& name, QRect box, Fit fit);

    void setPicture(const QPixmap& picture);
    // A picture read from `path` the first time it is needed: pictures that
    // stay hidden cost nothing at start-up.
    void setPictureFile(const QString& path);
    const QPixmap& picture() const;
    // A transparent picture lets the window show through: through its alpha
    // channel, or, for a picture without one, wherever it has the colour of
    // its bottom-left pixel.
    void setTransparent(bool transparent);
    Fit fit() const { return fit_; }
    // Where the picture lands inside the box.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void preparePicture() const;
    void load() const;

    Fit fit_;
    bool transparent_ = false;
    mutable QString file_;  // still to be read
    mutable QPixmap picture_;
    mutable QPixmap shown_;
};
