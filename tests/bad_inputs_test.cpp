// Every file the game reads, spoilt in every way we could think of, each
// tried through a real start-up and a short game. No crash, no hang, the
// message or the silence decided for it, and no player data lost.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <random>

#include "core/player_choices.h"
#include "core/saved_game.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "ui/notebook/notebook_window.h"
#include "qt_test_arguments.h"
#include "window_fixture.h"

namespace {

const QString kResumeQuestion = QStringLiteral("前回の続きからゲームを始めますか？");
const std::string kRecord = std::string("\xD2\x04\x00\x00\xC4\x09\x00\x00\x11\x00\x00\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 20);

std::string Noise(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(generator() & 0xFF);
    return bytes;
}

std::string Cp932(const char* utf8)
{
    // The few kana used here, in code page 932.
    static const std::pair<const char*, const char*> kana[] = {
        {"あ", "\x82\xA0"}, {"い", "\x82\xA2"}, {"う", "\x82\xA4"}, {"え", "\x82\xA6"}, {"お", "\x82\xA8"}};
    std::string text(utf8), out;
    for (std::size_t i = 0; i < text.size();) {
        bool found = false;
        for (const auto& [from, to] : kana)
            if (text.compare(i, std::strlen(from), from) == 0) {
                out += to;
                i += std::strlen(from);
                found = true;
                break;
            }
        if (!found)
            out += text[i++];
    }
    return out;
}

// The title, a right answer, a timeout, and closing without saving.
void PlayAShortGame(StartedWindow& w)
{
    TForm1& form = *w.form;
    for (int tick = 0; tick < 5; ++tick)
        form.Timer1Timer();
    QVERIFY(form.BitBtnStart->isEnabled());
    form.BitBtnStart->click();
    const int before = form.State.Score;
    form.EditAns->setText(QString::fromStdU16String(form.State.Answer));
    QVERIFY(form.State.Score > before);
    form.BitBtnStart->click();
    for (int tick = 0; tick < 10; ++tick)
        form.Timer1Timer();
    QVERIFY(form.BitBtnStart->isEnabled() || form.State.WaitingForEnter);
    w.answers.clear();
    w.answers.push_back(Dialogs::Answer::No);
    QVERIFY(form.close());
}

// What the files of the player held before the run.
std::map<std::string, std::string> Snapshot(const TestDir& dir, std::initializer_list<const char*> names)
{
    std::map<std::string, std::string> files;
    for (const char* name : names)
        if (std::filesystem::is_regular_file(dir.file(name)))
            files[name] = dir.read(name);
    return files;
}

void ExpectUnchanged(const TestDir& dir, const std::map<std::string, std::string>& before)
{
    for (const auto& [name, bytes] : before)
        QVERIFY2(dir.read(name) == bytes, name.c_str());
}

}  // namespace

class BadInputsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void savedGameOfEveryLength()
    {
        const std::string bytes = kRecord + "\x05\x06\x07\x08";
        for (std::size_t length = 0; length <= 24; ++length) {
            StartedWindow w([&](const TestDir& dir) { dir.write("record.dat", bytes.substr(0, length)); });
            kotoba::SavedGameImage expected;
            kotoba::OverlaySavedGame(expected, bytes.substr(0, length));
            QCOMPARE(w.form->State.HighScore, expected.HighScore);
            const auto before = Snapshot(w.dir, {"record.dat"});
            PlayAShortGame(w);
            // A level cut short (17 to 19 bytes) reads as 255, 65535, ...: no pass mark, no offer.
            const bool offered = (length >= 9 && length <= 16) || length >= 20;
            QCOMPARE(w.asked.contains(kResumeQuestion), offered);
            QVERIFY2(w.errors.isEmpty(), qPrintable(QString::number(length)));
            ExpectUnchanged(w.dir, before);
        }
    }

    void savedGameOddities_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("offered");
        const auto record = [](kotoba::SavedGameImage image) {
            const auto bytes = kotoba::EncodeSavedGame(image);
            return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
        };
        QTest::newRow("random bytes") << QByteArray::fromStdString(Noise(20, 1)) << false;
        QTest::newRow("past the last question") << record({100, 2500, 1000, 1, 0}) << false;
        QTest::newRow("unknown level") << record({100, 2500, 10, 1, 5}) << false;
        QTest::newRow("display time out of range") << record({100, 2500, 10, 9, 0}) << true;
        QTest::newRow("negative score and high score") << record({-500, -1, 10, 1, 0}) << false;
        QTest::newRow("a score no game could reach") << record({5000, 2500, 10, 1, 0}) << false;
        QTest::newRow("largest values") << record({INT32_MAX, INT32_MAX, 49, INT32_MAX, 1}) << false;
        QTest::newRow("lowest values") << record({INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}) << false;
    }

    void savedGameOddities()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, offered);
        StartedWindow w([&](const TestDir& dir) { dir.write("record.dat", record.toStdString()); },
                        {Dialogs::Answer::Yes});
        const auto before = Snapshot(w.dir, {"record.dat"});
        PlayAShortGame(w);
        QCOMPARE(w.asked.contains(kResumeQuestion), offered);
        QVERIFY(w.form->State.QuestionNo <= 50);
        QVERIFY(w.errors.isEmpty());
        ExpectUnchanged(w.dir, before);
    }

    void aFolderInPlaceOfTheSavedGame()
    {
        StartedWindow w([](const TestDir& dir) { std::filesystem::create_directories(dir.file("record.dat/mine")); },
                        {Dialogs::Answer::Yes});
        TForm1& form = *w.form;
        QCOMPARE(form.State.HighScore, 2500);
        for (int tick = 0; tick < 5; ++tick)
            form.Timer1Timer();
        form.BitBtnStart->click();
        form.EditAns->setText(QString::fromStdU16String(form.State.Answer));
        QVERIFY(!form.close());  // saving fails: the window stays
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors[0].contains(QString::fromStdString(w.dir.file("record.dat"))));
        QVERIFY(std::filesystem::is_directory(w.dir.file("record.dat/mine")));
        w.answers.push_back(Dialogs::Answer::No);
        QVERIFY(form.close());
    }

    void ownQuestionFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("ownCount");
        QTest::newRow("50 MB of questions") << 0 << 50 * 1024 * 1024 / 12;
        QTest::newRow("a million lines") << 1 << 500000;
        QTest::newRow("a line of 100 KB") << 2 << 1;
        QTest::newRow("binary noise") << 3 << -1;
        QTest::newRow("only undecodable bytes") << 4 << 0;
        QTest::newRow("a folder") << 5 << 0;
        QTest::newRow("UTF-8 with a Latin-1 line and an emoji") << 6 << 7;
        QTest::newRow("code page 932 grown on Linux") << 7 << 3;
    }

    void ownQuestionFiles()
    {
        QFETCH(int, kind);
        QFETCH(int, ownCount);
        const auto prepare = [&](const TestDir& dir) {
            switch (kind) {
            case 0: {
                std::string line = Cp932("あいうえお") + "\r\n";  // 12 bytes
                std::string file;
                file.reserve(50 * 1024 * 1024);
                while (file.size() + line.size() <= 50 * 1024 * 1024)
                    file += line;
                dir.write("mondai.txt", file);
                break;
            }
            case 1: {
                std::string file;
                for (int i = 0; i < 1000000; ++i)
                    file += i % 2 ? "\n" : Cp932("あいう") + "\n";
                dir.write("mondai.txt", file);
                break;
            }
            case 2:
                dir.write("mondai.txt", std::string(100 * 1024, 'a') + "\r\n" + Cp932("おえう") + "\r\n");
                break;
            case 3:
                dir.write("mondai.txt", Noise(1 << 20, 3));
                break;
            case 4: {
                std::string file;
                for (int i = 0; i < 1000; ++i)
                    file += "\x80\xA0\xFD\xFE\xFF\x82\r\n";
                dir.write("mondai.txt", file);
                break;
            }
            case 5:
                std::filesystem::create_directories(dir.file("mondai.txt/inside"));
                break;
            case 6:
                dir.write("mondai.txt", "いそがばまわれ\nはなよりだんご\nたまにきず\ncaf\xE9\nすめばみやこ\n"
                                        "えがお😀です\nぬかにくぎ\nうどのたいぼく\nえにかいたもち\n");
                break;
            case 7:
                // ﾄｳﾌｳﾏｲ in code page 932 (valid UTF-8 too), then a line appended by echo.
                dir.write("mondai.txt", Cp932("あいう") + "\r\n\xC4\xB3\xCC\xB3\xCF\xB2\r\nたなからぼたもち\n");
                break;
            }
        };
        const auto started = std::chrono::steady_clock::now();
        StartedWindow w(prepare);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("  %s: start-up %.1f s, %d own questions\n", QTest::currentDataTag(), seconds,
                    w.form->State.OwnCount);
        if (ownCount >= 0)
            QCOMPARE(w.form->State.OwnCount, ownCount);
        QCOMPARE(w.form->State.TotalCount, 150 + w.form->State.OwnCount);
        if (kind == 7) {
            const std::vector<std::u16string> own(w.form->State.Bank.begin() + 151, w.form->State.Bank.end());
            QCOMPARE(own, (std::vector<std::u16string>{u"あいう", u"ﾄｳﾌｳﾏｲ", u"たなからぼたもち"}));
        }
        const auto before = Snapshot(w.dir, {"mondai.txt"});
        PlayAShortGame(w);
        QVERIFY(w.errors.isEmpty());
        ExpectUnchanged(w.dir, before);
    }

    void musicPathFiles_data()
    {
        QTest::addColumn<QByteArray>("recordTxt");
        QTest::addColumn<QString>("plays");  // relative to the game's folder
        QTest::addColumn<bool>("reported");
        QTest::newRow("empty") << QByteArray("") << "data/tema.mid" << false;
        QTest::newRow("noise") << QByteArray::fromStdString(Noise(300, 5)) << "data/tema.mid" << false;
        QTest::newRow("a zero byte first") << QByteArray("\0@/曲/海.mid\r\n", 17) << "data/tema.mid" << false;
        QTest::newRow("naming a folder") << QByteArray("@/曲\r\n") << "data/tema.mid" << false;
        QTest::newRow("a file that is no MIDI") << QByteArray("@/曲/メモ.mid\r\n") << "曲/メモ.mid" << true;
        QTest::newRow("spaces and Japanese") << QByteArray("@/曲/春 の 海.mid\r\n") << "曲/春 の 海.mid" << false;
    }

    void musicPathFiles()
    {
        QFETCH(QByteArray, recordTxt);
        QFETCH(QString, plays);
        QFETCH(bool, reported);
        const std::string tune = TestDirTune();
        StartedWindow w(
            [&](const TestDir& dir) {
                dir.write("data/tema.mid", tune);
                dir.write("曲/春 の 海.mid", tune);
                dir.write("曲/メモ.mid", "これは曲ではありません");
                std::string text = recordTxt.toStdString();
                if (const auto at = text.find('@'); at != std::string::npos)
                    text.replace(at, 1, dir.dir().substr(0, dir.dir().size() - 1));
                dir.write("data/record.txt", text);
            },
            {}, true);
        QCOMPARE(QString::fromStdString(w.form->State.MusicPath), QString::fromStdString(w.dir.file(plays.toStdString())));
        const auto before = Snapshot(w.dir, {"data/record.txt"});
        PlayAShortGame(w);
        QCOMPARE(w.errors.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY(w.errors[0].contains(QString::fromStdString(w.dir.file(plays.toStdString()))));
        ExpectUnchanged(w.dir, before);
    }

    void everyDataFileMissing()
    {
        StartedWindow w([](const TestDir& dir) { std::filesystem::remove_all(dir.file("data")); }, {}, true);
        PlayAShortGame(w);
        // The music says once that it is missing; the cues are silent.
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors[0].contains(QString::fromStdString(w.dir.file("data/tema.mid"))));
        QVERIFY(!w.form->State.MusicOpened);
    }

    void aGameFolderWhereNothingCanBeWritten()
    {
        // /proc takes no new files, not even from root.
        StartedWindow w({}, {Dialogs::Answer::Yes}, true, "/proc/kotobamazeccha");
        TForm1& form = *w.form;
        QCOMPARE(QString::fromStdString(form.State.AppDir), QStringLiteral("/proc/"));
        for (int tick = 0; tick < 5; ++tick)
            form.Timer1Timer();
        QCOMPARE(w.errors.size(), 1);  // no music there
        form.BitBtnStart->click();
        form.EditAns->setText(QString::fromStdU16String(form.State.Answer));
        // The notebook's record and the answer log, written at the end of
        // the question: told together, in one box.
        form.Notebook().WaitUntilSaved();
        QTRY_COMPARE(w.errors.size(), 2);
        QVERIFY(w.errors[1].contains(QStringLiteral("/proc/kotowaza.txt")));
        QVERIFY(w.errors[1].contains(QStringLiteral("/proc/kaitou.txt")));
        form.C1->action()->trigger();
        QCOMPARE(w.errors.size(), 3);
        QVERIFY(w.errors[2].contains(QStringLiteral("/proc/mondai.txt")));
        QVERIFY(w.desktop.isEmpty());
        QVERIFY(!form.close());
        QCOMPARE(w.errors.size(), 4);
        QVERIFY(w.errors[3].contains(QStringLiteral("/proc/record.dat")));
        w.answers.push_back(Dialogs::Answer::No);
        QVERIFY(form.close());
    }

    // The notebook's files: its record, read and written back whatever it
    // holds, and the meanings, which only fill the notebook's columns.
    void notebookFiles_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("meanings");
        QTest::addColumn<int>("listed");  // besides the two proverbs of the short game
        const QByteArray meanings = "あいう\t亜\tmeaning\tEDICT\n";
        std::string manyLines;
        for (int i = 0; i < 100000; ++i)
            manyLines += "もんだい" + std::to_string(i) + "\t1\t2\t2026-12-01\n";
        QTest::newRow("record of binary noise (1 MB)") << QByteArray::fromStdString(Noise(1 << 20, 7)) << meanings << 0;
        QTest::newRow("record of 100 000 proverbs") << QByteArray::fromStdString(manyLines) << meanings << 100000;
        static const char kOddEnds[] = "\0\0\r\nあいう\t1\t2\t2026-12-01\r\nかきく\r\t1\t1\t2026-12-01\nさしす\t1\t1\t2026-12-0\0\n";
        QTest::newRow("record with zero bytes, CR alone and CR LF")
            << QByteArray(kOddEnds, sizeof kOddEnds - 1) << meanings << 1;
        QTest::newRow("record that is one line of 2 MB without an end")
            << QByteArray(2 << 20, 'x') << meanings << 0;
        QTest::newRow("meanings of binary noise") << QByteArray("あいう\t1\t0\t2026-12-01\n")
                                                  << QByteArray::fromStdString(Noise(1 << 20, 8)) << 1;
        QTest::newRow("meanings with a line of 1 MB") << QByteArray("あいう\t1\t0\t2026-12-01\n")
                                                      << QByteArray(1 << 20, '\t') + "\n" + meanings << 1;
    }

    void notebookFiles()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, meanings);
        QFETCH(int, listed);
        StartedWindow w([&](const TestDir& dir) {
            dir.write("kotowaza.txt", record.toStdString());
            dir.write("data/meanings.txt", meanings.toStdString());
        });
        TForm1& form = *w.form;
        for (int tick = 0; tick < 5; ++tick)
            form.Timer1Timer();
        form.BitBtnStart->click();
        form.EditAns->setText(QString::fromStdU16String(form.State.Answer));
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        form.NotebookItem->action()->trigger();
        QVERIFY(form.Notebook().window()->isVisible());
        QCOMPARE(form.Notebook().record().Records().size(), std::size_t(listed + 2));
        form.Notebook().WaitUntilSaved();
        QCoreApplication::processEvents();
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
        // Everything the record held is still there, in front of the new lines.
        const std::string after = w.dir.read("kotowaza.txt");
        QVERIFY(after.size() > static_cast<std::size_t>(record.size()));
        QVERIFY(after.compare(0, static_cast<std::size_t>(record.size()), record.toStdString()) == 0);
        QCOMPARE(w.dir.read("data/meanings.txt"), meanings.toStdString());
    }

    // The player's choices: read whatever they hold, written back only when
    // a choice changes, and then with every other byte kept.
    void choicesFiles_data()
    {
        QTest::addColumn<QByteArray>("choices");
        QTest::addColumn<bool>("ownFirst");  // as read
        QTest::addColumn<QByteArray>("after");  // once the other choice is made; empty: the old bytes, a line added
        QTest::newRow("binary noise (1 MB)") << QByteArray::fromStdString(Noise(1 << 20, 9)) << false << QByteArray();
        QTest::newRow("one line of 2 MB without an end") << QByteArray(2 << 20, '=') << false << QByteArray();
        static const char kOddEnds[] = "\0\0\r\n own_questions_first = yes\r\nspeech\r=on\0\n";
        static const char kOddEndsAfter[] = "\0\0\r\nown_questions_first=no\r\nspeech\r=on\0\n";
        QTest::newRow("zero bytes, CR alone and CR LF")
            << QByteArray(kOddEnds, sizeof kOddEnds - 1) << true << QByteArray(kOddEndsAfter, sizeof kOddEndsAfter - 1);
    }

    void choicesFiles()
    {
        QFETCH(QByteArray, choices);
        QFETCH(bool, ownFirst);
        QFETCH(QByteArray, after);
        StartedWindow w([&](const TestDir& dir) {
            dir.write("settei.txt", choices.toStdString());
            // Two, so that the first question leaves the choice open.
            dir.write("mondai.txt", "じさくのもんだい\nべつのもんだい\n");
        });
        TForm1& form = *w.form;
        QCOMPARE(form.N4->checked(), ownFirst);
        QCOMPARE(form.N5->checked(), !ownFirst);
        for (int tick = 0; tick < 5; ++tick)
            form.Timer1Timer();
        form.BitBtnStart->click();
        form.EditAns->setText(QString::fromStdU16String(form.State.Answer));
        QCOMPARE(w.dir.read("settei.txt"), choices.toStdString());

        (ownFirst ? form.N5 : form.N4)->action()->trigger();
        const std::string written = w.dir.read("settei.txt");
        if (after.isEmpty()) {
            QVERIFY(written.size() > static_cast<std::size_t>(choices.size()));
            QVERIFY(written.compare(0, static_cast<std::size_t>(choices.size()), choices.toStdString()) == 0);
        } else {
            QCOMPARE(QByteArray::fromStdString(written), after);
        }
        QCOMPARE(kotoba::ReadChoicesFile(w.dir.file("settei.txt")).OwnQuestionsFirst(), !ownFirst);
        form.BitBtnStart->click();
        QCOMPARE(form.State.QuestionNo, 2);
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

private:
    static std::string TestDirTune()
    {
        std::string track("\x00\x90\x3C\x64\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12);
        return std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x0C", 22) + track;
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    BadInputsTest test;
    return QTest::qExec(&test, WithoutCrashHandler(QCoreApplication::arguments()));
}

#include "bad_inputs_test.moc"
