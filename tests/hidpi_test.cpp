// The window on a screen with two device pixels to the pixel: every picture
// is drawn from the picture made at twice the size, so its edges are as
// sharp as on a plain screen, in the same places and at the same sizes.
//
// The scale factor is fixed when the application starts, so this program
// runs on its own: at twice the density (QT_SCALE_FACTOR=2) it starts itself
// once more on a plain screen to take the same pictures for comparison.
//   hidpi_tests                         the comparison, at twice the density
//   hidpi_tests --plain-shots DIR       writes the plain screen's pictures into DIR
//   hidpi_tests --moving                a window moved between two offscreen
//                                       screens of different densities
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "ui/Unit1.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/picture_box.h"
#include "qt_test_arguments.h"
#include "window_fixture.h"

namespace {

// One picture as the window shows it.
struct PictureShot {
    QRect box;       // the picture box, in the window's pixels
    QRect drawn;     // where the picture lands in the box
    QSize size;      // the picture's own size, in the window's pixels
    QImage pixels;   // the box on the screen, one pixel of the image for each device pixel
};

using PictureShots = QMap<QString, PictureShot>;

// Every picture of the main window, each alone on the window's ground so
// that nothing drawn over it counts, and the window's icon at its size.
PictureShots ShootPictures(TForm1& form)
{
    PictureShots shots;
    QWidget* client = form.centralWidget();
    const QList<QWidget*> children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<PictureBox*> pictures = {form.ImageHaikei, form.ImageGameOver, form.ImageSeikai, form.ImageRogo};
    for (PictureBox* letter : form.LetterImages)
        pictures << letter;
    for (PictureBox* picture : pictures) {
        for (QWidget* child : children)
            child->setVisible(child == picture);
        const QImage window = form.grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        const QRect inWindow(picture->mapTo(&form, QPoint(0, 0)), picture->size());
        QImage pixels = window.copy(QRect((QPointF(inWindow.topLeft()) * ratio).toPoint(),
                                          (QSizeF(inWindow.size()) * ratio).toSize()));
        pixels.setDevicePixelRatio(1);
        shots.insert(picture->objectName(),
                     {picture->geometry(), picture->pictureRect(), picture->pictureSize(), pixels});
    }
    // The icon as a title bar or task bar shows it at 32 pixels.
    const qreal ratio = form.devicePixelRatioF();
    const QPixmap icon = QApplication::windowIcon().pixmap(QSize(32, 32));
    QImage iconPixels((QSizeF(32, 32) * ratio).toSize(), QImage::Format_RGB32);
    iconPixels.setDevicePixelRatio(ratio);
    iconPixels.fill(Qt::white);
    {
        QPainter painter(&iconPixels);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(0, 0, 32, 32), icon);
    }
    iconPixels.setDevicePixelRatio(1);
    shots.insert(QStringLiteral("icon"), {{}, {}, icon.deviceIndependentSize().toSize(), iconPixels});
    return shots;
}

void SaveShots(const PictureShots& shots, const QString& dir)
{
    QFile places(dir + QStringLiteral("/places.txt"));
    if (!places.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(places.fileName()));
    QTextStream out(&places);
    for (auto shot = shots.cbegin(); shot != shots.cend(); ++shot) {
        const PictureShot& s = shot.value();
        out << shot.key() << ' ' << s.box.x() << ' ' << s.box.y() << ' ' << s.box.width() << ' '
            << s.box.height() << ' ' << s.drawn.x() << ' ' << s.drawn.y() << ' ' << s.drawn.width() << ' '
            << s.drawn.height() << ' ' << s.size.width() << ' ' << s.size.height() << '\n';
        if (!s.pixels.save(dir + QLatin1Char('/') + shot.key() + QStringLiteral(".png")))
            qFatal("cannot write the picture of %s", qPrintable(shot.key()));
    }
}

PictureShots LoadShots(const QString& dir)
{
    PictureShots shots;
    QFile places(dir + QStringLiteral("/places.txt"));
    if (!places.open(QIODevice::ReadOnly | QIODevice::Text))
        return shots;
    QTextStream in(&places);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(' '));
        if (f.size() != 11)
            continue;
        const auto n = [&](int i) { return f[i].toInt(); };
        shots.insert(f[0], {QRect(n(1), n(2), n(3), n(4)), QRect(n(5), n(6), n(7), n(8)), QSize(n(9), n(10)),
                            QImage(dir + QLatin1Char('/') + f[0] + QStringLiteral(".png"))});
    }
    return shots;
}

