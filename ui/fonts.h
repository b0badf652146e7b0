#pragma once

#include <QColor>
#include <QFont>
#include <QString>

inline const QString kGameFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
// The Japanese proportional gothic that stands in for it on this desktop.
inline const QString kStandInFontFamily = QStringLiteral("IPAPGothic");

// The game's face at a character height in pixels.
inline QFont GameFont(int pixelHeight, bool bold = false, bool italic = false, bool underline = false)
{
    // Naming the stand-in first spares Qt a search through fontconfig's
    // fallbacks for every size and style, which is most of the start-up.
    QFont font;
    font.setFamilies({kStandInFontFamily, kGameFontFamily});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

namespace GameColor {
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Lime{0x00, 0xFF, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Aqua{0x00, 0xFF, 0xFF};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Fuchsia{0xFF, 0x00, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor Silver{0xC0, 0xC0, 0xC0};
}  // namespace GameColor
