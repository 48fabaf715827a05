/*
 * Holds the About window's fixed texts as inline constants, so each file that includes this header
 * shares one definition of each. The frame builder reads them by name.
 */
#pragma once

#include <QString>

// What the About window says about the program.
namespace side::about {

inline const QString kTitle = QStringLiteral("Amberdoor");
inline const QString kCredit = QStringLiteral("Made with love, for everyone in love.");
inline const QString kDistribution = QStringLiteral("Free to share with everyone you love.");
// Used twice, once before each homepage address.
inline const QString kHomePageLabel = QStringLiteral("HomePage:");
inline const QString kHomePage = QStringLiteral("amberdoor.example.org");
// Not shown as text: it becomes the tooltip of the first homepage address.
inline const QString kHomePageTip =
    QStringLiteral("Amberdoor's home on the web: https://amberdoor.example.org/");
inline const QString kSecondHomePage = QStringLiteral("www.example.org/amberdoor");
inline const QString kSecondHomePageTip =
    QStringLiteral("News of new versions: https://www.example.org/amberdoor/");
inline const QString kQuoteCredit =
    QStringLiteral("LOVE Quote: Excerpts from 'A Saga of LOVE'  -By Velmor");
inline const QString kContact = QStringLiteral("Say hello: amberdoor@example.org");

} // namespace side::about
