// The game asking fcitx5 over D-Bus to switch on, on a session bus of the
// test's own: a dbus-daemon in a child process, with a stand-in fcitx5 in this
// process that counts what it is asked.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "ui/app_setup.h"
#include "ui/input_method_switch.h"
#include "qt_test_arguments.h"
#include "window_fixture.h"

namespace {

// A dbus-daemon of the test's own, with its own folder of service files: one
// of them would start "fcitx5" for the name org.fcitx.Fcitx5, and that start
// leaves a file behind.
class PrivateBus {
public:
    PrivateBus()
    {
        dir_.write("start-fcitx5", "#!/bin/sh\ntouch '" + dir_.file("fcitx5-started") + "'\n");
        ::chmod(dir_.file("start-fcitx5").c_str(), 0755);
        dir_.write("services/org.fcitx.Fcitx5.service",
                   "[D-BUS Service]\nName=org.fcitx.Fcitx5\nExec=" + dir_.file("start-fcitx5") + "\n");
        dir_.write("bus.conf",
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>unix:dir=" + dir_.dir() + "</listen>\n"
                   "  <auth>EXTERNAL</auth>\n"
                   "  <servicedir>" + dir_.file("services") + "</servicedir>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n");
        int out[2];
        if (::pipe(out) != 0)
            return;
        const std::string config = "--config-file=" + dir_.file("bus.conf");
        const std::string log = dir_.file("bus.log");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, 2);
            ::close(out[0]);
            ::close(out[1]);
            ::execlp("dbus-daemon", "dbus-daemon", config.c_str(), "--print-address", "--nofork", nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        addressPipe_ = out[0];
        char c;
        while (::read(addressPipe_, &c, 1) == 1 && c != '\n')
            address_ += c;
    }
    ~PrivateBus()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (addressPipe_ >= 0)
            ::close(addressPipe_);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return address_; }
    std::string log() const { return dir_.read("bus.log"); }
    bool startedFcitx5() const { return std::filesystem::exists(dir_.file("fcitx5-started")); }
    void ForgetStarts() const { std::filesystem::remove(dir_.file("fcitx5-started")); }
    const TestDir& dir() const { return dir_; }

private:
    TestDir dir_;
    pid_t pid_ = -1;
    int addressPipe_ = -1;
    std::string address_;
};

PrivateBus* bus = nullptr;

// Answers as fcitx5's controller does, counting the activations.
class StandInFcitx5 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.fcitx.Fcitx.Controller1")

public:
    int activations = 0;

public slots:
    void Activate() { ++activations; }
    void Deactivate() {}
    int State() { return activations > 0 ? 2 : 1; }
};

// Everything the program prints: Qt's messages and whatever reaches its
// standard error, libdbus's own lines included.
class CapturedOutput {
public:
    explicit CapturedOutput(const std::string& file) : file_(file)
    {
        messages().clear();
        std::fflush(stderr);
        savedStderr_ = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { messages() << message; });
    }
    ~CapturedOutput() { Stop(); }

    // Everything printed since the start.
    QString Stop()
    {
        if (savedStderr_ >= 0) {
            qInstallMessageHandler(previous_);
            std::fflush(stderr);
            ::dup2(savedStderr_, 2);
            ::close(savedStderr_);
            savedStderr_ = -1;
        }
        QFile err(QString::fromStdString(file_));
        err.open(QIODevice::ReadOnly);
        return messages().join(QLatin1Char('\n')) + QString::fromLocal8Bit(err.readAll());
    }

private:
    static QStringList& messages()
    {
        static QStringList collected;
        return collected;
    }
    std::string file_;
    int savedStderr_ = -1;
    QtMessageHandler previous_ = nullptr;
};

// Counts the requests that reach the switch it passes them on to.
class CountingSwitch : public InputMethodSwitch {
public:
    CountingSwitch(std::unique_ptr<InputMethodSwitch> inner, int* requests) : inner_(std::move(inner)), requests_(requests)
    {
    }
    void SwitchOn() override
    {
        ++*requests_;
        inner_->SwitchOn();
    }

private:
    std::unique_ptr<InputMethodSwitch> inner_;
    int* requests_;
};

// The game's window as the program makes it, its input method included,
// shown and made the active window.
struct GameWindow {
    GameWindow()
    {
        SetErrorBoxSink([this](const QString& message) { errors << message; });
        dir.write("data/tema.mid", "MThd");
        form = std::make_unique<TForm1>(QString::fromStdString(dir.file("kotobamazeccha")));
        form->SetAudio(std::make_unique<RecordingAudio>(&sound));
        form->show();
        form->activateWindow();
    }
    ~GameWindow() { SetErrorBoxSink(nullptr); }

    TestDir dir;
    QStringList errors;
    QStringList sound;
    std::unique_ptr<TForm1> form;
};

// The longest the event loop went without turning while it runs: what the
// player would feel as the game standing still.
class LoopStalls {
public:
    LoopStalls()
    {
        QObject::connect(&turns_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.restart());
        });
        clock_.start();
        turns_.start(0);
    }
    qint64 LongestMs() const { return std::max(longest_, clock_.elapsed()); }

