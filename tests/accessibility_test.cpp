// The windows as a screen reader sees them through Qt's accessibility
// interfaces: every control's role, name and text. What it hears of changes
// needs the desktop's accessibility bus: accessibility_bus_test.cpp.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/game_timer.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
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
        row("EditAns", QAccessible::EditableText, QStringLiteral("答え"), QStringLiteral("問題のことわざを入力します"),
            true);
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
