#pragma once

#include <QSlider>
#include <QStringList>

class QAction;

// What a screen reader learns of the controls the game draws itself: a label
// is static text whose name and text are what it shows, a picture is a
// graphic named after what it shows (decoration is left out), the track bar
// is named with the mark drawn over its position, and the menus' commands
// are named without their access keys. Qt asks for these whenever a screen
// reader or a test looks at the window; installing them more than once
// changes nothing.
void InstallAccessibleInterfaces();

// Tells a screen reader on the desktop's accessibility bus whether `object`
// is visible now, as its accessible state says. Qt tells only of "showing"
// when a control appears or goes, and the screen reader's side keeps the
// states it has read: a control first met hidden stays "not visible" there
// and is skipped after it has appeared. Controls that come and go with
// their text call this themselves; shown and hidden widgets are told of by
// InstallAccessibleInterfaces.
void TellVisibleState(QObject* object);

// A menu's or a command's caption as a screen reader says it: without its
// access key, which a Japanese caption shows in brackets ("ゲーム(&G)" is
// ゲーム) and an English one underlines ("&Game" is Game).
QString AccessibleCaption(const QString& caption);

// A check mark menu command that is one of a set, only one of which is
// checked (高 中 低): a screen reader calls it a radio button. Other
// checkable commands are check boxes. Qt 6.4 says nothing of an unchecked
// menu command, and has no role for a checkable one: a screen reader says
// whether these are checked, checked or not.
void MarkAsOneOfASet(QAction* command);

// Tells a screen reader on the accessibility bus the new name of `object`,
// which it says if `object` has the focus. Qt 6.4 tells of a new name
// without the name, and Orca 43 then says nothing.
void TellNameChange(QObject* object);

// The name of the credit banner that both windows show.
QString CreditBannerName();

// A track bar with a mark drawn over each of its positions (小 中 大 over the
// display time); a screen reader says the mark after the track bar's name,
// and never a number.
class MarkedSlider : public QSlider {
public:
    MarkedSlider(Qt::Orientation orientation, QWidget* parent);

    // One mark for each position from the minimum on.
    QStringList marks;
    QString markAt(int position) const;
};
