#pragma once

#include "settings/settings_store.h"

#include <QString>

// Reading and writing single texts of a settings store, through the one way
// the program changes it, so that a test sees each text as the program does.

// The text stored under the key; the file is checked as before any change
// and left exactly as it is.
inline QString storedText(settings::SettingsStore &store, const QString &application,
                          const QString &section, const QString &key)
{
    // Thrown from the change to abandon it once the text has been read.
    struct Read
    {
        QString text;
    };
    try {
        store.update(application, section, key, [](const QString &current) -> QString {
            throw Read{current};
        });
    } catch (const Read &read) {
        return read.text;
    }
    return QString(); // not reached: the change is always abandoned
}

inline void storeText(settings::SettingsStore &store, const QString &application,
                      const QString &section, const QString &key, const QString &value)
{
    store.update(application, section, key, [&value](const QString &) { return value; });
}
