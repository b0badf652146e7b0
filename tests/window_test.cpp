// The main window as the start-up leaves it, and the two resets.
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <filesystem>

#include "core/saved_game.h"
#include "ui/Unit1.h"
#include "ui/error_box.h"
#include "ui/game_timer.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/open_dialog.h"
#include "ui/picture_box.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

// Reads the text a control displays, whatever its class. A widget of some other class yields a
// null QString, which QCOMPARE treats as equal to an empty text. A picture would therefore pass as
// "empty" without anything being tested, which is why such rows carry kNoText instead.
QString TextOf(QWidget* widget)
{
    if (auto* label = dynamic_cast<GameLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->text();
    return {};
}

// Stands in the width column for a label that sizes itself. No real width is negative, so it
// cannot clash with a fixed size. The test looks at the width alone; the height of such a row is a
// placeholder.
constexpr int kAuto = -1;
// Means "do not compare the text", as distinct from QString(), which means "the text must be
// empty".
const QString kNoText = QStringLiteral("<none>");

}  // namespace

// Each test builds its own StartedWindow, so whatever it does to the controls, the state or the
// data folder is gone before the next one. Slots ending in _data fill the table for the slot of
// the same name, which Qt Test then runs once per row. In the control, label and menu tables the
// row name doubles as the object name used to find the widget or item, so renaming an object means
// renaming its row.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so the timers are frozen before the first
    // window exists. A frozen timer still reports its enabled flag and interval, which the tests
    // below read.
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void windowFrame()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("コトバマゼッチャ"));
        QCOMPARE(form.centralWidget()->size(), QSize(417, 397));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // The menu bar's height depends on font and style, so it is read from the bar; the 397
        // pixels of the playing area have to come on top of it.
        QCOMPARE(form.height(), 397 + form.menuBar()->height());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        // QFontInfo reports the font that was really found, while font().family() would merely
        // repeat the requested name. The check fails if the font cannot be loaded and another
        // takes its place.
        QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(form.font().pixelSize(), 12);
        QCOMPARE(QFontInfo(form.LblQ->font()).family(), QStringLiteral("IPAPGothic"));
        QVERIFY(w.errors.isEmpty());
    }

    void controlsAfterStartUp_data()
    {
        QTest::addColumn<int>("x");  // right edge for an auto-sized right-aligned label
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("width");  // kAuto: the size of its text
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");

        // Values must be streamed in the order and with the types of the addColumn calls above.
        // The typed parameters see to that; a bare string literal, for instance, would not match a
        // QString column.
        const auto row = [](const char* name, int x, int y, int width, int height, bool shown, QString text) {
            QTest::newRow(name) << x << y << width << height << shown << text;
        };
        // The background is 409 high in an area of 397, so its lowest 12 pixels are cut off.
        row("ImageHaikei", 0, 0, 417, 409, true, kNoText);
        row("LblQ", 8, 40, 361, 20, true, QString());
        // The space after the number is part of the expected text, here and in the total score.
        // The label ends at 376 + 41 = 417, the right border of the playing area.
        row("LblScore", 376, 40, 41, 25, false, QStringLiteral("100 "));
        // 408 is the right edge here, because the label is right-aligned and sizes itself; the
        // test works out the left edge from the width of the text.
        row("LblTotalScore", 408, 5, kAuto, kAuto, false, QStringLiteral("0/400 "));
        row("LblSeikai", 16, 56, 345, 25, false, QString());
        row("LblNo", 48, 6, kAuto, kAuto, true, QString());
        row("LblTitle", 40, 88, kAuto, kAuto, true, QString());
        row("ImageGameOver", 88, 104, 241, 33, false, kNoText);
        row("LblHS", 160, 5, 65, 35, false, QStringLiteral("2500"));
        row("LblClear", 56, 96, 297, 49, false, QString());
        row("LblMsg", 64, 216, 281, 49, true, QString());
        row("ImageSeikai", 136, 152, 145, 57, false, kNoText);
        row("ImageRogo", 184, 272, 200, 40, false, kNoText);
        row("ImageG", 16, 264, 40, 40, false, kNoText);
        row("ImageA", 64, 264, 40, 40, false, kNoText);
        row("ImageM", 112, 264, 40, 40, false, kNoText);
        row("ImageE", 160, 264, 40, 40, false, kNoText);
        row("ImageC", 208, 264, 40, 40, false, kNoText);
        row("ImageL", 256, 264, 40, 40, false, kNoText);
        row("ImageE2", 304, 264, 40, 40, false, kNoText);
        row("ImageA2", 352, 264, 40, 40, false, kNoText);
        row("ImageR", 8, 128, 40, 40, false, kNoText);
        row("ImageEx", 56, 136, 40, 40, false, kNoText);
        row("Label1", 80, 376, kAuto, kAuto, true, QStringLiteral("問題文の表示時間"));
        row("Label2", 208, 352, kAuto, kAuto, true, QStringLiteral("小"));
        row("Label3", 256, 352, kAuto, kAuto, true, QStringLiteral("中"));
        row("Label4", 304, 352, kAuto, kAuto, true, QStringLiteral("大"));
        row("LblLevel", 8, 6, kAuto, kAuto, false, QStringLiteral("中"));
        row("EditAns", 8, 320, 361, 25, true, QString());
        row("BitBtnStart", 376, 320, 33, 25, true, QStringLiteral("GO"));
        row("BitBtnSaikai", 176, 144, 49, 33, false, QStringLiteral("再開"));
        row("MediaPlayer1", 296, 224, 253, 25, false, kNoText);
        row("TrackBar1", 216, 368, 97, 25, true, kNoText);
    }

    void controlsAfterStartUp()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, shown);
        QFETCH(QString, text);

        StartedWindow w;
        QWidget* control = w.control(QTest::currentDataTag());
        // QVERIFY leaves the function when it fails, so the lines below never use a null pointer
        // if the name is not found.
        QVERIFY(control);
        // isHidden() looks at the control's own flag. isVisible() would also depend on whether the
        // window itself is on screen.
        QCOMPARE(!control->isHidden(), shown);
        if (text != kNoText)
            QCOMPARE(TextOf(control), text);

        QRect expected(x, y, width, height);
        // A self-sizing label is measured rather than compared with fixed numbers, since its
        // extent follows from the font. For a right-aligned label x is the right edge: with x =
        // 408 and a text 90 pixels wide, the left edge must be 408 - 90 = 318. For the other
        // alignments x is the left edge as it stands.
        if (width == kAuto) {
            auto* label = dynamic_cast<GameLabel*>(control);
            QVERIFY(label && label->autoSize());
            const QSize extent = label->textExtent();
            const int left = label->align() == GameLabel::Align::Right ? x - extent.width() : x;
            expected = QRect(QPoint(left, y), extent);
        }
        QCOMPARE(control->geometry(), expected);
    }

    void labelLooks_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // The alignment travels as an int, so the column does not depend on the enum being known
        // to Qt's meta-type system; the test converts the label's value the same way.
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("opaque");
        const int left = int(GameLabel::Align::Left);
        const int centre = int(GameLabel::Align::Center);
        const int right = int(GameLabel::Align::Right);
        const auto row = [](const char* name, QColor color, int size, bool bold, bool italic, int align, bool opaque) {
            QTest::newRow(name) << color << size << bold << italic << align << opaque;
        };
        // The one opaque label of the table. firstPaint takes a pixel from inside this bar and
        // expects black there.
        row("LblQ", Qt::yellow, 16, false, false, centre, true);
        row("LblScore", Qt::green, 24, true, true, right, false);
        row("LblTotalScore", Qt::white, 24, true, true, right, false);
        row("LblSeikai", Qt::yellow, 16, true, false, centre, false);
        row("LblNo", Qt::cyan, 24, true, false, left, false);
        row("LblTitle", Qt::green, 48, true, true, left, false);
        row("LblHS", Qt::yellow, 24, true, true, centre, false);
        row("LblClear", Qt::cyan, 37, true, true, centre, false);
        row("LblMsg", Qt::green, 32, true, false, centre, false);
        row("Label1", Qt::white, 16, false, false, left, false);
        row("Label2", Qt::cyan, 15, true, false, left, false);
        row("Label3", Qt::cyan, 15, true, false, left, false);
        row("Label4", Qt::cyan, 15, true, false, left, false);
        row("LblLevel", Qt::green, 24, true, false, left, false);
    }

    void labelLooks()
    {
        QFETCH(QColor, color);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, align);
        QFETCH(bool, opaque);
        StartedWindow w;
        // dynamic_cast passes a null pointer through, so the check below catches both a missing
        // control and one of the wrong class.
        auto* label = dynamic_cast<GameLabel*>(w.control(QTest::currentDataTag()));
        QVERIFY(label);
        QCOMPARE(label->textColor(), color);
        QCOMPARE(label->font().pixelSize(), size);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(int(label->align()), align);
        QCOMPARE(label->opaque(), opaque);
    }

    void paintOrderAndFocusOrder()
    {
        StartedWindow w;
        QStringList order;
        // Qt paints sibling widgets in the order of the children list, so a later control covers
        // an earlier one. The background picture has to come first or it would hide the rest.
        // Children that are not widgets are skipped because they take no part in painting.
        for (QObject* child : w.form->centralWidget()->children())
            if (child->isWidgetType())
                order << child->objectName();
        const QStringList expected = {
            "ImageHaikei", "LblQ", "LblScore", "LblTotalScore", "LblSeikai", "LblNo", "LblTitle",
            "ImageGameOver", "LblHS", "LblClear", "LblMsg", "ImageSeikai", "ImageRogo", "ImageG", "ImageA",
            "ImageM", "ImageE", "ImageC", "ImageL", "ImageE2", "ImageA2", "ImageR", "ImageEx", "Label1",
            "Label2", "Label3", "Label4", "LblLevel", "EditAns", "BitBtnStart", "BitBtnSaikai",
            "MediaPlayer1", "TrackBar1"};
        QCOMPARE(order, expected);

        TForm1& form = *w.form;
        // Pins the tab order from the start button through the answer field and the resume button
        // to the slider. nextInFocusChain() returns a QWidget*, and the casts give both sides of
        // QCOMPARE the same type.
        QCOMPARE(form.BitBtnStart->nextInFocusChain(), static_cast<QWidget*>(form.EditAns));
        QCOMPARE(form.EditAns->nextInFocusChain(), static_cast<QWidget*>(form.BitBtnSaikai));
        QCOMPARE(form.BitBtnSaikai->nextInFocusChain(), form.MediaPlayer1);
        QCOMPARE(form.MediaPlayer1->nextInFocusChain(), static_cast<QWidget*>(form.TrackBar1));
    }

    void otherControlSettings()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QVERIFY(!form.EditAns->isEnabled());
        // Without this attribute the field would not accept text from an input method, which is
        // how Japanese is typed.
        QVERIFY(form.EditAns->testAttribute(Qt::WA_InputMethodEnabled));
        // The field is disabled at this point, so a look-up without a colour group reads the
        // Disabled colours. The text colour on the next line names the Active group in order to
        // check what shows once the field is enabled.
        QCOMPARE(form.EditAns->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(form.EditAns->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
        QCOMPARE(form.EditAns->font().pixelSize(), 16);
        QVERIFY(!form.BitBtnStart->isEnabled());
        QCOMPARE(form.BitBtnStart->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::magenta));
        QCOMPARE(form.BitBtnStart->font().pixelSize(), 13);
        QCOMPARE(form.BitBtnSaikai->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(form.BitBtnSaikai->font().pixelSize(), 19);
        QVERIFY(form.TrackBar1->isEnabled());
        // Three positions, 0 to 2, under the captions 小, 中 and 大. The start value 1 is the middle
        // one, which goes with the 100 points shown at start-up.
        QCOMPARE(form.TrackBar1->minimum(), 0);
        QCOMPARE(form.TrackBar1->maximum(), 2);
        QCOMPARE(form.TrackBar1->value(), 1);
        QCOMPARE(form.TrackBar1->tickPosition(), QSlider::TicksBelow);
        // The three ways of fitting a picture. The 321 x 326 background is stretched over 417 x
        // 409, the 150 x 52 ImageSeikai has to shrink into a control 145 wide, and ImageRogo takes
        // the 200 x 40 of its picture, as in the table of positions.
        QCOMPARE(form.ImageHaikei->fit(), PictureBox::Fit::Stretch);
        QCOMPARE(form.ImageSeikai->fit(), PictureBox::Fit::ScaleDownToFit);
        QCOMPARE(form.ImageRogo->fit(), PictureBox::Fit::OwnSize);
        QCOMPARE(form.ImageRogo->pictureSize(), QSize(200, 40));
        // In the order of LetterImages. These are the sizes of the pictures themselves; the
        // controls showing them are 40 x 40.
        const QSize letterSizes[] = {{46, 44}, {44, 44}, {46, 45}, {41, 44}, {42, 42},
                                     {37, 44}, {42, 44}, {42, 45}, {46, 43}, {47, 45}};
        // The literal 10 bounds both arrays. If a letter is added, it has to grow together with
        // letterSizes, or the new picture goes unchecked.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form.LetterImages[i]->pictureSize(), letterSizes[i]);
        QCOMPARE(form.ImageHaikei->pictureSize(), QSize(321, 326));
        QCOMPARE(form.ImageGameOver->pictureSize(), QSize(450, 63));
        QCOMPARE(form.ImageSeikai->pictureSize(), QSize(150, 52));
        // QIcon::pixmap may return something smaller than requested but does not enlarge, so a
        // full 32 x 32 proves that the icon was loaded and has a picture at least that big.
        QCOMPARE(QApplication::windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    }

    // The desktop's menus and launchers take the icon from the theme's
    // folders, one picture for each size.
    void desktopIconsInTheirSizes_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void desktopIconsInTheirSizes()
    {
        QFETCH(int, size);
        // arg() replaces both %1 marks, so size 48 gives the folder 48x48. A file that is missing
        // or unreadable yields a null image of size 0 x 0, which the size check reports.
        const QImage icon(QStringLiteral(ICONS_DIR "/hicolor/%1x%1/apps/kotobamazeccha.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

    // Two empty strings have a meaning of their own in this table: an empty parent marks a menu of
    // the bar itself, and an empty caption marks a separator.
    void menuAtLoad_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        const auto row = [](const char* name, const char* caption, const char* parent, bool enabled, bool checked) {
            QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(parent) << enabled << checked;
        };
        // The six menus of the bar are all disabled at load, while most of their items are
        // enabled. The enabled column is thus the item's own flag and not combined with that of
        // the menu above it.
        row("N9", "ゲーム(&G)", "", false, false);
        row("N10", "最初から(&S)", "N9", true, false);
        row("NotebookItem", "ことわざ帳(&K)", "N9", true, false);
        row("SetMenu", "問題集(&Q)", "N9", true, false);
        row("StandardSetItem", "標準（150問）", "SetMenu", true, true);
        // The test's folder has no set files.
        row("ProverbSetItem", "ことわざ", "SetMenu", false, false);
        row("IdiomSetItem", "四字熟語", "SetMenu", false, false);
        row("Exit1", "終了(&E)", "N9", true, false);
        row("N6", "レベル(&L)", "", false, false);
        row("H1", "高(&D)", "N6", true, false);
        // The checked level matches the state after start-up: Level is 0, and LblLevel reads 中.
        row("M1", "中(&M)", "N6", true, true);
        row("E1", "低(&E)", "N6", true, false);
        row("N3", "自作問題(&J)", "", false, false);
        // Both choices are locked because the folder holds no questions of the player's own.
        // StartOver unlocks them when OwnCount is above 0; N5 is the one checked by default.
        row("N4", "優先的に使う(&Y)", "N3", false, false);
        row("N5", "優先的に使わない(&N)", "N3", false, true);
        row("N7", "", "N3", true, false);
        row("C1", "作成／編集(&C)", "N3", true, false);
        row("BGM1", "BGM(&B)", "", false, false);
        row("P1", "再生(&P)", "BGM1", true, true);
        row("S1", "停止(&S)", "BGM1", true, false);
        row("N1", "", "BGM1", true, false);
        row("N2", "曲の選択(&C)", "BGM1", true, false);
        row("ReviewMenu", "復習(&R)", "", false, false);
        row("DueFirstItem", "期限の来たことわざを先に出す(&D)", "ReviewMenu", true, false);
        row("ReviewSeparator", "", "ReviewMenu", true, false);
        // A line of information rather than a command, hence disabled. In a fresh folder its count
        // is 0.
        row("DueCountItem", "今日の復習：0個", "ReviewMenu", false, false);
        row("Help2", "ヘルプ(&H)", "", false, false);
        row("Help1", "ヘルプ(&H)", "Help2", true, false);
        row("SpeechItem", "読み上げ(&S)", "Help2", true, false);
        row("RepeatItem", "問題をもう一度読み上げる(&R)", "Help2", true, false);
        row("N8", "", "Help2", true, false);
        row("About2", "バージョン情報(&A)", "Help2", true, false);
    }

    void menuAtLoad()
    {
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        StartedWindow w;
        auto* item = w.form->findChild<MenuItem*>(QLatin1String(QTest::currentDataTag()));
        QVERIFY(item);
        // Compared in both directions: a separator must have an empty caption in the table, and an
        // item with a caption must not be a separator.
        QCOMPARE(item->isSeparator(), caption.isEmpty());
        if (!caption.isEmpty())
            QCOMPARE(item->caption(), caption);
        QCOMPARE(item->enabled(), enabled);
        QCOMPARE(item->checked(), checked);
        // An item without a parent must carry a menu and have its action in the bar. Any other
        // item must have its action in the menu of the named parent, which also covers a submenu
        // such as SetMenu inside N9.
        if (parent.isEmpty()) {
            QVERIFY(item->menu());
            QVERIFY(w.form->menuBar()->actions().contains(item->action()));
        } else {
            auto* owner = w.form->findChild<MenuItem*>(parent);
            QVERIFY(owner && owner->menu());
            QVERIFY(owner->menu()->actions().contains(item->action()));
        }
    }

    // menuAtLoad checks merely that each menu is in the bar; the order from left to right is
    // checked here.
    void menuBarOrder()
    {
        StartedWindow w;
        QStringList bar;
        for (QAction* action : w.form->menuBar()->actions())
            bar << action->text();
        // The list stands in its own parentheses because the preprocessor would otherwise take the
        // commas between the braces for further macro arguments.
        QCOMPARE(bar, (QStringList{"ゲーム(&G)", "レベル(&L)", "自作問題(&J)", "BGM(&B)", "復習(&R)", "ヘルプ(&H)"}));
    }

    // Every menu of the bar in one row across the window: none is left
    // behind the bar's overflow button.
    void theMenuBarFitsTheWindow()
    {
        StartedWindow w;
        QMenuBar* bar = w.form->MainMenu1;
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            // A menu that has moved to the overflow has no valid rectangle in the bar. Comparing
            // each top with that of the first menu rules out a second row.
            QVERIFY2(place.isValid() && place.top() == bar->actionGeometry(bar->actions().first()).top(),
                     qPrintable(menu->text()));
            // QRect::right() is the last pixel inside the rectangle, so in a bar 417 wide the
            // highest permitted value is 416.
            QVERIFY2(place.right() < bar->width(), qPrintable(QStringLiteral("%1 ends at %2 in %3")
                                                                  .arg(menu->text())
                                                                  .arg(place.right())
                                                                  .arg(bar->width())));
        }
    }

    void gameMenuOrder()
    {
        StartedWindow w;
        QStringList items;
        // Lists one level only: SetMenu appears as a single entry, without the sets below it.
        for (QAction* action : w.form->N9->menu()->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"最初から(&S)", "ことわざ帳(&K)", "問題集(&Q)", "終了(&E)"}));
    }

    // A snapshot before the title's first tick: Answer already holds the title, but nothing has
    // been shuffled yet. As the folder has no record.dat, the high score is the default of 2500
    // and no saved game is offered.
    void stateAfterStartUp()
    {
        StartedWindow w;
        const kotoba::GameState& s = w.form->State;
        QCOMPARE(QString::fromStdString(s.AppDir), QString::fromStdString(w.dir.dir()));
        QCOMPARE(s.BuiltInCount, 150);
        QCOMPARE(s.TotalCount, 150);
        QCOMPARE(s.OwnCount, 0);
        // Questions are numbered from 1, so Bank and UsedFlags have one entry more than there are
        // questions: 150 questions give 151 entries, and the last question is Bank[150].
        QCOMPARE(s.Bank.size(), size_t(151));
        QCOMPARE(s.UsedFlags, std::vector<bool>(151, false));
        QCOMPARE(s.HighScore, 2500);
        QCOMPARE(s.Level, 0);
        QCOMPARE(s.Score, 0);
        QCOMPARE(s.QuestionNo, 0);
        QCOMPARE(s.BasePoints, 100);
        QCOMPARE(s.Points, 100);
        QVERIFY(s.TitleRunning);
        QCOMPARE(s.TitleTicks, 0);
        QVERIFY(s.Answer == kotoba::kTitleText);
        QVERIFY(s.Shuffled.empty());
        QVERIFY(!s.WaitingForEnter && !s.Celebrating && !s.NewRecord && !s.MusicOpened);
        QCOMPARE(QString::fromStdString(s.MusicPath), QString::fromStdString(w.dir.file("data/tema.mid")));
        QCOMPARE(s.SavedGame.Completed, 0);
        QCOMPARE(w.form->Timer1->enabled(), true);
        QCOMPARE(w.form->Timer1->interval(), 1000);
        QCOMPARE(w.form->Timer2->enabled(), false);
        QCOMPARE(w.form->Timer2->interval(), 1000);
        QCOMPARE(w.form->OpenDialog1->title, QStringLiteral("曲の選択"));
        QCOMPARE(w.form->OpenDialog1->filter, QStringLiteral("Midiファイル(*.mid)|*.mid"));
        // Start-up seeds the random numbers exactly once; resetGame counts on from here.
        QCOMPARE(w.reseeds, 1);
        QVERIFY(w.errors.isEmpty());
    }

    void savedGameAtStartUp()
    {
        // The five numbers are score, high score, completed questions, display time and level, as
        // the checks below read them back. The file has to exist before the window starts, hence
        // the callback. The stored high score of 1200 replaces the default of 2500 although it is
        // lower.
        StartedWindow w([](const TestDir& dir) { dir.write("record.dat", RecordBytes({1900, 1200, 23, 0, 1})); });
        const kotoba::GameState& s = w.form->State;
        QCOMPARE(s.HighScore, 1200);
        QCOMPARE(w.form->LblHS->text(), QStringLiteral("1200"));
        QCOMPARE(s.SavedGame.Score, 1900);
        QCOMPARE(s.SavedGame.Completed, 23);
        QCOMPARE(s.SavedGame.DisplayTime, 0);
        QCOMPARE(s.SavedGame.Level, 1);
        // The saved game is only offered; nothing of it is in play yet.
        QCOMPARE(s.Score, 0);
        QCOMPARE(s.Level, 0);
    }

    void aFolderNamedRecordDatIsNoSavedGame()
    {
        // A test that the path merely exists would take this folder for a saved game. Start-up
        // must fall back to the default high score without an error message.
        StartedWindow folder([](const TestDir& dir) { std::filesystem::create_directories(dir.file("record.dat")); });
        QVERIFY(folder.errors.isEmpty());
        QCOMPARE(folder.form->State.HighScore, 2500);
    }

    // The @ stands for the full path of the tune, which is not known until the test folder exists;
    // the test puts it in.
    void musicPathAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("recordTxt");  // empty: no file
        QTest::addColumn<bool>("tuneExists");
        QTest::addColumn<bool>("usesStoredTune");
        QTest::newRow("no file") << QByteArray() << true << false;
        QTest::newRow("stored tune") << QByteArray("@\r\n") << true << true;
        QTest::newRow("stored tune, no line end") << QByteArray("@") << true << true;
        QTest::newRow("stored tune is gone") << QByteArray("@\r\n") << false << false;
        // Only the first line counts: a valid path on the second line must not be picked up.
        QTest::newRow("empty first line") << QByteArray("\r\n@\r\n") << true << false;
        // An empty array already means "write no file", so this row uses a file of a single NUL
        // byte, which must not be taken for a path either.
        QTest::newRow("empty file") << QByteArray("\0", 1) << true << false;
    }

    void musicPathAtStartUp()
    {
        QFETCH(QByteArray, recordTxt);
        QFETCH(bool, tuneExists);
        QFETCH(bool, usesStoredTune);
        // Declared outside the callback because the path is needed again afterwards. The callback
        // fills it in while the window is being built, so it must not be read before that.
        // Japanese characters and a space in the path are part of the test.
        std::string tune;
        StartedWindow w([&](const TestDir& dir) {
            tune = dir.file("曲/わたしの 曲.mid");
            if (tuneExists)
                dir.write("曲/わたしの 曲.mid", "MThd");
            if (!recordTxt.isEmpty()) {
                std::string text = recordTxt.toStdString();
                if (const auto at = text.find('@'); at != std::string::npos)
                    text.replace(at, 1, tune);
                dir.write("data/record.txt", text);
            }
        });
        // The built-in tune is expected whenever the stored one is not usable, and the last check
        // makes sure that this happens without a message.
        const std::string expected = usesStoredTune ? tune : w.dir.file("data/tema.mid");
        QCOMPARE(QString::fromStdString(w.form->State.MusicPath), QString::fromStdString(expected));
        QVERIFY(w.errors.isEmpty());
    }

    // The points depend on the display time and the total on the level. Times 0, 1 and 2 turn the
    // base of 100 into 120, 100 and 80; levels -1, 0 and 1 give totals of 300, 400 and 500.
    void resetGame_data()
    {
        QTest::addColumn<int>("displayTime");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("scoreText");
        QTest::addColumn<QString>("totalText");
        QTest::newRow("short, low") << 0 << -1 << QStringLiteral("120 ") << QStringLiteral("0/300 ");
        QTest::newRow("middle, middle") << 1 << 0 << QStringLiteral("100 ") << QStringLiteral("0/400 ");
        QTest::newRow("long, high") << 2 << 1 << QStringLiteral("80 ") << QStringLiteral("0/500 ");
    }

    void resetGame()
    {
        QFETCH(int, displayTime);
        QFETCH(int, level);
        QFETCH(QString, scoreText);
        QFETCH(QString, totalText);
        StartedWindow w;
        TForm1& form = *w.form;
        kotoba::GameState& s = form.State;
        // A game in the middle of its celebration.
        form.TrackBar1->setValue(displayTime);
        // From here on each value differs from what a reset should leave behind, so a field that
        // ResetGame forgets shows up as a failure.
        s.Level = level;
        s.HighScore = 3300;
        s.Score = 2600;
        s.QuestionNo = 50;
        s.BasePoints = 40;
        s.OwnUsedCount = 2;
        s.WaitingForEnter = s.Celebrating = s.NewRecord = true;
        s.UsedFlags.assign(s.UsedFlags.size(), true);
        form.LblMsg->setText(QStringLiteral("名人級！"));
        for (PictureBox* letter : form.LetterImages)
            letter->show();
        form.Timer1->setInterval(50);
        form.N6->setEnabled(false);
        // Taken just before the call, so the seeding done at start-up does not count.
        const int reseedsBefore = w.reseeds;

        form.ResetGame();

        QVERIFY(!s.WaitingForEnter && !s.Celebrating && !s.NewRecord);
        QCOMPARE(s.UsedFlags, std::vector<bool>(151, false));
        QCOMPARE(s.Score, 0);
        QCOMPARE(s.BasePoints, 100);
        // Compares with the game's own formula, while the label text below pins the actual number,
        // such as "120 " for display time 0. A mistake in the formula would be caught there.
        QCOMPARE(s.Points, kotoba::PointsFor(100, displayTime));
        QCOMPARE(s.QuestionNo, 0);
        QCOMPARE(s.OwnUsedCount, 0);
        QCOMPARE(form.LblScore->text(), scoreText);
        QCOMPARE(form.LblTotalScore->text(), totalText);
        QCOMPARE(form.LblHS->text(), QStringLiteral("3300"));
        QCOMPARE(form.LblMsg->text(), QString());
        QCOMPARE(form.Timer1->enabled(), false);
        // The reset does not return to the 1000 ms of the title; it leaves the timer stopped with
        // an interval of 4000 ms.
        QCOMPARE(form.Timer1->interval(), 4000);
        for (PictureBox* letter : form.LetterImages)
            QVERIFY(letter->isHidden());
        QCOMPARE(w.reseeds, reseedsBefore + 1);
        // What a reset leaves alone.
        QCOMPARE(s.Level, level);
        QCOMPARE(s.HighScore, 3300);
        QCOMPARE(form.DisplayTime(), displayTime);
        QVERIFY(s.TitleRunning);
        // Unlocking the level menu is not part of ResetGame; the next test finds it enabled after
        // StartOver.
        QCOMPARE(form.N6->enabled(), false);
    }

    void startOverAfterAGameOver_data()
    {
        QTest::addColumn<int>("ownCount");
        QTest::newRow("no own questions") << 0;
        QTest::newRow("own questions") << 3;
    }

    void startOverAfterAGameOver()
    {
        QFETCH(int, ownCount);
        StartedWindow w;
        TForm1& form = *w.form;
        kotoba::GameState& s = form.State;
        // The screen of a game lost at question 20, abandoned during a pause.
        s.OwnCount = ownCount;
        s.Level = 1;
        s.HighScore = 3100;
        s.QuestionNo = 20;
        s.WaitingForEnter = true;
        form.N6->setEnabled(false);
        form.LblQ->setText(QStringLiteral("ぼうかなにおに"));
        // The question and its score have been moved down from y = 40 to 290, and StartOver must
        // bring both back.
        form.LblQ->move(8, 290);
        form.LblQ->hide();
        form.LblScore->move(376, 290);
        form.LblClear->setText(QStringLiteral("10問クリア！！"));
        form.LblSeikai->setText(QStringLiteral("おににかなぼう"));
        form.LblNo->setText(QStringLiteral("第20問"));
        form.ImageGameOver->show();
        form.ImageSeikai->show();
        form.BitBtnSaikai->show();
        form.EditAns->setEnabled(true);
        form.EditAns->setText(QStringLiteral("Enterキーを押すとゲームを再開します。"));
        form.TrackBar1->setEnabled(false);
        // A disabled slider still accepts a value set from code. StartOver must enable it but keep
        // the 2, which is why the points shown afterwards are 80.
        form.TrackBar1->setValue(2);

        form.StartOver();

        QVERIFY(!s.WaitingForEnter);
        QCOMPARE(s.QuestionNo, 0);
        QCOMPARE(s.Level, 1);
        QCOMPARE(s.HighScore, 3100);
        QVERIFY(form.N6->enabled());
        // The count was set by hand, without a mondai.txt in the folder; the two choices must
        // follow it: locked for 0, open for 3.
        QCOMPARE(form.N4->enabled(), ownCount > 0);
        QCOMPARE(form.N5->enabled(), ownCount > 0);
        QVERIFY(!form.LblQ->isHidden());
        QCOMPARE(form.LblQ->y(), 40);
        QCOMPARE(form.LblQ->text(), QString());
        QCOMPARE(form.LblScore->y(), 40);
        // The button is disabled at start-up, and setFocus() has no effect on a disabled widget,
        // so it has to be enabled before it can take the focus.
        QVERIFY(form.BitBtnStart->isEnabled());
        // focusWidget() of the window names the child that last asked for the focus, so the check
        // works even when the test window is not the active one.
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        QVERIFY(form.ImageGameOver->isHidden());
        QVERIFY(form.ImageSeikai->isHidden());
        QVERIFY(form.BitBtnSaikai->isHidden());
        QCOMPARE(form.LblClear->text(), QString());
        QCOMPARE(form.LblSeikai->text(), QString());
        QCOMPARE(form.EditAns->text(), QString());
        QCOMPARE(form.LblNo->text(), QString());
        QCOMPARE(form.LblTotalScore->text(), QStringLiteral("0/500 "));
        QCOMPARE(form.LblScore->text(), QStringLiteral("80 "));
        QVERIFY(form.TrackBar1->isEnabled());
        QCOMPARE(form.TrackBar1->value(), 2);
        QCOMPARE(form.Timer1->enabled(), false);
    }

    void ownQuestionsAtStartUpAndEveryReset()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("mondai.txt", "あいう\nかきく\n"); });
        TForm1& form = *w.form;
        QCOMPARE(form.State.OwnCount, 2);
        QCOMPARE(form.State.TotalCount, 152);
        // The player's questions follow the 150 built-in ones, one per line of the file: あいう is
        // number 151 and かきく number 152. UsedFlags grows along to 153 entries.
        QVERIFY(form.State.Bank[152] == u"かきく");
        QCOMPARE(form.State.UsedFlags.size(), size_t(153));

        // The file changes while the window is open. StartOver must read it again and shrink the
        // tables: 150 + 1 questions need 152 entries.
        w.dir.write("mondai.txt", "さしすせそ\n");
        form.StartOver();
        QCOMPARE(form.State.OwnCount, 1);
        QCOMPARE(form.State.UsedFlags.size(), size_t(152));
        QVERIFY(form.N4->enabled() && form.N5->enabled());
    }

    void drawingTheLastOwnQuestionLocksTheChoice()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("mondai.txt", "あいう\nかきく\n"); });
        TForm1& form = *w.form;
        // Needed first because the menu choices are locked at load; this opens them for the two
        // questions found.
        form.StartOver();
        // N5 goes off before N4 goes on, so the two opposite choices are never both checked.
        form.N5->setChecked(false);
        form.N4->setChecked(true);
        form.PickQuestion();
        // One of the two own questions is still unused, so the choice must stay open. The second
        // draw uses up the last one and locks both items.
        QVERIFY(form.N4->enabled());
        form.PickQuestion();
        QVERIFY(!form.N4->enabled() && !form.N5->enabled());
        QCOMPARE(form.State.OwnUsedCount, 2);
        // Either question may come first, so the test asks that both be marked as used and not in
        // which order.
        QVERIFY(form.State.UsedFlags[151] && form.State.UsedFlags[152]);
    }

    void shuffleTheTitle()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        // The result is random, so one pass would prove little. Each of the 30 results must differ
        // from the title and must not begin with a small ッ or ャ, which cannot start a Japanese
        // word.
        for (int i = 0; i < 30; ++i) {
            form.ShuffleAnswer();
            QVERIFY(form.State.Shuffled != form.State.Answer);
            QVERIFY(form.State.Shuffled.front() != u'ッ' && form.State.Shuffled.front() != u'ャ');
        }
    }

    void saveGameCountsFinishedQuestions_data()
    {
        QTest::addColumn<bool>("questionRunning");
        QTest::addColumn<int>("completed");
        QTest::newRow("during question 23") << true << 22;
        QTest::newRow("between questions, after 23") << false << 23;
    }

    void saveGameCountsFinishedQuestions()
    {
        QFETCH(bool, questionRunning);
        QFETCH(int, completed);
        StartedWindow w;
        TForm1& form = *w.form;
        form.State.Score = 1900;
        form.State.QuestionNo = 23;
        form.State.Level = -1;
        form.TrackBar1->setValue(2);
        // The start button is the one thing that differs between the two rows, so it decides the
        // count: disabled means that question 23 is still running and 22 are complete; enabled
        // means that 23 is finished.
        form.BitBtnStart->setEnabled(!questionRunning);
        form.SaveGame();
        kotoba::SavedGameImage saved;
        kotoba::ReadSavedGameFile(w.dir.file("record.dat"), saved);
        QCOMPARE(saved.Score, 1900);
        QCOMPARE(saved.HighScore, 2500);
        QCOMPARE(saved.Completed, completed);
        QCOMPARE(saved.DisplayTime, 2);
        QCOMPARE(saved.Level, -1);
    }

    void aFailedSaveIsShownWithTheFilesPath()
    {
        StartedWindow w;
        // Makes record.dat a folder with something in it, so it can neither be opened for writing
        // nor be replaced by a file.
        std::filesystem::create_directories(w.dir.file("record.dat/keep"));
        // The save runs through RunHandler, and its failure must arrive as exactly one message
        // that names the file.
        RunHandler(w.form.get(), [&] { w.form->SaveGame(); });
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString(w.dir.file("record.dat"))), qPrintable(w.errors[0]));
        // A failed save must not clear away what stands in its place.
        QVERIFY(std::filesystem::is_directory(w.dir.file("record.dat/keep")));
    }

    void firstPaint()
    {
        StartedWindow w;
        // grab() renders the window into an image, so nothing depends on what the screen shows.
        const QImage shot = w.form->grab().toImage();
        // With SCREENSHOT_DIR set, the picture is also kept for viewing; the checks run either
        // way.
        if (const QByteArray dir = qgetenv("SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/startup.png"));
        }
        // The image includes the menu bar, so positions in the playing area are shifted down by
        // its height. Row 50 lies inside the question bar, which spans 40 to 60, and row 150 lies
        // well below it.
        const int top = w.form->menuBar()->height();
        // The empty black question bar, with the background picture around it.
        QCOMPARE(shot.pixelColor(100, top + 50), QColor(Qt::black));
        QVERIFY(shot.pixelColor(100, top + 150) != QColor(Qt::black));
        QVERIFY(shot.pixelColor(100, top + 150) != w.form->palette().color(QPalette::Base));
    }
};

// As a static object it is constructed before main() runs, so linking this file in is enough to
// register the tests. The moc file is included below because the Q_OBJECT class is defined in a
// source file and not in a header.
static RegisterWindowTest<WindowTest> registerWindowTest;

#include "window_test.moc"
