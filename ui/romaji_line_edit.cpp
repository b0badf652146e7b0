#include "ui/romaji_line_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

#include "core/romaji_input.h"

RomajiLineEdit::RomajiLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool RomajiLineEdit::Converts() const
{
    return !convertsRomaji || convertsRomaji();
}

// Shortcuts (Ctrl+A, Alt with a menu letter…) keep their meaning, and keys
// during an input method's composition belong to it.
bool RomajiLineEdit::ConvertsKey(const QKeyEvent* event) const
{
    return Converts() && !composing_ &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool RomajiLineEdit::IsTypingKeystroke(const QKeyEvent* event) const
{
    const QString text = event->text();
    return ConvertsKey(event) && text.size() == 1 && kotoba::IsTypingKey(text[0].unicode());
}

bool RomajiLineEdit::event(QEvent* event)
{
    // Before each key the line edit is asked whether it takes the key or
    // lets a shortcut have it; it would take a plain printable key anyway,
    // and answering at once saves matching it against every editing
    // shortcut, which costs more than the conversion.
    if (event->type() == QEvent::ShortcutOverride && IsTypingKeystroke(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void RomajiLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!ConvertsKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char16_t key = 0;
    if (event->key() == Qt::Key_Backspace) {
        if (!hasSelectedText())
            key = kotoba::kBackspaceKey;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key = kotoba::kCommitKey;
    } else if (IsTypingKeystroke(event)) {
        key = event->text()[0].unicode();
    }
    if (key != 0 && keepsMarkAsTyped && keepsMarkAsTyped(key)) {
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int end = hasSelectedText() ? selectionEnd() : start;
        const std::u16string before = text().left(start).toStdU16String();
        Show(before, kotoba::TypeMarkAsTyped(before, key), end);
        event->accept();
        return;
    }
    // Enter that finishes an n does only that: it must not go on to a button.
    if (key != 0 && Type(std::u16string(1, key))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RomajiLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // An input method in direct mode may commit the letters themselves
    // (full-width ones in its full-width mode): they are romaji like keys.
    // Kana, kanji and everything composed in a preedit go in as they are.
    const QString commit = event->commitString();
    if (Converts() && !composing_ && event->preeditString().isEmpty() && event->replacementLength() == 0 &&
        !commit.isEmpty() &&
        std::all_of(commit.begin(), commit.end(), [](QChar c) {
            return kotoba::IsRomajiKey(c.unicode()) && c != u'-' && c != u'\'';
        })) {
        Type(commit.toStdU16String());
        event->accept();
        return;
    }
    composing_ = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

void RomajiLineEdit::focusOutEvent(QFocusEvent* event)
{
    // The composition ends with the focus, whether or not the input method
    // said so: romaji must not stay off when the player comes back.
    composing_ = false;
    QLineEdit::focusOutEvent(event);
}

bool RomajiLineEdit::Type(const std::u16string& keys)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const std::u16string before = text().left(start).toStdU16String();
    std::u16string typed = before;
    for (char16_t key : keys)
        typed = kotoba::TypeRomaji(typed, key);
    return Show(before, typed, end);
}

bool RomajiLineEdit::Show(const std::u16string& before, const std::u16string& typed, int end)
{
    // Enter with no n to finish leaves a selection alone too.
    if (typed == before)
        return false;
    // Only what differs is replaced, in one edit: one change of the text,
    // one step to undo, and the cursor right after what the keys gave.
    const auto kept = static_cast<int>(
        std::mismatch(before.begin(), before.end(), typed.begin(), typed.end()).first - before.begin());
    if (kept != end)
        setSelection(kept, end - kept);
    insert(QString::fromStdU16String(typed.substr(static_cast<std::size_t>(kept))));
    return true;
}
