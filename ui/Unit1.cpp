#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QDBusConnection>
#include <QKeySequence>

#include <cstdlib>
#include <iostream>

#include "core/block_result.h"
#include "core/errors.h"
#include "core/file_io.h"
#include "core/game_folders.h"
#include "core/learning/due_questions.h"
#include "core/own_questions.h"
#include "core/paths.h"
#include "core/question_bank.h"
#include "core/question_picker.h"
#include "core/romaji_input.h"
#include "core/saved_game.h"
#include "core/shuffler.h"
#include "media/audio.h"
#include "media/music_path_file.h"
#include "media/sound_module.h"
#include "ui/accessibility.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/game_button.h"
#include "ui/game_timer.h"
#include "ui/input_method_switch.h"
#include "ui/label.h"
#include "ui/language.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "ui/notebook/notebook_window.h"
#include "ui/open_dialog.h"
#include "ui/picture_box.h"
#include "ui/player_choices_keeper.h"
#include "ui/question_set_menu.h"
#include "ui/romaji_line_edit.h"
#include "ui/speech/game_speech.h"

using kotoba::GameState;

namespace {

QString Q(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

// The question number and the level as the labels show them.
QString QuestionNoCaption(int questionNo)
{
    return Say(kotoba::kQuestionNoText, {QString::number(questionNo)});
}

QString StartButtonDescription()
{
    return TForm1::tr("次の問題を始めます");
}

QString AnswerBoxDescription()
{
    return TForm1::tr("問題のことわざを入力します");
}

QString LevelCaption(int level)
{
    const std::optional<kotoba::GameText> name = kotoba::LevelName(level);
    return name ? Say(*name) : QString();
}

// Each language has its own right-answer picture and help file.
const char* RightAnswerPicture()
{
    return GameLanguage() == kotoba::Language::English ? "seikai_en.png" : "seikai.png";
}

QString HelpFileName()
{
    return GameLanguage() == kotoba::Language::English ? QStringLiteral("コトバマゼッチャ.en.hlp")
                                                        : QStringLiteral("コトバマゼッチャ.hlp");
}

// The line of the 復習 menu that tells how many proverbs are due today.
QString DueCountCaption(int due)
{
    return TForm1::tr("今日の復習：%1個", "how many proverbs are due for review today").arg(due);
}

QString PictureFile(const char* name)
{
    return QStringLiteral(":/pictures/") + QLatin1String(name);
}

struct LabelLook {
    QColor color;
    int size;
    bool bold;
    bool italic;
    GameLabel::Align align;
    bool autoSize;
};

GameLabel* MakeLabel(QWidget* client, const char* name, QRect box, const LabelLook& look, bool visible,
                     const QString& text)
{
    auto* label = new GameLabel(client, QLatin1String(name), box);
    label->setFont(GameFont(look.size, look.bold, look.italic));
    label->setTextColor(look.color);
    label->setAlign(look.align);
    label->setText(text);
    label->setAutoSize(look.autoSize);
    label->setVisible(visible);
    return label;
}

PictureBox* MakePicture(QWidget* client, const char* name, QRect box, PictureBox::Fit fit, const char* picture,
                        bool visible)
{
    auto* image = new PictureBox(client, QLatin1String(name), box, fit);
    image->setPictureFile(PictureFile(picture));
    image->setVisible(visible);
    return image;
}

void SetColors(QWidget* widget, const QColor& text, const QColor* base = nullptr)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    if (base) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Base, *base);
    }
    widget->setPalette(palette);
}

}  // namespace

