/*
 * Turns the game's texts and errors into display strings in one process-wide language. Both the
 * phrase and the plain-text paths end in a Qt translation lookup by context and source, and
 * placeholders are filled only after it, so the inserted parts are never translated. Errors are
 * split into phrases, and each goes through that same path.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>
#include <cstring>

#include "core/errors.h"

namespace {

kotoba::Language& CurrentLanguage()
{
    static kotoba::Language language = kotoba::Language::Japanese;
    return language;
}

QString FilledIn(const QString& pattern, const QStringList& parts)
{
    std::vector<std::string> utf8Parts;
    for (const QString& part : parts)
        utf8Parts.push_back(part.toStdString());
    return QString::fromStdString(kotoba::FillParts(pattern.toStdString(), utf8Parts));
}

}  // namespace

kotoba::Language DesktopLanguage()
{
    std::vector<std::string> languages;
    for (const QString& tag : QLocale::system().uiLanguages())
        languages.push_back(tag.toStdString());
    const std::string messages = kotoba::MessagesLocale([](const char* name) -> const char* { return std::getenv(name); });
    return kotoba::ChooseLanguage(messages, languages);
}

kotoba::Language GameLanguage()
{
    return CurrentLanguage();
}

void SetGameLanguage(kotoba::Language language)
{
    CurrentLanguage() = language;
}

QString Say(kotoba::GameText text, const QStringList& parts)
{
    return FilledIn(QCoreApplication::translate(text.context, text.source), parts);
}

namespace {

// The system's words for an error number. They follow the system's locale;
// an English game takes the system's own untranslated English.
QString SystemWords(int error)
{
    // A number the C library does not know gives null here and falls through to strerror.
    if (GameLanguage() == kotoba::Language::English)
        if (const char* english = strerrordesc_np(error))
            return QString::fromUtf8(english);
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString Say(const kotoba::Phrase& phrase)
{
    if (phrase.text.source) {
        // The system's words, when there are any, come first and shift the rest: with error 2 and
        // one part, %1 is the system's text and %2 the part; with error 0 the part is %1.
        QStringList parts;
        if (phrase.systemError != 0)
            parts << SystemWords(phrase.systemError);
        for (const std::string& part : phrase.parts)
            parts << QString::fromStdString(part);
        return Say(phrase.text, parts);
    }
    // Without a pattern only one piece is shown: the system's words win over the parts, and parts
    // after the first are dropped.
    if (phrase.systemError != 0)
        return SystemWords(phrase.systemError);
    return phrase.parts.empty() ? QString() : QString::fromStdString(phrase.parts.front());
}

QString ErrorText(const std::exception& error)
{
    const auto* gameError = dynamic_cast<const kotoba::GameError*>(&error);
    if (!gameError)
        return QString::fromUtf8(error.what());
    QStringList lines;
    for (const kotoba::Phrase& line : gameError->lines())
        lines << Say(line);
    return lines.join(QLatin1Char('\n'));
}

QString ErrorText(std::exception_ptr failure)
{
    // Rethrowing is the way to reach the object behind the pointer, so `failure` must not be null.
    // Anything not derived from std::exception passes on to the caller.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return ErrorText(error);
    }
}
