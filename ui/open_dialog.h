#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The file-open dialog. The filter is written as description|pattern pairs,
// for example "Midiファイル(*.mid)|*.mid".
class FileOpenDialog : public QObject {
public:
    FileOpenDialog(QObject* parent, const QString& name);

    QString title;
    QString filter;
    QString fileName;  // the chosen file after Execute

    // Qt's form of the filter: one "description (patterns)" entry per pair.
    QString qtFilter() const;
    // Shows the dialog modally; false when the player cancels it.
    bool Execute(QWidget* parent);
};

// The file-save dialog, its filter written as the open dialog's. It asks
// before a file is replaced.
class FileSaveDialog : public QObject {
public:
    FileSaveDialog(QObject* parent, const QString& name);

    QString title;
    QString filter;
    QString fileName;  // the file suggested before Execute, the chosen one after

    QString qtFilter() const;
    // Shows the dialog modally; false when the player cancels it.
    bool Execute(QWidget* parent);
};
