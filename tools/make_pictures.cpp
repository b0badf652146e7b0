// make_pictures: draws every picture the game shows, at its own size and at
// twice that size, into the pictures directory, and the desktop icons in
// their sizes into the icons directory.
//
//   make_pictures <pictures-directory> [<icons-directory>]
//
// All pictures are painted from scratch with QtGui.  Noise and texture use
// fixed seeds, so two runs give byte-identical files.  Most pictures are
// painted at several times their final size and then reduced, which gives
// clean anti-aliased edges even where many layers overlap (the extruded
// letters, the lace threads).

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Small numeric helpers
// ---------------------------------------------------------------------------

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double lerp(double a, double b, double t) { return a + (b - a) * t; }

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = clamp01(t);
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), t)),
                            float(lerp(a.greenF(), b.greenF(), t)),
                            float(lerp(a.blueF(), b.blueF(), t)),
                            float(lerp(a.alphaF(), b.alphaF(), t)));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Deterministic pseudo-random numbers (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// Lattice hash in [0, 1) for value noise.
double latticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    h *= 0x27D4EB2Du;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = latticeValue(ix, iy, seed);
    const double b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed);
    const double d = latticeValue(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Fractal sum of value noise, roughly in [0, 1).
double fbm(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0.0;
    double amp = 0.5;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 9.7;
        amp *= 0.5;
    }
    return sum / norm;
}

