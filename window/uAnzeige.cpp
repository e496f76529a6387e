/*
 * Looks for a display or a chosen platform in the environment; an empty variable counts as unset.
 */
#include "uAnzeige.h"

#include <cstdlib>

namespace
{

bool Gesetzt(const char *name)
{
    const char *wert = std::getenv(name);
    return wert != nullptr && *wert != '\0';
}

} // namespace

bool AnzeigeVorhanden()
{
    return Gesetzt("DISPLAY") || Gesetzt("WAYLAND_DISPLAY") || Gesetzt("QT_QPA_PLATFORM");
}
