#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The game takes no arguments of its own beyond the two every program
// answers, --help and --version. An answer ends the program with `status`
// after printing `out` on stdout and `error` on stderr.
struct CommandLineAnswer {
    int status = 0;
    QString out;
    QString error;
};

// --help or --version among the arguments (the program's name first), read
// before the window's toolkit starts, so that no display is needed for them.
std::optional<CommandLineAnswer> AnswerInformationRequest(const QStringList& arguments);

// What the toolkit left of the arguments (the program's name first) once it
// took its own options: anything left is refused, with the usual status 2.
std::optional<CommandLineAnswer> RefuseLeftArguments(const QStringList& arguments);

// Prints the answer and gives its status.
int Print(const CommandLineAnswer& answer);
