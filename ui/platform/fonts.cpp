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

    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitutions(QStringLiteral("Felix Titling"), titling);
    QFont::insertSubstitutions(QStringLiteral("Rondalo"), titling);
    QFont::insertSubstitutions(QStringLiteral("Tw Cen MT"), rounded);
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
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
