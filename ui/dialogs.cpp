#include "ui/dialogs.h"

#include <QMessageBox>

#include "ui/open_dialog.h"

namespace {
const QString kCaption = QStringLiteral("確認");
}

bool MessageBoxDialogs::AskYesNo(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Question, kCaption, message, QMessageBox::Yes | QMessageBox::No, parent);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Answer MessageBoxDialogs::AskYesNoCancel(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Question, kCaption, message,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool MessageBoxDialogs::ChooseFile(QWidget* parent, FileOpenDialog& dialog)
{
    return dialog.Execute(parent);
}
