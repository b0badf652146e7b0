#include "ui/error_box.h"

#include <QMessageBox>

#include <exception>

#include "ui/language.h"

namespace {
QString& Title()
{
    static QString title;
    return title;
}

std::function<void(const QString&)>& Sink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}
}  // namespace

void SetApplicationTitle(const QString& title)
{
    Title() = title;
}

QString ApplicationTitle()
{
    return Title();
}

void SetErrorBoxSink(std::function<void(const QString&)> sink)
{
    Sink() = std::move(sink);
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    if (Sink()) {
        Sink()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
    box.exec();
}

void RunHandler(QWidget* window, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(window, ErrorText(error));
    }
}
