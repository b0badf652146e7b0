// The yardstick for the game's start-up and memory: an empty Qt Widgets
// main window of the game's client size, with a menu bar. With --typing it
// holds a focused line edit, whose blinking cursor is the least a window
// waiting for a typed answer costs while nothing else happens.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Menu"));
    auto* client = new QWidget(&window);
    client->setFixedSize(417, 397);
    window.setCentralWidget(client);
    if (QApplication::arguments().contains(QStringLiteral("--typing"))) {
        auto* entry = new QLineEdit(client);
        entry->setGeometry(8, 305, 344, 24);
        entry->setFocus();
    }
    window.show();
    return QApplication::exec();
}
