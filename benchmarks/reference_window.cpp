// The yardstick for the game's start-up and memory: an empty Qt Widgets
// main window of the game's client size, with a menu bar.
#include <QApplication>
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
    window.show();
    return QApplication::exec();
}
