#pragma once

#include <QString>
#include <QTextBrowser>

#include <vector>

// The help's text, read with the keys as a document: the arrow keys move the
// caret a line at a time, H and Shift+H from heading to heading, Tab and
// Shift+Tab from link to link, and Enter follows the link at the caret.
// A screen reader reads it as a read-only document (help_browser.cpp) whose
// offsets are the caret's positions, with its headings and links as its
// children; the heading or link the keys move to takes the focus.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // A stretch of the document, from `start` up to, not including, `end`.
    struct Span {
        int start = 0;
        int end = 0;
        bool contains(int position) const { return start <= position && position < end; }
        friend bool operator==(const Span&, const Span&) = default;
    };

    // A heading (level 1 and on) or a link (to its target) of the text.
    struct Mark {
        Span span;
        int level = 0;  // 0 for a link
        QString target;  // empty for a heading
        QString text;
    };

    // The text as it is read: one character for every position of the
    // document, its paragraph, row and frame boundaries as line ends, its
    // cell boundaries within a row as tabs.
    QString ReadableText() const;
    int CharacterCount() const { return static_cast<int>(ReadableText().size()); }

    // The line a position lies on: a line as it is drawn, or the whole row
    // of a table, read across its cells. A line ends with its line end; a
    // blank line goes with the line before it, so that the lines follow each
    // other with no gap and none of them is blank.
    Span LineAt(int position) const;

    // The headings and links, in the order of the text.
    const std::vector<Mark>& Marks() const;
    // The mark the keys last moved to, while the caret stays there; -1 otherwise.
    int FocusedMark() const { return focusedMark_; }

    // Move the caret to the start of the next (step 1) or previous (step -1)
    // line, heading or link. False where there is none: the caret stays.
    bool MoveToLine(int step);
    bool MoveToHeading(int step) { return MoveToMark(step, true); }
    bool MoveToLink(int step) { return MoveToMark(step, false); }
    // Puts the caret on a mark and gives it the focus.
    void FocusMark(int index);
    // Follows the link at the caret; false where there is none.
    bool FollowLinkAtCaret();
    // Puts the caret at the element named `name` (a heading's id) and
    // scrolls it to the top.
    void ShowAnchor(const QString& name);

    // Counts the changes of the document, so that what was read of an
    // earlier text is known to be stale.
    int Generation() const { return generation_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Read() const;
    bool MoveToMark(int step, bool heading);
    Span DrawnLineAt(int position) const;
    bool IsBlank(Span span) const;
    void PlaceCaret(int position, int mark);
    void LeaveMark();
    void ShowFocusedMark();
    void AnnounceFocus() const;

    int generation_ = 0;
    int focusedMark_ = -1;
    bool placingCaret_ = false;
    mutable int readGeneration_ = -1;
    mutable QString readable_;
    mutable std::vector<Mark> marks_;
};
