#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

// A line edit that turns romaji into hiragana as it is typed, for players
// with no Japanese input method or with it switched off. Every keystroke
// changes the text once, so whatever watches the text sees one change per
// key. What an input method composes or commits in kana or kanji passes
// untouched.
class RomajiLineEdit : public QLineEdit {
public:
    explicit RomajiLineEdit(QWidget* parent);

    // Asked at every keystroke; while it says no, letters go in as typed.
    std::function<bool()> convertsRomaji;
    // Asked for the keys that give a Japanese mark (- , . [ ] ~): yes puts
    // the key in as typed.
    std::function<bool(char16_t)> keepsMarkAsTyped;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool Converts() const;
    // A plain key that the romaji input turns into kana.
    bool ConvertsKey(const QKeyEvent* event) const;
    // A printable key that the romaji input reads (a letter, a punctuation
    // mark, or any key that settles a pending n).
    bool IsTypingKeystroke(const QKeyEvent* event) const;
    // Feeds the keys to the romaji input at the cursor (over the selection)
    // and shows the result in one change; false when nothing changed.
    bool Type(const std::u16string& keys);
    // Shows `typed` in place of `before`, the text before the cursor and up
    // to `end`, in one change; false when nothing changed.
    bool Show(const std::u16string& before, const std::u16string& typed, int end);

    bool composing_ = false;  // the input method shows a preedit
};