TForm1::TForm1(const QString& executablePath, std::unique_ptr<kotoba::RandomSource> random)
    : executablePath_(executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : executablePath),
      random_(random ? std::move(random) : std::make_unique<kotoba::ClockSeededRandom>()),
      dialogs_(std::make_unique<MessageBoxDialogs>()),
      desktop_(std::make_unique<SystemDesktop>()),
      soundModuleFolders_(kotoba::SoundModuleFolders())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("コトバマゼッチャ"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(GameFont(12));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    client->setPalette(palette);
    setCentralWidget(client);

    CreateControls(client);
    CreateMenu();
    CreateComponents();
    SetTabOrder();
    ConnectMenu();
    notebook_ = std::make_unique<NotebookKeeper>(NotebookKeeper::Game{
        this, &State, [this] { return QuestionRunning(); },
        [this](bool forPlayersRequest) { return PlayerFolderReady("", forPlayersRequest); }, [this] { N4Click(); },
        [this](QWidget* parent, FileSaveDialog& dialog) { return dialogs_->ChooseSaveFile(parent, dialog); }});
    choices_ = std::make_unique<PlayerChoicesKeeper>(PlayerChoicesKeeper::Game{
        this, &State, [this] { return QuestionRunning(); },
        [this](bool forPlayersRequest) { return PlayerFolderReady("", forPlayersRequest); }});
    speech_ = std::make_unique<GameSpeech>([this] { return kotoba::LoadSystemSpeech(soundModuleFolders_); });
    // Every key reaches the window before the control that has the focus.
    qApp->installEventFilter(this);
    // The window keeps the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TForm1::~TForm1() = default;

void TForm1::SetDialogs(std::unique_ptr<Dialogs> dialogs)
{
    dialogs_ = std::move(dialogs);
}

void TForm1::SetDesktop(std::unique_ptr<Desktop> desktop)
{
    desktop_ = std::move(desktop);
}

void TForm1::SetAudio(std::unique_ptr<kotoba::Audio> audio)
{
    preparingAudio_ = {};
    audio_ = std::move(audio);
}

void TForm1::SetInputMethodSwitch(std::unique_ptr<InputMethodSwitch> inputMethod)
{
    entryInputMethod_->SetSwitch(std::move(inputMethod));
}

void TForm1::SetSoundModuleFolders(std::vector<std::filesystem::path> folders)
{
    soundModuleFolders_ = std::move(folders);
}

void TForm1::AttachAboutWindow(TForm2* form2)
{
    Form2 = form2;
    Form2->onClose = [this] { RunHandler(this, [this] {
                                  if (P1->checked() && MusicReady()) {
                                      Sound().Seek(0);
                                      Sound().Play();
                                  }
                              }); };
}

kotoba::Audio& TForm1::Sound()
{
    TakePreparedSound(true);
    if (!audio_)
        audio_ = kotoba::MakeSystemAudio(soundModuleFolders_);
    return *audio_;
}

bool TForm1::MusicReady()
{
    // After a failed open the player stays closed: the steps that need it
    // then keep quiet instead of reporting the same failure again and again.
    return audio_ && audio_->IsOpen();
}

void TForm1::ConnectMenu()
{
    const auto bind = [this](MenuItem* item, void (TForm1::*handler)()) {
        item->onClick = [this, handler] { RunHandler(this, [this, handler] { (this->*handler)(); }); };
    };
    for (MenuItem* top : {N9, N3, BGM1, Help2})
        bind(top, &TForm1::BGM1Click);
    bind(N10, &TForm1::N10Click);
    bind(NotebookItem, &TForm1::NotebookItemClick);
    bind(Exit1, &TForm1::Exit1Click);
    bind(H1, &TForm1::H1Click);
    bind(M1, &TForm1::M1Click);
    bind(E1, &TForm1::E1Click);
    bind(StandardSetItem, &TForm1::StandardSetItemClick);
    bind(ProverbSetItem, &TForm1::ProverbSetItemClick);
    bind(IdiomSetItem, &TForm1::IdiomSetItemClick);
    bind(N4, &TForm1::N4Click);
    bind(N5, &TForm1::N5Click);
    bind(C1, &TForm1::C1Click);
    bind(ReviewMenu, &TForm1::ReviewMenuClick);
    bind(DueFirstItem, &TForm1::DueFirstItemClick);
    bind(Help1, &TForm1::Help1Click);
    bind(Help2, &TForm1::Help2Click);
    bind(SpeechItem, &TForm1::SpeechItemClick);
    bind(RepeatItem, &TForm1::RepeatItemClick);
    bind(P1, &TForm1::P1Click);
    bind(S1, &TForm1::S1Click);
    bind(N2, &TForm1::N2Click);
    bind(About2, &TForm1::About2Click);
}

void TForm1::CreateControls(QWidget* client)
{
    using Align = GameLabel::Align;
    using Fit = PictureBox::Fit;
    namespace C = GameColor;

    ImageHaikei = MakePicture(client, "ImageHaikei", {0, 0, 417, 409}, Fit::Stretch, "haikei.bmp", true);

    LblQ = MakeLabel(client, "LblQ", {8, 40, 361, 20}, {C::Yellow, 16, false, false, Align::Center, false}, true, {});
    LblQ->setOpaque(C::Black);
    LblScore = MakeLabel(client, "LblScore", {376, 40, 41, 25}, {C::Lime, 24, true, true, Align::Right, false},
                         false, {});
    LblTotalScore = MakeLabel(client, "LblTotalScore", {257, 5, 151, 24},
                              {C::White, 24, true, true, Align::Right, true}, false, {});
    LblSeikai = MakeLabel(client, "LblSeikai", {16, 56, 345, 25}, {C::Yellow, 16, true, false, Align::Center, false},
                          false, {});
    LblNo = MakeLabel(client, "LblNo", {48, 6, 0, 0}, {C::Aqua, 24, true, false, Align::Left, true}, true, {});
    LblTitle = MakeLabel(client, "LblTitle", {40, 88, 0, 0}, {C::Lime, 48, true, true, Align::Left, true}, true, {});
    ImageGameOver = MakePicture(client, "ImageGameOver", {88, 104, 241, 33}, Fit::Stretch, "gameover.png", false);
    LblHS = MakeLabel(client, "LblHS", {160, 5, 65, 35}, {C::Yellow, 24, true, true, Align::Center, false}, false, {});
    LblClear =
        MakeLabel(client, "LblClear", {56, 96, 297, 49}, {C::Aqua, 37, true, true, Align::Center, false}, false, {});
    LblMsg =
        MakeLabel(client, "LblMsg", {64, 216, 281, 49}, {C::Lime, 32, true, false, Align::Center, false}, true, {});
    ImageSeikai = MakePicture(client, "ImageSeikai", {136, 152, 145, 57}, Fit::ScaleDownToFit, RightAnswerPicture(),
                              false);
    ImageSeikai->setTransparent(true);
    ImageRogo = MakePicture(client, "ImageRogo", {184, 272, 200, 40}, Fit::OwnSize, "rogo.png", false);

    ImageG = MakePicture(client, "ImageG", {16, 264, 40, 40}, Fit::Stretch, "letter_g.png", false);
    ImageA = MakePicture(client, "ImageA", {64, 264, 40, 40}, Fit::Stretch, "letter_a.png", false);
    ImageM = MakePicture(client, "ImageM", {112, 264, 40, 40}, Fit::Stretch, "letter_m.png", false);
    ImageE = MakePicture(client, "ImageE", {160, 264, 40, 40}, Fit::Stretch, "letter_e.png", false);
    ImageC = MakePicture(client, "ImageC", {208, 264, 40, 40}, Fit::Stretch, "letter_c.png", false);
    ImageL = MakePicture(client, "ImageL", {256, 264, 40, 40}, Fit::Stretch, "letter_l.png", false);
    ImageE2 = MakePicture(client, "ImageE2", {304, 264, 40, 40}, Fit::Stretch, "letter_e2.png", false);
    ImageA2 = MakePicture(client, "ImageA2", {352, 264, 40, 40}, Fit::Stretch, "letter_a2.png", false);
    ImageR = MakePicture(client, "ImageR", {8, 128, 40, 40}, Fit::Stretch, "letter_r.png", false);
    ImageEx = MakePicture(client, "ImageEx", {56, 136, 40, 40}, Fit::Stretch, "letter_ex.png", false);

    Label1 = MakeLabel(client, "Label1", {80, 376, 0, 0}, {C::White, 16, false, false, Align::Left, true}, true,
                       tr("問題文の表示時間"));
    Label2 = MakeLabel(client, "Label2", {208, 352, 0, 0}, {C::Aqua, 15, true, false, Align::Left, true}, true,
                       tr("小", "the short display time, over the track bar"));
    Label3 = MakeLabel(client, "Label3", {256, 352, 0, 0}, {C::Aqua, 15, true, false, Align::Left, true}, true,
                       tr("中", "the middle display time, over the track bar"));
    Label4 = MakeLabel(client, "Label4", {304, 352, 0, 0}, {C::Aqua, 15, true, false, Align::Left, true}, true,
                       tr("大", "the long display time, over the track bar"));
    LblLevel = MakeLabel(client, "LblLevel", {8, 6, 0, 0}, {C::Lime, 24, true, false, Align::Left, true}, false,
                         LevelCaption(0));

    // The entry box, the buttons and the track bar lie above every label and picture.
    auto* entry = new RomajiLineEdit(client);
    // Romaji becomes kana unless the answer itself is written in Latin letters.
    entry->convertsRomaji = [this] { return !kotoba::ContainsLatinLetter(State.Answer); };
    entry->keepsMarkAsTyped = [this](char16_t key) { return kotoba::KeepsMarkAsTyped(State.Answer, key); };
    EditAns = entry;
    EditAns->setObjectName(QStringLiteral("EditAns"));
    EditAns->setGeometry(8, 320, 361, 25);
    EditAns->setFont(GameFont(16));
    SetColors(EditAns, C::Blue, &C::Silver);
    EditAns->setAttribute(Qt::WA_InputMethodEnabled, true);
    EditAns->setEnabled(false);
    entryInputMethod_ = new InputMethodAtFocus(EditAns, std::make_unique<Fcitx5Switch>());

    BitBtnStart = new GameButton(QStringLiteral("GO"), client);
    BitBtnStart->setObjectName(QStringLiteral("BitBtnStart"));
    BitBtnStart->setGeometry(376, 320, 33, 25);
    BitBtnStart->setFont(GameFont(13, true));
    SetColors(BitBtnStart, C::Fuchsia);
    BitBtnStart->setEnabled(false);

    BitBtnSaikai = new GameButton(tr("再開"), client);
    BitBtnSaikai->setObjectName(QStringLiteral("BitBtnSaikai"));
    BitBtnSaikai->setGeometry(176, 144, 49, 33);
    BitBtnSaikai->setFont(GameFont(19, true));
    SetColors(BitBtnSaikai, C::Red);
    BitBtnSaikai->setVisible(false);

    // The music player's control is never shown; it only holds its place.
    MediaPlayer1 = new QWidget(client);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    MediaPlayer1->setGeometry(296, 224, 253, 25);
    MediaPlayer1->setVisible(false);

    auto* trackBar = new MarkedSlider(Qt::Horizontal, client);
    trackBar->marks = {Label2->text(), Label3->text(), Label4->text()};
    TrackBar1 = trackBar;
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(216, 368, 97, 25);
    TrackBar1->setRange(0, 2);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(1);

    connect(BitBtnStart, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { BitBtnStartClick(); }); });
    connect(BitBtnSaikai, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { BitBtnSaikaiClick(); }); });
    connect(EditAns, &QLineEdit::textChanged, this, [this] { RunHandler(this, [this] { EditAnsChange(); }); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { RunHandler(this, [this] { TrackBar1Change(); }); });

    LetterImages = {ImageG, ImageA, ImageM, ImageE, ImageC, ImageL, ImageE2, ImageA2, ImageR, ImageEx};
    NameControls();
}

