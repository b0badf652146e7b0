#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Every Qt test class of the window tests registers itself here.
std::vector<std::function<std::unique_ptr<QObject>()>>& WindowTestClasses();

template <class Test>
struct RegisterWindowTest {
    RegisterWindowTest()
    {
        WindowTestClasses().push_back([] { return std::make_unique<Test>(); });
    }
};
