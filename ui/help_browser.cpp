#include "ui/help_browser.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

using Span = HelpBrowser::Span;

// How Qt marks where a frame (a table or one of its cells) begins and ends.
constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;

// The character read for a position of the document. Qt keeps paragraph
// ends as U+2029 and the edges of tables and their cells as U+FDD0 and
// U+FDD1, characters a screen reader would speak or stumble on.
QChar ReadableCharacter(const QTextDocument& document, int position)
{
    const QChar character = document.characterAt(position);
    switch (character.unicode()) {
    case QChar::ParagraphSeparator:
    case QChar::LineSeparator:
    case kFrameEnd:
        return u'\n';
    case kFrameStart: {
        QTextCursor cursor(const_cast<QTextDocument*>(&document));
        cursor.setPosition(position + 1);
        const QTextTable* table = cursor.currentTable();
        return table && table->cellAt(position + 1).column() > 0 ? QChar(u'\t') : QChar(u'\n');
    }
    case QChar::Nbsp:
    case QChar::ObjectReplacementCharacter:
        return u' ';
    default:
        if (character.isNonCharacter() || character.category() == QChar::Other_PrivateUse)
            return u' ';
        return character;
    }
}

// Where the element named `name` begins; -1 when there is none.
int AnchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name))
                return fragment.fragment().position();
        }
    }
    return -1;
}

void InstallHelpAccessibleInterfaces();

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    InstallHelpAccessibleInterfaces();
    // A caret the keys move, as a screen reader follows it line by line.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { ++generation_; });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!placingCaret_ && focusedMark_ >= 0)
            LeaveMark();
    });
}

QString HelpBrowser::ReadableText() const
{
    Read();
    return readable_;
}

const std::vector<HelpBrowser::Mark>& HelpBrowser::Marks() const
{
    Read();
    return marks_;
}

void HelpBrowser::Read() const
{
    if (readGeneration_ == generation_)
        return;
    const QTextDocument& text = *document();
    // The paragraph end after the last paragraph is no position of its own.
    const int count = std::max(0, text.characterCount() - 1);
    readable_.resize(count);
    for (int position = 0; position < count; ++position)
        readable_[position] = ReadableCharacter(text, position);

    marks_.clear();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0 && block.length() > 1)
            marks_.push_back({{block.position(), block.position() + block.length() - 1}, level, {}, {}});
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            const QString target = part.charFormat().anchorHref();
            if (!part.charFormat().isAnchor() || target.isEmpty())
                continue;
            // A link drawn in several formats comes in several fragments.
            Mark* last = marks_.empty() ? nullptr : &marks_.back();
            if (last && last->target == target && last->span.end == part.position())
                last->span.end = part.position() + part.length();
            else
                marks_.push_back({{part.position(), part.position() + part.length()}, 0, target, {}});
        }
    }
    for (Mark& mark : marks_)
        mark.text = readable_.mid(mark.span.start, mark.span.end - mark.span.start).simplified();
    readGeneration_ = generation_;
}

HelpBrowser::Span HelpBrowser::DrawnLineAt(int position) const
{
    QTextDocument* text = document();
    const QTextBlock block = text->findBlock(position);
    if (!block.isValid())
        return {position, position + 1};
    const int blockEnd = block.position() + block.length();
    if (const QTextTable* table = QTextCursor(block).currentTable()) {
        const int row = table->cellAt(block.position()).row();
        if (row >= 0) {
            const int start = table->cellAt(row, 0).firstPosition();
            const int end = row + 1 < table->rows() ? table->cellAt(row + 1, 0).firstPosition() : table->lastPosition() + 1;
            return {start, std::max(end, blockEnd)};
        }
    }
    // The lines are those drawn: the document is laid out up to this block.
    text->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return {block.position(), blockEnd};
    QTextLine line = layout->lineForTextPosition(position - block.position());
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    const int start = block.position() + line.textStart();
    if (line.lineNumber() == layout->lineCount() - 1)
        return {start, blockEnd};
    return {start, start + line.textLength()};
}

bool HelpBrowser::IsBlank(Span span) const
{
    const QString text = ReadableText();
    for (int position = span.start; position < span.end && position < text.size(); ++position) {
        if (!text[position].isSpace())
            return false;
    }
    return true;
}