// What a screen reader says of each control beside what it shows: a label
// is named by its text, so its description tells what the text is; a
// picture is named after what it shows.
void TForm1::NameControls()
{
    const std::pair<GameLabel*, QString> labels[] = {
        {LblQ, tr("問題")},
        {LblScore, tr("この問題の得点")},
        {LblTotalScore, tr("合計得点／目標点")},
        {LblSeikai, tr("正解")},
        {LblNo, tr("問題番号")},
        {LblHS, tr("ハイスコア")},
        {LblClear, tr("ブロックの結果")},
        {LblMsg, tr("評価")},
        {LblLevel, tr("レベル")},
    };
    for (const auto& [label, description] : labels)
        label->setAccessibleDescription(description);

    ImageGameOver->setAccessibleName(tr("GAME OVER!!"));
    ImageSeikai->setAccessibleName(tr("正解！！"));
    ImageRogo->setAccessibleName(CreditBannerName());
    // The background cloth is decoration, and so are the letters of GAME
    // CLEAR!!: read one by one, and blinking in turn, they would only spell
    // out what the block result and the speech already say.
    ImageHaikei->setDecorative(true);
    for (PictureBox* letter : LetterImages)
        letter->setDecorative(true);

    EditAns->setAccessibleName(tr("答え"));
    EditAns->setAccessibleDescription(AnswerBoxDescription());
    BitBtnStart->setAccessibleDescription(StartButtonDescription());
    BitBtnSaikai->setAccessibleDescription(tr("一時停止した問題を続けます"));
    TrackBar1->setAccessibleName(Label1->text());
    MediaPlayer1->setAccessibleName(tr("BGMプレーヤー"));
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    N9 = new MenuItem(MainMenu1, QStringLiteral("N9"), tr("ゲーム(&G)"));
    N10 = new MenuItem(N9, QStringLiteral("N10"), tr("最初から(&S)"));
    NotebookItem = new MenuItem(N9, QStringLiteral("NotebookItem"), tr("ことわざ帳(&K)"));
    // Beside the commands of a game rather than on the bar, which has no
    // room left at the window's width.
    SetMenu = MenuItem::Submenu(N9, QStringLiteral("SetMenu"), tr("問題集(&Q)"));
    StandardSetItem = new MenuItem(SetMenu, QStringLiteral("StandardSetItem"),
                                   QuestionSetCaption(kotoba::QuestionSet::Standard, kotoba::kBuiltInCount),
                                   MenuItem::Mark::OneOfASet);
    // Named when the window shows, from their files.
    ProverbSetItem = new MenuItem(SetMenu, QStringLiteral("ProverbSetItem"),
                                  QuestionSetCaption(kotoba::QuestionSet::Proverbs, std::nullopt),
                                  MenuItem::Mark::OneOfASet);
    IdiomSetItem = new MenuItem(SetMenu, QStringLiteral("IdiomSetItem"),
                                QuestionSetCaption(kotoba::QuestionSet::Idioms, std::nullopt), MenuItem::Mark::OneOfASet);
    StandardSetItem->setChecked(true);
    // Why a set cannot be chosen is in its tooltip.
    SetMenu->menu()->setToolTipsVisible(true);
    Exit1 = new MenuItem(N9, QStringLiteral("Exit1"), tr("終了(&E)"));

    N6 = new MenuItem(MainMenu1, QStringLiteral("N6"), tr("レベル(&L)"));
    H1 = new MenuItem(N6, QStringLiteral("H1"), tr("高(&D)"), MenuItem::Mark::OneOfASet);
    M1 = new MenuItem(N6, QStringLiteral("M1"), tr("中(&M)"), MenuItem::Mark::OneOfASet);
    E1 = new MenuItem(N6, QStringLiteral("E1"), tr("低(&E)"), MenuItem::Mark::OneOfASet);
    M1->setChecked(true);

    N3 = new MenuItem(MainMenu1, QStringLiteral("N3"), tr("自作問題(&J)"));
    N4 = new MenuItem(N3, QStringLiteral("N4"), tr("優先的に使う(&Y)"), MenuItem::Mark::OneOfASet);
    N5 = new MenuItem(N3, QStringLiteral("N5"), tr("優先的に使わない(&N)"), MenuItem::Mark::OneOfASet);
    N7 = MenuItem::Separator(N3, QStringLiteral("N7"));
    C1 = new MenuItem(N3, QStringLiteral("C1"), tr("作成／編集(&C)"));
    N4->setEnabled(false);
    N5->setEnabled(false);
    N5->setChecked(true);

    BGM1 = new MenuItem(MainMenu1, QStringLiteral("BGM1"), tr("BGM(&B)"));
    P1 = new MenuItem(BGM1, QStringLiteral("P1"), tr("再生(&P)"), MenuItem::Mark::OneOfASet);
    S1 = new MenuItem(BGM1, QStringLiteral("S1"), tr("停止(&S)"), MenuItem::Mark::OneOfASet);
    N1 = MenuItem::Separator(BGM1, QStringLiteral("N1"));
    N2 = new MenuItem(BGM1, QStringLiteral("N2"), tr("曲の選択(&C)"));
    P1->setChecked(true);

    ReviewMenu = new MenuItem(MainMenu1, QStringLiteral("ReviewMenu"), tr("復習(&R)"));
    DueFirstItem = new MenuItem(ReviewMenu, QStringLiteral("DueFirstItem"), tr("期限の来たことわざを先に出す(&D)"),
                                 MenuItem::Mark::Check);
    ReviewSeparator = MenuItem::Separator(ReviewMenu, QStringLiteral("ReviewSeparator"));
    // Counted afresh each time the menu opens; no menu opens before the title ends.
    DueCountItem = new MenuItem(ReviewMenu, QStringLiteral("DueCountItem"), DueCountCaption(0));
    DueCountItem->setEnabled(false);

    Help2 = new MenuItem(MainMenu1, QStringLiteral("Help2"), tr("ヘルプ(&H)"));
    Help1 = new MenuItem(Help2, QStringLiteral("Help1"), tr("ヘルプ(&H)"));
    SpeechItem = new MenuItem(Help2, QStringLiteral("SpeechItem"), tr("読み上げ(&S)"), MenuItem::Mark::Check);
    RepeatItem = new MenuItem(Help2, QStringLiteral("RepeatItem"), tr("問題をもう一度読み上げる(&R)"));
    // Shown beside the item; the window itself takes the key, at any time.
    RepeatItem->action()->setShortcut(QKeySequence(Qt::Key_F2));
    RepeatItem->action()->setShortcutContext(Qt::WidgetShortcut);
    N8 = MenuItem::Separator(Help2, QStringLiteral("N8"));
    About2 = new MenuItem(Help2, QStringLiteral("About2"), tr("バージョン情報(&A)"));

    for (MenuItem* top : {N9, N6, N3, BGM1, ReviewMenu, Help2})
        top->setEnabled(false);
}