// Turbulence: sum of |noise| octaves, the classic ingredient of marble.
double turbulence(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0.0;
    double amp = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * std::fabs(valueNoise(x, y, seed + std::uint32_t(i) * 131u) * 2.0 - 1.0);
        norm += amp;
        x *= 2.0;
        y *= 2.0;
        amp *= 0.5;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------
// Image helpers
// ---------------------------------------------------------------------------

QImage newCanvas(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Reduce a supersampled canvas to its final size (area averaging).
QImage reduce(const QImage &big, int w, int h)
{
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Separable box blur on a premultiplied image; three passes look Gaussian.
void blur(QImage &img, int radius, int passes = 3)
{
    if (radius < 1)
        return;
    const int w = img.width();
    const int h = img.height();
    std::vector<std::array<int, 4>> line(std::size_t(std::max(w, h)));
    for (int pass = 0; pass < passes; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            const int len = dir == 0 ? w : h;
            const int count = dir == 0 ? h : w;
            for (int k = 0; k < count; ++k) {
                auto px = [&](int i) -> QRgb & {
                    const int x = dir == 0 ? i : k;
                    const int y = dir == 0 ? k : i;
                    return reinterpret_cast<QRgb *>(img.scanLine(y))[x];
                };
                for (int i = 0; i < len; ++i) {
                    const QRgb c = px(i);
                    line[std::size_t(i)] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
                }
                std::array<int, 4> acc{0, 0, 0, 0};
                const int span = 2 * radius + 1;
                for (int i = -radius - 1; i < radius; ++i) {
                    const auto &s = line[std::size_t(std::clamp(i, 0, len - 1))];
                    for (int c = 0; c < 4; ++c)
                        acc[std::size_t(c)] += s[std::size_t(c)];
                }
                for (int i = 0; i < len; ++i) {
                    const auto &in = line[std::size_t(std::min(i + radius, len - 1))];
                    const auto &out = line[std::size_t(std::max(i - radius - 1, 0))];
                    for (int c = 0; c < 4; ++c)
                        acc[std::size_t(c)] += in[std::size_t(c)] - out[std::size_t(c)];
                    px(i) = qRgba(acc[0] / span, acc[1] / span, acc[2] / span, acc[3] / span);
                }
            }
        }
    }
}

bool savePicture(const QImage &img, const QString &dir, const char *name)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    const char* format = path.endsWith(QStringLiteral(".bmp")) ? "BMP" : "PNG";
    if (!img.save(path, format)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%-16s %4d x %-4d\n", name, img.width(), img.height());
    return true;
}

// Opaque pictures are stored as plain 24-bit RGB.
QImage opaque(const QImage &img) { return img.convertToFormat(QImage::Format_RGB888); }

// ---------------------------------------------------------------------------
// Lettering
// ---------------------------------------------------------------------------

QPainterPath textPath(const QString &text, const QFont &font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QFont boldSans(int pixelSize = 200)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Bold);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// Scales and moves a path so that its ink fills the target rectangle.  The
// height always fills the target; the width follows the natural proportions
// but may be squeezed or stretched within [minStretch, maxStretch] of them.
// Whatever is left over horizontally is split evenly on both sides.
QPainterPath fitPath(const QPainterPath &path, const QRectF &target,
                     double minStretch = 1.0, double maxStretch = 1.0)
{
    const QRectF b = path.boundingRect();
    double sy = target.height() / b.height();
    double sx = target.width() / b.width();
    sx = std::clamp(sx, sy * minStretch, sy * maxStretch);
    if (sx * b.width() > target.width() + 1e-9) {
        sx = target.width() / b.width();
        sy = std::min(sy, sx / minStretch);
    }
    QTransform t;
    t.translate(target.center().x(), target.center().y());
    t.scale(sx, sy);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// How an extruded letter is coloured.
struct Lettering {
    QColor faceTop, faceMid, faceBottom;   // vertical gradient on the face
    QColor rim;                            // outline around the face
    QColor sideFront, sideBack;            // extrusion, near and far end
    QColor edge;                           // thin dark line around the extrusion
    QPointF depth;                         // extrusion vector
    double weight = 0.0;                   // extra stroke that fattens the glyphs
    double rimWidth = 0.0;                 // visible rim outside the face
    double edgeWidth = 0.0;                // visible edge outside the extrusion
    double gloss = 0.0;                    // strength of the highlight on the face
    QColor shadow = Qt::transparent;       // soft shadow thrown on the ground
    QPointF shadowOffset;
    double shadowBlur = 0.0;               // in device pixels
};

QPen roundPen(const QBrush &brush, double width)
{
    QPen pen(brush, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The outline of the face as it is actually painted (glyph plus fattening).
QPainterPath faceShape(const QPainterPath &glyphs, double weight)
{
    if (weight <= 0.0)
        return glyphs;
    QPainterPathStroker stroker;
    stroker.setWidth(weight);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(glyphs).united(glyphs).simplified();
}

// Paints extruded lettering.  The painter may carry a scale; blur radii are
// given in device pixels of the painter's image.
void paintExtruded(QPainter &p, QImage &canvas, const QPainterPath &glyphs, const Lettering &s)
{
    const QPainterPath face = faceShape(glyphs, s.weight);
    const double len = std::hypot(s.depth.x(), s.depth.y());
    const double devScale = p.transform().m11();
    const int steps = std::max(2, int(std::ceil(len * devScale * 1.5)));

    // Soft shadow on the ground: the whole block, blurred.
    if (s.shadow.alpha() > 0) {
        QImage shade = newCanvas(canvas.width(), canvas.height());
        {
            QPainter sp(&shade);
            sp.setRenderHint(QPainter::Antialiasing);
            sp.setTransform(p.transform());
            sp.setPen(Qt::NoPen);
            sp.setBrush(s.shadow);
            for (int i = 0; i <= steps; ++i)
                sp.drawPath(face.translated(s.depth * (double(i) / steps) + s.shadowOffset));
        }
        blur(shade, int(std::lround(s.shadowBlur)));
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, shade);
        p.restore();
    }

    // Dark edge around the extruded block.
    if (s.edgeWidth > 0.0) {
        p.setPen(roundPen(s.edge, 2.0 * s.edgeWidth));
        p.setBrush(s.edge);
        for (int i = steps; i >= 0; --i)
            p.drawPath(face.translated(s.depth * (double(i) / steps)));
    }

    // The extrusion itself, far end first, darkening with depth.
    p.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
        const double t = double(i) / steps;
        p.setBrush(mix(s.sideFront, s.sideBack, t));
        p.drawPath(face.translated(s.depth * t));
    }
    // Shade the far edge a little more so the block reads as solid.
    p.setBrush(withAlpha(s.sideBack.darker(150), 110));
    p.drawPath(face.translated(s.depth).subtracted(face.translated(s.depth * 0.55)));

    // Rim around the face.
    if (s.rimWidth > 0.0) {
        p.setPen(roundPen(s.rim, 2.0 * s.rimWidth));
        p.setBrush(s.rim);
        p.drawPath(face);
    }

    // The face with its gradient.
    const QRectF fb = face.boundingRect();
    QLinearGradient g(fb.topLeft(), fb.bottomLeft());
    g.setColorAt(0.0, s.faceTop);
    g.setColorAt(0.5, s.faceMid);
    g.setColorAt(1.0, s.faceBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(face);

    // Gloss: a light band over the top half, and a bright lip along the
    // upper-left edges where the light catches the bevel.
    if (s.gloss > 0.0) {
        p.save();
        p.setClipPath(face);
        QLinearGradient gl(fb.topLeft(), fb.bottomLeft());
        gl.setColorAt(0.0, QColor(255, 255, 255, int(200 * s.gloss)));
        gl.setColorAt(0.42, QColor(255, 255, 255, int(70 * s.gloss)));
        gl.setColorAt(0.48, QColor(255, 255, 255, 0));
        gl.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(gl);
        p.drawRect(fb.adjusted(-1, -1, 1, 1));
        const double lip = std::max(s.rimWidth, fb.height() * 0.03);
        p.setBrush(QColor(0, 0, 0, int(60 * s.gloss)));
        p.drawPath(face.subtracted(face.translated(-lip, -lip)));
        p.setBrush(QColor(255, 255, 255, int(150 * s.gloss)));
        p.drawPath(face.subtracted(face.translated(lip, lip)));
        p.restore();
    }
}

// ---------------------------------------------------------------------------
// haikei.png: blue lace fabric in soft folds
// ---------------------------------------------------------------------------

// Lens-shaped petal or leaf from `from` to `to`, `bulge` times its length wide.
QPainterPath lens(QPointF from, QPointF to, double bulge)
{
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const QPointF mid = (from + to) / 2.0;
    QPainterPath path(from);
    path.quadTo(mid + n * bulge, to);
    path.quadTo(mid - n * bulge, from);
    path.closeSubpath();
    return path;
}

QPointF polar(QPointF c, double r, double a) { return c + QPointF(r * std::cos(a), r * std::sin(a)); }

// A ring of scallops: n half-circle bumps sitting on a circle of radius r.
QPainterPath scallopRing(QPointF c, double r, int n, double depth, double phase)
{
    QPainterPath path;
    const int samples = n * 24;
    for (int i = 0; i <= samples; ++i) {
        const double a = phase + 2.0 * kPi * i / samples;
        const double f = std::fmod(double(i) / 24.0, 1.0) * 2.0 - 1.0;
        const double rr = r + depth * std::sqrt(std::max(0.0, 1.0 - f * f));
        const QPointF q = polar(c, rr, a);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

// One lace flower: scalloped border with picots, a ring of dense cloth
// stitch, eight outlined petals with veins, and a stitched centre.
void laceFlower(QPainter &p, QPointF c, double R, double rot, const QColor &thread)
{
    const QColor solid = withAlpha(thread, 135);
    const QColor fill = withAlpha(thread, 70);
    const QColor faint = withAlpha(thread, 45);

    // Border scallops and picots.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(solid, 1.3));
    const int scallops = 14;
    p.drawPath(scallopRing(c, R, scallops, R * 0.11, rot));
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    for (int i = 0; i < scallops; ++i) {
        const double a = rot + 2.0 * kPi * (i + 0.5) / scallops;
        p.drawEllipse(polar(c, R * 1.17, a), 1.0, 1.0);
    }

    // Ring of cloth stitch between two circles, hatched by radial threads.
    QPainterPath ring;
    ring.addEllipse(c, R * 0.92, R * 0.92);
    ring.addEllipse(c, R * 0.80, R * 0.80);
    p.setBrush(fill);
    p.drawPath(ring);
    p.setPen(roundPen(faint, 0.6));
    for (int i = 0; i < 56; ++i) {
        const double a = rot + 2.0 * kPi * i / 56.0;
        p.drawLine(polar(c, R * 0.80, a), polar(c, R * 0.92, a));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(solid, 0.9));
    p.drawEllipse(c, R * 0.92, R * 0.92);
    p.drawEllipse(c, R * 0.80, R * 0.80);

    // Petals.
    const int petals = 8;
    for (int i = 0; i < petals; ++i) {
        const double a = rot + 2.0 * kPi * i / petals;
        const QPointF base = polar(c, R * 0.17, a);
        const QPointF tip = polar(c, R * 0.72, a);
        const QPainterPath petal = lens(base, tip, 0.36);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(petal);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(solid, 1.1));
        p.drawPath(petal);
        p.setPen(roundPen(faint, 0.7));
        p.drawLine(polar(c, R * 0.22, a), polar(c, R * 0.62, a));
        // Tiny leaf between petals, just inside the ring.
        const double b = a + kPi / petals;
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(lens(polar(c, R * 0.52, b), polar(c, R * 0.74, b), 0.3));
    }

    // Centre: a stitched eye with a ring of dots.
    p.setPen(roundPen(solid, 1.0));
    p.setBrush(fill);
    p.drawEllipse(c, R * 0.15, R * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(solid);
    for (int i = 0; i < 10; ++i)
        p.drawEllipse(polar(c, R * 0.09, rot + 2.0 * kPi * i / 10.0), 0.55, 0.55);
}

// A curved sprig with small leaves, linking the big flowers.
void laceSprig(QPainter &p, QPointF from, QPointF to, double bend, const QColor &thread)
{
    const QColor solid = withAlpha(thread, 140);
    const QColor fill = withAlpha(thread, 65);
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const QPointF ctrl = (from + to) / 2.0 + n * bend;
    QPainterPath stem(from);
    stem.quadTo(ctrl, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(solid, 1.0));
    p.drawPath(stem);

    const double len = std::hypot(d.x(), d.y());
    for (int i = 1; i <= 4; ++i) {
        const double t = i / 5.0;
        const QPointF at = stem.pointAtPercent(t);
        const double ang = -stem.angleAtPercent(t) * kPi / 180.0;
        const double side = (i % 2 == 0) ? 1.0 : -1.0;
        const double la = ang + side * 0.9;
        const QPointF tip = polar(at, len * 0.22, la);
        const QPainterPath leaf = lens(at, tip, 0.32);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(leaf);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(solid, 0.8));
        p.drawPath(leaf);
        p.drawLine(at, (at + tip) / 2.0);
    }
    // A small bud at the tip.
    p.setPen(roundPen(solid, 0.9));
    p.setBrush(fill);
    p.drawEllipse(to, 2.4, 2.4);
}

// Hexagonal tulle net covering the whole area.
void laceNet(QPainter &p, const QRectF &area, double cell, const QColor &thread)
{
    // Flat-topped hexagons, `cell` across the corners.  Rows are half a
    // hexagon high and every other row is shifted sideways.
    const double h = cell * std::sqrt(3.0) / 4.0;
    QPainterPath net;
    int row = 0;
    for (double y = area.top() - cell; y < area.bottom() + cell; y += h, ++row) {
        const double shift = (row % 2) ? cell * 0.75 : 0.0;
        for (double x = area.left() - 2 * cell + shift; x < area.right() + 2 * cell; x += cell * 1.5) {
            // Three edges of a hexagon per cell; neighbours supply the rest.
            const QPointF c(x, y);
            const QPointF v0 = polar(c, cell / 2.0, 0.0);
            const QPointF v1 = polar(c, cell / 2.0, kPi / 3.0);
            const QPointF v2 = polar(c, cell / 2.0, 2.0 * kPi / 3.0);
            const QPointF v3 = polar(c, cell / 2.0, kPi);
            net.moveTo(v3);
            net.lineTo(v2);
            net.lineTo(v1);
            net.lineTo(v0);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(withAlpha(thread, 60), 0.55));
    p.drawPath(net);
}

QImage makeBackground(int scale)
{
    const int W = 321;
    const int H = 326;
    const int margin = 16;     // room for the fold displacement
    const int ss = 3 * scale;  // lace is drawn at three times the output size

    // 1. The lace as a flat sheet of threads, with transparency.
    const QColor thread(200, 220, 255);
    QImage lace = newCanvas((W + 2 * margin) * ss, (H + 2 * margin) * ss);
    {
        QPainter p(&lace);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ss, ss);
        p.translate(margin, margin);
        const QRectF area(-margin, -margin, W + 2 * margin, H + 2 * margin);
        laceNet(p, area, 5.2, thread);

        // Flowers on a staggered grid.  Between two flowers of a row sits a
        // small rosette; below each flower a spray of leaves fills the gap
        // to the next row.
        const double dx = 112.0;
        const double dy = 98.0;
        std::vector<QPointF> centres;
        for (int row = -1; row <= 4; ++row)
            for (int col = -1; col <= 3; ++col)
                centres.emplace_back(col * dx + ((row % 2 != 0) ? dx / 2.0 : 0.0) + 30.0, row * dy + 40.0);
        Rng rng(20260101);
        for (const QPointF &c : centres) {
            const QPointF q = c + QPointF(0.0, dy * 0.5);
            laceSprig(p, q + QPointF(-3.0, 2.0), q + QPointF(-36.0, -8.0), 0.24, thread);
            laceSprig(p, q + QPointF(3.0, 2.0), q + QPointF(36.0, -8.0), -0.24, thread);
            p.setPen(roundPen(withAlpha(thread, 140), 0.9));
            p.setBrush(withAlpha(thread, 60));
            p.drawPath(lens(q + QPointF(0.0, 3.0), q + QPointF(0.0, -9.0), 0.35));
        }
        for (const QPointF &c : centres)
            laceFlower(p, c, 30.0, rng.range(0.0, kPi / 4.0), thread);
        for (const QPointF &c : centres) {
            const QPointF q = c + QPointF(dx * 0.5, 0.0);
            p.setPen(roundPen(withAlpha(thread, 140), 1.0));
            p.setBrush(withAlpha(thread, 55));
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2.0 + 2.0 * kPi * i / 5.0;
                p.drawPath(lens(q, polar(q, 9.0, a), 0.42));
            }
            p.setBrush(withAlpha(thread, 150));
            p.drawEllipse(q, 1.8, 1.8);
        }
    }

    // 2. Folds: a height field of a few diagonal sinusoids, slightly wavy
    // along their length, plus a little low-frequency noise.
    const double ang = 0.62;  // direction across the folds
    const double ca = std::cos(ang);
    const double sa = std::sin(ang);
    auto height = [&](double x, double y) {
        const double u = x * ca + y * sa;
        const double v = -x * sa + y * ca;
        double h = 1.00 * std::sin(u * 0.034 + 0.9 * std::sin(v * 0.011 + 0.4) + 0.3)
                 + 0.55 * std::sin(u * 0.071 - 0.6 * std::sin(v * 0.017 + 2.0) + 1.7)
                 + 0.25 * std::sin(u * 0.13 + v * 0.02 + 4.0);
        h += 0.6 * (fbm(x * 0.012, y * 0.012, 3, 77) - 0.5);
        return h;
    };

    // 3. Compose: cloth ground under the lace, both lit by the folds.
    const QColor base(38, 72, 156);
    QImage out(W * scale, H * scale, QImage::Format_RGB32);
    const int lw = lace.width();
    const int lh = lace.height();
    auto sampleLace = [&](double x, double y) {
        // Bilinear sample of the supersampled lace at picture coordinates.
        const double sx = (x + margin) * ss - 0.5;
        const double sy = (y + margin) * ss - 0.5;
        const int ix = std::clamp(int(std::floor(sx)), 0, lw - 2);
        const int iy = std::clamp(int(std::floor(sy)), 0, lh - 2);
        const double tx = clamp01(sx - ix);
        const double ty = clamp01(sy - iy);
        std::array<double, 4> acc{0, 0, 0, 0};
        // Average a 3x3 block of bilinear taps so the threads stay smooth.
        for (int oy = -1; oy <= 1; ++oy) {
            for (int ox = -1; ox <= 1; ++ox) {
                const int x0 = std::clamp(ix + ox, 0, lw - 2);
                const int y0 = std::clamp(iy + oy, 0, lh - 2);
                const QRgb *r0 = reinterpret_cast<const QRgb *>(lace.constScanLine(y0));
                const QRgb *r1 = reinterpret_cast<const QRgb *>(lace.constScanLine(y0 + 1));
                const QRgb q[4] = {r0[x0], r0[x0 + 1], r1[x0], r1[x0 + 1]};
                const double wgt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
                for (int k = 0; k < 4; ++k) {
                    acc[0] += wgt[k] * qRed(q[k]);
                    acc[1] += wgt[k] * qGreen(q[k]);
                    acc[2] += wgt[k] * qBlue(q[k]);
                    acc[3] += wgt[k] * qAlpha(q[k]);
                }
            }
        }
        for (double &a : acc)
            a /= 9.0 * 255.0;
        return acc;  // premultiplied r, g, b, a in [0, 1]
    };

    Rng grain(4242);
    for (int oy = 0; oy < out.height(); ++oy) {
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(oy));
        // A pixel of the plain picture is the cloth at its whole-number
        // point; the pixels of the larger one are taken at their centres
        // around it, so both sizes show the same cloth in the same place.
        const double y = (oy + 0.5) / scale - 0.5;
        for (int ox = 0; ox < out.width(); ++ox) {
            const double x = (ox + 0.5) / scale - 0.5;
            const double h = height(x, y);
            const double e = 0.75;
            const double gx = (height(x + e, y) - height(x - e, y)) / (2 * e);
            const double gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
            // Light from the upper left: slopes facing it are brighter.
            const double slope = -(gx * 0.7 + gy * 0.7) * 9.0;
            double shade = 0.86 + 0.30 * std::tanh(slope) + 0.07 * h;
            shade = std::clamp(shade, 0.45, 1.35);

            // The lace rides the folds: displace it along the fold normal.
            const double disp = 4.5 * h;
            const double lx = x + disp * ca;
            const double ly = y + disp * sa;
            const auto l = sampleLace(lx, ly);
            const auto sh = sampleLace(lx - 1.2, ly - 1.4);  // lace shadow on the ground

            const double fabric = 0.94 + 0.08 * fbm(x * 0.35, y * 0.08, 2, 9) + grain.range(-0.02, 0.02);
            double r = base.redF() * fabric * (1.0 - 0.30 * sh[3]);
            double g = base.greenF() * fabric * (1.0 - 0.30 * sh[3]);
            double b = base.blueF() * fabric * (1.0 - 0.30 * sh[3]);
            r *= shade;
            g *= shade;
            b *= shade;
            // Threads catch the light a little more than the ground.
            const double ts = std::pow(shade, 1.35) * 0.92;
            r = r * (1.0 - l[3]) + l[0] * ts;
            g = g * (1.0 - l[3]) + l[1] * ts;
            b = b * (1.0 - l[3]) + l[2] * ts;
            row[ox] = qRgb(int(std::lround(clamp01(r) * 255)), int(std::lround(clamp01(g) * 255)),
                          int(std::lround(clamp01(b) * 255)));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// gameover.png
// ---------------------------------------------------------------------------

QImage makeGameOver(int scale)
{
    const int W = 450;
    const int H = 63;
    const int ss = 4 * scale;
    QImage big = newCanvas(W * ss, H * ss);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);

    // Light orange ground, a little brighter in the middle.
    QLinearGradient ground(0, 0, 0, H);
    ground.setColorAt(0.0, QColor(255, 222, 170));
    ground.setColorAt(0.5, QColor(255, 208, 148));
    ground.setColorAt(1.0, QColor(250, 190, 125));
    p.fillRect(QRectF(0, 0, W, H), ground);
    QRadialGradient glow(QPointF(W / 2.0, H * 0.45), W * 0.55);
    glow.setColorAt(0.0, QColor(255, 245, 220, 120));
    glow.setColorAt(1.0, QColor(255, 245, 220, 0));
    p.fillRect(QRectF(0, 0, W, H), glow);

    Lettering s;
    s.faceTop = QColor(190, 255, 140);
    s.faceMid = QColor(60, 200, 50);
    s.faceBottom = QColor(10, 125, 30);
    s.rim = QColor(0, 80, 20);
    s.sideFront = QColor(215, 170, 60);
    s.sideBack = QColor(140, 95, 25);
    s.edge = QColor(70, 40, 10);
    s.depth = QPointF(4.5, 4.0);
    s.weight = 1.6;
    s.rimWidth = 0.9;
    s.edgeWidth = 0.8;
    s.gloss = 0.8;
    s.shadow = QColor(120, 60, 10, 110);
    s.shadowOffset = QPointF(2.0, 2.0);
    s.shadowBlur = 3.0 * ss;

    QFont f = boldSans();
    f.setLetterSpacing(QFont::AbsoluteSpacing, -6);
    const QPainterPath glyphs = textPath(QStringLiteral("GAME OVER !!"), f);
    const double inset = s.weight / 2.0 + s.rimWidth;
    const QRectF target(4.0 + inset, 2.5 + inset,
                        W - 8.0 - s.depth.x() - 2.0 * inset, H - 5.5 - s.depth.y() - 2.0 * inset);
    paintExtruded(p, big, fitPath(glyphs, target, 0.6, 1.2), s);
    p.end();
    return opaque(reduce(big, W * scale, H * scale));
}

// ---------------------------------------------------------------------------
// seikai.png: 正解！！ in pink with yellow edges, transparent around;
// seikai_en.png: the same for an English game, "Correct!!"
// ---------------------------------------------------------------------------

// The characters side by side by their ink, `gap(i)` before character i, so
// that narrow marks sit close.
QPainterPath inkLine(const QString &text, const QFont &f, const std::function<double(int)> &gap)
{
    QPainterPath glyphs;
    double x = 0.0;
    for (int i = 0; i < text.size(); ++i) {
        QPainterPath g = textPath(text.mid(i, 1), f);
        const QRectF b = g.boundingRect();
        if (b.isEmpty())
            continue;
        const double before = (i == 0) ? 0.0 : gap(i);
        g.translate(x + before - b.left(), 0.0);
        x += before + b.width();
        glyphs.addPath(g);
    }
    return glyphs;
}

// Pink lettering with a glossy top, a yellow edge and a thin orange line,
// fitted into a W x H picture; `weight` fattens thin strokes.
QImage paintRightAnswer(const QPainterPath &glyphs, double weight, double minStretch, double maxStretch, int scale)
{
    const int W = 150;
    const int H = 52;
    const int ss = 4 * scale;

    const double edge = 2.0;     // visible yellow outside the pink
    const double inset = weight / 2.0 + edge + 2.2;
    const QRectF target(inset, inset, W - 2.0 * inset, H - 2.0 * inset);
    const QPainterPath path = fitPath(glyphs, target, minStretch, maxStretch);

    QImage big = newCanvas(W * ss, H * ss);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);

    const QPainterPath face = faceShape(path, weight);
    const QRectF fb = face.boundingRect();

    // Thin orange line outside the yellow keeps the edge crisp on any ground.
    p.setPen(roundPen(QColor(230, 120, 0), 2.0 * edge + 1.2));
    p.setBrush(QColor(230, 120, 0));
    p.drawPath(face);
    QLinearGradient yellow(fb.topLeft(), fb.bottomLeft());
    yellow.setColorAt(0.0, QColor(255, 255, 150));
    yellow.setColorAt(1.0, QColor(255, 215, 0));
    p.setPen(roundPen(yellow, 2.0 * edge));
    p.setBrush(yellow);
    p.drawPath(face);

    QLinearGradient pink(fb.topLeft(), fb.bottomLeft());
    pink.setColorAt(0.0, QColor(255, 175, 220));
    pink.setColorAt(0.5, QColor(255, 95, 175));
    pink.setColorAt(1.0, QColor(225, 40, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    p.drawPath(face);

    // Glossy top half.
    p.save();
    p.setClipPath(face);
    QLinearGradient gl(fb.topLeft(), fb.bottomLeft());
    gl.setColorAt(0.0, QColor(255, 255, 255, 150));
    gl.setColorAt(0.45, QColor(255, 255, 255, 40));
    gl.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(gl);
    p.drawRect(fb);
    p.restore();
    p.end();

    return reduce(big, W * scale, H * scale).convertToFormat(QImage::Format_ARGB32);
}

QImage makeSeikai(int scale)
{
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(200);
    f.setStyleStrategy(QFont::PreferOutline);
    const QPainterPath glyphs =
        inkLine(QStringLiteral("正解！！"), f, [](int i) { return i >= 2 ? 14.0 : 10.0; });
    return paintRightAnswer(glyphs, 2.4, 0.85, 1.25, scale);
}

QImage makeSeikaiEnglish(int scale)
{
    // A long word in the same box: letters a little narrower than their own
    // shapes, so that they stand as tall as the box allows.
    return paintRightAnswer(textPath(QStringLiteral("Correct!!"), boldSans()), 1.2, 0.7, 1.0, scale);
}

// ---------------------------------------------------------------------------
// rogo.png: credit banner on orange-brown marble
// ---------------------------------------------------------------------------

QImage makeRogo(int scale)
{
    const int W = 200;
    const int H = 40;
    const int ss = 4 * scale;
    QImage big(W * ss, H * ss, QImage::Format_ARGB32_Premultiplied);

    // Marble: sine veins bent by turbulence, mapped through a warm ramp.
    const QColor ramp[] = {QColor(95, 40, 12), QColor(160, 75, 20), QColor(215, 120, 35),
                           QColor(240, 165, 75), QColor(252, 220, 165)};
    auto rampAt = [&](double t) {
        t = clamp01(t) * 4.0;
        const int i = std::min(int(t), 3);
        return mix(ramp[i], ramp[i + 1], t - i);
    };
    for (int y = 0; y < big.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            const double px = double(x) / ss;
            const double py = double(y) / ss;
            // Domain warp first, so the veins swirl instead of running straight.
            const double wx = fbm(px * 0.025, py * 0.05, 4, 11) - 0.5;
            const double wy = fbm(px * 0.025 + 5.2, py * 0.05 + 1.3, 4, 23) - 0.5;
            const double qx = px + 60.0 * wx;
            const double qy = py + 30.0 * wy;
            const double turb = turbulence(qx * 0.03, qy * 0.06, 6, 31);
            const double veins = std::sin(qx * 0.07 + qy * 0.16 + 6.0 * turb);
            const double fine = std::sin(qx * 0.16 - qy * 0.30 + 9.0 * turbulence(qx * 0.05, qy * 0.05, 5, 57));
            double t = 0.5 + 0.36 * veins;
            t += 0.12 * (fbm(px * 0.06, py * 0.06, 4, 91) - 0.5);
            // Thin cream threads and dark hairlines.
            t += 0.32 * std::pow(1.0 - std::fabs(fine), 14.0);
            t -= 0.30 * std::pow(1.0 - std::fabs(veins), 24.0);
            // Keep the band a little darker where the lettering sits.
            t -= 0.10 * std::exp(-std::pow((py - H / 2.0) / (H * 0.3), 2.0));
            const QColor c = rampAt(t);
            row[x] = c.rgba();
        }
    }

    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss, ss);

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(200);
    f.setWeight(QFont::Bold);
    f.setStyle(QFont::StyleItalic);
    const QPainterPath glyphs = textPath(QStringLiteral("© 2026 Kotobamazeccha Project"), f);
    const QPainterPath text = fitPath(glyphs, QRectF(6.0, 13.0, W - 12.0, 13.0), 0.8, 1.0);

    // Soft dark halo so the light lettering reads on the pale veins.
    {
        QImage halo = newCanvas(big.width(), big.height());
        QPainter hp(&halo);
        hp.setRenderHint(QPainter::Antialiasing);
        hp.scale(ss, ss);
        hp.setPen(roundPen(QColor(50, 20, 5, 200), 1.6));
        hp.setBrush(QColor(50, 20, 5, 200));
        hp.drawPath(text.translated(0.5, 0.7));
        hp.end();
        blur(halo, ss);
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, halo);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 15, 5, 220));
    p.drawPath(text.translated(0.7, 0.8));
    const QRectF tb = text.boundingRect();
    QLinearGradient blue(tb.topLeft(), tb.bottomLeft());
    blue.setColorAt(0.0, QColor(215, 240, 255));
    blue.setColorAt(1.0, QColor(140, 200, 255));
    p.setBrush(blue);
    p.drawPath(text);
    p.end();
    return opaque(reduce(big, W * scale, H * scale));
}

// ---------------------------------------------------------------------------
// letter_*.png: the GAME CLEAR!! tiles
// ---------------------------------------------------------------------------

// Every tile is designed on a 40 x 40 grid (the size the game shows it at)
// and squeezed into its own pixel size, so the set looks the same on screen.
QImage makeLetterTile(const QString &text, int W, int H, int scale)
{
    const double D = 40.0;
    const int ss = 6 * scale;
    QImage big = newCanvas(W * ss, H * ss);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(W * ss / D, H * ss / D);

    // Dark red ground with diagonal stripes and a soft vignette.
    p.fillRect(QRectF(0, 0, D, D), QColor(118, 14, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(88, 6, 18));
    const double pitch = 8.0;
    for (double k = -D; k < 2.0 * D; k += pitch) {
        QPolygonF band;
        band << QPointF(k, 0) << QPointF(k + pitch / 2.0, 0) << QPointF(k + pitch / 2.0 - D, D)
             << QPointF(k - D, D);
        p.drawPolygon(band);
    }
    QRadialGradient vignette(QPointF(D * 0.4, D * 0.35), D * 0.8);
    vignette.setColorAt(0.0, QColor(255, 120, 110, 40));
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(0, 0, D, D), vignette);

    Lettering s;
    s.faceTop = QColor(255, 246, 130);
    s.faceMid = QColor(255, 220, 30);
    s.faceBottom = QColor(240, 165, 0);
    s.rim = QColor(255, 105, 190);
    s.sideFront = QColor(200, 200, 210);
    s.sideBack = QColor(85, 85, 98);
    s.edge = QColor(35, 10, 20);
    s.depth = QPointF(4.0, 3.6);
    s.weight = 0.6;
    s.rimWidth = 1.5;
    s.edgeWidth = 0.5;
    s.gloss = 0.45;
    s.shadow = QColor(20, 0, 5, 150);
    s.shadowOffset = QPointF(1.2, 1.2);
    s.shadowBlur = 1.4 * ss;

    const QPainterPath glyphs = textPath(text, boldSans());
    const double inset = s.weight / 2.0 + s.rimWidth;
    const QRectF target(1.8 + inset, 1.4 + inset, D - 3.6 - s.depth.x() - 2.0 * inset,
                        D - 2.8 - s.depth.y() - 2.0 * inset);
    paintExtruded(p, big, fitPath(glyphs, target, 0.8, 1.35), s);
    p.end();
    return opaque(reduce(big, W * scale, H * scale));
}

// ---------------------------------------------------------------------------
// icon.png: blue brush strokes on yellow, 16 colours
// ---------------------------------------------------------------------------

// Paints one brush stroke by pressing an angled, oval brush tip along the
// spine: a firm press at the start, full body in the middle and a quick lift
// to a point at the end.
void brushStroke(QPainter &p, const QPainterPath &spine, double width, const QBrush &ink,
                 double liftAt = 0.6)
{
    const double nibAngle = -35.0;   // degrees; the brush is held at a slant
    const int n = 400;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        double w = width;
        if (t < 0.10)
            w *= 1.18 - 0.18 * smooth(t / 0.10);       // the press
        if (t > liftAt)
            w *= 0.12 + 0.88 * std::cos((t - liftAt) / (1.0 - liftAt) * kPi / 2.0);   // the lift
        if (w < 0.05)
            continue;
        const QPointF at = spine.pointAtPercent(t);
        p.save();
        p.translate(at);
        p.rotate(nibAngle);
        p.drawEllipse(QPointF(0, 0), w * 0.5, w * 0.36);
        p.restore();
    }
}

// The kana こ in two strokes on the icon's 32 x 32 design grid.  The upper
// one runs right, rising a little, and flicks down to the left; the lower
// one drops, then sweeps right.
struct Stroke {
    QPainterPath spine;
    double width;
    double liftAt;
};

std::array<Stroke, 2> koStrokes()
{
    QPainterPath upper(QPointF(7.0, 9.8));
    upper.cubicTo(QPointF(11.5, 9.0), QPointF(17.5, 7.6), QPointF(23.5, 6.8));
    upper.cubicTo(QPointF(25.0, 6.8), QPointF(24.0, 9.0), QPointF(20.5, 13.0));
    QPainterPath lower(QPointF(8.8, 16.5));
    lower.cubicTo(QPointF(5.8, 20.5), QPointF(6.2, 25.2), QPointF(13.0, 25.4));
    lower.cubicTo(QPointF(17.0, 25.5), QPointF(21.5, 25.0), QPointF(27.0, 23.0));
    return {Stroke{upper, 5.0, 0.72}, Stroke{lower, 5.2, 0.62}};
}

const QColor kPaper(255, 222, 60);
const QColor kFrame(228, 165, 30);
const QColor kInk(30, 70, 190);
const QColor kShadowInk(15, 40, 130);

// The program's own icon, 32 x 32 in 16 colours (64 x 64 for screens at
// twice the density).
QImage makeIcon(int scale)
{
    const int S = 32 * scale;
    const int ss = 8;
    const double D = 32.0;
    QImage big = newCanvas(S * ss, S * ss);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ss * scale, ss * scale);

    // Yellow paper with a darker frame so the icon stands out on any panel.
    p.fillRect(QRectF(0, 0, D, D), kFrame);
    p.fillRect(QRectF(1, 1, D - 2, D - 2), kPaper);

    for (const Stroke &st : koStrokes()) {
        brushStroke(p, st.spine.translated(0.5, 0.6), st.width, kShadowInk, st.liftAt);
        brushStroke(p, st.spine, st.width, kInk, st.liftAt);
    }
    p.end();

    const QImage small = reduce(big, S, S);

    // Hand-picked 16 colours: paper and frame, ink shades, and the blends
    // between them that the anti-aliased edges need.
    auto blend = [](QRgb a, QRgb b, double t) {
        return qRgb(int(lerp(qRed(a), qRed(b), t)), int(lerp(qGreen(a), qGreen(b), t)),
                    int(lerp(qBlue(a), qBlue(b), t)));
    };
    const QRgb paper = kPaper.rgb();
    const QRgb frame = kFrame.rgb();
    const QRgb blue = kInk.rgb();
    const QRgb navy = kShadowInk.rgb();
    const QList<QRgb> palette = {
        paper, frame, blend(paper, frame, 0.5),
        blue, navy, blend(blue, navy, 0.5),
        blend(paper, blue, 0.2), blend(paper, blue, 0.4), blend(paper, blue, 0.6), blend(paper, blue, 0.8),
        blend(paper, navy, 0.25), blend(paper, navy, 0.5), blend(paper, navy, 0.75),
        blend(frame, blue, 0.5), qRgb(70, 115, 225), qRgb(255, 240, 150),
    };
    return small.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

// ---------------------------------------------------------------------------
// Desktop icons: the same こ on yellow paper, for the menus and launchers
// ---------------------------------------------------------------------------

// Drawn for each size on its own pixel grid.  The small ones keep only what
// a few pixels can carry: a square tile whose frame is one whole pixel and
// two even strokes with round ends, shifted so their edges fall on pixel
// boundaries.  From 32 pixels up the tile has round corners and the strokes
// their brush shape and shadow; from 48 up the tile throws a soft shadow,
// and from 128 up the paper has fibres.
QImage makeDesktopIcon(int S)
{
    const int ss = S >= 128 ? 4 : 8;
    const double px = 32.0 / S;   // one output pixel on the 32-unit design grid
    QImage big = newCanvas(S * ss, S * ss);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(S) * ss / 32.0, double(S) * ss / 32.0);

    if (S <= 24) {
        p.fillRect(QRectF(0, 0, 32, 32), kFrame);
        p.fillRect(QRectF(px, px, 32 - 2 * px, 32 - 2 * px), kPaper);
        // Straighter strokes than the brush: at this size a flick or a
        // lifted tail is a grey smudge.
        QPainterPath upper(QPointF(7.0, 9.0));
        upper.lineTo(QPointF(24.0, 7.5));
        upper.lineTo(QPointF(21.0, 12.5));
        QPainterPath lower(QPointF(9.0, 16.5));
        lower.cubicTo(QPointF(6.5, 20.0), QPointF(7.0, 24.0), QPointF(13.0, 24.0));
        lower.lineTo(QPointF(26.0, 23.0));
        // Two whole pixels wide at 16, three at 24.
        QPen pen(kInk, (S <= 16 ? 2.0 : 3.0) * px);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(upper);
        p.drawPath(lower);
        p.end();
        return reduce(big, S, S).convertToFormat(QImage::Format_ARGB32);
    }

    // The tile leaves room around it, more below than above, for its
    // shadow; its frame is one pixel up to 32 and grows with the size above.
    const double margin = S >= 48 ? 2.0 * px + 0.6 : px;
    const QRectF tile(margin, margin * 0.7, 32 - 2 * margin, 32 - 2 * margin);
    const double radius = 3.6;
    const double frameWidth = std::max(px, 0.75);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, radius, radius);

    if (S >= 48) {
        QImage shade = newCanvas(big.width(), big.height());
        {
            QPainter sp(&shade);
            sp.setRenderHint(QPainter::Antialiasing);
            sp.setTransform(p.transform());
            sp.fillPath(tilePath.translated(0.0, 0.6), QColor(40, 25, 0, 110));
        }
        blur(shade, int(std::lround(0.5 / px * ss)));
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, shade);
        p.restore();
    }

    p.fillPath(tilePath, kFrame);
    QPainterPath inner;
    inner.addRoundedRect(tile.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth),
                         radius - frameWidth, radius - frameWidth);
    if (S >= 48) {
        QLinearGradient paper(tile.topLeft(), tile.bottomRight());
        paper.setColorAt(0.0, kPaper.lighter(108));
        paper.setColorAt(1.0, kPaper);
        p.fillPath(inner, paper);
    } else {
        p.fillPath(inner, kPaper);
    }

    if (S >= 128) {
        // Paper fibres: short faint curls, a fixed seed for repeatable files.
        p.save();
        p.setClipPath(inner);
        Rng rng(3203);
        for (int i = 0; i < 260; ++i) {
            const QPointF at(rng.range(0, 32), rng.range(0, 32));
            const double a = rng.range(0, kPi);
            const double len = rng.range(0.6, 2.2);
            QPainterPath fibre(at);
            fibre.quadTo(polar(at, len * 0.5, a + 0.5), polar(at, len, a));
            p.setPen(roundPen(QColor(180, 120, 0, int(rng.range(25, 60))), rng.range(0.05, 0.12)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(fibre);
        }
        p.restore();
    }

    // The strokes sit on the tile as they sit on the program's icon.
    QTransform toTile;
    toTile.translate(tile.left(), tile.top());
    toTile.scale(tile.width() / 32.0, tile.height() / 32.0);
    const QPointF shadowOffset = S >= 64 ? QPointF(0.45, 0.55) : QPointF(0.5, 0.6);
    for (const Stroke &st : koStrokes()) {
        const QPainterPath spine = toTile.map(st.spine);
        const double width = st.width * tile.width() / 32.0;
        brushStroke(p, spine.translated(shadowOffset), width, kShadowInk, st.liftAt);
        brushStroke(p, spine, width, kInk, st.liftAt);
    }
    p.end();
    return reduce(big, S, S).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_pictures <pictures-directory> [<icons-directory>]\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    struct Tile {
        const char *name;
        const char *text;
        int w, h;
    };
    const Tile tiles[] = {
        {"letter_g", "G", 46, 44},  {"letter_a", "A", 44, 44},  {"letter_m", "M", 46, 45},
        {"letter_e", "E", 41, 44},  {"letter_c", "C", 42, 42},  {"letter_l", "L", 37, 44},
        {"letter_e2", "E", 42, 44}, {"letter_a2", "A", 42, 45}, {"letter_r", "R", 46, 43},
        {"letter_ex", "!!", 47, 45},
    };

    // Each picture twice: at its own size, and drawn afresh at twice the
    // size for screens of twice the density, under Qt's "@2x" name.
    bool ok = true;
    for (const int scale : {1, 2}) {
        const std::string suffix = scale == 1 ? "" : "@2x";
        auto name = [&](const char *base, const char *ext) { return std::string(base) + suffix + ext; };
        // The background is painted at every start: kept as a plain bitmap,
        // it is read without decompressing.
        ok &= savePicture(makeBackground(scale), dir, name("haikei", ".bmp").c_str());
        ok &= savePicture(makeGameOver(scale), dir, name("gameover", ".png").c_str());
        ok &= savePicture(makeSeikai(scale), dir, name("seikai", ".png").c_str());
        ok &= savePicture(makeSeikaiEnglish(scale), dir, name("seikai_en", ".png").c_str());
        ok &= savePicture(makeRogo(scale), dir, name("rogo", ".png").c_str());
        for (const Tile &t : tiles)
            ok &= savePicture(makeLetterTile(QString::fromLatin1(t.text), t.w, t.h, scale), dir,
                              name(t.name, ".png").c_str());
        ok &= savePicture(makeIcon(scale), dir, name("icon", ".png").c_str());
    }

    if (argc == 3) {
        // The desktop's icon theme layout: SIZExSIZE/apps/NAME.png.
        const QString icons = QString::fromLocal8Bit(argv[2]);
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(size);
            const QString folder = QDir(icons).filePath(sub);
            if (!QDir().mkpath(folder)) {
                std::fprintf(stderr, "make_pictures: cannot create %s\n", qPrintable(folder));
                return 1;
            }
            ok &= savePicture(makeDesktopIcon(size), folder, "kotobamazeccha.png");
        }
    }
    return ok ? 0 : 1;
}
