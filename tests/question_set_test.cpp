// 問題集: the set a new game asks, chosen in the menu, kept in settei.txt,
// and a set whose file cannot be read.
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/question_sets.h"
#include "ui/game_timer.h"
#include "ui/menu_item.h"
#include "romanize.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

const std::string kIdioms =
    "#questions=4\n"
    "# four idioms of the test's own\n"
    "いっせきにちょう\t一石二鳥\tkilling two birds with one stone\tEDICT\n"
    "かちょうふうげつ\t花鳥風月\tbeauties of nature\tEDICT\n"
    "ごりむちゅう\t五里霧中\tbeing at a loss\tEDICT\n"
    "いくどうおん\t異口同音\twith one voice\tEDICT\n";
const std::string kProverbs =
    "#questions=2\n"
    "さるもきからおちる\t猿も木から落ちる\teven monkeys fall from trees\tEDICT\n"
    "はなよりだんご\t花より団子\tdumplings rather than flowers\tEDICT\n";

void WriteSets(const TestDir& dir)
{
    dir.write("data/sets/idioms.txt", kIdioms);
    dir.write("data/sets/proverbs.txt", kProverbs);
}

std::vector<std::u16string> IdiomReadings()
{
    return {u"いっせきにちょう", u"かちょうふうげつ", u"ごりむちゅう", u"いくどうおん"};
}

bool IsIdiom(const std::u16string& text)
{
    const std::vector<std::u16string> idioms = IdiomReadings();
    return std::find(idioms.begin(), idioms.end(), text) != idioms.end();
}

std::vector<std::u16string> BankQuestions(const kotoba::GameState& state, int from, int to)
{
    return {state.Bank.begin() + from, state.Bank.begin() + to + 1};
}

// Types the answer on screen in romaji, key by key, as a player does.
void TypeAnswerInRomaji(TForm1& form)
{
    for (char key : romanize::Romanize(form.State.Answer, romanize::Romanization::Hepburn)) {
        if (key == '\r')
            QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        else
            QTest::keyClick(form.windowHandle(), key);
    }
}

}  // namespace

class QuestionSetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    // Each set's count from its file; the kept choice is checked and fills
    // the bank, the own questions after it.
    void theMenuCountsAndTheKeptChoice()
    {
        StartedWindow w([](const TestDir& dir) {
            WriteSets(dir);
            dir.write("settei.txt", "question_set=idioms\n");
            dir.write("mondai.txt", "じさくもんだい\n");
        });
        TForm1& form = *w.form;
        QCOMPARE(form.StandardSetItem->caption(), QStringLiteral("標準（150問）"));
        QCOMPARE(form.ProverbSetItem->caption(), QStringLiteral("ことわざ（2問）"));
        QCOMPARE(form.IdiomSetItem->caption(), QStringLiteral("四字熟語（4問）"));
        QVERIFY(form.IdiomSetItem->checked() && !form.StandardSetItem->checked() && !form.ProverbSetItem->checked());
        for (MenuItem* item : {form.StandardSetItem, form.ProverbSetItem, form.IdiomSetItem}) {
            QVERIFY(item->enabled());
            QCOMPARE(item->action()->toolTip(), QStringLiteral("次に新しいゲームを始めたときから、この問題集で出題します。"));
        }
        // The set itself is read once the title is over: the start never waits for it.
        QCOMPARE(form.State.BuiltInCount, 150);
        RunTitle(form);
        QCOMPARE(form.State.BuiltInCount, 4);
        QCOMPARE(form.State.TotalCount, 5);
        QCOMPARE(BankQuestions(form.State, 1, 4), IdiomReadings());
        QCOMPARE(form.State.Bank[5], std::u16string(u"じさくもんだい"));

        QVERIFY(form.SetMenu->enabled());
        form.ProverbSetItem->action()->trigger();
        QVERIFY(form.ProverbSetItem->checked() && !form.IdiomSetItem->checked());
        QCOMPARE(QString::fromStdString(w.dir.read("settei.txt")), QStringLiteral("question_set=proverbs\n"));
        form.StandardSetItem->action()->trigger();
        QCOMPARE(QString::fromStdString(w.dir.read("settei.txt")), QStringLiteral("question_set=standard\n"));
        QVERIFY(w.errors.isEmpty());
    }

    // The sets the build made: each item counts what its whole file holds.
    void theBuiltSetsCountWhatTheyHold()
    {
        const std::string built = KOTOBA_TEST_GAME_DIR "/data/sets/";
        StartedWindow w([&](const TestDir& dir) {
            std::filesystem::create_directories(dir.file("data/sets"));
            for (const char* name : {"proverbs.txt", "idioms.txt"})
                std::filesystem::copy_file(built + name, dir.file(std::string("data/sets/") + name));
        });
        const std::size_t proverbs = kotoba::ReadQuestionSetFile(built + "proverbs.txt").questions.size();
        const std::size_t idioms = kotoba::ReadQuestionSetFile(built + "idioms.txt").questions.size();
        QVERIFY(proverbs > 500 && idioms > 2000);
        QCOMPARE(w.form->ProverbSetItem->caption(), QStringLiteral("ことわざ（%1問）").arg(proverbs));
        QCOMPARE(w.form->IdiomSetItem->caption(), QStringLiteral("四字熟語（%1問）").arg(idioms));
        w.form->IdiomSetItem->action()->trigger();
        w.form->ApplyChosenSet();
        QCOMPARE(w.form->State.BuiltInCount, static_cast<int>(idioms));
    }

    // A game of 四字熟語 asks an idiom, and the idiom typed in romaji scores.
    void aGameOfIdiomsAsksAnIdiomThatScores()
    {
        StartedWindow w(WriteSets);
        TForm1& form = *w.form;
        QCOMPARE(form.State.BuiltInCount, 150);
        RunTitle(form);
        form.IdiomSetItem->action()->trigger();
        QCOMPARE(form.State.BuiltInCount, 150);  // the bank changes when the game starts
        for (int question = 1; question <= 4; ++question) {
            QTest::keyClick(form.windowHandle(), Qt::Key_Return);
            QVERIFY(!form.BitBtnStart->isEnabled());
            QVERIFY2(IsIdiom(form.State.Answer), qPrintable(AnswerOf(form)));
            const int before = form.State.Score;
            const int points = form.State.Points;
            TypeAnswerInRomaji(form);
            QCOMPARE(form.EditAns->text(), AnswerOf(form));
            QCOMPARE(form.State.Score, before + points);
        }
        QCOMPARE(form.State.BuiltInCount, 4);
        QVERIFY(w.errors.isEmpty());
    }

    // Chosen during a game, a set asks from the next new game, never in
    // the middle of one.
    void aChoiceDuringAGameWaitsForTheNextGame()
    {
        StartedWindow w(WriteSets, {Dialogs::Answer::No});
        TForm1& form = *w.form;
        RunTitle(form);
        form.BitBtnStart->click();
        QVERIFY(form.State.Answer.size() > 0);
        form.IdiomSetItem->action()->trigger();
        Answer(form);
        form.BitBtnStart->click();
        QCOMPARE(form.State.BuiltInCount, 150);
        QCOMPARE(form.State.QuestionNo, 2);
        QVERIFY2(!IsIdiom(form.State.Answer), qPrintable(AnswerOf(form)));

        form.N10->action()->trigger();  // 最初から, not saving the game
        QCOMPARE(form.State.QuestionNo, 0);
        form.BitBtnStart->click();
        QCOMPARE(form.State.BuiltInCount, 4);
        QCOMPARE(BankQuestions(form.State, 1, 4), IdiomReadings());
        QVERIFY(w.errors.isEmpty());
    }

    // A set whose file is missing or damaged cannot be chosen, its tooltip
    // says why, and the game asks 標準 instead, without an error box.
    void aSetThatCannotBeReadIsDisabled_data()
    {
        QTest::addColumn<QString>("idioms");  // the file's bytes; none: no file
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QString() << QStringLiteral("四字熟語") << QStringLiteral("見つかりません");
        QTest::newRow("no count") << QString::fromStdString(kIdioms.substr(kIdioms.find('\n') + 1))
                                  << QStringLiteral("四字熟語") << QStringLiteral("最初の行に問題の数がありません");
        QTest::newRow("a damaged line") << QString::fromStdString(kIdioms + "カタカナ\tx\tx\tEDICT\n")
                                        << QStringLiteral("四字熟語") << QStringLiteral("7行目");
        QTest::newRow("cut short") << QString::fromStdString(kIdioms.substr(0, kIdioms.rfind("いくどう")))
                                   << QStringLiteral("四字熟語") << QStringLiteral("4問と違います（3問）");
    }
    void aSetThatCannotBeReadIsDisabled()
    {
        QFETCH(QString, idioms);
        QFETCH(QString, caption);
        QFETCH(QString, why);
        StartedWindow w([&](const TestDir& dir) {
            dir.write("data/sets/proverbs.txt", kProverbs);
            if (!idioms.isNull())
                dir.write("data/sets/idioms.txt", idioms.toStdString());
            dir.write("settei.txt", "question_set=idioms\n");
        });
        TForm1& form = *w.form;
        RunTitle(form);
        QCOMPARE(form.IdiomSetItem->caption(), caption);
        QVERIFY(!form.IdiomSetItem->enabled());
        QVERIFY2(form.IdiomSetItem->action()->toolTip().contains(why), qPrintable(form.IdiomSetItem->action()->toolTip()));
        QVERIFY(form.IdiomSetItem->action()->toolTip().contains(QStringLiteral("ヘルプの「問題集」")));
        QVERIFY(form.StandardSetItem->checked() && !form.IdiomSetItem->checked());
        QVERIFY(form.ProverbSetItem->enabled());
        QCOMPARE(form.State.BuiltInCount, 150);
        QCOMPARE(form.State.Bank[1], std::u16string(u"おににかなぼう"));
        // The player's choice stays as it was: the set comes back once its file does.
        QCOMPARE(QString::fromStdString(w.dir.read("settei.txt")), QStringLiteral("question_set=idioms\n"));
        form.BitBtnStart->click();
        QVERIFY(!form.State.Answer.empty());
        QVERIFY(w.errors.isEmpty());
    }
};

static RegisterWindowTest<QuestionSetTest> registered;

#include "question_set_test.moc"