HelpBrowser::Span HelpBrowser::LineAt(int position) const
{
    const int count = CharacterCount();
    if (count == 0)
        return {};
    const auto drawn = [&](int at) {
        Span line = DrawnLineAt(at);
        return Span{std::max(0, line.start), std::min(line.end, count)};
    };
    Span line = drawn(std::clamp(position, 0, count - 1));
    while (IsBlank(line) && line.start > 0)
        line.start = drawn(line.start - 1).start;
    // The blank lines after it go with it, as the blank lines at the very
    // start go with the first line.
    while (line.end < count) {
        const Span next = drawn(line.end);
        if (next.end <= line.end || (!IsBlank(next) && !IsBlank(line)))
            break;
        line.end = next.end;
    }
    return line;
}

bool HelpBrowser::MoveToLine(int step)
{
    const Span line = LineAt(textCursor().position());
    if (step > 0 && line.end < CharacterCount()) {
        PlaceCaret(line.end, -1);
        return true;
    }
    if (step < 0 && line.start > 0) {
        PlaceCaret(LineAt(line.start - 1).start, -1);
        return true;
    }
    return false;
}

bool HelpBrowser::MoveToMark(int step, bool heading)
{
    const std::vector<Mark>& marks = Marks();
    const int caret = textCursor().position();
    const auto wanted = [&](const Mark& mark) { return (mark.level > 0) == heading; };
    if (step > 0) {
        for (int index = 0; index < static_cast<int>(marks.size()); ++index) {
            if (wanted(marks[index]) && marks[index].span.start > caret) {
                FocusMark(index);
                return true;
            }
        }
    } else {
        for (int index = static_cast<int>(marks.size()) - 1; index >= 0; --index) {
            if (wanted(marks[index]) && marks[index].span.start < caret) {
                FocusMark(index);
                return true;
            }
        }
    }
    return false;
}

void HelpBrowser::FocusMark(int index)
{
    if (index >= 0 && index < static_cast<int>(Marks().size()))
        PlaceCaret(Marks()[index].span.start, index);
}

bool HelpBrowser::FollowLinkAtCaret()
{
    const std::vector<Mark>& marks = Marks();
    const int caret = textCursor().position();
    const auto link = std::find_if(marks.begin(), marks.end(), [&](const Mark& mark) {
        return mark.level == 0 && (mark.span.contains(caret) || &mark - marks.data() == focusedMark_);
    });
    if (link == marks.end())
        return false;
    const QUrl target(link->target);
    if (link->target.startsWith(u'#')) {
        const QString name = link->target.mid(1);
        const int position = AnchorPosition(*document(), name);
        if (position < 0)
            return true;
        // The heading there takes the focus: a screen reader says where the link led.
        const auto heading = std::find_if(marks.begin(), marks.end(),
                                          [&](const Mark& mark) { return mark.level > 0 && mark.span.start == position; });
        PlaceCaret(position, heading == marks.end() ? -1 : static_cast<int>(heading - marks.begin()));
        scrollToAnchor(name);
    } else if (openExternalLinks()) {
        QDesktopServices::openUrl(target);
    }
    return true;
}

void HelpBrowser::ShowAnchor(const QString& name)
{
    const int position = AnchorPosition(*document(), name);
    if (position < 0)
        return;
    PlaceCaret(position, -1);
    scrollToAnchor(name);
}

void HelpBrowser::PlaceCaret(int position, int mark)
{
    if (mark < 0 && focusedMark_ >= 0)
        LeaveMark();
    QTextCursor cursor = textCursor();
    placingCaret_ = true;
    cursor.setPosition(std::clamp(position, 0, CharacterCount()));
    setTextCursor(cursor);
    placingCaret_ = false;
    if (mark >= 0) {
        focusedMark_ = mark;
        ShowFocusedMark();
        AnnounceFocus();
    }
}

void HelpBrowser::LeaveMark()
{
    focusedMark_ = -1;
    ShowFocusedMark();
    // The focus comes back to the document before the caret is heard of
    // there: a screen reader follows the caret only in what has the focus.
    AnnounceFocus();
}

void HelpBrowser::ShowFocusedMark()
{
    QList<QTextEdit::ExtraSelection> shown;
    if (focusedMark_ >= 0) {
        const Span span = Marks()[focusedMark_].span;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(span.start);
        mark.cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        mark.format.setBackground(palette().highlight());
        mark.format.setForeground(palette().highlightedText());
        shown.append(mark);
    }
    setExtraSelections(shown);
}

