// The windows as a screen reader sees them through Qt's accessibility
// interfaces: every control's role, name and text. What it hears of changes
// needs the desktop's accessibility bus: accessibility_bus_test.cpp.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextBlock>
#include <QTextTable>
#include <QtTest>

#include <set>
#include <vector>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "ui/speech/speech_messages.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

bool Heard(QObject* object)
{
    return !Accessible(object)->state().invisible;
}

// The whole text as the text interface reads it.
QString TextOf(QObject* object)
{
    QAccessibleTextInterface* text = Accessible(object)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// The first question of a game, started after the title.
void StartFirstQuestion(TForm1& form)
{
    RunTitle(form);
    form.BitBtnStart->click();
}

const QString kText = QStringLiteral("<its text>");
const QString kQuestion = QStringLiteral("<the question as it stands>");

// A line as the text interface reads it.
struct Line {
    int start;
    int end;
    QString text;
};

// The lines of a text from its start, each read at the end of the one before.
std::vector<Line> LinesOf(QAccessibleTextInterface* text)
{
    std::vector<Line> lines;
    int start = 0;
    while (start < text->characterCount()) {
        Line line{};
        line.text = text->textAtOffset(start, QAccessible::LineBoundary, &line.start, &line.end);
        lines.push_back(line);
        if (line.end <= start)
            break;
        start = line.end;
    }
    return lines;
}

// The help window at a section of a file, active, with the keys in its text.
bool ShowHelp(HelpWindow& help, const QString& file, int context = 1)
{
    help.ShowFile(file, context);
    if (!QTest::qWaitForWindowActive(&help))
        return false;
    help.browser()->setFocus();
    return help.browser()->hasFocus();
}

// The texts of the elements a tag marks in a help file, in their order,
// without the tags inside them: the headings, or the links.
QStringList TaggedTexts(const QString& file, const QString& pattern)
{
    QFile html(file);
    if (!html.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList texts;
    auto found = QRegularExpression(pattern).globalMatch(QString::fromUtf8(html.readAll()));
    while (found.hasNext())
        texts << found.next().captured(1).remove(tag).simplified();
    return texts;
}

// The names of the children of a role, in their order.
QStringList ChildNames(QAccessibleInterface* parent, QAccessible::Role role)
{
    QStringList names;
    for (int index = 0; index < parent->childCount(); ++index) {
        if (parent->child(index)->role() == role)
            names << parent->child(index)->text(QAccessible::Name);
    }
    return names;
}

QString FocusedName(QAccessibleInterface* document)
{
    QAccessibleInterface* focused = document->focusChild();
    return focused ? focused->text(QAccessible::Name) : QStringLiteral("<the document>");
}

// Where the keys of a test open a web page.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    OpenedAddresses() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedAddresses() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened << address; }
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    // Every control of the main window while the first question runs.
    void controlsOfTheMainWindow_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");  // kText: the label's own text
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("heard");  // neither hidden nor empty

        const auto row = [](const char* control, QAccessible::Role role, QString name, QString description,
                            bool heard) { QTest::newRow(control) << int(role) << name << description << heard; };
        const auto text = QAccessible::StaticText;
        const auto graphic = QAccessible::Graphic;
        const QString none;
        // Decoration: nameless and left out.
        row("ImageHaikei", graphic, none, none, false);
        row("LblQ", text, kText, QStringLiteral("問題"), true);
        row("LblScore", text, QStringLiteral("100 "), QStringLiteral("この問題の得点"), true);
        row("LblTotalScore", text, QStringLiteral("0/400 "), QStringLiteral("合計得点／目標点"), true);
        row("LblSeikai", text, none, QStringLiteral("正解"), false);
        row("LblNo", text, QStringLiteral("第1問"), QStringLiteral("問題番号"), true);
        row("LblTitle", text, QStringLiteral("ＢＧＭ読み込み中..."), none, false);
        row("ImageGameOver", graphic, QStringLiteral("GAME OVER!!"), none, false);
        row("LblHS", text, QStringLiteral("2500"), QStringLiteral("ハイスコア"), true);
        row("LblClear", text, none, QStringLiteral("ブロックの結果"), false);
        row("LblMsg", text, QString(), QStringLiteral("評価"), false);
        row("ImageSeikai", graphic, QStringLiteral("正解！！"), none, false);
        row("ImageRogo", graphic, QStringLiteral("クレジット：© 2026 Kotobamazeccha Project"), none, false);
        row("ImageG", graphic, none, none, false);
        row("ImageA", graphic, none, none, false);
        row("ImageM", graphic, none, none, false);
        row("ImageE", graphic, none, none, false);
        row("ImageC", graphic, none, none, false);
        row("ImageL", graphic, none, none, false);
        row("ImageE2", graphic, none, none, false);
        row("ImageA2", graphic, none, none, false);
        row("ImageR", graphic, none, none, false);
        row("ImageEx", graphic, none, none, false);
        row("Label1", text, QStringLiteral("問題文の表示時間"), none, true);
        row("Label2", text, QStringLiteral("小"), none, true);
        row("Label3", text, QStringLiteral("中"), none, true);
        row("Label4", text, QStringLiteral("大"), none, true);
        row("LblLevel", text, QStringLiteral("中"), QStringLiteral("レベル"), true);
        // For a screen reader's "where am I": number, kana and points.
        row("EditAns", QAccessible::EditableText, QStringLiteral("答え"), kQuestion, true);
        row("BitBtnStart", QAccessible::Button, QStringLiteral("GO"), QStringLiteral("次の問題を始めます"), true);
        row("BitBtnSaikai", QAccessible::Button, QStringLiteral("再開"), QStringLiteral("一時停止した問題を続けます"),
            false);
        row("MediaPlayer1", QAccessible::Client, QStringLiteral("BGMプレーヤー"), none, false);
        row("TrackBar1", QAccessible::Slider, QStringLiteral("問題文の表示時間：中"), none, true);
    }

    void controlsOfTheMainWindow()
    {
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, heard);

        StartedWindow w;
        StartFirstQuestion(*w.form);
        QWidget* control = w.control(QTest::currentDataTag());
        QVERIFY(control);
        QAccessibleInterface* accessible = Accessible(control);
        QVERIFY(accessible && accessible->isValid());
        QCOMPARE(int(accessible->role()), role);
        if (auto* label = dynamic_cast<GameLabel*>(control)) {
            if (name == kText) {
                name = label->text();
                QVERIFY(!name.isEmpty());
            }
            // A label's name, its value and the text it reads are what it shows.
            QCOMPARE(accessible->text(QAccessible::Value), name);
            QCOMPARE(TextOf(control), name);
        }
        QCOMPARE(accessible->text(QAccessible::Name), name);
        if (description == kQuestion) {
            const TForm1& form = *w.form;
            description = SpeechMessages::AsText(
                SpeechMessages::Question(1, QString::fromStdU16String(form.State.Shuffled), form.State.Points));
        }
        QCOMPARE(accessible->text(QAccessible::Description), description);
        QCOMPARE(Heard(control), heard);
        QCOMPARE(accessible->parent()->object(), static_cast<QObject*>(w.form->centralWidget()));
    }

    // The menus and their commands as a screen reader says them: named
    // without the access key in brackets, and a command with a check mark
    // is a radio button (one of a set) or a check box, checked or not.
    void menusAndCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const auto row = [](const char* item, const char* name, QAccessible::Role role) {
            QTest::newRow(item) << QString::fromUtf8(name) << int(role);
        };
        const auto menu = QAccessible::MenuItem;
        const auto radio = QAccessible::RadioButton;
        row("N9", "ゲーム", menu);
        row("N10", "最初から", menu);
        row("NotebookItem", "ことわざ帳", menu);
        row("N6", "レベル", menu);
        row("H1", "高", radio);
        row("M1", "中", radio);
        row("E1", "低", radio);
        row("SetMenu", "問題集", menu);
        row("StandardSetItem", "標準（150問）", radio);
        row("N3", "自作問題", menu);
        row("N4", "優先的に使う", radio);
        row("N5", "優先的に使わない", radio);
        row("N7", "", QAccessible::Separator);
        row("C1", "作成／編集", menu);
        row("P1", "再生", radio);
        row("S1", "停止", radio);
        row("N2", "曲の選択", menu);
        row("DueFirstItem", "期限の来たことわざを先に出す", QAccessible::CheckBox);
        row("DueCountItem", "今日の復習：0個", menu);
        row("Help2", "ヘルプ", menu);
        row("About2", "バージョン情報", menu);
    }

    void menusAndCommands()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        StartedWindow w;
        RunTitle(*w.form);
        auto* item = w.form->findChild<MenuItem*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(item);
        QAccessibleInterface* accessible = Accessible(item->action());
        QVERIFY(accessible && accessible->isValid());
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->state().checked, item->checked());
        QCOMPARE(accessible->state().disabled, !item->enabled() || item->isSeparator());
        // Found where a screen reader looks: among the children of its menu
        // or of the menu bar, as the parent of a menu's drop-down.
        QAccessibleInterface* owner = accessible->parent();
        QVERIFY(owner);
        QAccessibleInterface* found = owner->child(owner->indexOfChild(accessible));
        QVERIFY(found);
        QCOMPARE(found->object(), static_cast<QObject*>(item->action()));
        if (item->menu())
            QCOMPARE(Accessible(item->menu())->parent()->object(), static_cast<QObject*>(item->action()));
        // A check mark the game sets is heard.
        if (role == QAccessible::RadioButton || role == QAccessible::CheckBox) {
            item->setChecked(!item->checked());
            QCOMPARE(accessible->state().checked, item->checked());
        }
    }

    // Whatever is added to the window later gets a role of its own and a
    // name, and no control is named as the code names it (LblSeikai).
    void noControlIsAnUnnamedFiller()
    {
        StartedWindow w;
        StartFirstQuestion(*w.form);
        const auto controls = w.form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() >= 33);
        for (QWidget* control : controls) {
            QVERIFY2(NameOf(control) != control->objectName(), qPrintable(control->objectName()));
            if (control == w.form->MediaPlayer1)
                continue;  // never shown: it only holds its place
            QAccessibleInterface* accessible = Accessible(control);
            QVERIFY2(accessible->role() != QAccessible::Client, qPrintable(control->objectName()));
            const bool emptyLabel = dynamic_cast<GameLabel*>(control) && NameOf(control).isEmpty();
            const auto* picture = dynamic_cast<PictureBox*>(control);
            const bool decoration = picture && picture->decorative();
            QVERIFY2(emptyLabel || decoration || !NameOf(control).isEmpty(), qPrintable(control->objectName()));
        }
    }

    // The decoration stays left out while it shows: the background, and the
    // letters of GAME CLEAR!! that blink at the end of a game.
    void decorationIsNeverHeard()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        StartFirstQuestion(form);
        for (PictureBox* letter : form.LetterImages)
            letter->show();
        for (PictureBox* picture : {form.ImageHaikei, form.LetterImages.front(), form.LetterImages.back()}) {
            QVERIFY(picture->isVisible());
            QVERIFY(!Heard(picture));
            QCOMPARE(NameOf(picture), QString());
            QCOMPARE(Accessible(picture)->imageInterface()->imageDescription(), QString());
        }
        // Pictures that show something are heard.
        form.ImageSeikai->show();
        QVERIFY(Heard(form.ImageSeikai));
    }

    // The application's name for the desktop is its id; a screen reader
    // names it by the game's title.
    void theApplicationIsNamedByItsTitle()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral(KOTOBA_APP_ID));
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        QCOMPARE(application->role(), QAccessible::Application);
        QCOMPARE(application->text(QAccessible::Name), QStringLiteral("コトバマゼッチャ"));
    }

    // The text is read character by character where it is drawn, also when
    // it is narrowed to fit its box, and after another text or another size
    // of letters was drawn and read there.
    void charactersLieWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");  // read before it, at the label's own size
        QTest::addColumn<int>("pixelHeight");  // of the letters afterwards; 0: unchanged
        const QString fits = QStringLiteral("いぬもあるけば");
        const QString narrowed = QStringLiteral("ももくりさんねんかきはちねんゆずのおおばかじゅうはちねん");
        QTest::newRow("fits") << fits << QString() << 0;
        QTest::newRow("narrowed") << narrowed << QString() << 0;
        QTest::newRow("fits after a narrowed text") << fits << narrowed << 0;
        QTest::newRow("narrowed after a text that fits") << narrowed << fits << 0;
        QTest::newRow("fits in smaller letters") << narrowed << narrowed << 12;
    }

    void charactersLieWhereTheyAreDrawn()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(int, pixelHeight);
        StartedWindow w;
        GameLabel* label = w.form->LblQ;
        QAccessibleTextInterface* reader = Accessible(label)->textInterface();
        QVERIFY(reader);
        if (!before.isEmpty()) {
            label->setText(before);
            QVERIFY(!reader->characterRect(0).isEmpty());
        }
        label->setText(text);
        if (pixelHeight > 0) {
            QFont smaller = label->font();
            smaller.setPixelSize(pixelHeight);
            label->setFont(smaller);
        }
        QCOMPARE(reader->characterCount(), int(text.size()));
        const QRect box(label->mapToGlobal(QPoint(0, 0)), label->size());
        int previousLeft = -1;
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect character = reader->characterRect(offset);
            QVERIFY2(box.adjusted(-1, 0, 1, 0).contains(character), qPrintable(QString::number(offset)));
            QVERIFY(character.left() > previousLeft);
            previousLeft = character.left();
            QCOMPARE(reader->offsetAtPoint(character.center()), offset);
        }
        // Centred: as much room on either side.
        const QRect first = reader->characterRect(0);
        const QRect last = reader->characterRect(int(text.size()) - 1);
        QVERIFY(std::abs((first.left() - box.left()) - (box.right() - last.right())) <= 2);
        QCOMPARE(reader->characterRect(int(text.size())), QRect());
        int start = -1;
        int end = -1;
        QCOMPARE(reader->textAtOffset(2, QAccessible::CharBoundary, &start, &end), text.mid(2, 1));
        QCOMPARE(reader->text(3, 99), text.mid(3));
        QCOMPARE(reader->text(2, 4), text.mid(2, 2));
        QCOMPARE(reader->text(-5, 2), text.left(2));
        QCOMPARE(reader->text(4, 2), QString());
    }

    // A picture is described by its name, at the size and place it is drawn:
    // one too large for its box is drawn smaller.
    void aPictureIsDescribedAsItIsDrawn()
    {
        QWidget window;
        window.resize(200, 200);
        QPixmap picture(300, 100);
        picture.fill(Qt::red);
        PictureBox box(&window, QStringLiteral("p"), {20, 10, 150, 150}, PictureBox::Fit::ScaleDownToFit);
        box.setPicture(picture);
        box.setAccessibleName(QStringLiteral("正解！！"));
        window.show();
        QAccessibleImageInterface* image = Accessible(&box)->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageDescription(), QStringLiteral("正解！！"));
        QCOMPARE(image->imageSize(), QSize(150, 50));
        QCOMPARE(image->imagePosition(), window.mapToGlobal(QPoint(20, 10)));
    }

    // The display time is said as its name and the mark over its position,
    // as the keys move it; it offers no number, which a screen reader would
    // say instead of the mark.
    void theDisplayTimeIsReadByItsMarks()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        QAccessibleInterface* slider = Accessible(form.TrackBar1);
        QCOMPARE(slider->role(), QAccessible::Slider);
        QVERIFY(!slider->valueInterface());
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("問題文の表示時間：中"));
        form.TrackBar1->setFocus();
        const std::pair<Qt::Key, QString> moves[] = {
            {Qt::Key_Right, QStringLiteral("大")}, {Qt::Key_Left, QStringLiteral("中")},
            {Qt::Key_Left, QStringLiteral("小")}, {Qt::Key_Left, QStringLiteral("小")}};
        for (const auto& [key, mark] : moves) {
            QTest::keyClick(form.TrackBar1, key);
            QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("問題文の表示時間：") + mark);
            QCOMPARE(slider->text(QAccessible::Value), mark);
            QCOMPARE(TextOf(form.TrackBar1), mark);
        }
    }

    // The help is a read-only document, its text free of the characters Qt
    // marks tables with, and it opens with the caret at the section asked for.
    void theHelpIsAReadOnlyDocument_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");  // the heading of section 2
        QTest::newRow("japanese") << QStringLiteral(HELP_FILE) << QStringLiteral("得点と問題文の表示時間");
        QTest::newRow("english") << QStringLiteral(ENGLISH_HELP_FILE) << QStringLiteral("Points and the display time");
    }

    void theHelpIsAReadOnlyDocument()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        HelpWindow help;
        QVERIFY(ShowHelp(help, file, 2));
        QAccessibleInterface* document = Accessible(help.browser());
        QCOMPARE(document->role(), QAccessible::Document);
        const QAccessible::State state = document->state();
        QVERIFY(state.readOnly && !state.editable && state.multiLine && state.focusable && state.focused);

        QAccessibleTextInterface* text = document->textInterface();
        QVERIFY(text);
        const QString all = TextOf(help.browser());
        QCOMPARE(int(all.size()), text->characterCount());
        for (int offset = 0; offset < all.size(); ++offset) {
            const QChar c = all[offset];
            const bool unreadable = c.category() == QChar::Other_PrivateUse || c.isNonCharacter() ||
                                    c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
                                    c == QChar::ObjectReplacementCharacter;
            QVERIFY2(!unreadable, qPrintable(QStringLiteral("U+%1 at %2").arg(c.unicode(), 4, 16, QChar(u'0')).arg(offset)));
        }
        QCOMPARE(text->text(text->cursorPosition(), text->cursorPosition() + int(section.size())), section);
    }

    // Each line ends with its line end, a table is read a row at a time
    // across its cells, and the blank line Qt leaves after a table goes
    // with its last row.
    void aTableIsReadRowByRow()
    {
        HelpBrowser browser;
        browser.resize(560, 300);
        browser.setHtml(QStringLiteral("<h1 id=\"context-1\">Keys</h1><p>Press a key.</p>"
                                       "<table><tr><th>Key</th><th>Does</th></tr><tr><td>F1</td><td>help</td></tr>"
                                       "</table><p>After the table.</p>"));
        browser.show();
        QAccessibleTextInterface* text = Accessible(&browser)->textInterface();
        QCOMPARE(text->text(0, text->characterCount()),
                 QStringLiteral("Keys\nPress a key.\nKey\tDoes\nF1\thelp\n\nAfter the table."));
        QStringList lines;
        for (const Line& line : LinesOf(text))
            lines << line.text;
        QCOMPARE(lines, (QStringList{QStringLiteral("Keys\n"), QStringLiteral("Press a key.\n"), QStringLiteral("Key\tDoes\n"),
                                     QStringLiteral("F1\thelp\n\n"), QStringLiteral("After the table.")}));
    }

    // The lines follow each other with no gap, none blank, each read alike
    // at every offset of it; they begin where the drawn lines begin, and a
    // table's row is one line.
    void helpLinesAreTheDrawnLines_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("japanese") << QStringLiteral(HELP_FILE);
        QTest::newRow("english") << QStringLiteral(ENGLISH_HELP_FILE);
    }

    void helpLinesAreTheDrawnLines()
    {
        QFETCH(QString, file);
        HelpWindow help;
        QVERIFY(ShowHelp(help, file));
        QAccessibleTextInterface* text = Accessible(help.browser())->textInterface();
        const QString all = TextOf(help.browser());
        const std::vector<Line> lines = LinesOf(text);
        QCOMPARE(lines.front().start, 0);
        QCOMPARE(lines.back().end, int(all.size()));
        std::set<int> starts;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            const QString where = QStringLiteral("line %1: %2").arg(i).arg(line.text);
            QVERIFY2(i == 0 || line.start == lines[i - 1].end, qPrintable(where));
            QCOMPARE(line.text, all.mid(line.start, line.end - line.start));
            QVERIFY2(!line.text.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(!line.text.trimmed().contains(u'\n'), qPrintable(where));
            for (int offset = line.start; offset < line.end; ++offset) {
                int start = -1;
                int end = -1;
                text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
                QVERIFY2(start == line.start && end == line.end, qPrintable(QStringLiteral("%1 at %2").arg(where).arg(offset)));
            }
            int start = -1;
            int end = -1;
            if (i > 0) {
                QCOMPARE(text->textBeforeOffset(line.start, QAccessible::LineBoundary, &start, &end), lines[i - 1].text);
                QCOMPARE(start, lines[i - 1].start);
            }
            if (i + 1 < lines.size()) {
                QCOMPARE(text->textAfterOffset(line.start, QAccessible::LineBoundary, &start, &end), lines[i + 1].text);
                QCOMPARE(start, lines[i + 1].start);
            }
            starts.insert(line.start);
        }

        QTextDocument* document = help.browser()->document();
        int wrapped = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (QTextCursor(block).currentTable())
                continue;
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            wrapped += layout->lineCount() > 1 ? 1 : 0;
            for (int n = 0; n < layout->lineCount(); ++n) {
                const int start = block.position() + layout->lineAt(n).textStart();
                const QString drawn = all.mid(start, layout->lineAt(n).textLength());
                QVERIFY2(drawn.trimmed().isEmpty() || starts.count(start), qPrintable(drawn));
            }
        }
        QVERIFY(wrapped > 0);
        int rows = 0;
        for (QTextFrame* frame : document->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            for (int row = 0; table && row < table->rows(); ++row, ++rows) {
                const int start = table->cellAt(row, 0).firstPosition();
                QVERIFY(starts.count(start));
                QStringList cells;
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    cells << all.mid(cell.firstPosition(), cell.lastPosition() - cell.firstPosition());
                }
                int end = -1;
                int lineStart = -1;
                QCOMPARE(text->textAtOffset(start, QAccessible::LineBoundary, &lineStart, &end).trimmed(),
                         cells.join(u'\t'));
            }
        }
        QVERIFY(rows > 0);
    }

    // Down and Up move the caret to the next and the previous of those
    // lines, one at a time, as a screen reader reads them.
    void theArrowKeysMoveALineAtATime_data() { helpLinesAreTheDrawnLines_data(); }

    void theArrowKeysMoveALineAtATime()
    {
        QFETCH(QString, file);
        HelpWindow help;
        QVERIFY(ShowHelp(help, file));
        QAccessibleTextInterface* text = Accessible(help.browser())->textInterface();
        const std::vector<Line> lines = LinesOf(text);
        text->setCursorPosition(0);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            QTest::keyClick(help.browser(), Qt::Key_Down);
            QVERIFY2(text->cursorPosition() == lines[i].start, qPrintable(lines[i].text));
        }
        QTest::keyClick(help.browser(), Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), lines.back().start);
        for (std::size_t i = lines.size() - 1; i-- > 0;) {
            QTest::keyClick(help.browser(), Qt::Key_Up);
            QVERIFY2(text->cursorPosition() == lines[i].start, qPrintable(lines[i].text));
        }
    }

    // Words, with what follows them up to the next word, as a screen reader
    // moving by words expects (a Japanese word is a character); sentences,
    // Japanese ones too.
    void helpWordsAndSentences_data()
    {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QString>("at");  // read at the first offset of this
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("before");
        QTest::newRow("character") << int(QAccessible::CharBoundary) << QStringLiteral("nter") << QStringLiteral("n")
                                   << QStringLiteral("E");
        QTest::newRow("word") << int(QAccessible::WordBoundary) << QStringLiteral("nter") << QStringLiteral("Enter ")
                              << QStringLiteral("Press ");
        QTest::newRow("word before a full stop") << int(QAccessible::WordBoundary) << QStringLiteral("tart")
                                                 << QStringLiteral("start. ") << QStringLiteral("to ");
        QTest::newRow("japanese word") << int(QAccessible::WordBoundary) << QStringLiteral("進み") << QStringLiteral("進")
                                       << QStringLiteral("へ");
        QTest::newRow("sentence") << int(QAccessible::SentenceBoundary) << QStringLiteral("to start")
                                  << QStringLiteral("Press Enter to start. ") << QString();
        QTest::newRow("japanese sentence") << int(QAccessible::SentenceBoundary) << QStringLiteral("進みます")
                                           << QStringLiteral("次へ進みます。\n") << QStringLiteral("Press Enter to start. ");
        QTest::newRow("paragraph") << int(QAccessible::ParagraphBoundary) << QStringLiteral("Esc")
                                   << QStringLiteral("Esc closes it.") << QStringLiteral("Press Enter to start. 次へ進みます。\n");
    }

    void helpWordsAndSentences()
    {
        QFETCH(int, boundary);
        QFETCH(QString, at);
        QFETCH(QString, unit);
        QFETCH(QString, before);
        HelpBrowser browser;
        browser.setHtml(QStringLiteral("<p>Press Enter to start. 次へ進みます。</p><p>Esc closes it.</p>"));
        QAccessibleTextInterface* text = Accessible(&browser)->textInterface();
        const int offset = int(text->text(0, text->characterCount()).indexOf(at));
        const auto type = QAccessible::TextBoundaryType(boundary);
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(offset, type, &start, &end), unit);
        QCOMPARE(text->text(start, end), unit);
        QCOMPARE(text->textBeforeOffset(offset, type, &start, &end), before);
        if (!before.isEmpty())
            QCOMPARE(text->textAfterOffset(start, type, &start, &end), unit);
    }

    // The headings and links are the document's children, in the order of
    // the text: H and Shift+H give the focus to one heading after another,
    // Tab and Shift+Tab to one link after another, and Enter (or a screen
    // reader's press) follows a link to its heading. The one with the focus
    // alone is shown as an object: the others are read with the text.
    void headingsAndLinksAreReachable_data() { helpLinesAreTheDrawnLines_data(); }

    void headingsAndLinksAreReachable()
    {
        QFETCH(QString, file);
        HelpWindow help;
        QVERIFY(ShowHelp(help, file));
        HelpBrowser* browser = help.browser();
        QAccessibleInterface* document = Accessible(browser);
        const QStringList headings = TaggedTexts(file, QStringLiteral("<h[1-6][^>]*>(.*?)</h[1-6]>"));
        const QStringList links = TaggedTexts(file, QStringLiteral("<a href=[^>]*>(.*?)</a>"));
        QVERIFY(headings.size() > 5 && links.size() > 5);
        QCOMPARE(ChildNames(document, QAccessible::Heading), headings);
        QCOMPARE(ChildNames(document, QAccessible::Link), links);

        QAccessibleTextInterface* text = document->textInterface();
        const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const QStringList& names) {
            for (const QString& name : names) {
                QTest::keyClick(browser, key, modifiers);
                QAccessibleInterface* focused = document->focusChild();
                QVERIFY2(focused, qPrintable(name));
                QCOMPARE(focused->text(QAccessible::Name), name);
                QVERIFY(focused->state().focused && !focused->state().offscreen);
                QVERIFY(!document->state().focused);
                QCOMPARE(text->text(text->cursorPosition(), text->cursorPosition() + int(name.size())), name);
                for (int index = 0; index < document->childCount(); ++index) {
                    if (document->child(index) != focused)
                        QVERIFY(document->child(index)->state().offscreen && !document->child(index)->state().focused);
                }
            }
        };
        QStringList back = headings;
        std::reverse(back.begin(), back.end());
        walk(Qt::Key_H, Qt::NoModifier, headings.mid(1));
        QTest::keyClick(browser, Qt::Key_H);
        QCOMPARE(FocusedName(document), headings.last());
        walk(Qt::Key_H, Qt::ShiftModifier, back.mid(1));
        QTest::keyClick(browser, Qt::Key_Down);
        QCOMPARE(FocusedName(document), QStringLiteral("<the document>"));
        QVERIFY(document->state().focused);

        text->setCursorPosition(0);
        walk(Qt::Key_Tab, Qt::NoModifier, links);
        back = links;
        std::reverse(back.begin(), back.end());
        walk(Qt::Key_Backtab, Qt::ShiftModifier, back.mid(1));

        // The first link leads to a section of the help.
        QTest::keyClick(browser, Qt::Key_Return);
        QAccessibleInterface* target = document->focusChild();
        QVERIFY(target);
        QCOMPARE(target->role(), QAccessible::Heading);
        QCOMPARE(target->text(QAccessible::Name), links.first());
        text->setCursorPosition(0);
        QAccessibleInterface* link = nullptr;
        for (int index = 0; index < document->childCount() && !link; ++index) {
            if (document->child(index)->role() == QAccessible::Link)
                link = document->child(index);
        }
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(document->focusChild(), target);

        // A link to the web opens the page.
        OpenedAddresses browsed;
        for (int index = 0; index < document->childCount(); ++index) {
            if (document->child(index)->text(QAccessible::Name).startsWith(QStringLiteral("https://")))
                document->child(index)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(browsed.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.edrdg.org/"))});

        // The help opened again while a heading has the focus: the document has it.
        text->setCursorPosition(0);
        QTest::keyClick(browser, Qt::Key_H);
        QVERIFY(document->focusChild());
        help.ShowFile(file, 2);
        QCOMPARE(FocusedName(document), QStringLiteral("<the document>"));
        QVERIFY(document->state().focused);
        QVERIFY(browser->extraSelections().isEmpty());
        QCOMPARE(ChildNames(document, QAccessible::Heading), headings);
        // Nor when a new text comes with the caret where it was.
        browser->FocusMark(0);
        QCOMPARE(text->cursorPosition(), 0);
        browser->setHtml(QStringLiteral("<h1>A heading</h1><p>A paragraph.</p>"));
        QCOMPARE(FocusedName(document), QStringLiteral("<the document>"));
        QVERIFY(browser->extraSelections().isEmpty());
        QCOMPARE(ChildNames(document, QAccessible::Heading), QStringList{QStringLiteral("A heading")});
    }

    void theAboutWindow()
    {
        TForm2 about(nullptr, QStringLiteral("https://example.org/kotoba"));
        QStringList opened;
        about.openAddress = [&](const QString& address) { opened << address; };
        about.show();

        QCOMPARE(Accessible(about.Label1)->role(), QAccessible::StaticText);
        QCOMPARE(NameOf(about.Label1), QStringLiteral("コトバマゼッチャ　Ver 2.11 "));
        QCOMPARE(Accessible(about.ImageRogo)->role(), QAccessible::Graphic);
        QCOMPARE(NameOf(about.ImageRogo), QStringLiteral("クレジット：© 2026 Kotobamazeccha Project"));
        QAccessibleImageInterface* image = Accessible(about.ImageRogo)->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageSize(), QSize(200, 40));

        QAccessibleInterface* link = Accessible(about.Label2);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("https://example.org/kotoba"));
        QCOMPARE(link->text(QAccessible::Description), QStringLiteral("製作者のウェブサイト"));
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QStringList{QStringLiteral("https://example.org/kotoba")});
        // A disabled link is not pressed, as a click does nothing to it.
        about.Label2->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened.size(), 1);
    }
};

static RegisterWindowTest<AccessibilityTest> registerAccessibilityTest;

#include "accessibility_test.moc"
