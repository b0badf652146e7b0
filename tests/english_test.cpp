// The game in English: every text a player reads is the English one, holds
// no Japanese but the proverbs and the game's name, and fits the box of its
// control in that control's font. The program runs the game in English from
// the start; ctest runs it on a plain screen and at twice the density.
//   english_tests                     the tests
//   english_tests --desktop-language  prints the language this environment chooses
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "ui/speech/speech_messages.h"
#include "core/spoken_kana.h"
#include "core/file_io.h"
#include "core/learning/answer_log.h"
#include "ui/Unit2.h"
#include "ui/app_setup.h"
#include "ui/dialogs.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/label.h"
#include "ui/language.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "ui/notebook/notebook_model.h"
#include "ui/notebook/notebook_window.h"
#include "ui/picture_box.h"
#include "same_picture.h"
#include "system_error_words.h"
#include "window_fixture.h"

namespace {

const QString kGameName = QStringLiteral("コトバマゼッチャ");

bool IsJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// The Japanese characters of a text, leaving out the game's name.
QString JapaneseIn(QString text)
{
    text.remove(kGameName);
    QString found;
    for (QChar c : text)
        if (IsJapanese(c))
            found += c;
    return found;
}

// The width a text takes when drawn in `font`, with the overhang of italic
// and bold glyphs past their advance.
int DrawnWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

// The room a control gives its text, in the window's pixels.
QRect TextRoom(QWidget* control)
{
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* entry = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(entry);
        option.lineWidth = entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // The line edit keeps two pixels of its own on each side.
        return entry->style()->subElementRect(QStyle::SE_LineEditContents, &option, entry).adjusted(2, 0, -2, 0);
    }
    return control->rect();
}

QString ControlText(QWidget* control)
{
    if (auto* label = dynamic_cast<GameLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    if (auto* entry = qobject_cast<QLineEdit*>(control))
        return entry->text();
    return {};
}

// Where the window stands when a text is looked at.
enum class Scene {
    AtStart,
    LoadingMusic,
    AfterTitle,
    HighLevel,
    LowLevel,
    FirstQuestion,
    Falling,
    LastQuestion,
    Paused,
    BlockFair,
    BlockExpert,
    BlockMaster,
    NewRecord,
    GameOver,
};

// Plays until the tenth question of block `n / 10` is answered, worth 100,
// with `total` points after it.
void EndBlock(TForm1& form, int n, int total)
{
    form.State.QuestionNo = n - 1;
    form.State.Score = total - 100;
    form.BitBtnStart->click();
    Answer(form);
}

// Brings the window to `scene`; the texts that only flash by on the way are
// kept in `seen`, by control.
void Reach(StartedWindow& w, Scene scene, QMap<QString, QString>& seen)
{
    TForm1& form = *w.form;
    if (scene == Scene::AtStart)
        return;
    w.audio->onOpen = [&] { seen.insert(QStringLiteral("LblTitle"), form.LblTitle->text()); };
    RunTitle(form);
    switch (scene) {
    case Scene::AtStart:
    case Scene::LoadingMusic:
    case Scene::AfterTitle:
        break;
    case Scene::HighLevel:
        form.H1->click();
        break;
    case Scene::LowLevel:
        form.E1->click();
        break;
    case Scene::FirstQuestion:
        form.BitBtnStart->click();
        break;
    case Scene::Falling:
        // The README's screenshot: the thirteenth question, three ticks down.
        form.State.QuestionNo = 12;
        form.State.Score = 1000;
        form.BitBtnStart->click();
        for (int tick = 0; tick < 3; ++tick)
            form.Timer1Timer();
        break;
    case Scene::LastQuestion:
        form.State.QuestionNo = 49;
        form.BitBtnStart->click();
        break;
    case Scene::Paused:
        form.BitBtnStart->click();
        form.N9->click();
        break;
    case Scene::BlockFair:
        EndBlock(form, 10, 400);
        break;
    case Scene::BlockExpert:
        EndBlock(form, 10, 600);
        break;
    case Scene::BlockMaster:
        EndBlock(form, 40, 3200);
        break;
    case Scene::NewRecord:
        EndBlock(form, 50, 4900);
        break;
    case Scene::GameOver:
        EndBlock(form, 10, 100);
        break;
    }
}

// Whether `a` and `b` share a pixel.
bool Overlap(const QRect& a, const QRect& b)
{
    return a.intersects(b);
}

// Runs `look` on the next modal box, then presses its default or escape button.
void WhenABoxOpens(const std::function<void(QMessageBox&)>& look)
{
    QTimer::singleShot(0, [look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [look] { WhenABoxOpens(look); });
            return;
        }
        look(*box);
        box->done(QMessageBox::No);
    });
}

