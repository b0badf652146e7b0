#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/open_dialog.h"

namespace {
QString Caption()
{
    return QCoreApplication::translate("Dialogs", "確認");
}
}  // namespace

bool MessageBoxDialogs::AskYesNo(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Question, Caption(), message, QMessageBox::Yes | QMessageBox::No, parent);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Answer MessageBoxDialogs::AskYesNoCancel(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Question, Caption(), message,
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

bool MessageBoxDialogs::ChooseSaveFile(QWidget* parent, FileSaveDialog& dialog)
{
    return dialog.Execute(parent);
}