void HelpBrowser::AnnounceFocus() const
{
    if (!hasFocus())
        return;
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(const_cast<HelpBrowser*>(this));
    QAccessibleInterface* focus = document && focusedMark_ >= 0 ? document->child(focusedMark_) : document;
    if (focus) {
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void HelpBrowser::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (plain) {
            MoveToLine(event->key() == Qt::Key_Down ? 1 : -1);
            return;
        }
        break;
    case Qt::Key_H:
        if (plain || modifiers == Qt::ShiftModifier) {
            MoveToHeading(plain ? 1 : -1);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain && FollowLinkAtCaret())
            return;
        break;
    default:
        break;
    }
    QTextBrowser::keyPressEvent(event);
}

bool HelpBrowser::focusNextPrevChild(bool next)
{
    if (hasFocus() && MoveToLink(next ? 1 : -1))
        return true;
    return QWidget::focusNextPrevChild(next);
}

// ---------------------------------------------------------------------------
// What a screen reader reads of the help.

namespace {

// The rectangle, on the screen, of the character at a position.
QRect CharacterRect(const HelpBrowser& browser, int position)
{
    if (position < 0 || position >= browser.CharacterCount())
        return {};
    QTextCursor cursor(browser.document());
    cursor.setPosition(position);
    const QRect here = browser.cursorRect(cursor);
    int width = browser.fontMetrics().averageCharWidth();
    cursor.setPosition(position + 1);
    const QRect next = browser.cursorRect(cursor);
    if (next.top() == here.top() && next.left() > here.left())
        width = next.left() - here.left();
    return {browser.viewport()->mapToGlobal(here.topLeft()), QSize(width, here.height())};
}

// A heading or a link of the help, a child of its document. It takes the
// focus when the keys move to it, so that a screen reader says it.
class HelpMarkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HelpMarkAccessible(HelpBrowser* browser, int index)
        : browser_(browser), generation_(browser->Generation()), index_(index)
    {
    }

