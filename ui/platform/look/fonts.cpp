#include "ui/platform/look/fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

#include <array>
#include <utility>

namespace platform {

namespace {

// The installed families, lower case and without the foundry that Qt adds
// to a family several foundries provide ("Nimbus Sans [urw]").
QSet<QString> installedFamilies()
{
    QSet<QString> installed;
    for (const QString &family : QFontDatabase::families()) {
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        installed.insert((foundry < 0 ? family : family.left(foundry)).toLower());
    }
    return installed;
}

} // namespace

void registerFontSubstitutions()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    const QStringList titling = {QStringLiteral("Linux Libertine Display O"),
                                 QStringLiteral("Liberation Serif")};
    const QStringList rounded = {QStringLiteral("Linux Biolinum O"),
                                 QStringLiteral("Liberation Sans")};
    const QStringList handwriting = {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    const std::array<std::pair<QString, QStringList>, 7> standIns = {{
        {face::kMsSansSerif, sans},
        {face::kTimesNewRoman, serif},
        {face::kMsSerif, serif},
        {face::kFelixTitling, titling},
        {face::kRondalo, titling},
        {face::kTwCenMt, rounded},
        {face::kComicSansMs, handwriting},
    }};

    // Only the stand-ins that are installed are kept, so that makeFont can
    // ask for the nearest one by its own name. Asked for a face that is not
    // installed, Qt first has fontconfig rank every installed face by
    // likeness, a few milliseconds for each face and style, before it tries
    // the substitutes at all. A designed face that is installed stands for
    // itself; for one with no stand-in installed, fontconfig picks.
    const QSet<QString> installed = installedFamilies();
    for (const auto &[designed, candidates] : standIns) {
        QFont::removeSubstitutions(designed);
        if (installed.contains(designed.toLower()))
            continue;
        QStringList present;
        for (const QString &candidate : candidates) {
            if (installed.contains(candidate.toLower()))
                present.append(candidate);
        }
        if (!present.isEmpty())
            QFont::insertSubstitutions(designed, present);
    }
}

int standInStretch(const QString &family)
{
    // Laid out in Liberation Sans and Serif at their own widths, the windows'
    // texts need more room than their controls were designed with (the
    // 105-character NOTE caption of the Logic window needs 476 pixels where
    // its frame leaves 441, "SWEDISH" 51 where the list leaves 49), so these
    // two stand-ins are narrowed until every text fits. The heading's
    // titling face is narrowed too: its capitals in Linux Libertine Display
    // take 143 pixels for "LOVE CALCULATOR" at 12 points, where the heading
    // was designed 127 wide. The rounded and handwriting faces stand in at
    // their own widths.
    if (family == face::kMsSansSerif)
        return 94;
    if (family == face::kTimesNewRoman || family == face::kMsSerif)
        return 92;
    if (family == face::kFelixTitling)
        return 88;
    return 100;
}

QFont makeFont(const QString &family, qreal points, unsigned style)
{
    // Only the one face, the designed face's nearest stand-in (or itself):
    // Qt looks up the fallbacks for the characters a face lacks at once for
    // a font that names several, but only when such a character turns up
    // for a font that names one.
    QFont font(QFont::substitute(family));
    font.setPointSizeF(points);
    font.setStretch(standInStretch(family));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    // The titling face has capitals only: its stand-ins, which have small
    // letters too, draw every letter as a capital, while the text itself,
    // which assistive technology reads, keeps its case.
    if (family == face::kFelixTitling)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

QFont timesFont(qreal points, unsigned style)
{
    return makeFont(face::kTimesNewRoman, points, style);
}

} // namespace platform
