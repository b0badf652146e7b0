#pragma once

#include <QStringList>

// The arguments for QTest::qExec, with Qt Test's crash handler off. On a
// crash or an uncaught exception that handler runs a debugger over the test
// and then catches its own abort again, so the test hung until ctest gave up
// on it; without it the test ends at once with the signal, and ctest reports
// the failure.
inline QStringList WithoutCrashHandler(QStringList arguments)
{
    if (!arguments.contains(QStringLiteral("-nocrashhandler")))
        arguments.insert(1, QStringLiteral("-nocrashhandler"));
    return arguments;
}
