#include "ui/open_dialog.h"

#include <QFileDialog>
#include <QStringList>

FileOpenDialog::FileOpenDialog(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

namespace {

QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString inParentheses = QLatin1Char('(') + patterns + QLatin1Char(')');
        // Qt takes the patterns from the last parentheses of an entry: a
        // description that already ends with them is shown as it is.
        if (parts[i].endsWith(inParentheses))
            entries << parts[i];
        else
            entries << parts[i] + QLatin1Char(' ') + inParentheses;
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace

QString FileOpenDialog::qtFilter() const
{
    return QtFilter(filter);
}

bool FileOpenDialog::Execute(QWidget* parent)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, title, QString(), qtFilter());
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}

FileSaveDialog::FileSaveDialog(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString FileSaveDialog::qtFilter() const
{
    return QtFilter(filter);
}

bool FileSaveDialog::Execute(QWidget* parent)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, title, fileName, qtFilter());
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}