    bool isValid() const override
    {
        return browser_ && browser_->Generation() == generation_ && index_ < static_cast<int>(browser_->Marks().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return browser_ ? browser_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return browser_ ? QAccessible::queryAccessibleInterface(browser_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && isValid() ? mark().text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect area;
        for (int position = mark().span.start; position < mark().span.end; ++position)
            area |= CharacterRect(*browser_, position);
        return area;
    }

    QAccessible::Role role() const override
    {
        return isValid() && mark().level == 0 ? QAccessible::Link : QAccessible::Heading;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.readOnly = true;
        state.focused = browser_->hasFocus() && browser_->FocusedMark() == index_;
        state.linked = mark().level == 0;
        state.invisible = !browser_->isVisible();
        // Its text is read with the document's: shown as an object of its
        // own, a screen reader's flat review would read it twice. It is
        // shown only while it has the focus.
        state.offscreen = !state.focused;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A link is followed as Enter follows it; either mark can take the focus.
    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        if (mark().level == 0)
            return {pressAction(), setFocusAction()};
        return {setFocusAction()};
    }
    void doAction(const QString& action) override
    {
        if (!isValid() || !actionNames().contains(action))
            return;
        browser_->setFocus();
        browser_->FocusMark(index_);
        if (action == pressAction())
            browser_->FollowLinkAtCaret();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const HelpBrowser::Mark& mark() const { return browser_->Marks()[index_]; }

    QPointer<HelpBrowser> browser_;
    int generation_;
    int index_;
};

// The help as a read-only document: its text one character for each caret
// position, read by the lines that the arrow keys move through.
class HelpDocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpDocumentAccessible(HelpBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        state.focusable = true;
        // While a heading or link has the focus, the document has not.
        state.focused = browser()->hasFocus() && browser()->FocusedMark() < 0;
        return state;
    }

    // Its children are its headings and links, in the order of the text.
    int childCount() const override { return static_cast<int>(browser()->Marks().size()); }
    QAccessibleInterface* child(int index) const override
    {
        Refresh();
        return index >= 0 && index < static_cast<int>(marks_.size()) ? QAccessible::accessibleInterface(marks_[index])
                                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        Refresh();
        const auto found = std::find(marks_.begin(), marks_.end(),
                                     QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
        return found == marks_.end() ? -1 : static_cast<int>(found - marks_.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index)->rect().contains(x, y))
                return child(index);
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int mark = browser()->FocusedMark();
        return mark >= 0 && browser()->hasFocus() ? child(mark) : nullptr;
    }

    // The text interface.
    int characterCount() const override { return browser()->CharacterCount(); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = browser()->ReadableText();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return Read(UnitAt(offset, type), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        const Span unit = UnitAt(offset, type);
        return Read(unit.start > 0 ? UnitAt(unit.start - 1, type) : Span{-1, -1}, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        const Span unit = UnitAt(offset, type);
        return Read(unit.end < characterCount() ? UnitAt(unit.end, type) : Span{-1, -1}, startOffset, endOffset);
    }

    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(std::clamp(position, 0, characterCount()));
        browser()->setTextCursor(cursor);
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = browser()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    QRect characterRect(int offset) const override { return CharacterRect(*browser(), offset); }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(local))
            return -1;
        return browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int) override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
        const QRect place = browser()->cursorRect(cursor);
        if (!browser()->viewport()->rect().contains(place))
            browser()->verticalScrollBar()->setValue(browser()->verticalScrollBar()->value() + place.top());
    }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    HelpBrowser* browser() const { return static_cast<HelpBrowser*>(widget()); }

    QString Read(Span unit, int* startOffset, int* endOffset) const
    {
        *startOffset = unit.start;
        *endOffset = unit.end;
        return unit.start < 0 ? QString() : text(unit.start, unit.end);
    }

    // The character, word, sentence, paragraph or line at an offset; an
    // offset at the end reads the last one, but for a character.
    Span UnitAt(int offset, QAccessible::TextBoundaryType type) const
    {
        const QString all = browser()->ReadableText();
        const int count = static_cast<int>(all.size());
        if (count == 0)
            return {};
        if (type == QAccessible::CharBoundary)
            return offset >= 0 && offset < count ? Span{offset, offset + 1} : Span{count, count};
        if (type == QAccessible::NoBoundary)
            return {0, count};
        if (type == QAccessible::LineBoundary)
            return browser()->LineAt(offset);
        offset = std::clamp(offset, 0, count - 1);
        if (type == QAccessible::ParagraphBoundary) {
            const int end = static_cast<int>(all.indexOf(u'\n', offset));
            return {offset > 0 ? static_cast<int>(all.lastIndexOf(u'\n', offset - 1)) + 1 : 0,
                    end < 0 ? count : end + 1};
        }
        if (type == QAccessible::WordBoundary) {
            // A word as a screen reader takes it when it moves by words: from
            // its start to the start of the next word, with what comes between.
            // Unicode's word boundaries know no Japanese words: there, each
            // kanji and kana starts one.
            QTextBoundaryFinder words(QTextBoundaryFinder::Word, all);
            const auto startsWord = [&](int position) {
                words.setPosition(position);
                return words.isAtBoundary() && all[position].isLetterOrNumber();
            };
            int start = offset;
            while (start > 0 && !startsWord(start))
                --start;
            int end = offset + 1;
            while (end < count && !startsWord(end))
                ++end;
            return {start, end};
        }
        QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, all);
        sentences.setPosition(offset);
        const qsizetype start = sentences.isAtBoundary() ? offset : sentences.toPreviousBoundary();
        sentences.setPosition(offset);
        const qsizetype end = sentences.toNextBoundary();
        return {start < 0 ? 0 : static_cast<int>(start), end < 0 ? count : static_cast<int>(end)};
    }

    // The marks' interfaces, made again for every new text of the browser.
    void Refresh() const
    {
        if (marksGeneration_ == browser()->Generation())
            return;
        for (QAccessible::Id id : marks_) {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        }
        marks_.clear();
        for (int index = 0; index < static_cast<int>(browser()->Marks().size()); ++index)
            marks_.push_back(QAccessible::registerAccessibleInterface(new HelpMarkAccessible(browser(), index)));
        marksGeneration_ = browser()->Generation();
    }

    mutable int marksGeneration_ = -1;
    mutable std::vector<QAccessible::Id> marks_;
};

QAccessibleInterface* HelpAccessible(const QString&, QObject* object)
{
    if (auto* browser = dynamic_cast<HelpBrowser*>(object))
        return new HelpDocumentAccessible(browser);
    return nullptr;
}

void InstallHelpAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&HelpAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace
