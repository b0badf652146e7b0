// The installed game: its music, cues and help from the installed tree, the
// player's files in the player's own folder, made when first needed.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "as_player.h"
#include "ui/game_timer.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

// PREFIX/games/kotobamazeccha with its read-only files in
// PREFIX/share/games/kotobamazeccha, as an install lays them out.
struct InstalledTree {
    TestDir prefix;
    InstalledTree()
    {
        fs::create_directories(prefix.file("games"));
        for (const char* name : {"data/tema.mid", "data/Doorchm2.wav", "data/Buzz03.wav", "data/fanfare5.wav"})
            prefix.write(std::string("share/games/kotobamazeccha/") + name,
                         fs::path(name).extension() == ".mid" ? "MThd" : "RIFF");
        fs::copy_file(HELP_FILE, data("コトバマゼッチャ.hlp"));
    }
    // Writable again, so that an ordinary user running the tests can remove it.
    ~InstalledTree() { SetWritable(true); }
    // chmod -R a-w, or u+w back.
    void SetWritable(bool writable) const
    {
        const fs::perms all = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        const auto set = [&](const fs::path& path) {
            if (writable)
                fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
            else
                fs::permissions(path, all, fs::perm_options::remove);
        };
        for (const auto& entry : fs::recursive_directory_iterator(prefix.dir()))
            set(entry.path());
        set(prefix.dir());
    }
    std::string executable() const { return prefix.file("games/kotobamazeccha"); }
    std::string data(const std::string& name) const { return prefix.file("share/games/kotobamazeccha/" + name); }
};

QString S(const std::string& text)
{
    return QString::fromStdString(text);
}

kotoba::SavedGameImage SavedIn(const std::string& path)
{
    kotoba::SavedGameImage image;
    kotoba::ReadSavedGameFile(path, image);
    return image;
}

// The first question answered: a game worth saving.
void PlayOneQuestion(TForm1& form)
{
    RunTitle(form);
    form.BitBtnStart->click();
    Answer(form);
}

// Runs installed_player (with `options`) on the installed game as an
// ordinary player whose home is `home`, and collects what it printed.
void PlayAsOrdinaryPlayer(const InstalledTree& tree, const TestDir& home, const QStringList& options,
                          QMap<QString, QString>& seen)
{
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), S(home.dir()));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    game.setProcessEnvironment(environment);
    if (RunningAsRoot()) {
        game.setChildProcessModifier([] {
            if (!BecomePlayer())
                ::_exit(3);
        });
    }
    game.start(QStringLiteral(INSTALLED_PLAYER), QStringList{S(tree.executable())} + options);
    QVERIFY(game.waitForFinished(120000));
    const QString stderrText = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, qPrintable(stderrText));
    for (const QString& line : QString::fromUtf8(game.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon > 0)
            seen[line.left(colon)] = line.mid(colon + 2);
    }
}

}  // namespace

class FoldersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void theInstalledGameMakesThePlayersFolderAtTheFirstSave()
    {
        InstalledTree tree;
        TestDir home;
        const ScopedEnv xdg("XDG_DATA_HOME", home.file("xdg"));
        const std::string player = home.file("xdg/kotobamazeccha/");
        StartedWindow w({}, {Dialogs::Answer::Yes}, false, tree.executable());
        TForm1& form = *w.form;
        QCOMPARE(S(form.State.AppDir), S(player));
        QCOMPARE(S(form.State.DataDir), S(tree.data("")));

        RunTitle(form);
        form.Help1->action()->trigger();
        QCOMPARE(w.desktop, QStringList{"help " + S(tree.data("コトバマゼッチャ.hlp")) + " at 1"});
        // Reading found nothing and made nothing.
        QVERIFY(!fs::exists(home.file("xdg")));

        // The end of the first question saves the notebook: the folder is
        // made for kotowaza.txt.
        form.BitBtnStart->click();
        Answer(form);
        QCOMPARE(w.sound, (QStringList{"file " + S(tree.data("data/tema.mid")), "open", "play",
                                       "cue " + S(tree.data("data/Doorchm2.wav"))}));
        form.Notebook().WaitUntilSaved();
        QVERIFY(kotoba::FileExists(player + "kotowaza.txt"));

        // 最初から, saving the game: record.dat goes there too.
        form.N10->action()->trigger();
        QCOMPARE(form.State.QuestionNo, 0);
        QCOMPARE(SavedIn(player + "record.dat").Completed, 1);
        QVERIFY(!fs::exists(player + "data"));

        // Choosing the music makes data/ for record.txt.
        home.write("tune.mid", "MThd");
        w.files.push_back(S(home.file("tune.mid")));
        form.N2->action()->trigger();
        QCOMPARE(S(home.read("xdg/kotobamazeccha/data/record.txt")), S(home.file("tune.mid") + "\r\n"));

        // 作成／編集 opens mondai.txt there.
        form.C1->action()->trigger();
        QVERIFY(kotoba::FileExists(player + "mondai.txt"));
        QCOMPARE(w.desktop.last(), "open " + S(player + "mondai.txt"));

        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
        // Nothing of the player's went beside the program or into the tree.
        for (const char* name : {"games/record.dat", "games/mondai.txt", "games/data",
                                 "share/games/kotobamazeccha/record.dat", "share/games/kotobamazeccha/mondai.txt"})
            QVERIFY2(!fs::exists(tree.prefix.file(name)), name);
    }

    void editingOwnQuestionsMakesThePlayersFolder()
    {
        InstalledTree tree;
        TestDir home;
        const ScopedEnv xdg("XDG_DATA_HOME", home.file("xdg"));
        StartedWindow w({}, {}, false, tree.executable());
        RunTitle(*w.form);
        w.form->C1->action()->trigger();
        const std::string mondai = home.file("xdg/kotobamazeccha/mondai.txt");
        QVERIFY(kotoba::FileExists(mondai));
        QCOMPARE(home.read("xdg/kotobamazeccha/mondai.txt").size(), std::size_t{0});
        QCOMPARE(w.desktop, QStringList{"open " + S(mondai)});
        QVERIFY(w.errors.isEmpty());
    }

    void theInstalledGameReadsOnlyThePlayersFiles()
    {
        InstalledTree tree;
        TestDir home;
        const ScopedEnv xdg("XDG_DATA_HOME", home.file("xdg"));
        home.write("tune.mid", "MThd");
        home.write("xdg/kotobamazeccha/record.dat", RecordBytes({340, 1200, 4, 1, 0}));
        home.write("xdg/kotobamazeccha/data/record.txt", home.file("tune.mid") + "\r\n");
        home.write("xdg/kotobamazeccha/mondai.txt", "あいう\nかきくけこ\n");
        // What lies beside the program or in the tree is not the player's.
        for (const char* folder : {"games/", "share/games/kotobamazeccha/"}) {
            tree.prefix.write(std::string(folder) + "record.dat", RecordBytes({0, 999, 0, 1, 0}));
            tree.prefix.write(std::string(folder) + "mondai.txt", "たちつてと\n");
        }
        tree.prefix.write("share/games/kotobamazeccha/data/record.txt", "/nowhere.mid\r\n");

        StartedWindow w({}, {Dialogs::Answer::Yes}, false, tree.executable());
        TForm1& form = *w.form;
        QCOMPARE(form.State.HighScore, 1200);
        QCOMPARE(form.State.OwnCount, 2);
        QCOMPARE(S(form.State.MusicPath), S(home.file("tune.mid")));
        RunTitle(form);
        QCOMPARE(w.asked, QStringList{QStringLiteral("前回の続きからゲームを始めますか？")});
        QCOMPARE(form.State.QuestionNo, 4);
        QVERIFY(w.errors.isEmpty());
    }

    void aPlayersFolderThatCannotBeMadeIsToldOnce()
    {
        InstalledTree tree;
        TestDir home;
        home.write("xdg", "a file where the data folder should be");
        const ScopedEnv xdg("XDG_DATA_HOME", home.file("xdg"));
        const QString player = S(home.file("xdg/kotobamazeccha/"));
        StartedWindow w({}, {Dialogs::Answer::Yes, Dialogs::Answer::Yes}, false, tree.executable());
        TForm1& form = *w.form;
        PlayOneQuestion(form);
        // The first save needs the folder: the notebook's, at the end of the
        // first question, which tells the player once and plays on.
        QTRY_COMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains('"' + player + '"'), qPrintable(w.errors[0]));
        QCOMPARE(form.State.QuestionNo, 1);
        QVERIFY(form.BitBtnStart->isEnabled());

        // The player knows now: the next save goes on without the file.
        form.N10->action()->trigger();
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(form.State.QuestionNo, 0);

        // Choosing the music still plays it; it is only not remembered.
        home.write("tune.mid", "MThd");
        w.files.push_back(S(home.file("tune.mid")));
        w.sound.clear();
        form.N2->action()->trigger();
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(w.sound, (QStringList{"stop", "close", "file " + S(home.file("tune.mid")), "open", "play"}));

        // The game clear saves the high score without a word.
        form.State.QuestionNo = 49;
        form.State.Score = 2900;
        form.BitBtnStart->click();
        Answer(form);
        QVERIFY(form.State.Celebrating);
        QCOMPARE(w.errors.size(), 1);

        // 作成／編集 has nothing to open without the folder, and says so each time.
        form.C1->action()->trigger();
        QCOMPARE(w.errors.size(), 2);
        QVERIFY(w.errors[1].contains('"' + player + '"'));
        QVERIFY(w.desktop.isEmpty());

        QVERIFY(form.close());
        QVERIFY(kotoba::FileExists(home.file("xdg")));
    }

    void theInstalledGameAsAnOrdinaryPlayerFromAReadOnlyTree()
    {
        InstalledTree tree;
        tree.SetWritable(false);
        TestDir home;
        GiveToPlayer(home.dir());
        const std::string player = home.file(".local/share/kotobamazeccha/");

        QMap<QString, QString> seen;
        PlayAsOrdinaryPlayer(tree, home, {}, seen);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(seen["sound"], "file " + S(tree.data("data/tema.mid")) + " | open | play | cue " +
                                    S(tree.data("data/Doorchm2.wav")));
        QCOMPARE(seen["music begins"], QStringLiteral("MThd"));
        QCOMPARE(seen["desktop"], "help " + S(tree.data("コトバマゼッチャ.hlp")) + " at 1");
        QCOMPARE(seen["help begins"], QStringLiteral("コトバマゼッチャの遊び方"));
        QCOMPARE(seen["errors"], QString());
        QCOMPARE(seen["question after saving"], QStringLiteral("0"));

        QCOMPARE(SavedIn(player + "record.dat").Completed, 1);
        struct stat info {};
        QCOMPARE(::stat(player.c_str(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
        if (RunningAsRoot())
            QCOMPARE(info.st_uid, kPlayerUid);
        QVERIFY(!fs::exists(tree.prefix.file("games/record.dat")));
    }

    void aChoiceThatCannotBeKeptInAReadOnlyPlayersFolder()
    {
        // The player's folder, with own questions in it, locked by the
        // player: as an ordinary user, nothing can be saved there.
        InstalledTree tree;
        TestDir home;
        GiveToPlayer(home.dir());
        const std::string player = home.file(".local/share/kotobamazeccha/");
        home.write(".local/share/kotobamazeccha/mondai.txt", "じさくのもんだい\n");
        for (const std::string& path : {home.file(".local"), home.file(".local/share"), player, player + "mondai.txt"})
            GiveToPlayer(path);
        ::chmod(player.c_str(), 0555);

        QMap<QString, QString> seen;
        PlayAsOrdinaryPlayer(tree, home, {QStringLiteral("--choose-own-first")}, seen);
        ::chmod(player.c_str(), 0755);
        if (QTest::currentTestFailed())
            return;

        // The choice holds for this run; its failed save waited for the end
        // of the question and was told once.
        QCOMPARE(seen["own questions first"], QStringLiteral("yes"));
        QCOMPARE(seen["errors during the question"], QString());
        const QString choices = '"' + S(player + "settei.txt") + '"';
        QVERIFY2(seen["errors"].count(choices) == 1, qPrintable(seen["errors"]));
        QVERIFY(!fs::exists(player + "settei.txt"));
    }
};

static RegisterWindowTest<FoldersTest> registered;

#include "folders_test.moc"
