#include <QApplication>
#include <QtTest>

#include "ui/app_setup.h"
#include "window_tests.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    int failures = 0;
    for (const auto& makeTest : WindowTestClasses()) {
        std::unique_ptr<QObject> test = makeTest();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

std::vector<std::function<std::unique_ptr<QObject>()>>& WindowTestClasses()
{
    static std::vector<std::function<std::unique_ptr<QObject>()>> classes;
    return classes;
}
