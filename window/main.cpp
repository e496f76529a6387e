/*
 * Looks for a display before constructing QApplication, because Qt ends the process itself when it
 * cannot reach one, then shows the window and returns the event loop's exit code.
 */
#include "uAnzeige.h"
#include "uBefehle.h"
#include "uUebersetzung.h"
#include "ufenster.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!AnzeigeVorhanden()) {
        std::fputs(
            "personalplaner: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
            stderr);
        return 1;
    }
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(AnwendungsTitel());
    QtTexteAufDeutsch();
    TFensterFrm FensterFrm;
    FensterFrm.show();
    return QApplication::exec();
}
