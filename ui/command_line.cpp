/*
 * Answers the command line in the terminal: each check returns either nothing, meaning carry on,
 * or an answer with an exit status and texts, which Print writes out. AnswerInformationRequest has
 * to come before RefuseLeftArguments, which would refuse --help as an unknown option. The texts
 * are translated as they are built, so the language must be set up first.
 */
#include "ui/command_line.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr const char* kProgram = "kotobamazeccha";

QString Help()
{
    return QCoreApplication::translate("CommandLine",
                                       "使い方: %1 [オプション]\n"
                                       "ことわざ並べ替えパズル「コトバマゼッチャ」を始めます。\n"
                                       "ばらばらに混ざって落ちてくるひらがなから、ことわざを当てて打ち込みます。\n"
                                       "どのキーボードでもローマ字で打てます。日本語入力も使えます。\n"
                                       "\n"
                                       "      --help     この使い方を表示して終了する\n"
                                       "      --version  バージョン情報を表示して終了する\n"
                                       "\n"
                                       "遊び方はゲームのヘルプメニューと、マニュアルページ %1(6) にあります。\n")
        .arg(QLatin1String(kProgram));
}

QString Version()
{
    return QCoreApplication::translate("CommandLine",
                                       "%1 %2\n"
                                       "Copyright (C) 2026 Kotobamazeccha developers\n"
                                       "All rights reserved.\n")
        .arg(QLatin1String(kProgram), QLatin1String(KOTOBA_VERSION));
}

QString TryHelp()
{
    return QCoreApplication::translate("CommandLine", "詳しくは '%1 --help' を実行してください。\n")
        .arg(QLatin1String(kProgram));
}

}  // namespace

std::optional<CommandLineAnswer> AnswerInformationRequest(const QStringList& arguments)
{
    // The first element is the program's name. The first match wins, even after a wrong argument:
    // "foo --help" still gives the help.
    for (const QString& argument : arguments.mid(1)) {
        // After "--" even --help is an operand, which RefuseLeftArguments then reports as an extra
        // argument.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help"))
            return CommandLineAnswer{0, Help(), {}};
        if (argument == QLatin1String("--version"))
            return CommandLineAnswer{0, Version(), {}};
    }
    return std::nullopt;
}

std::optional<CommandLineAnswer> RefuseLeftArguments(const QStringList& arguments)
{
    QStringList left = arguments.mid(1);
    // "--" ends the options: whatever follows it is an operand.
    const bool optionsEnded = !left.isEmpty() && left.first() == QLatin1String("--");
    // A lone "--" leaves nothing behind and is accepted.
    if (optionsEnded)
        left.removeFirst();
    if (left.isEmpty())
        return std::nullopt;
    const QString& first = left.first();
    // A single "-" counts as an operand, and so does "-x" after "--".
    const bool option = !optionsEnded && first.startsWith(QLatin1Char('-')) && first != QLatin1String("-");
    const QString why = option ? QCoreApplication::translate("CommandLine", "%1: 認識できないオプションです '%2'\n")
                               : QCoreApplication::translate("CommandLine", "%1: 余分な引数があります '%2'\n");
    // Both values go in with one arg call, so a "%1" typed by the user is shown as it is, not
    // replaced. Status 2 marks wrong usage.
    return CommandLineAnswer{2, {}, why.arg(QLatin1String(kProgram), first) + TryHelp()};
}

int Print(const CommandLineAnswer& answer)
{
    std::fputs(answer.out.toLocal8Bit().constData(), stdout);
    std::fputs(answer.error.toLocal8Bit().constData(), stderr);
    // The status goes back to the caller once stdout is flushed.
    std::fflush(stdout);
    return answer.status;
}
