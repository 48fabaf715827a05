#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Maps the faces the windows name to the nearest faces that the system's
// font packages provide. Call once at start, before any window is made.
void registerFontSubstitutions();

enum FontStyle : unsigned {
    Regular = 0,
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
};

QFont makeFont(const QString &family, qreal points, unsigned style = Regular);

// The windows' default face.
inline const QString kDefaultFace = QStringLiteral("MS Sans Serif");
inline constexpr qreal kDefaultPoints = 8.25;

} // namespace platform
