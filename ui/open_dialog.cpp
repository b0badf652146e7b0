#include "ui/open_dialog.h"

#include <QFileDialog>
#include <QStringList>

FileOpenDialog::FileOpenDialog(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString FileOpenDialog::qtFilter() const
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

bool FileOpenDialog::Execute(QWidget* parent)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, title, QString(), qtFilter());
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}
