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

QFont makeFont(const QString &family, qreal points, unsigned style)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

} // namespace platform