QString Geometry(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The sections of a help file: each element with an id context-N, its id and
// its text up to the next section.
QList<QPair<QString, QString>> HelpSections(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression heading(QStringLiteral("<h[12] id=\"(context-[0-9]+)\">"));
    QList<QPair<QString, QString>> sections;
    auto match = heading.globalMatch(html);
    QList<QRegularExpressionMatch> found;
    while (match.hasNext())
        found << match.next();
    for (qsizetype i = 0; i < found.size(); ++i) {
        const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : html.indexOf(QStringLiteral("</body>"));
        sections << qMakePair(found[i].captured(1), html.mid(found[i].capturedStart(), end - found[i].capturedStart()));
    }
    return sections;
}

// ゲーム > ことわざ帳 after the title, with a record of proverbs met and the
// meanings of two of them, one of the game's own.
NotebookWindow* OpenNotebook(TForm1& form)
{
    form.Notebook().SetClock([] { return kotoba::MakeLocalTime(2026, 12, 15, 20, 30, 0); });
    RunTitle(form);
    emit form.N9->menu()->aboutToShow();
    form.NotebookItem->action()->trigger();
    return form.Notebook().window();
}

void WithRecordAndMeanings(const TestDir& dir)
{
    dir.write("kotowaza.txt",
              "いそがばまわれ\t0\t2\t2026-12-01\n"
              "かねもちけんかせず\t3\t0\t2026-12-02\n");
    // いそがばまわれ missed two weeks ago; かねもちけんかせず counted before
    // the answer log began.
    dir.write("kaitou.txt", std::string(kotoba::AnswerLogHeader()) +
                                "2026-12-01 08:00:00\tquestion\tいそがばまわれ\tmissed\t0\t100\n");
    dir.write("data/meanings.txt",
              "いそがばまわれ\t急がば回れ\tthe long way round is the quick way\tEDICT\n"
              "かねもちけんかせず\t金持ち喧嘩せず\tthe rich do not quarrel\town\n");
    // The game's Japanese meaning, which a player of English never sees.
    dir.write("data/ja-meanings.txt", "いそがばまわれ\t急ぐときほど、遠回りでも安全な道を行くほうが早い。\n");
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GameTimer::SetFrozenForTests(true);
        QCOMPARE(GameLanguage(), kotoba::Language::English);
    }

    // Every control's text in the scenes that show it: the English text, no
    // Japanese, and room for it in the control's box, in its font; a label
    // that sizes itself to its text stays clear of its neighbours.
    void controls_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("neighbours");
        const auto row = [](const char* name, Scene scene, const char* control, const char* text,
                            QStringList neighbours = {}) {
            QTest::newRow(name) << int(scene) << QString::fromLatin1(control) << QString::fromUtf8(text)
                                << neighbours;
        };
        row("display time", Scene::AtStart, "Label1", "Display time", {"TrackBar1", "Label2"});
        row("short", Scene::AtStart, "Label2", "Short", {"Label3", "TrackBar1"});
        row("middle", Scene::AtStart, "Label3", "Mid", {"Label2", "Label4", "TrackBar1"});
        row("long", Scene::AtStart, "Label4", "Long", {"Label3", "TrackBar1"});
        row("start button", Scene::AtStart, "BitBtnStart", "GO");
        row("music note", Scene::LoadingMusic, "LblTitle", "Loading music...", {"ImageRogo"});
        row("level middle", Scene::AfterTitle, "LblLevel", "M", {"LblNo"});
        row("level high", Scene::HighLevel, "LblLevel", "H", {"LblNo"});
        row("level low", Scene::LowLevel, "LblLevel", "L", {"LblNo"});
        row("first question", Scene::FirstQuestion, "LblNo", "Q1", {"LblLevel", "LblHS"});
        row("falling question", Scene::Falling, "LblNo", "Q13", {"LblLevel", "LblHS"});
        row("last question", Scene::LastQuestion, "LblNo", "Q50", {"LblLevel", "LblHS"});
        row("resume button", Scene::Paused, "BitBtnSaikai", "Play");
        row("block clear", Scene::BlockMaster, "LblClear", "40 Cleared!!");
        row("rank fair", Scene::BlockFair, "LblMsg", "Fair!");
        row("rank expert", Scene::BlockExpert, "LblMsg", "Expert!");
        row("rank master", Scene::BlockMaster, "LblMsg", "Master!");
        row("new record", Scene::NewRecord, "LblClear", "New Record!");
        row("after the game clear", Scene::NewRecord, "EditAns", "Press Enter to start a new game.");
        row("after the game over", Scene::GameOver, "EditAns", "Press Enter to play again.");
    }
    void controls()
    {
        QFETCH(int, scene);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QStringList, neighbours);
        StartedWindow w;
        QMap<QString, QString> seen;
        Reach(w, static_cast<Scene>(scene), seen);
        QWidget* shown = w.control(qPrintable(control));
        QVERIFY(shown);
        const QString shownText = seen.contains(control) ? seen[control] : ControlText(shown);
        QCOMPARE(shownText, text);
        QCOMPARE(JapaneseIn(shownText), QString());

        // A label that sizes itself takes the box its text needs, which must
        // stay clear of its neighbours; any other control must hold the
        // text's ink in the room it gives it.
        const QFont font = shown->font();
        QRect box = shown->geometry();
        auto* label = dynamic_cast<GameLabel*>(shown);
        if (label && label->autoSize()) {
            const QString before = label->text();
            label->setText(shownText);
            box = label->geometry();
            label->setText(before);
        } else {
            const int width = DrawnWidth(font, shownText);
            const int room = TextRoom(shown).width();
            QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px of text in %2 px").arg(width).arg(room)));
        }
        QVERIFY2(QFontMetrics(font).height() <= box.height(),
                 qPrintable(QStringLiteral("%1 px high in %2").arg(QFontMetrics(font).height()).arg(box.height())));
        QVERIFY2(w.form->centralWidget()->rect().contains(box), qPrintable(Geometry(box)));
        for (const QString& neighbour : neighbours) {
            QWidget* other = w.control(qPrintable(neighbour));
            QVERIFY(other);
            QVERIFY2(!Overlap(box, other->geometry()),
                     qPrintable(QStringLiteral("%1 at %2 meets %3 at %4")
                                    .arg(control, Geometry(box), neighbour, Geometry(other->geometry()))));
        }
        if (const QByteArray dir = qgetenv("SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            w.form->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/english-%1@%2x.png")
                                                             .arg(name)
                                                             .arg(qApp->devicePixelRatio()));
        }
    }

    // Every menu item: its English caption, and one access key that no other
    // item of its menu has; the top menus share none among them either.
    void menus_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        const char* const items[][2] = {
            {"N9", "&Game"},           {"N10", "&New Game"},     {"NotebookItem", "&Proverb Notebook"},
            {"Exit1", "&Quit"},
            {"N6", "&Level"},          {"H1", "&High"},          {"M1", "&Medium"},
            {"SetMenu", "Question &Set"}, {"StandardSetItem", "Standard (150)"}, {"IdiomSetItem", "Four-Character Idioms"},
            {"E1", "&Low"},            {"N3", "My &Questions"},  {"N4", "Ask Them &First"},
            {"N5", "&Mix Them In"},    {"C1", "&Create/Edit"},   {"BGM1", "&Music"},
            {"P1", "&Play"},           {"S1", "&Stop"},          {"N2", "&Choose Music..."},
            {"ReviewMenu", "&Review"}, {"DueFirstItem", "&Due Proverbs First"},
            {"Help2", "&Help"},        {"Help1", "&Help"},       {"About2", "&About"},
            {"SpeechItem", "&Speak"},  {"RepeatItem", "&Read the Question Again"},
        };
        for (const auto& item : items)
            QTest::newRow(item[0]) << QString::fromLatin1(item[0]) << QString::fromLatin1(item[1]);
    }
    void menus()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        StartedWindow w;
        auto* menuItem = w.form->findChild<MenuItem*>(item);
        QVERIFY(menuItem);
        QCOMPARE(menuItem->caption(), caption);
        QCOMPARE(JapaneseIn(caption), QString());

        // Its siblings: the other items of its menu, or the other top menus.
        QSet<QAction*> siblings;
        for (QObject* holder : menuItem->action()->associatedObjects())
            if (auto* widget = qobject_cast<QWidget*>(holder))
                for (QAction* action : widget->actions())
                    siblings.insert(action);
        QVERIFY(siblings.contains(menuItem->action()));
        // The question sets are named by their names and counts alone, in
        // Japanese too: the arrows reach them.
        if (item.endsWith(QLatin1String("SetItem")))
            return;
        const QKeySequence key = QKeySequence::mnemonic(caption);
        QVERIFY(!key.isEmpty());
        QStringList sharing;
        for (QAction* sibling : siblings)
            if (!sibling->isSeparator() && QKeySequence::mnemonic(sibling->text()) == key)
                sharing << sibling->text();
        QCOMPARE(sharing, QStringList{caption});
    }

    // The 復習 menu's line of today's count.
    void theReviewMenuCountsTheDueProverbs()
    {
        StartedWindow w([](const TestDir& dir) {
            dir.write("kaitou.txt", "2026-12-05 10:00:00\tquestion\tさるもきからおちる\tmissed\t0\t100\n");
        });
        w.form->Notebook().SetClock([] { return kotoba::MakeLocalTime(2026, 12, 15, 20, 30, 0); });
        RunTitle(*w.form);
        emit w.form->ReviewMenu->menu()->aboutToShow();
        QCOMPARE(w.form->DueCountItem->caption(), QStringLiteral("Due today: 1"));
    }

    // The game speaks English in an English voice, and the kana of a
    // question and the answer in a Japanese one.
    void speechInTwoVoices()
    {
        const auto en = [](const char* text) { return SpokenPart{QString::fromLatin1(text), QStringLiteral("en")}; };
        const auto ja = [](const char* text) { return SpokenPart{QString::fromUtf8(text), QStringLiteral("ja")}; };
        QCOMPARE(SpeechMessages::Question(2, QStringLiteral("のいし"), 900),
                 (SpokenMessage{en("Question 2."), ja("の、い、し"), en("900 points.")}));
        QCOMPARE(SpeechMessages::TimeOut(QStringLiteral("いしのうえ")),
                 (SpokenMessage{en("Time is up. The answer was"), ja("いしのうえ")}));
        QCOMPARE(SpeechMessages::GameOver(3000, 4000),
                 SpokenMessage{en("Game over. Score 3000, target 4000. Press Enter to start again.")});

        StartedWindow w;
        RunTitle(*w.form);
        w.form->Voice().SetScreenReaderRunning(true);
        w.form->BitBtnStart->click();
        Answer(*w.form);
        const SpokenMessage right = SpeechMessages::Right(w.form->State.Score, w.form->State.Score);
        QCOMPARE(right.front().text, QStringLiteral("Right! %1 points won, %1 in all.").arg(w.form->State.Score));
        QCOMPARE(w.said.back(), right);
        QVERIFY(w.form->BitBtnStart->accessibleDescription().startsWith(right.front().text));
    }

    // The menu bar holds all six menus in one row across the window.
    void theMenuBarFitsTheWindow()
    {
        StartedWindow w;
        QMenuBar* bar = w.form->MainMenu1;
        int right = 0;
        for (MenuItem* top : {w.form->N9, w.form->N6, w.form->N3, w.form->BGM1, w.form->ReviewMenu, w.form->Help2}) {
            const QRect place = bar->actionGeometry(top->action());
            QVERIFY2(place.isValid() && place.top() == bar->actionGeometry(w.form->N9->action()).top(),
                     qPrintable(Geometry(place)));
            right = std::max(right, place.right());
        }
        QVERIFY2(right < bar->width(), qPrintable(QStringLiteral("%1 in %2").arg(right).arg(bar->width())));
    }

    // Alt with each top menu's English access key opens that menu, also from
    // the entry box of a running question, which it pauses.
    void accessKeysOpenTheirMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::newRow("game") << QStringLiteral("N9") << int(Qt::Key_G);
        QTest::newRow("level") << QStringLiteral("N6") << int(Qt::Key_L);
        QTest::newRow("my questions") << QStringLiteral("N3") << int(Qt::Key_Q);
        QTest::newRow("music") << QStringLiteral("BGM1") << int(Qt::Key_M);
        QTest::newRow("review") << QStringLiteral("ReviewMenu") << int(Qt::Key_R);
        QTest::newRow("help") << QStringLiteral("Help2") << int(Qt::Key_H);
    }
    void accessKeysOpenTheirMenus()
    {
        QFETCH(QString, menu);
        QFETCH(int, key);
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.BitBtnStart->click();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.EditAns));
        QTest::keyClick(form.windowHandle(), key, Qt::AltModifier);
        auto* opened = form.findChild<MenuItem*>(menu);
        // The level menu is closed while a game runs: its key does nothing then.
        if (menu == QLatin1String("N6")) {
            QTest::qWait(50);
            QVERIFY(!opened->menu()->isVisible());
            QVERIFY(form.Timer1->enabled());
            return;
        }
        QTRY_VERIFY(opened->menu()->isVisible());
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(form.BitBtnSaikai->isVisible());
        QVERIFY(form.EditAns->text().isEmpty());
        opened->menu()->close();
        form.BitBtnSaikai->click();
        QVERIFY(form.Timer1->enabled());
    }

    // The questions and the error box, as Qt shows them: English words, a
    // caption, English buttons, and the whole box on the screen.
    void messageBoxes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("text");
        QTest::newRow("resume offer") << QStringLiteral("resume") << QStringLiteral("Continue the game you saved last time?");
        QTest::newRow("save prompt") << QStringLiteral("save")
                                     << QStringLiteral("Save the game?\nA game saved before will be replaced.");
        QTest::newRow("a save that fails") << QStringLiteral("error")
                                           << QStringLiteral("Cannot write to the file \"%1record.dat\".\nIt is a folder.");
    }
    void messageBoxes()
    {
        QFETCH(QString, what);
        QFETCH(QString, text);
        StartedWindow w(
            [&](const TestDir& dir) {
                if (what == QLatin1String("resume"))
                    dir.write("record.dat", RecordBytes({300, 2500, 3, 1, 0}));
            },
            {Dialogs::Answer::Yes});
        TForm1& form = *w.form;
        RunTitle(form);
        QString said;
        if (what == QLatin1String("resume")) {
            said = w.asked.value(0);
        } else {
            // A question answered, then a new game; the save fails where a
            // folder stands in the saved game's place.
            form.BitBtnStart->click();
            Answer(form);
            if (what == QLatin1String("error"))
                std::filesystem::create_directories(w.dir.file("record.dat"));
            w.answers = {what == QLatin1String("error") ? Dialogs::Answer::Yes : Dialogs::Answer::Cancel};
            form.N10->click();
            said = what == QLatin1String("error") ? w.errors.value(0) : w.asked.value(0);
            if (what == QLatin1String("error"))
                text = text.arg(QString::fromStdString(w.dir.dir()));
        }
        QCOMPARE(said, text);
        QCOMPARE(JapaneseIn(said), QString());

        // The same text in the box the player sees.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        bool looked = false;
        WhenABoxOpens([&](QMessageBox& box) {
            looked = true;
            QCOMPARE(JapaneseIn(box.windowTitle()), QString());
            QVERIFY(!box.windowTitle().isEmpty());
            QCOMPARE(box.text(), said);
            for (QAbstractButton* button : box.buttons()) {
                QCOMPARE(JapaneseIn(button->text()), QString());
                QVERIFY(DrawnWidth(button->font(), button->text()) <= TextRoom(button).width());
            }
            QVERIFY2(screen.contains(box.frameGeometry()), qPrintable(Geometry(box.frameGeometry())));
            SaveShot(box.grab(), qPrintable(QStringLiteral("box-") + what));
            // The text has the room it needs at the width the box gives it.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(label->height() >= needed, qPrintable(QStringLiteral("%1 of %2").arg(label->height()).arg(needed)));
            if (!label->wordWrap())
                QVERIFY(label->width() >= label->sizeHint().width());
        });
        MessageBoxDialogs dialogs;
        if (what == QLatin1String("resume"))
            dialogs.AskYesNo(&form, said);
        else if (what == QLatin1String("save"))
            dialogs.AskYesNoCancel(&form, said);
        else {
            SetErrorBoxSink(nullptr);
            ShowErrorBox(&form, said);
        }
        QVERIFY(looked);
    }

    // A failure inside the sound module, which has its own copy of the game's
    // code, reaches the error box in English too.
    void theMusicSaysWhyItCannotPlayInEnglish()
    {
        StartedWindow w({}, {}, true);
        RunTitle(*w.form);
        QCOMPARE(w.errors, QStringList{QStringLiteral("Cannot play the music file \"%1\".\nIt is not a MIDI file.")
                                           .arg(QString::fromStdString(w.dir.file("data/tema.mid")))});
    }

    // What a screen reader says of the controls of the main window.
    void whatAScreenReaderSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const auto row = [](const char* control, const char* name, const char* description) {
            QTest::newRow(control) << QString::fromUtf8(name) << QString::fromUtf8(description);
        };
        row("ImageHaikei", "", "");
        row("LblNo", "Q1", "Question number");
        row("LblLevel", "M", "Level");
        row("LblScore", "100 ", "Points of this question");
        row("LblHS", "2500", "High score");
        row("ImageSeikai", "Correct!!", "");
        row("ImageGameOver", "GAME OVER!!", "");
        row("ImageRogo", "Credits: © 2026 Kotobamazeccha Project", "");
        row("ImageE2", "", "");
        row("EditAns", "Answer", "<the question>");
        row("BitBtnStart", "GO", "Starts the next question");
        row("BitBtnSaikai", "Play", "Goes on with the paused question");
        row("MediaPlayer1", "Music player", "");
        row("TrackBar1", "Display time: Mid", "");
    }
    void whatAScreenReaderSays()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        StartedWindow w;
        RunTitle(*w.form);
        w.form->BitBtnStart->click();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.control(QTest::currentDataTag()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        if (description == QStringLiteral("<the question>"))
            description = QStringLiteral("Question 1. %1 %2 points.")
                              .arg(QString::fromStdU16String(kotoba::SpelledKana(w.form->State.Shuffled)))
                              .arg(w.form->State.Points);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // The menus as a screen reader names them: without the underlined
    // access key's mark.
    void menusAsAScreenReaderNamesThem()
    {
        StartedWindow w;
        RunTitle(*w.form);
        const std::pair<MenuItem*, const char*> menus[] = {
            {w.form->N9, "Game"},           {w.form->N3, "My Questions"},         {w.form->N2, "Choose Music..."},
            {w.form->H1, "High"},           {w.form->DueFirstItem, "Due Proverbs First"},
        };
        for (const auto& [menu, name] : menus)
            QCOMPARE(QAccessible::queryAccessibleInterface(menu->action())->text(QAccessible::Name),
                     QString::fromUtf8(name));
    }

    // Nothing a screen reader says of any control, in the main window paused
    // in a question, the about window or the notebook, is Japanese but the
    // question's own kana and the game's name.
    void noScreenReaderTextIsJapanese()
    {
        StartedWindow w(WithRecordAndMeanings);
        TForm1& form = *w.form;
        NotebookWindow* notebook = OpenNotebook(form);
        // The proverb's page shows a proverb, Japanese by nature as the
        // list's cells are; its own words are what is checked here.
        notebook->SelectRow(-1);
        form.BitBtnStart->click();
        form.N9->click();
        TForm2 about;
        const QString question = form.LblQ->text();
        QVERIFY(!question.isEmpty());
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about),
                                static_cast<QWidget*>(notebook)}) {
            QList<QWidget*> controls = window->findChildren<QWidget*>();
            controls << window;
            for (QWidget* control : controls) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                if (!accessible)
                    continue;
                for (const QAccessible::Text what : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
                    QString said = accessible->text(what);
                    said.remove(question);
                    said.remove(QString::fromStdU16String(kotoba::SpelledKana(question.toStdU16String())));
                    QVERIFY2(JapaneseIn(said).isEmpty(),
                             qPrintable(control->objectName() + QStringLiteral(": ") + accessible->text(what)));
                }
            }
        }
        notebook->close();
    }

    // The system's words for an error come in its own English, also inside a
    // sentence of the game's, even where the system speaks another language;
    // the game's Japanese stays as it is.
    void systemErrorsInEnglish()
    {
        const SystemErrorWords german({{ENOTEMPTY, "Verzeichnis nicht leer"}, {ENAMETOOLONG, "Dateiname zu lang"}});
        QCOMPARE(QString::fromUtf8(std::strerror(ENOTEMPTY)), QStringLiteral("Verzeichnis nicht leer"));
        QCOMPARE(Say(kotoba::Phrase::SystemError(ENAMETOOLONG)), QStringLiteral("File name too long"));
        QCOMPARE(Say(kotoba::Phrase::SystemError(ENOTEMPTY)), QStringLiteral("Directory not empty"));
        const kotoba::Phrase inASentence =
            kotoba::Phrase::SystemErrorIn(KOTOBA_TEXT("GameError", "システムのエラーです (%1)。"), ENOTEMPTY);
        QCOMPARE(Say(inASentence), QStringLiteral("A system error (Directory not empty)."));
        QCOMPARE(ErrorText(kotoba::GameError({kotoba::Phrase::Of(KOTOBA_TEXT("GameError", "ファイル \"%1\" を開けません。"),
                                                                  {"/x/kotowaza.txt"}),
                                              inASentence})),
                 QStringLiteral("Cannot open the file \"/x/kotowaza.txt\".\nA system error (Directory not empty)."));
        QCOMPARE(QString::fromStdString(kotoba::InJapanese(inASentence)),
                 QStringLiteral("システムのエラーです (Verzeichnis nicht leer)。"));
    }

    // The notebook window: its English texts, none with Japanese, each with
    // the room it needs; one access key per choice.
    void theNotebookWindow()
    {
        StartedWindow w(WithRecordAndMeanings);
        NotebookWindow* notebook = OpenNotebook(*w.form);
        QVERIFY(notebook);
        QCOMPARE(notebook->windowTitle(), QStringLiteral("Proverb Notebook"));
        const struct {
            QWidget* control;
            QString text;
        } controls[] = {
            {notebook->allButton(), QStringLiteral("&All")},
            {notebook->weakButton(), QStringLiteral("&Weak")},
            {notebook->dueButton(), QStringLiteral("Due &Today (1)")},
            {notebook->reverseButton(), QStringLiteral("Re&verse")},
            {notebook->practiceButton(), QStringLiteral("Add Weak Ones to My Questions")},
            {notebook->exportButton(), QStringLiteral("&Export to Anki…")},
            {notebook->findChild<QLabel*>(QStringLiteral("NotebookSummary")),
             QStringLiteral("You have met 2 proverbs and answered 1 right at least once.")},
            {notebook->findChild<QLabel*>(QStringLiteral("NotebookSourceLabel")), QStringLiteral("&Question Set")},
            {notebook->findChild<QLabel*>(QStringLiteral("NotebookCredit")),
             QStringLiteral("The English meanings come from the EDICT dictionary (Electronic Dictionary Research "
                            "and Development Group, CC BY-SA 3.0). Meanings marked * were written for this game.")},
        };
        for (const auto& [control, text] : controls) {
            QVERIFY(control);
            const QString shown = qobject_cast<QLabel*>(control)          ? qobject_cast<QLabel*>(control)->text()
                                  : qobject_cast<QAbstractButton*>(control) ? qobject_cast<QAbstractButton*>(control)->text()
                                                                            : QString();
            QCOMPARE(shown, text);
            QVERIFY2(control->width() >= control->minimumSizeHint().width() &&
                         control->height() >= control->heightForWidth(control->width()),
                     qPrintable(text + QLatin1Char(' ') + Geometry(control->geometry())));
        }
        QCOMPARE(notebook->weakButton()->toolTip(),
                 QStringLiteral("Proverbs missed at least once and answered right no more often than missed"));
        QCOMPARE(notebook->table()->accessibleName(), QStringLiteral("Proverbs met"));
        QCOMPARE(notebook->detail()->accessibleName(), QStringLiteral("Selected proverb"));
        QCOMPARE(notebook->sortChoice()->accessibleName(), QStringLiteral("Sort by"));
        QCOMPARE(notebook->sourceChoice()->accessibleName(), QStringLiteral("Question Set"));
        QStringList sources;
        for (int i = 0; i < notebook->sourceChoice()->count(); ++i)
            sources << notebook->sourceChoice()->itemText(i);
        QCOMPARE(sources, (QStringList{"All", "Standard", "My Questions"}));
        notebook->sourceChoice()->setCurrentIndex(1);
        QCOMPARE(notebook->summary()->text(),
                 QStringLiteral("Of the 150 questions of the set Standard you have met 2 and answered 1 right at least once."));
        notebook->sourceChoice()->setCurrentIndex(2);
        QCOMPARE(notebook->summary()->text(), QStringLiteral("Of My Questions you have met 0 and answered 0 right at least once."));
        QCOMPARE(notebook->emptyNote()->text(), QStringLiteral("You have met no proverb of this set yet."));
        // Only what is due of the set shown is counted.
        QCOMPARE(notebook->dueButton()->text(), QStringLiteral("Due &Today (0)"));
        notebook->sourceChoice()->setCurrentIndex(0);
        QCOMPARE(notebook->pages()->tabText(0), QStringLiteral("Proverbs"));
        QSet<QKeySequence> keys;
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(notebook->allButton()),
                                        static_cast<QAbstractButton*>(notebook->weakButton()),
                                        static_cast<QAbstractButton*>(notebook->dueButton()),
                                        static_cast<QAbstractButton*>(notebook->reverseButton()),
                                        static_cast<QAbstractButton*>(notebook->exportButton())})
            keys << QKeySequence::mnemonic(button->text());
        keys << QKeySequence(Qt::ALT | Qt::Key_S);  // the sort choice's label
        keys << QKeySequence(Qt::ALT | Qt::Key_Q);  // the set choice's label
        QCOMPARE(keys.size(), 7);

        // The headings, each within its column, as the notebook opens beside
        // the game on this small screen (narrowed, it may leave the counts'
        // columns out) and wide; the rows hold the proverbs, their kanji
        // and when they come back.
        QHeaderView* header = notebook->table()->horizontalHeader();
        QAbstractItemModel* model = notebook->table()->model();
        const QStringList headings{"Reading", "Kanji", "Next Review", "Recall", "Right", "Missed", "Meaning"};
        QCOMPARE(model->columnCount(), headings.size());
        for (const bool wide : {false, true}) {
            if (wide) {
                notebook->resize(1000, notebook->height());
                QTRY_VERIFY(!header->isSectionHidden(NotebookModel::Missed));
            }
            for (int column = 0; column < headings.size(); ++column) {
                QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headings[column]);
                // The meaning takes whatever width the window leaves.
                if (header->sectionResizeMode(column) == QHeaderView::Stretch || header->isSectionHidden(column))
                    continue;
                QStyleOptionHeader option;
                option.initFrom(header);
                option.section = column;
                option.text = headings[column];
                const int needed =
                    header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, header).width();
                QVERIFY2(needed <= header->sectionSize(column), qPrintable(QStringLiteral("%1: %2 in %3")
                                                                                .arg(headings[column])
                                                                                .arg(needed)
                                                                                .arg(header->sectionSize(column))));
            }
        }
        QCOMPARE(model->data(model->index(0, NotebookModel::NextReview)).toString(), QStringLiteral("Overdue 13 days"));
        QCOMPARE(model->data(model->index(0, NotebookModel::Recall)).toString(), QStringLiteral("52%"));
        QCOMPARE(model->data(model->index(1, NotebookModel::NextReview)).toString(), QStringLiteral("New"));
        // Under English the meaning is the English one, unmarked, and the
        // row has no tooltip.
        QCOMPARE(model->data(model->index(0, NotebookModel::Meaning)).toString(),
                 QStringLiteral("the long way round is the quick way"));
        QVERIFY(!model->data(model->index(0, NotebookModel::Reading), Qt::ToolTipRole).isValid());
        // The selected proverb in full; the game's own meaning is marked *.
        notebook->SelectRow(-1);
        QCOMPARE(notebook->detail()->toPlainText(), QStringLiteral("Select a proverb in the list to read all of it here."));
        notebook->SelectRow(0);
        QCOMPARE(notebook->detail()->toPlainText(),
                 QStringLiteral("急がば回れ\nいそがばまわれ\nthe long way round is the quick way\nQuestion set: Standard\n"
                                "Right: 0, missed: 2 (weak)\n"
                                "Last met: 2026-12-01\nNext review: Overdue 13 days. The chance that you recall it today: 52%."));
        notebook->SelectRow(1);
        QCOMPARE(notebook->detail()->toPlainText(),
                 QStringLiteral("金持ち喧嘩せず\nかねもちけんかせず\n*the rich do not quarrel\n"
                                "(This meaning was written for the game; the EDICT dictionary lacks it.)\nQuestion set: Standard\n"
                                "Right: 3, missed: 0\n"
                                "Last met: 2026-12-02\nNew: not answered since the answer log began. Its next answer sets "
                                "the day of its review."));
        SaveShot(notebook->grab(), "notebook");
        notebook->resize(notebook->sizeHint());
        SaveShot(notebook->grab(), "notebook-default-size");

        // The export's words are English too.
        w.files = {QString::fromStdString(w.dir.file("anki.txt"))};
        notebook->exportButton()->click();
        QCOMPARE(w.asked, QStringList{"Export to Anki"});
        QCOMPARE(w.dir.read("anki.txt"),
                 std::string("#separator:tab\n#html:false\n#columns:Reading\tKanji\tMeaning\tTags\n#tags column:4\n"
                             "# The English meanings come from the EDICT dictionary (Electronic Dictionary Research and "
                             "Development Group, CC BY-SA 3.0).\n"
                             "いそがばまわれ\t急がば回れ\tthe long way round is the quick way\tweak built-in\n"
                             "かねもちけんかせず\t金持ち喧嘩せず\tthe rich do not quarrel\tbuilt-in\n"));
        QCOMPARE(notebook->message()->text(),
                 QStringLiteral("Wrote 2 proverbs to %1. Import them in Anki with File → Import.")
                     .arg(QString::fromStdString(w.dir.file("anki.txt"))));
        notebook->close();
    }

    // What the notebook says of its button and of the meanings, in English.
    void theNotebooksMessages_data()
    {
        QTest::addColumn<QString>("mondai");  // "-": none; "folder": a folder in its place
        QTest::addColumn<bool>("meanings");
        QTest::addColumn<bool>("press");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("error");
        const QString next = QStringLiteral("Chose My Questions → Ask Them First: the next new game asks them first.");
        QTest::newRow("added") << "-" << true << true
                               << QStringLiteral("Added 1 weak proverb to My Questions (mondai.txt). ") + next
                               << QString();
        QTest::newRow("already there") << "いそがばまわれ\n" << true << true
                                       << QStringLiteral("The weak proverbs are in My Questions (mondai.txt) already. ") + next
                                       << QString();
        QTest::newRow("not written") << "folder" << true << true
                                     << QStringLiteral("The weak proverbs could not be added to My Questions.")
                                     << QStringLiteral("Cannot write to the file \"%1mondai.txt\".\nIt is a folder.");
        QTest::newRow("no meanings") << "-" << false << false
                                     << QStringLiteral("The meanings file %1data/meanings.txt is missing, so no kanji or "
                                                       "meanings can be shown.")
                                     << QString();
    }
    void theNotebooksMessages()
    {
        QFETCH(QString, mondai);
        QFETCH(bool, meanings);
        QFETCH(bool, press);
        QFETCH(QString, message);
        QFETCH(QString, error);
        StartedWindow w([&](const TestDir& dir) {
            WithRecordAndMeanings(dir);
            if (!meanings)
                std::filesystem::remove(dir.file("data/meanings.txt"));
            if (mondai == QLatin1String("folder"))
                std::filesystem::create_directories(dir.file("mondai.txt"));
            else if (mondai != QLatin1String("-"))
                dir.write("mondai.txt", mondai.toStdString());
        });
        NotebookWindow* notebook = OpenNotebook(*w.form);
        if (press)
            notebook->practiceButton()->click();
        const QString folder = QString::fromStdString(w.dir.dir());
        QCOMPARE(notebook->message()->text(), message.contains(QLatin1String("%1")) ? message.arg(folder) : message);
        QCOMPARE(w.errors, error.isEmpty() ? QStringList() : QStringList{error.arg(folder)});
        notebook->close();
    }

    // A record that cannot be saved is told in English once the question ends.
    void theNotebooksFailedSave()
    {
        StartedWindow w([](const TestDir& dir) { std::filesystem::create_directories(dir.file("kotowaza.txt")); });
        TForm1& form = *w.form;
        RunTitle(form);
        form.BitBtnStart->click();
        Answer(form);
        form.Notebook().WaitUntilSaved();
        QTRY_COMPARE(w.errors, QStringList{QStringLiteral("Cannot write to the file \"%1kotowaza.txt\".\nIt is a folder.")
                                               .arg(QString::fromStdString(w.dir.dir()))});
    }

    // Create/Edit with no program to open mondai.txt.
    void nothingToOpenTheOwnQuestions()
    {
        StartedWindow w;
        w.desktopOpensFiles = false;
        RunTitle(*w.form);
        w.form->C1->action()->trigger();
        QCOMPARE(w.errors, QStringList{QStringLiteral("No program was found to open\n%1mondai.txt\nOpen it in a text "
                                                      "editor and write your own questions, one on each line.")
                                           .arg(QString::fromStdString(w.dir.dir()))});
    }

    // Why a file could not be used: the game's own English words for what a
    // player can do something about, the system's English words otherwise.
    void fileErrorsInEnglish_data()
    {
        QTest::addColumn<QString>("lay");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a loop of links") << "loop" << "The symbolic links go round in a loop.";
        QTest::newRow("a name too long") << "long" << "The file name is too long.";
        QTest::newRow("a folder") << "folder" << "It is a folder.";
        QTest::newRow("nothing there") << "-" << "No such file or folder.";
    }
    void fileErrorsInEnglish()
    {
        QFETCH(QString, lay);
        QFETCH(QString, reason);
        TestDir dir;
        std::string path = dir.file("kotowaza.txt");
        if (lay == QLatin1String("loop")) {
            std::filesystem::create_symlink(dir.file("b"), dir.file("a"));
            std::filesystem::create_symlink(dir.file("a"), dir.file("b"));
            path = dir.file("a");
        } else if (lay == QLatin1String("long")) {
            path = dir.file(std::string(300, 'x'));
        } else if (lay == QLatin1String("folder")) {
            std::filesystem::create_directories(path);
        }
        try {
            kotoba::ReadFileBytes(path, 100);
            QFAIL("read");
        } catch (const kotoba::GameError& error) {
            QCOMPARE(ErrorText(error).section(QLatin1Char('\n'), 1), reason);
            QCOMPARE(JapaneseIn(ErrorText(error)), QString());
        }
    }

    void theFileDialog()
    {
        StartedWindow w;
        RunTitle(*w.form);
        w.form->N2->click();
        QCOMPARE(w.asked, QStringList{QStringLiteral("Choose Music")});
        QCOMPARE(w.form->OpenDialog1->qtFilter(), QStringLiteral("MIDI files (*.mid)"));
    }

    void theAboutWindow()
    {
        TForm2 about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About コトバマゼッチャ"));
        QCOMPARE(about.Label1->text(), QStringLiteral("コトバマゼッチャ Ver 2.11 "));
        QCOMPARE(JapaneseIn(about.Label1->text()), QString());
        QVERIFY2(QRect(QPoint(0, 0), about.size()).contains(about.Label1->geometry()),
                 qPrintable(Geometry(about.Label1->geometry())));
        QVERIFY(!about.Label1->geometry().intersects(about.ImageRogo->geometry()));
        about.show();
        SaveShot(about.grab(), "about");
    }

    // The English help: the same sections as the Japanese one, in the same
    // order, each in English: no Japanese but the game's name and, in the
    // section on typing, what the keys type, and in the one on own
    // questions, the lines a file may hold, and in the one on speech, how
    // kana are spoken: kana and the Japanese marks.
    void helpSections_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("place");
        const auto japanese = HelpSections(QStringLiteral(HELP_FILE));
        QVERIFY(!japanese.isEmpty());
        for (qsizetype i = 0; i < japanese.size(); ++i)
            QTest::newRow(qPrintable(japanese[i].first)) << japanese[i].first << int(i);
    }
    void helpSections()
    {
        QFETCH(QString, id);
        QFETCH(int, place);
        const auto english = HelpSections(QStringLiteral(ENGLISH_HELP_FILE));
        QCOMPARE(english.size(), HelpSections(QStringLiteral(HELP_FILE)).size());
        QCOMPARE(english.value(place).first, id);
        const QString section = english.value(place).second;
        const bool showsJapaneseText =
            id == QLatin1String("context-7") || id == QLatin1String("context-4") || id == QLatin1String("context-11");
        for (QChar c : JapaneseIn(section)) {
            const bool kana = (c >= QChar(0x3041) && c <= QChar(0x30FF)) || (c >= QChar(0xFF61) && c <= QChar(0xFF9F));
            const bool mark = QStringLiteral("、。「」〜ｎ").contains(c);
            QVERIFY2(showsJapaneseText && (kana || mark), qPrintable(QStringLiteral("%1 in %2").arg(c).arg(id)));
        }
        const QString heading = section.left(section.indexOf(QStringLiteral("</h")));
        QCOMPARE(JapaneseIn(heading), QString());
    }

    // Help opens the English file, which is copied beside the game.
    void helpOpensTheEnglishFile()
    {
        StartedWindow w;
        RunTitle(*w.form);
        w.form->Help1->click();
        QCOMPARE(w.desktop, QStringList{QStringLiteral("help %1コトバマゼッチャ.en.hlp at 1")
                                            .arg(QString::fromStdString(w.form->State.DataDir))});
        QVERIFY(QFileInfo::exists(QStringLiteral(KOTOBA_TEST_GAME_DIR "/コトバマゼッチャ.en.hlp")));

        HelpWindow help;
        QCOMPARE(help.windowTitle(), QStringLiteral("コトバマゼッチャ Help"));
        help.ShowFile(QStringLiteral(ENGLISH_HELP_FILE), 1);
        QVERIFY(help.browser()->toPlainText().startsWith(QStringLiteral("How to play コトバマゼッチャ")));
        help.show();
        SaveShot(help.grab(), "help");
        help.ShowFile(QStringLiteral(ENGLISH_HELP_FILE), 9);
        SaveShot(help.grab(), "help-notebook");
        help.ShowFile(QStringLiteral("/nowhere/help.hlp"), 1);
        QCOMPARE(JapaneseIn(help.browser()->toPlainText()), QString());
        help.close();
    }

    // The right-answer picture says Correct!! and takes the place of the
    // Japanese one, from the picture made for the screen's density.
    void theRightAnswerPicture()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.BitBtnStart->click();
        Answer(form);
        QVERIFY(form.ImageSeikai->isVisible());
        QCOMPARE(form.ImageSeikai->pictureSize(), QSize(150, 52));
        QCOMPARE(form.ImageSeikai->pictureRect(), QRect(0, 0, 145, 50));
        QCOMPARE(form.ImageSeikai->picture().devicePixelRatio(), qApp->devicePixelRatio());
        const QString file = qApp->devicePixelRatio() > 1 ? QStringLiteral(":/pictures/seikai_en@2x.png")
                                                          : QStringLiteral(":/pictures/seikai_en.png");
        const QString difference = PictureDifference(form.ImageSeikai->picture().toImage(), QImage(file));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        SaveShot(form.grab(), "right-answer");
    }

    // Every text of the translation: finished, English, and with one access
    // key wherever the Japanese has one.
    void translations_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("finished");
        QFile file(QStringLiteral(TRANSLATION_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                // A text that counts has its forms (one, many) inside.
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                QTest::newRow(qPrintable(context + QLatin1Char(' ') + source)) << source << translation << finished;
            }
        }
        QVERIFY(!xml.hasError());
    }
    void translations()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, finished);
        QVERIFY(finished);
        QVERIFY(!translation.isEmpty());
        QCOMPARE(JapaneseIn(translation), QString());
        QCOMPARE(translation.count(QStringLiteral("&")) - 2 * translation.count(QStringLiteral("&&")),
                 source.count(QStringLiteral("&")) - 2 * source.count(QStringLiteral("&&")));
        for (int part = 1; part <= 9; ++part) {
            const QString mark = QStringLiteral("%%1").arg(part);
            QCOMPARE(translation.contains(mark), source.contains(mark));
        }
    }

    // The language that the desktop's environment chooses, in a program of
    // its own, since Qt reads the environment when the program starts.
    void chosenFromTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        const auto row = [](const char* name, QStringList environment, const char* language) {
            QTest::newRow(name) << environment << QString::fromLatin1(language);
        };
        row("nothing set", {}, "ja");
        row("C", {"LANG=C"}, "ja");
        row("C.UTF-8", {"LANG=C.UTF-8"}, "ja");
        row("POSIX", {"LANG=POSIX"}, "ja");
        row("Japanese", {"LANG=ja_JP.UTF-8"}, "ja");
        row("English", {"LANG=en_US.UTF-8"}, "en");
        row("German", {"LANG=de_DE.UTF-8"}, "en");
        row("Brazilian Portuguese", {"LANG=pt_BR.UTF-8"}, "en");
        row("LANGUAGE before LANG", {"LANG=ja_JP.UTF-8", "LANGUAGE=en"}, "en");
        row("Japanese first in LANGUAGE", {"LANG=en_US.UTF-8", "LANGUAGE=ja:en"}, "ja");
        row("English first in LANGUAGE", {"LANG=ja_JP.UTF-8", "LANGUAGE=en:ja"}, "en");
        row("LANGUAGE under C", {"LANG=C", "LANGUAGE=en"}, "ja");
        row("LANGUAGE under C.UTF-8", {"LANG=C.UTF-8", "LANGUAGE=de"}, "ja");
        row("LC_MESSAGES before LANG", {"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, "ja");
        row("C messages", {"LANG=en_US.UTF-8", "LC_MESSAGES=C"}, "ja");
        row("English messages under C", {"LANG=C.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, "en");
        row("LC_ALL before all", {"LANG=ja_JP.UTF-8", "LC_MESSAGES=ja_JP.UTF-8", "LC_ALL=en_US.UTF-8"}, "en");
        row("LC_ALL=C", {"LANG=en_US.UTF-8", "LC_ALL=C"}, "ja");
        row("other categories", {"LANG=C", "LC_CTYPE=en_US.UTF-8", "LC_TIME=de_DE.UTF-8"}, "ja");
    }
    void chosenFromTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE", "LC_TIME"})
            env.remove(QLatin1String(name));
        for (const QString& variable : environment)
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--desktop-language")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), language);
    }

private:
    static void SaveShot(const QPixmap& shot, const char* name)
    {
        if (const QByteArray dir = qgetenv("SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            shot.save(QString::fromLocal8Bit(dir) +
                      QStringLiteral("/english-%1@%2x.png").arg(QLatin1String(name)).arg(qApp->devicePixelRatio()));
        }
    }
};

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--desktop-language") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream(stdout) << (DesktopLanguage() == kotoba::Language::Japanese ? "ja" : "en") << Qt::endl;
        return 0;
    }
    QApplication app(argc, argv);
    SetUpApplication(app, kotoba::Language::English);
    EnglishTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "english_test.moc"
