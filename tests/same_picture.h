#pragma once

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

// What is drawn of a picture is its premultiplied form, and Qt's conversions
// to and from it take different SIMD paths on different CPUs, which round a
// pixel of low alpha one level apart. Two pictures are the same when every
// premultiplied channel of every pixel is within `levels` of the other's:
// another picture, or the same one at another scale, is far off anyway.
// Returns what differs first, or nothing.
inline QString PictureDifference(const QImage& shown, const QImage& expected, int levels = 1)
{
    if (shown.size() != expected.size())
        return QStringLiteral("the size is %1x%2, not %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                       std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (most > levels)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(p, 8, 16, QLatin1Char('0'))
                    .arg(q, 8, 16, QLatin1Char('0'));
        }
    return {};
}
