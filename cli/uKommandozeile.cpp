/*
 * Reads the arguments, answers a request for help before any command, and otherwise runs the first
 * command that says it is chosen, turning exceptions into a message and an exit status.
 */
#include "uKommandozeile.h"

#include "uBefehle.h"

#include <exception>

int Personalplan(const std::vector<std::string> &argumente, std::ostream &aus, std::ostream &fehler)
{
    const TBefehlsliste &befehle = Befehle();
    const std::optional<TAuftrag> auftrag = Lesen(argumente, befehle, fehler);
    if (!auftrag)
        return Fehler;
    if (auftrag->hilfe) {
        aus << HilfeText(befehle);
        return AlleBesetzt;
    }
    try {
        for (const auto &befehl : befehle)
            if (befehl->Gewaehlt(*auftrag))
                return befehl->Ausfuehren(*auftrag, aus, fehler);
    } catch (const std::exception &f) {
        fehler << "personalplan: " << f.what() << '\n';
    } catch (...) {
        fehler << "personalplan: Unbekannter Fehler\n";
    }
    // Reached after a caught exception, and also when no command took the call.
    return Fehler;
}
