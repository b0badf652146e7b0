/*
 * Runs each registered window test class in turn under one QApplication and reports through the
 * exit code whether anything failed.
 */
#include <QApplication>
#include <QtTest>

#include "qt_test_arguments.h"
#include "ui/app_setup.h"
#include "window_tests.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const QStringList arguments = WithoutCrashHandler(QCoreApplication::arguments());
    int failures = 0;
    for (const auto& makeTest : WindowTestClasses()) {
        std::unique_ptr<QObject> test = makeTest();
        failures += QTest::qExec(test.get(), arguments);
    }
    return failures == 0 ? 0 : 1;
}

std::vector<std::function<std::unique_ptr<QObject>()>>& WindowTestClasses()
{
    // Constructed on the first call, so registrations made during static initialisation never meet
    // an unbuilt vector.
    static std::vector<std::function<std::unique_ptr<QObject>()>> classes;
    return classes;
}