private:
    QTimer turns_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

QStringList ConnectionsOn(const QDBusConnection& connection)
{
    QStringList unique;
    for (const QString& name : connection.interface()->registeredServiceNames().value())
        if (name.startsWith(QLatin1Char(':')))
            unique << name;
    return unique;
}

}  // namespace

class InputMethodBusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!bus->address().empty(), bus->log().c_str());
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString(), bus->address());
    }

    // First: the game's session connection is made once per program, and this
    // looks at when.
    void theGameConnectsAtTheFirstFocusAndAsksFcitx5EachTime()
    {
        QDBusConnection fcitx5 =
            QDBusConnection::connectToBus(QString::fromStdString(bus->address()), QStringLiteral("stand-in"));
        QVERIFY(fcitx5.isConnected());
        StandInFcitx5 standIn;
        QVERIFY(fcitx5.registerObject(QStringLiteral("/controller"), &standIn, QDBusConnection::ExportAllSlots));
        QVERIFY(fcitx5.registerService(QStringLiteral("org.fcitx.Fcitx5")));
        const QStringList before = ConnectionsOn(fcitx5);

        GameWindow g;
        TForm1& form = *g.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::qWait(20);
        QCOMPARE(ConnectionsOn(fcitx5), before);  // the start never touches the bus
        RunTitle(form);
        // The title's end asks whether a screen reader runs, over the game's
        // one connection, and leaves fcitx5 alone.
        QTRY_COMPARE(ConnectionsOn(fcitx5).size(), before.size() + 1);
        QCOMPARE(standIn.activations, 0);

        std::optional<LoopStalls> stalls(std::in_place);
        form.BitBtnStart->click();
        QTRY_COMPARE(standIn.activations, 1);
        const qint64 firstMs = stalls->LongestMs();
        QCOMPARE(ConnectionsOn(fcitx5).size(), before.size() + 1);

        // A pause and its end give the entry the focus again.
        form.PauseRound();
        stalls.emplace();
        form.BitBtnSaikai->click();
        QTRY_COMPARE(standIn.activations, 2);
        const qint64 againMs = stalls->LongestMs();
        QCOMPARE(g.errors, QStringList{});
        qInfo("longest stop of the event loop until fcitx5 is asked: first focus %lld ms (connecting "
              "and the question's start included), then %lld ms",
              firstMs, againMs);
        // The stand-in answers from this thread: a request that waited for the
        // answer would stop the game for the bus's whole timeout (25 s).
        QVERIFY2(firstMs < 1000, qPrintable(QString::number(firstMs)));

        fcitx5.unregisterService(QStringLiteral("org.fcitx.Fcitx5"));
        fcitx5.unregisterObject(QStringLiteral("/controller"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
    }

    void withoutFcitx5NothingStartsNothingIsPrintedAndNothingWaits_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("no fcitx5 on the bus") << QString::fromStdString(bus->address());
        QTest::newRow("the bus turned off, as in the tests") << QStringLiteral("disabled:");
        QTest::newRow("the bus gone") << QStringLiteral("unix:path=%1").arg(
                                             QString::fromStdString(bus->dir().file("no-such-socket")));
    }

    void withoutFcitx5NothingStartsNothingIsPrintedAndNothingWaits()
    {
        QFETCH(QString, address);
        bus->ForgetStarts();
        const QString name = QStringLiteral("game ") + QTest::currentDataTag();
        GameWindow g;
        TForm1& form = *g.form;
        int requests = 0;
        form.SetInputMethodSwitch(std::make_unique<CountingSwitch>(
            std::make_unique<Fcitx5Switch>([&] { return QDBusConnection::connectToBus(address, name); }),
            &requests));
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RunTitle(form);

        CapturedOutput output(g.dir.file("stderr"));
        LoopStalls stalls;
        form.BitBtnStart->click();
        QTRY_COMPARE(requests, 1);
        const qint64 ms = stalls.LongestMs();
        // Time for the bus's answer, and for a wrongly started fcitx5 to show.
        QTest::qWait(300);
        const QString printed = output.Stop();

        QCOMPARE(printed, QString());
        QVERIFY(!bus->startedFcitx5());
        QCOMPARE(g.errors, QStringList{});
        qInfo("longest stop of the event loop until the request: %lld ms (connecting and the question's "
              "start included)",
              ms);
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
        QDBusConnection::disconnectFromBus(name);
    }
};

int main(int argc, char* argv[])
{
    // Before the application: the game finds its session bus in the environment.
    PrivateBus privateBus;
    bus = &privateBus;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", privateBus.address().c_str(), 1);
    QApplication app(argc, argv);
    SetUpApplication(app);
    InputMethodBusTest test;
    return QTest::qExec(&test, WithoutCrashHandler(QCoreApplication::arguments()));
}

#include "input_method_bus_test.moc"