// How sharp the picture's edges are: the mean of the largest steps between
// neighbouring device pixels (in the channel that changes most), the
// largest `share` of them.  A picture enlarged from a smaller one spreads
// each edge over more device pixels and lowers its steps.
double EdgeContrast(const QImage& image, double share)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto step = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))});
    };
    std::vector<int> steps;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const auto* below = y + 1 < rgb.height() ? reinterpret_cast<const QRgb*>(rgb.constScanLine(y + 1)) : nullptr;
        for (int x = 0; x < rgb.width(); ++x) {
            if (x + 1 < rgb.width())
                steps.push_back(step(row[x], row[x + 1]));
            if (below)
                steps.push_back(step(row[x], below[x]));
        }
    }
    const auto count = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(steps.size()) * share));
    std::partial_sort(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count), steps.end(),
                      std::greater<>());
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += steps[i];
    return sum / static_cast<double>(count);
}

// The mean difference per channel between two images of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

void SaveForViewing(const QImage& image, const char* name)
{
    if (const QByteArray dir = qgetenv("SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }
}

// A picture in two files, NAME.png and NAME@2x.png, in a folder of its own.
struct PicturePair {
    PicturePair(const QImage& plain, const QImage& large)
    {
        plain.save(file());
        large.save(dir.path() + QStringLiteral("/picture@2x.png"));
    }
    QString file() const { return dir.path() + QStringLiteral("/picture.png"); }
    QTemporaryDir dir;
};

QImage Filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

}  // namespace

class SharpAtTwiceTheDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GameTimer::SetFrozenForTests(true);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        QProcess plain;
        plain.setProcessEnvironment(env);
        plain.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        plain.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--plain-shots"), plainDir_.path()});
        QVERIFY(plain.waitForFinished(120000));
        QCOMPARE(plain.exitStatus(), QProcess::NormalExit);
        QCOMPARE(plain.exitCode(), 0);
        plainShots_ = LoadShots(plainDir_.path());
        QCOMPARE(plainShots_.size(), 15);

        StartedWindow w;
        SaveForViewing(w.form->grab().toImage(), "startup@2x.png");
        denseShots_ = ShootPictures(*w.form);
        for (QWidget* picture : {w.form->ImageHaikei, w.form->ImageGameOver, w.form->ImageSeikai, w.form->ImageRogo})
            picture->show();
        for (PictureBox* letter : w.form->LetterImages)
            letter->show();
        SaveForViewing(w.form->grab().toImage(), "pictures@2x.png");
    }

    void picturesKeepTheirPlacesAndSizes_data() { pictureRows(); }
    void picturesKeepTheirPlacesAndSizes()
    {
        QFETCH(QString, name);
        const PictureShot& plain = plainShots_[name];
        const PictureShot& dense = denseShots_[name];
        QCOMPARE(dense.box, plain.box);
        QCOMPARE(dense.drawn, plain.drawn);
        QCOMPARE(dense.size, plain.size);
        QCOMPARE(plain.pixels.size(), plain.box.isNull() ? plain.size : plain.box.size());
        QCOMPARE(dense.pixels.size(), plain.pixels.size() * 2);
        // What lands on each pixel is what lands there on a plain screen: the
        // dense shot brought down to the plain one's size looks the same.
        const QImage reduced = dense.pixels.scaled(plain.pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = MeanDifference(reduced, plain.pixels);
        QVERIFY2(difference < 8.0, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    }

    void edgesAreAsSharpAsOnAPlainScreen_data() { pictureRows(); }
    void edgesAreAsSharpAsOnAPlainScreen()
    {
        QFETCH(QString, name);
        // Twice the density has four times the pixels but only twice the
        // pixels along each edge: the same edges are half the share.
        const double plain = EdgeContrast(plainShots_[name].pixels, 0.03);
        const double dense = EdgeContrast(denseShots_[name].pixels, 0.015);
        qInfo("%s: edge contrast %.1f on a plain screen, %.1f at twice the density", qPrintable(name), plain, dense);
        QVERIFY(plain > 20.0);
        // Drawn from its plain picture enlarged, each picture here scores
        // 0.47 to 0.86 of its plain contrast; from its own large picture
        // 0.96 to 1.24.
        QVERIFY2(dense >= 0.9 * plain, qPrintable(QStringLiteral("%1 against %2").arg(dense).arg(plain)));
    }

    // The fits work in the window's pixels: a picture of twice the size takes
    // the room its plain self takes.
    void fitsAtTwiceTheDensity_data()
    {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("stretched") << int(PictureBox::Fit::Stretch) << QRect(0, 0, 241, 33) << QRect(0, 0, 241, 33);
        QTest::newRow("own size") << int(PictureBox::Fit::OwnSize) << QRect(0, 0, 300, 300) << QRect(0, 0, 150, 52);
        QTest::newRow("scaled down") << int(PictureBox::Fit::ScaleDownToFit) << QRect(0, 0, 145, 57)
                                     << QRect(0, 0, 145, 50);
        QTest::newRow("fits already") << int(PictureBox::Fit::ScaleDownToFit) << QRect(0, 0, 400, 400)
                                      << QRect(0, 0, 150, 52);
    }
    void fitsAtTwiceTheDensity()
    {
        QFETCH(int, fit);
        QFETCH(QRect, box);
        QFETCH(QRect, drawn);
        // The plain picture is red, the large one green: only green may show.
        const PicturePair pair(Filled({150, 52}, Qt::red), Filled({300, 104}, Qt::green));
        QWidget window;
        window.resize(box.size());
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        PictureBox picture(&window, QStringLiteral("p"), box, static_cast<PictureBox::Fit>(fit));
        picture.setPictureFile(pair.file());
        QCOMPARE(picture.pictureSize(), QSize(150, 52));
        QCOMPARE(picture.pictureRect(), drawn);

        const QImage shot = window.grab().toImage();
        QRect green;
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (pixel == QColor(Qt::green))
                    green |= QRect(x, y, 1, 1);
                red += pixel.red() > 0 && pixel.green() == 0;
            }
        QCOMPARE(red, 0);
        QCOMPARE(green, QRect(drawn.topLeft() * 2, drawn.size() * 2));
    }

    // A transparent picture without an alpha channel lets the window through
    // where it has the colour of its own bottom-left pixel, taken from the
    // large picture and drawn one to one.
    void transparencyAtTwiceTheDensity()
    {
        QImage plain = Filled({20, 20}, Qt::black);
        plain.setPixelColor(10, 10, Qt::magenta);
        QImage large = Filled({40, 40}, QColor(0, 80, 0));
        large.setPixelColor(20, 20, Qt::magenta);
        const PicturePair pair(plain, large);
        QWidget window;
        window.resize(20, 20);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::blue);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        PictureBox picture(&window, QStringLiteral("p"), {0, 0, 20, 20}, PictureBox::Fit::Stretch);
        picture.setPictureFile(pair.file());
        picture.setTransparent(true);
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size(), QSize(40, 40));
        QCOMPARE(shot.pixelColor(20, 20), QColor(Qt::magenta));
        for (const QPoint at : {QPoint(0, 0), QPoint(0, 39), QPoint(39, 39), QPoint(21, 20), QPoint(20, 21)})
            QCOMPARE(shot.pixelColor(at), QColor(Qt::blue));
    }

