#pragma once

#include <QString>

#include <array>

namespace engine {

// How many characters one calculation can hold: the character slots, the
// tally slots and the seen list all have this many.
inline constexpr int kSlotCount = 51;

// The characters offered to check() during the current calculation, in the
// order offered, repeats included. The main window keeps one for its life.
class SeenRecord
{
public:
    // A fresh list of empty slots, the old contents discarded.
    void recreate();

    // True when the character has not been offered before in this
    // calculation. Records it either way.
    bool check(const QString &character);

    void resetCount() { m_seencount = 0; }

    qint16 seencount() const { return m_seencount; }
    const std::array<QString, kSlotCount> &seenlist() const { return m_seenlist; }

private:
    std::array<QString, kSlotCount> m_seenlist;
    qint16 m_seencount = 0;
};

} // namespace engine
