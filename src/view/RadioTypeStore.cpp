/*
 * Loads and saves the radio type through the per-user settings for this program's name.
 */
#include "view/RadioTypeStore.h"

#include "base/UserSettings.h"

std::optional<std::uint32_t> UserRadioTypeStore::load() const
{
    return UserSettings(appName_).type();
}

void UserRadioTypeStore::save(std::uint32_t type)
{
    UserSettings(appName_).setType(type);
}