private:
    void pictureRows()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : plainShots_.keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    QTemporaryDir plainDir_;
    PictureShots plainShots_;
    PictureShots denseShots_;
};

// A window dragged between a plain screen and a dense one reads the picture
// made for the screen it is on.  Runs with the offscreen platform's two
// screens of tests/two_screens.json.
class MovingBetweenScreensTest : public QObject {
    Q_OBJECT

private slots:
    void picturesFollowTheScreen()
    {
        QScreen* plainScreen = nullptr;
        QScreen* denseScreen = nullptr;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() == 1.0)
                plainScreen = screen;
            if (screen->devicePixelRatio() == 2.0)
                denseScreen = screen;
        }
        QVERIFY(plainScreen && denseScreen);

        QWidget window;
        window.resize(200, 40);
        PictureBox logo(&window, QStringLiteral("logo"), {0, 0, 200, 40}, PictureBox::Fit::OwnSize);
        logo.setPictureFile(QStringLiteral(":/pictures/rogo.png"));
        const QImage plainLogo = QImage(QStringLiteral(":/pictures/rogo.png")).convertToFormat(QImage::Format_RGB32);
        QImage denseLogo = QImage(QStringLiteral(":/pictures/rogo@2x.png")).convertToFormat(QImage::Format_RGB32);
        denseLogo.setDevicePixelRatio(1);  // compared pixel for pixel with the shot
        QCOMPARE(denseLogo.size(), QSize(400, 80));

        const auto shotOn = [&](QScreen* screen) {
            window.move(screen->geometry().topLeft() + QPoint(20, 20));
            window.show();
            QCoreApplication::processEvents();
            QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            shot.setDevicePixelRatio(1);
            return shot;
        };
        QCOMPARE(shotOn(plainScreen), plainLogo);
        QCOMPARE(shotOn(denseScreen), denseLogo);
        QCOMPARE(logo.pictureSize(), QSize(200, 40));
        QCOMPARE(shotOn(plainScreen), plainLogo);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--plain-shots")) {
        GameTimer::SetFrozenForTests(true);
        StartedWindow w;
        SaveShots(ShootPictures(*w.form), args[2]);
        return 0;
    }
    if (args.size() >= 2 && args[1] == QStringLiteral("--moving")) {
        MovingBetweenScreensTest test;
        QStringList rest = args;
        rest.removeAt(1);
        return QTest::qExec(&test, WithoutCrashHandler(rest));
    }
    SharpAtTwiceTheDensityTest test;
    return QTest::qExec(&test, WithoutCrashHandler(args));
}

#include "hidpi_test.moc"
