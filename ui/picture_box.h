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

    // A picture keeps its own device pixel ratio: one made at twice the size
    // with a ratio of 2 takes the place of the plain one.
    void setPicture(const QPixmap& picture);
    // A picture read from `path` the first time it is needed: pictures that
    // stay hidden cost nothing at start-up.  On a screen with more than one
    // device pixel to the pixel it is read from "NAME@2x.EXT" beside `path`
    // where there is one, drawn at twice the size, so its edges stay sharp;
    // a plain screen never reads that file.
    void setPictureFile(const QString& path);
    const QPixmap& picture() const;
    // The size the picture takes in the window's pixels, at any density.
    QSize pictureSize() const;
    // A transparent picture lets the window show through: through its alpha
    // channel, or, for a picture without one, wherever it has the colour of
    // its bottom-left pixel.
    void setTransparent(bool transparent);
    Fit fit() const { return fit_; }
    // A decorative picture says nothing a player needs: a screen reader
    // leaves it out, shown or not.
    void setDecorative(bool decorative) { decorative_ = decorative; }
    bool decorative() const { return decorative_; }
    // Where the picture lands inside the box.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void preparePicture() const;
    void load() const;
    // The picture stretched to the box, drawn once; null where it cannot
    // stand for the picture pixel for pixel.
    const QPixmap& stretchedPicture() const;

    Fit fit_;
    bool transparent_ = false;
    bool decorative_ = false;
    QString file_;
    mutable int fileScale_ = 0;  // 1 or 2 once file_ has been read for a screen of that density
    mutable QPixmap picture_;
    mutable QPixmap shown_;
    mutable QPixmap stretched_;
};
