#pragma once

#include <QString>

class FileOpenDialog;
class FileSaveDialog;
class QWidget;

// The game's questions to the player. Tests answer them through their own.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    // A question with Yes and No; closing the box counts as No.
    virtual bool AskYesNo(QWidget* parent, const QString& message) = 0;
    // A question with Yes, No and Cancel; closing the box counts as Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& message) = 0;
    // Shows the file dialog; false when the player cancels it.
    virtual bool ChooseFile(QWidget* parent, FileOpenDialog& dialog) = 0;
    // Shows the save dialog; false when the player cancels it.
    virtual bool ChooseSaveFile(QWidget* parent, FileSaveDialog& dialog) = 0;
};

// Modal message boxes with the question icon.
class MessageBoxDialogs : public Dialogs {
public:
    bool AskYesNo(QWidget* parent, const QString& message) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& message) override;
    bool ChooseFile(QWidget* parent, FileOpenDialog& dialog) override;
    bool ChooseSaveFile(QWidget* parent, FileSaveDialog& dialog) override;
};
