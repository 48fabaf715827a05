#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The faces the windows are designed in. registerFontSubstitutions() maps
// each to the nearest face that the system's font packages provide.
namespace face {
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kMsSerif = QStringLiteral("MS Serif");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kFelixTitling = QStringLiteral("Felix Titling");
inline const QString kComicSansMs = QStringLiteral("Comic Sans MS");
inline const QString kRondalo = QStringLiteral("Rondalo");
inline const QString kTwCenMt = QStringLiteral("Tw Cen MT");
} // namespace face

// Call once at start, before any window is made: finds which of each
// designed face's stand-ins are installed.
void registerFontSubstitutions();

// How wide the stand-in for a designed face is drawn, in percent of its own
// width (QFont::setStretch): the stand-ins' letters take more room than the
// designed faces' do on screen at the sizes the windows use, and every text
// must fit the room its control was designed with.
int standInStretch(const QString &family);

enum FontStyle : unsigned {
    Regular = 0,
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
};

// A designed face at the size and style given, asked for by the name of its
// installed stand-in, narrowed as that needs and in capitals where the
// designed face has nothing else.
QFont makeFont(const QString &family, qreal points, unsigned style = Regular);

// The windows' default face and size.
inline const QString kDefaultFace = face::kMsSansSerif;
inline constexpr qreal kDefaultPoints = 8.25;

inline QFont defaultFont(unsigned style = Regular)
{
    return makeFont(kDefaultFace, kDefaultPoints, style);
}

// Times New Roman, the face most captions and texts are designed in besides
// the default one, at the size and style given.
QFont timesFont(qreal points, unsigned style = Regular);

} // namespace platform