void TForm1::CreateComponents()
{
    Timer1 = new GameTimer(this, QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    Timer1->onTimer = [this] { RunHandler(this, [this] { Timer1Timer(); }); };

    Timer2 = new GameTimer(this, QStringLiteral("Timer2"));
    Timer2->onTimer = [this] { RunHandler(this, [this] { Timer2Timer(); }); };

    OpenDialog1 = new FileOpenDialog(this, QStringLiteral("OpenDialog1"));
    OpenDialog1->filter = tr("Midiファイル(*.mid)|*.mid");
    OpenDialog1->title = tr("曲の選択");
}

void TForm1::SetTabOrder()
{
    QWidget::setTabOrder(BitBtnStart, EditAns);
    QWidget::setTabOrder(EditAns, BitBtnSaikai);
    QWidget::setTabOrder(BitBtnSaikai, MediaPlayer1);
    QWidget::setTabOrder(MediaPlayer1, TrackBar1);
}

int TForm1::DisplayTime() const
{
    return TrackBar1->value();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Without a window manager nothing activates the window, and Alt with a
    // letter would then go to the entry box instead of the menu bar.
    activateWindow();
    if (const QScreen* screen = this->screen()) {
        const QRect desktop = screen->availableGeometry();
        const QSize size = sizeHint();
        move(desktop.x() + (desktop.width() - size.width()) / 2, desktop.y() + (desktop.height() - size.height()) / 2);
    }
    RunHandler(this, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    const kotoba::GameFolders folders =
        kotoba::ChooseGameFolders(QFile::encodeName(executablePath_).toStdString(), std::getenv("XDG_DATA_HOME"),
                                  std::getenv("HOME"), kotoba::FolderExists);
    State.AppDir = folders.playerDir;
    State.DataDir = folders.dataDir;
    State.BuiltInCount = kotoba::kBuiltInCount;
    State.HighScore = kotoba::kDefaultHighScore;

    // A data file that exists but cannot be read is reported, and the game
    // starts with the defaults instead of being left without a title.
    if (kotoba::FileExists(State.AppDir + kotoba::kSavedGameFileName))
        RunHandler(this, [this] { ReadSavedGame(); });

    const std::string musicPathFile = State.AppDir + kotoba::kMusicPathFileName;
    if (kotoba::FileExists(musicPathFile))
        RunHandler(this, [&] { State.MusicPath = kotoba::ReadMusicPathFile(musicPathFile); });
    if (State.MusicPath.empty() || !kotoba::FileExists(State.MusicPath))
        State.MusicPath = State.DataDir + kotoba::kDefaultMusicFileName;
    RunHandler(this, [this] { ReadChoices(); });

    kotoba::BuildBank(State, [this] { LoadOwnQuestions(); });
    ShowQuestionSets();

    ResetGame();

    State.TitleRunning = true;
    State.Answer = kotoba::kTitleText;
    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
    State.TitleTicks = 0;
}

void TForm1::ResetGame()
{
    State.WaitingForEnter = false;
    State.Celebrating = false;
    State.NewRecord = false;
    LoadOwnQuestions();
    kotoba::ClearUsedFlags(State);
    State.Score = 0;
    State.BasePoints = 100;
    State.QuestionNo = 0;
    PricePoints();
    ShowTotalScore();
    ShowHighScore();
    State.OwnUsedCount = 0;
    LblMsg->setText({});
    Timer1->setEnabled(false);
    Timer1->setInterval(4000);
    for (PictureBox* letter : LetterImages)
        letter->hide();
    random_->ReseedFromClock();
}

void TForm1::ShowTotalScore()
{
    LblTotalScore->setText(Q(kotoba::TotalScoreText(State.Score, State.Level, State.QuestionNo)));
}

void TForm1::ShowHighScore()
{
    LblHS->setText(Q(kotoba::HighScoreText(State.HighScore)));
}

// The question's points at the display time now chosen.
void TForm1::PricePoints()
{
    State.Points = kotoba::PointsFor(State.BasePoints, DisplayTime());
    LblScore->setText(Q(kotoba::ScoreText(State.Points)));
}

void TForm1::StartOver()
{
    NoteGameEnd(kotoba::GameEnd::NewGame);
    ResetGame();
    N6->setEnabled(true);
    if (State.OwnCount > 0) {
        N4->setEnabled(true);
        N5->setEnabled(true);
    }
    LblQ->move(LblQ->x(), 40);
    LblScore->move(LblScore->x(), 40);
    BitBtnStart->setAccessibleDescription(StartButtonDescription());
    EditAns->setAccessibleDescription(AnswerBoxDescription());
    BitBtnStart->setEnabled(true);
    BitBtnStart->setFocus();
    State.WaitingForEnter = false;
    ImageGameOver->hide();
    LblClear->setText({});
    LblQ->setText({});
    ImageSeikai->hide();
    LblSeikai->setText({});
    EditAns->setText({});
    LblNo->setText({});
    BitBtnSaikai->hide();
    LblQ->show();
    // A new game can always choose its display time, also after a game
    // abandoned during a pause.
    TrackBar1->setEnabled(true);
}

void TForm1::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TForm1::LoadOwnQuestions()
{
    ownQuestions_.Load(State, State.AppDir + kotoba::kOwnQuestionFileName, std::cerr);
}

void TForm1::ShuffleAnswer()
{
    State.Shuffled = kotoba::ShuffleAnswer(State.Answer, *random_, &TForm1::ProcessMessages);
}

void TForm1::PickQuestion()
{
    const bool lastOwnDrawn = kotoba::PickQuestion(
        State, *random_, &TForm1::ProcessMessages, [this] { return N5->checked(); },
        [this] { return DueQuestionsFirst(); });
    if (lastOwnDrawn) {
        N4->setEnabled(false);
        N5->setEnabled(false);
    }
}

void TForm1::SaveGame()
{
    const bool questionInProgress = !BitBtnStart->isEnabled();
    State.SavedGame = kotoba::SavedGameFromLiveGame(State, DisplayTime(), questionInProgress);
    WriteSavedGame();
}

// Only the check marks come from the file: the items stay disabled until
// the title has ended, and then only with own questions.
void TForm1::ReadChoices()
{
    choices_->Load();
    const bool ownFirst = choices_->choices().OwnQuestionsFirst();
    N4->setChecked(ownFirst);
    N5->setChecked(!ownFirst);
    DueFirstItem->setChecked(choices_->choices().DueFirst());
    SpeechItem->setChecked(choices_->choices().Speech());
    speech_->SetChosen(SpeechItem->checked());
}

// The questions the draw takes first while 期限の来たことわざを先に出す is
// checked; unchecked, none, and the draw is the usual one.
std::vector<int> TForm1::DueQuestionsFirst()
{
    if (!DueFirstItem->checked())
        return {};
    return kotoba::DueQuestionOrder(State, notebook_->schedule(), notebook_->Now().day);
}

void TForm1::ReadSavedGame()
{
    kotoba::ReadSavedGameFile(State.AppDir + kotoba::kSavedGameFileName, State.SavedGame);
    State.HighScore = State.SavedGame.HighScore;
}

void TForm1::WriteSavedGame()
{
    if (PlayerFolderReady(""))
        kotoba::WriteSavedGameFile(State.AppDir + kotoba::kSavedGameFileName, State.SavedGame);
}

// Makes the player's folder, or its `subfolder`, before a file is saved there.
// A folder that cannot be made stops the step that needed it the first time,
// with the error that names it; later saves then go without it, silently,
// unless `reportAgain`.
bool TForm1::PlayerFolderReady(const char* subfolder, bool reportAgain)
{
    // Only an installed game keeps the player's files apart from its own.
    if (State.AppDir == State.DataDir)
        return true;
    try {
        kotoba::CreateFolder(State.AppDir + subfolder);
        return true;
    } catch (const kotoba::GameError&) {
        if (playerFolderFailureShown_ && !reportAgain)
            return false;
        playerFolderFailureShown_ = true;
        throw;
    }
}

void TForm1::Timer1Timer()
{
    if (State.TitleRunning)
        TitleTick();
    else if (State.Celebrating)
        CelebrationTick();
    else
        QuestionTick();
}

// ---- The title sequence ----

void TForm1::PrepareSound()
{
    // The sound's libraries and instruments take tens of milliseconds to
    // load: done on a worker beside the title, after the window is up, so
    // that neither the start nor the animation waits for them.
    if (audio_ || preparingAudio_.valid())
        return;
    preparingAudio_ = std::async(std::launch::async, [folders = soundModuleFolders_] {
        std::unique_ptr<kotoba::Audio> audio = kotoba::LoadSystemAudio(folders);
        audio->Prepare();
        return audio;
    });
}

void TForm1::TakePreparedSound(bool wait)
{
    using namespace std::chrono_literals;
    if (!preparingAudio_.valid() || (!wait && preparingAudio_.wait_for(0s) != std::future_status::ready))
        return;
    audio_ = preparingAudio_.get();
    audio_->OpenDevice();
}

void TForm1::TitleTick()
{
    PrepareSound();
    notebook_->PrepareRecord();
    TakePreparedSound(false);
    ShuffleAnswer();
    LblQ->setText(Q(State.Shuffled));
    LblTitle->setText(Q(State.Shuffled) + QLatin1Char(' '));
    ++State.TitleTicks;
    if (State.TitleTicks >= 4) {
        LblTitle->setText(QStringLiteral("コトバマゼッチャ "));
        ImageRogo->show();
    }
    if (State.TitleTicks >= 5)
        EndTitleSequence();
}

void TForm1::EndTitleSequence()
{
    Timer1->setEnabled(false);
    N6->setEnabled(true);
    if (State.OwnCount > 0) {
        N4->setEnabled(true);
        N5->setEnabled(true);
    }
    // The kept set is read once the window shows, so that the start never
    // waits for a file of thousands of questions.
    ApplyChosenSet();
    OfferResume();
    ShowLevel();
    ShowTotalScore();
    LblTotalScore->show();
    LblLevel->show();
    EditAns->setEnabled(true);
    N9->setEnabled(true);
    N3->setEnabled(true);
    ReviewMenu->setEnabled(true);
    Help2->setEnabled(true);

    LblTitle->setFont(GameFont(24, true, true));
    LblTitle->setText(tr("ＢＧＭ読み込み中..."));
    LblTitle->repaint();
    ProcessMessages();
    // Without music the game must still be playable: the failure is shown
    // once and the sequence goes on.
    RunHandler(this, [this] { StartMusic(); });

    LblTitle->hide();
    BGM1->setEnabled(true);
    // The title says nothing: the desktop is asked whether a screen reader
    // runs once the game can be played, so that the start never waits for
    // the session bus.
    speech_->FollowScreenReader(QDBusConnection::sessionBus());
    BitBtnStart->setEnabled(true);
    BitBtnStart->setFocus();
}

void TForm1::OfferResume()
{
    const kotoba::SavedGameImage& saved = State.SavedGame;
    if (!kotoba::FileExists(State.AppDir + kotoba::kSavedGameFileName) || !kotoba::OffersResume(saved))
        return;
    if (!dialogs_->AskYesNo(this, tr("前回の続きからゲームを始めますか？")))
        return;
    State.Score = saved.Score;
    State.QuestionNo = saved.Completed;
    TrackBar1->setValue(std::clamp(saved.DisplayTime, 0, 2));
    State.Level = saved.Level;
    N6->setEnabled(false);
    ShowTotalScore();
    LblTotalScore->show();
    LblNo->setText(QuestionNoCaption(State.QuestionNo));
    LblNo->show();
    ShowHighScore();
    LblHS->show();
}

void TForm1::ShowLevel()
{
    const QString name = LevelCaption(State.Level);
    if (name.isEmpty())
        return;
    LblLevel->setText(name);
    H1->setChecked(State.Level == 1);
    M1->setChecked(State.Level == 0);
    E1->setChecked(State.Level == -1);
}

// ---- Playing a question ----

namespace {

// Ticks come faster block by block; a longer display time adds a second each.
int TickInterval(int questionNoBefore, int displayTime, int current)
{
    if (questionNoBefore >= kotoba::kQuestionsPerGame)
        return current;
    const int base = 3000 - 500 * (questionNoBefore / kotoba::kQuestionsPerBlock);
    return displayTime * 1000 + base;
}

constexpr int kQuestionTop = 40;
constexpr int kFallPerTick = 25;
constexpr int kLastShuffleTop = 265;

}  // namespace

void TForm1::BitBtnStartClick()
{
    // The answer box takes the focus while GO still has it, and is emptied
    // only then. A screen reader told of the box's caret just before the box
    // takes the focus moves there without a word: a disabled GO would hand
    // the focus on as Tab does, and the box would select its text first, and
    // emptying the box tells of its caret too.
    EditAns->setFocus();
    BitBtnStart->setEnabled(false);
    State.TitleRunning = false;
    N6->setEnabled(false);
    // A set chosen during a game asks from the next new game on.
    if (State.QuestionNo == 0)
        ApplyChosenSet();
    Timer1->setInterval(TickInterval(State.QuestionNo, DisplayTime(), Timer1->interval()));
    ++State.QuestionNo;
    EditAns->setText({});
    ImageSeikai->hide();
    for (PictureBox* letter : LetterImages)
        letter->hide();
    LblSeikai->hide();
    LblNo->setText(QuestionNoCaption(State.QuestionNo));
    LblTitle->hide();
    ImageRogo->hide();
    LblScore->show();
    ShowTotalScore();
    LblTotalScore->show();
    ShowHighScore();
    LblHS->show();
    ImageGameOver->hide();
    LblClear->hide();
    LblMsg->setText({});
    PickQuestion();
    ShuffleAnswer();
    LblQ->setText(Q(State.Shuffled));
    LblQ->move(LblQ->x(), kQuestionTop);
    State.BasePoints = 100;
    PricePoints();
    pointsAtStart_ = State.Points;
    gameUnderway_ = true;
    LblScore->move(LblScore->x(), kQuestionTop);
    TrackBar1->setEnabled(false);
    Timer1->setEnabled(true);
    DescribeAnswerBox();
    Speak(QuestionMessage());
}

void TForm1::QuestionTick()
{
    if (EditAns->text().toStdU16String() != State.Answer && LblQ->y() < kLastShuffleTop) {
        const int endedBefore = questionsEnded_;
        ShuffleAnswer();
        // A right answer judged while the shuffle let messages through ends
        // the question there: this tick has nothing left to do.
        if (questionsEnded_ != endedBefore)
            return;
        Speak(SpeechMessages::Reshuffle(Q(State.Shuffled)));
    }
    LblQ->setText(Q(State.Shuffled));
    LblQ->move(LblQ->x(), LblQ->y() + kFallPerTick);
    LblScore->move(LblScore->x(), LblScore->y() + kFallPerTick);
    State.BasePoints -= 10;
    PricePoints();
    DescribeAnswerBox();
    if (State.Points <= 0)
        TimeOut();
}

void TForm1::TimeOut()
{
    ++questionsEnded_;
    PlayCue("data/Buzz03.wav");
    Timer1->setEnabled(false);
    LblSeikai->setText(Q(State.Answer));
    LblSeikai->show();
    TrackBar1->setEnabled(true);
    ending_ = SpeechMessages::TimeOut(Q(State.Answer));
    NoteInNotebook(false);
    EndQuestion();
}

// Before the block check, which may fail to save the game at a game clear:
// the proverb is counted whatever comes after.
void TForm1::NoteInNotebook(bool answeredRight)
{
    notebook_->QuestionEnded(State.Answer, answeredRight, answeredRight ? State.Points : 0, pointsAtStart_);
}

void TForm1::NoteGameEnd(kotoba::GameEnd end)
{
    if (!gameUnderway_)
        return;
    gameUnderway_ = false;
    const int block = std::clamp((State.QuestionNo + kotoba::kQuestionsPerBlock - 1) / kotoba::kQuestionsPerBlock, 1,
                                 kotoba::kQuestionsPerGame / kotoba::kQuestionsPerBlock);
    notebook_->GameEnded(State.Level, State.Score, block, end);
}

bool TForm1::QuestionRunning() const
{
    return !BitBtnStart->isEnabled() && !State.TitleRunning && !State.WaitingForEnter;
}

void TForm1::EndQuestion()
{
    choices_->QuestionEnded();
    if (State.QuestionNo % kotoba::kQuestionsPerBlock == 0)
        CheckBlock();
    // In the description of the control that takes the focus next, a screen
    // reader says the result with the focus.
    if (!State.WaitingForEnter) {
        BitBtnStart->setAccessibleDescription(
            SpeechMessages::AsText(ending_ + SpokenMessage{{StartButtonDescription(), QString()}}));
        BitBtnStart->setEnabled(true);
        BitBtnStart->setFocus();
    } else {
        EditAns->setAccessibleDescription(SpeechMessages::AsText(ending_));
    }
    Speak(ending_);
    ending_.clear();
}

bool TForm1::Paused() const
{
    return !BitBtnSaikai->isHidden();
}

void TForm1::EditAnsChange()
{
    ProcessMessages();
    if (BitBtnStart->isEnabled())
        return;
    // A paused question and an ended game take no answers, so nothing is
    // ever scored twice.
    if (Paused() || State.WaitingForEnter)
        return;
    if (EditAns->text().toStdU16String() != State.Answer || State.Points == 0)
        return;
    ++questionsEnded_;
    Timer1->setEnabled(false);
    ImageSeikai->show();
    TrackBar1->setEnabled(true);
    State.Score += State.Points;
    ShowTotalScore();
    ending_ = SpeechMessages::Right(State.Points, State.Score);
    PlayCue("data/Doorchm2.wav");
    NoteInNotebook(true);
    EndQuestion();
}

void TForm1::TrackBar1Change()
{
    PricePoints();
    if (BitBtnStart->isEnabled())
        BitBtnStart->setFocus();
}

// ---- Block result and celebration ----

void TForm1::CheckBlock()
{
    const kotoba::BlockResult result = kotoba::JudgeBlock(State.Score, State.Level, State.QuestionNo);
    const int target = kotoba::BlockTarget(State.Level, State.QuestionNo);
    if (!result.passed) {
        ending_ += SpeechMessages::GameOver(State.Score, target);
        NoteGameEnd(kotoba::GameEnd::Over);
        ImageGameOver->show();
        State.WaitingForEnter = true;
        EditAns->setText({});
        EditAns->setText(tr("Enterキーを押すとゲームを再開します。"));
        return;
    }
    ending_ += SpeechMessages::BlockClear(State.QuestionNo, State.Score, target);
    LblClear->setText(Say(kotoba::kBlockClearText, {QString::number(State.QuestionNo)}));
    LblClear->show();
    if (result.rank)
        LblMsg->setText(Say(*result.rank));
    if (result.gameClear)
        StartCelebration();
}

void TForm1::StartCelebration()
{
    NoteGameEnd(kotoba::GameEnd::Clear);
    ending_ += SpeechMessages::GameClear(State.Score);
    if (State.MusicOpened)
        StopMusic();
    PlayCue("data/fanfare5.wav");
    State.WaitingForEnter = true;
    State.Celebrating = true;
    LblClear->setText({});
    const auto places = kotoba::CelebrationLetterPlaces();
    for (std::size_t i = 0; i < LetterImages.size(); ++i)
        LetterImages[i]->move(places[i].left, places[i].top);
    for (PictureBox* letter : LetterImages)
        letter->show();
    State.BlinkIndex = 0;
    Timer1->setInterval(50);
    Timer1->setEnabled(true);
    ImageSeikai->hide();
    if (State.Score > State.HighScore) {
        State.HighScore = State.Score;
        LblClear->setText(tr("新記録達成！"));
        State.NewRecord = true;
        ending_ += SpeechMessages::NewHighScore();
    }
    State.SavedGame.HighScore = State.HighScore;
    State.SavedGame.Completed = 0;
    WriteSavedGame();
    EditAns->setText({});
    EditAns->setText(tr("Enterキーを押すと最初からゲームを始めます。"));
}

void TForm1::CelebrationTick()
{
    State.BlinkIndex = kotoba::NextBlinkIndex(State.BlinkIndex);
    for (int i = 0; i < static_cast<int>(LetterImages.size()); ++i)
        LetterImages[static_cast<std::size_t>(i)]->setVisible(i != State.BlinkIndex);
    if (State.NewRecord) {
        LblTotalScore->setVisible(LblTotalScore->isHidden());
        LblClear->setVisible(LblClear->isHidden());
    }
}

// ---- Music and sound cues ----

void TForm1::StartMusic()
{
    OpenMusic(true);
}

void TForm1::OpenMusic(bool play)
{
    kotoba::Audio& sound = Sound();
    sound.SetFile(State.MusicPath);
    sound.Open();
    if (play)
        sound.Play();
    // The loop starts with the first music that opens; a start without
    // music may still get it from 再生 or 曲の選択.
    State.MusicOpened = true;
    PollMusicWhileOn();
}

// The loop poll restarts music that has come to its end, and only while
// 再生 is checked: with the music off it could do nothing, so it rests
// instead of waking the game every second, until 再生 starts the music
// again from its beginning.
void TForm1::PollMusicWhileOn()
{
    Timer2->setEnabled(State.MusicOpened && P1->checked());
}

void TForm1::StopMusic()
{
    if (MusicReady())
        Sound().Stop();
}

void TForm1::RestartMusic()
{
    if (!MusicReady())
        return;
    Sound().Stop();
    Sound().Seek(0);
    Sound().Play();
}

void TForm1::CloseMusic()
{
    if (!MusicReady())
        return;
    Sound().Stop();
    Sound().Close();
}

void TForm1::PlayCue(const char* relativeName)
{
    Sound().PlayCue(State.DataDir + relativeName);
}

void TForm1::Timer2Timer()
{
    ProcessMessages();
    if (!MusicReady())
        return;
    const auto position = static_cast<std::int32_t>(Sound().Position());
    const auto length = static_cast<std::int32_t>(Sound().Length());
    if (position >= length && P1->checked()) {
        Sound().Seek(0);
        Sound().Play();
    }
}

void TForm1::P1Click()
{
    if (!S1->checked())
        return;
    S1->setChecked(false);
    P1->setChecked(true);
    OpenMusic(true);
}

void TForm1::S1Click()
{
    if (!P1->checked())
        return;
    P1->setChecked(false);
    S1->setChecked(true);
    PollMusicWhileOn();
    StopMusic();
}

void TForm1::N2Click()
{
    PauseRound();
    if (!dialogs_->ChooseFile(this, *OpenDialog1))
        return;
    ProcessMessages();
    State.MusicPath = QFile::encodeName(OpenDialog1->fileName).toStdString();
    if (PlayerFolderReady("data"))
        kotoba::WriteMusicPathFile(State.AppDir + kotoba::kMusicPathFileName, State.MusicPath);
    CloseMusic();
    OpenMusic(P1->checked());
}

void TForm1::About2Click()
{
    PauseRound();
    if (P1->checked())
        StopMusic();
    if (Form2)
        Form2->exec();
}


// ---- Menus, pausing and closing ----

void TForm1::BGM1Click()
{
    PauseRound();
}

void TForm1::PauseRound()
{
    if (!Timer1->enabled())
        return;
    Timer1->setEnabled(false);
    ShowPause();
}

void TForm1::ShowPause()
{
    LblQ->hide();
    BitBtnSaikai->show();
    BitBtnSaikai->setFocus();
}

void TForm1::BitBtnSaikaiClick()
{
    // Only a paused game resumes: a click that arrives after a new game has
    // taken the pause away must not start the clock on an empty screen.
    if (Timer1->enabled() || !Paused())
        return;
    Timer1->setEnabled(true);
    // The answer box takes the focus before the button hides. Hiding the
    // focused button hands the focus on as a Tab would, which selects the
    // whole answer (the next key would wipe what the player had typed
    // before the pause) and tells a screen reader of the caret before the
    // focus event, so that it moves there without a word.
    EditAns->setFocus();
    BitBtnSaikai->hide();
    LblQ->show();
}

bool TForm1::GameInProgress() const
{
    if (State.WaitingForEnter || State.TitleRunning)
        return false;
    return (State.QuestionNo == 1 && BitBtnStart->isEnabled()) || State.QuestionNo > 1;
}

bool TForm1::AskToSave()
{
    switch (dialogs_->AskYesNoCancel(this, tr("ゲームを保存しますか？\n以前のデータは破棄されます。"))) {
    case Dialogs::Answer::Yes:
        SaveGame();
        return true;
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void TForm1::N10Click()
{
    State.TitleRunning = false;
    if (GameInProgress() && !AskToSave())
        return;
    StartOver();
}

void TForm1::NotebookItemClick()
{
    notebook_->Open();
}

void TForm1::NotebookKeyDown()
{
    // A running question waits while the keys are away, as when a menu opens.
    PauseRound();
    notebook_->TakeKeys();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    const bool wasRunning = Timer1->enabled();
    bool canClose = false;
    RunHandler(this, [&] {
        bool decided = true;
        FormCloseQuery(decided);
        canClose = decided;
    });
    if (canClose) {
        NoteGameEnd(kotoba::GameEnd::Closed);
        event->accept();
        return;
    }
    event->ignore();
    // A cancelled or failed close leaves the game paused, ready to resume.
    if (wasRunning && !Paused())
        ShowPause();
}

void TForm1::FormCloseQuery(bool& CanClose)
{
    Timer1->setEnabled(false);
    if (GameInProgress() && !AskToSave()) {
        CanClose = false;
        return;
    }
    if (State.MusicOpened)
        CloseMusic();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key is delivered to the focused control and then, unless taken,
        // to its parents: the window looks at it once, at its first stop.
        QWidget* receiver = focusWidget() ? focusWidget() : this;
        if (watched == receiver) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            int key = keyEvent->key();
            RunHandler(this, [&] { FormKeyDown(key, keyEvent->modifiers()); });
            // A key the window has acted on goes no further: the Enter that
            // started a new game must not also press what had the focus.
            if (key == 0) {
                keyEvent->accept();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // F10 opens the menu bar, as elsewhere on the desktop.
    if (key == Qt::Key_F10 && shift == Qt::NoModifier) {
        key = 0;
        OpenMenuBar(MainMenu1);
        return;
    }
    // F6, the usual key for moving between panes, reaches the notebook
    // whenever the menu that opens it is open to the player.
    if (key == Qt::Key_F6 && shift == Qt::NoModifier && N9->enabled()) {
        key = 0;
        NotebookKeyDown();
        return;
    }
    if (key == Qt::Key_F2 && shift == Qt::NoModifier) {
        key = 0;
        RepeatItemClick();
        return;
    }
    if (!State.WaitingForEnter || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    key = 0;
    StartOver();
    if (P1->checked())
        RestartMusic();
}

void TForm1::ChooseLevel(MenuItem* chosen, int level)
{
    if (chosen->checked())
        return;
    for (MenuItem* item : {H1, M1, E1})
        item->setChecked(item == chosen);
    State.Level = level;
    LblTotalScore->setText(Q(kotoba::TotalScoreText(State.Score, State.Level, 0)));
    LblLevel->setText(LevelCaption(State.Level));
}

void TForm1::H1Click()
{
    ChooseLevel(H1, 1);
}

void TForm1::M1Click()
{
    ChooseLevel(M1, 0);
}

void TForm1::E1Click()
{
    ChooseLevel(E1, -1);
}

void TForm1::ChooseQuestionSource(MenuItem* chosen, MenuItem* other)
{
    if (chosen->checked())
        return;
    chosen->setChecked(true);
    other->setChecked(false);
    choices_->SetOwnQuestionsFirst(N4->checked());
}

// ---- Question sets ----

// The items stand in the order of kQuestionSets, as the sets' values do.
MenuItem* TForm1::SetItem(kotoba::QuestionSet set) const
{
    const std::array<MenuItem*, kotoba::kQuestionSets.size()> items = {StandardSetItem, ProverbSetItem, IdiomSetItem};
    return items[static_cast<std::size_t>(set)];
}

kotoba::QuestionSet TForm1::CheckedSet() const
{
    for (const kotoba::QuestionSetInfo& info : kotoba::kQuestionSets)
        if (SetItem(info.set)->checked())
            return info.set;
    return kotoba::QuestionSet::Standard;
}

void TForm1::CheckSet(kotoba::QuestionSet set)
{
    for (const kotoba::QuestionSetInfo& info : kotoba::kQuestionSets)
        SetItem(info.set)->setChecked(info.set == set);
}

void TForm1::DisableSet(kotoba::QuestionSet set, const std::vector<kotoba::Phrase>& failure)
{
    MenuItem* item = SetItem(set);
    item->action()->setText(QuestionSetCaption(set, std::nullopt));
    item->action()->setToolTip(QuestionSetFailureTip(failure));
    item->setEnabled(false);
    if (item->checked())
        CheckSet(kotoba::QuestionSet::Standard);
}

void TForm1::ShowQuestionSets()
{
    StandardSetItem->action()->setToolTip(QuestionSetTip());
    for (const kotoba::QuestionSetInfo& info : kotoba::kQuestionSets) {
        if (!info.fileName)
            continue;
        const kotoba::QuestionSetCount count = kotoba::ReadQuestionSetCount(State.DataDir + info.fileName);
        if (!count.ok()) {
            DisableSet(info.set, count.failure);
            continue;
        }
        SetItem(info.set)->action()->setText(QuestionSetCaption(info.set, count.count));
        SetItem(info.set)->action()->setToolTip(QuestionSetTip());
    }
    const kotoba::QuestionSet chosen = choices_->choices().ChosenSet();
    if (SetItem(chosen)->enabled())
        CheckSet(chosen);
}

void TForm1::ApplyChosenSet()
{
    const kotoba::QuestionSet chosen = CheckedSet();
    if (chosen == bankSet_)
        return;
    std::vector<std::u16string> questions;
    if (const char* file = kotoba::InfoOf(chosen).fileName) {
        kotoba::QuestionSetRead read = kotoba::ReadQuestionSetFile(State.DataDir + file);
        if (!read.ok()) {
            DisableSet(chosen, read.failure);
            ApplyChosenSet();
            return;
        }
        questions.reserve(read.questions.size());
        for (kotoba::SetQuestion& question : read.questions)
            questions.push_back(std::move(question.reading));
    } else {
        questions = kotoba::BuiltInQuestions();
    }
    kotoba::PutFirstQuestions(State, std::move(questions));
    bankSet_ = chosen;
}

void TForm1::ChooseSet(kotoba::QuestionSet set)
{
    if (SetItem(set)->checked())
        return;
    CheckSet(set);
    choices_->SetChosenSet(set);
}

void TForm1::StandardSetItemClick()
{
    ChooseSet(kotoba::QuestionSet::Standard);
}

void TForm1::ProverbSetItemClick()
{
    ChooseSet(kotoba::QuestionSet::Proverbs);
}

void TForm1::IdiomSetItemClick()
{
    ChooseSet(kotoba::QuestionSet::Idioms);
}

void TForm1::N4Click()
{
    ChooseQuestionSource(N4, N5);
}

void TForm1::N5Click()
{
    ChooseQuestionSource(N5, N4);
}

void TForm1::C1Click()
{
    const std::string path = State.AppDir + kotoba::kOwnQuestionFileName;
    // The player asked for the file: a folder that cannot be made is told every time.
    PlayerFolderReady("", true);
    kotoba::CreateFileIfMissing(path);
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    if (!desktop_->OpenFile(file))
        ShowErrorBox(this, QCoreApplication::translate("TForm1",
                                                       "%1\nを開くプログラムが見つかりません。\n"
                                                       "テキストエディターで開いて、自分の問題を1行に1問ずつ書いてください。")
                               .arg(file));
}

void TForm1::ReviewMenuClick()
{
    PauseRound();
    ShowDueCount();
}

// Today's count, as the player's clock and this run's answers say now.
void TForm1::ShowDueCount()
{
    DueCountItem->action()->setText(DueCountCaption(notebook_->schedule().DueCount(notebook_->Now().day)));
}

// Read at the next draw, also in the middle of a game.
void TForm1::DueFirstItemClick()
{
    DueFirstItem->setChecked(!DueFirstItem->checked());
    choices_->SetDueFirst(DueFirstItem->checked());
}

// ---- Speech ----

void TForm1::Speak(const SpokenMessage& message)
{
    lastSaid_ = message;
    speech_->Say(message);
}

SpokenMessage TForm1::QuestionMessage() const
{
    return SpeechMessages::Question(State.QuestionNo, Q(State.Shuffled), State.Points);
}

// What a screen reader's "where am I" reads of the answer box: the question
// as it stands now.
void TForm1::DescribeAnswerBox()
{
    EditAns->setAccessibleDescription(SpeechMessages::AsText(QuestionMessage()));
}

void TForm1::Help2Click()
{
    PauseRound();
    RepeatItem->setEnabled(speech_->Speaking());
}

void TForm1::SpeechItemClick()
{
    SpeechItem->setChecked(!SpeechItem->checked());
    speech_->SetChosen(SpeechItem->checked());
    choices_->SetSpeech(SpeechItem->checked());
}

void TForm1::RepeatItemClick()
{
    // A pause hides the question, so its kana are not said either.
    if (Paused())
        Speak(SpeechMessages::Paused(State.QuestionNo, State.Points));
    else if (QuestionRunning())
        Speak(QuestionMessage());
    else if (!lastSaid_.isEmpty())
        Speak(lastSaid_);
    else if (BitBtnStart->isEnabled())
        Speak(SpeechMessages::ReadyToStart());
}

void TForm1::Help1Click()
{
    const QString helpFile =
        QFile::decodeName(QByteArray::fromStdString(State.DataDir)) + HelpFileName();
    desktop_->ShowHelp(this, helpFile, 1);
    PauseRound();
}
