#include "ui/platform/look/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace platform {

namespace {

void readInTheUsersLocale()
{
    // fontconfig reads the numbers in its files by the locale, and the
    // application sets the user's locale for the whole program while it
    // starts, that is while the reading goes on. So the reading runs in the
    // user's locale from the start, as a locale of this thread's own, which
    // that setting cannot change halfway.
    const locale_t usersLocale = newlocale(LC_ALL_MASK, "", locale_t(nullptr));
    if (usersLocale)
        uselocale(usersLocale);
    FcInit();
    if (usersLocale) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(usersLocale);
    }
}

} // namespace

std::future<void> readFontConfiguration()
{
    // Where no thread can be had, the reading is left to the wait.
    return std::async(std::launch::async | std::launch::deferred, readInTheUsersLocale);
}

} // namespace platform
