#include "ui/platform/fonts.h"

#include <QStringList>

namespace platform {

void registerFontSubstitutions()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList titling = {QStringLiteral("Linux Libertine Display O"),
                                 QStringLiteral("Liberation Serif")};
    const QStringList rounded = {QStringLiteral("Linux Biolinum O"),
                                 QStringLiteral("Liberation Sans")};

    QFont::insertSubstitutions(face::kMsSansSerif, sans);
    QFont::insertSubstitutions(face::kTimesNewRoman, serif);
    QFont::insertSubstitutions(face::kMsSerif, serif);
    QFont::insertSubstitutions(face::kFelixTitling, titling);
    QFont::insertSubstitutions(face::kRondalo, titling);
    QFont::insertSubstitutions(face::kTwCenMt, rounded);
    QFont::insertSubstitutions(face::kComicSansMs,
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
}

int standInStretch(const QString &family)
{
    // Laid out in Liberation Sans and Serif at their own widths, the windows'
    // texts need more room than their controls were designed with (the
    // 105-character NOTE caption of the Logic window needs 476 pixels where
    // its frame leaves 441, "SWEDISH" 51 where the list leaves 49), so these
    // two stand-ins are narrowed until every text fits. The titling, rounded
    // and handwriting faces stand in at their own widths.
    if (family == face::kMsSansSerif)
        return 94;
    if (family == face::kTimesNewRoman || family == face::kMsSerif)
        return 92;
    return 100;
}

QFont makeFont(const QString &family, qreal points, unsigned style)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setStretch(standInStretch(family));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

} // namespace platform
