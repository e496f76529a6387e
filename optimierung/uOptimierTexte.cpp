/*
 * Turns an optimiser result or a running search's standing into German UTF-8 text. The functions
 * read only their arguments and share no state, so they can be called in any order. The detailed
 * summary ends with the word that the stop reason maps to.
 */
#include "uOptimierung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

std::string OptimiertText(const TOptimierErgebnis &ergebnis)
{
    // A cancelled run reports no counts, only whether its plan was taken. The literals are split
    // because a hex escape takes in every hex digit after it: unsplit, the b of "bernommen" would
    // join \xBC.
    if (ergebnis.abgebrochen)
        return ergebnis.uebernommen ? "Optimierung abgebrochen, bester Plan \xC3\xBC"
                                      "bernommen"
                                    : "Optimierung abgebrochen, Plan unver\xC3\xA4"
                                      "ndert";
    std::string text = "Optimiert: " + std::to_string(ergebnis.besetzt) + " von "
        + std::to_string(ergebnis.bloecke)
        + " Bl\xC3\xB6"
          "cken besetzt ";
    if (ergebnis.optimal)
        return text + "(optimal)";
    return text
        + "(h\xC3\xB6"
          "chstens m\xC3\xB6"
          "glich: "
        + std::to_string(ergebnis.obergrenze) + ")";
}

std::string FortschrittText(const TOptimierStand &stand, double vergangen, double uebrig)
{
    std::string text = std::to_string(stand.besetzt) + " von " + std::to_string(stand.bloecke)
        + " Bl\xC3\xB6"
          "cken besetzt";
    // Reaching the bound ends the hope of more, so 40 of a bound of 40 reads as final even when
    // there are 50 blocks.
    if (stand.besetzt >= stand.obergrenze)
        text += " \xE2\x80\x93 mehr ist mit diesem Personal nicht m\xC3\xB6"
                "glich";
    else
        text += ", h\xC3\xB6"
                "chstens "
            + std::to_string(stand.obergrenze)
            + " m\xC3\xB6"
              "glich";
    // Whole seconds: no decimal mark to get wrong.
    const auto sekunden = [](double s) { return std::to_string(std::lround(std::max(0.0, s))); };
    // Negative times show as 0, so an overrun limit never prints a minus sign.
    return text + "\n" + sekunden(vergangen)
        + " s vergangen, h\xC3\xB6"
          "chstens noch "
        + sekunden(uebrig) + " s";
}

// The views point at string literals and stay valid for the whole run.
std::string_view SchlussText(TOptimierSchluss schluss)
{
    switch (schluss) {
    case TOptimierSchluss::Bewiesen:
        return "bewiesen";
    case TOptimierSchluss::Stillstand:
        return "Stillstand";
    case TOptimierSchluss::Zeit:
        return "Zeit";
    case TOptimierSchluss::Abgebrochen:
        return "abgebrochen";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

std::string ErreichtText(const TOptimierErgebnis &ergebnis)
{
    // A share is shown in whole percent, never more than it is.
    const auto prozent = [](double anteil) {
        // The 1e-9 offsets binary rounding: 0.29 * 100 falls just below 29 and would show as 28. A
        // share of 0.999 still shows 99 %.
        return std::to_string(static_cast<int>(std::floor(anteil * 100.0 + 1e-9))) + " %";
    };
    // The max keeps the printed bound from falling below the share reached.
    return "Erreicht: " + std::to_string(ergebnis.besetzt)
        + " von h\xC3\xB6"
          "chstens "
        + std::to_string(ergebnis.obergrenze)
        + " Bl\xC3\xB6"
          "cken, kleinster Anteil "
        + prozent(ergebnis.anteil)
        + " von h\xC3\xB6"
          "chstens "
        + prozent(std::max(ergebnis.anteil, ergebnis.anteilSchranke)) + ", "
        + std::to_string(ergebnis.strecken) + " Strecken, " + std::to_string(ergebnis.uebergaben)
        + " \xC3\x9C"
          "bergaben \xE2\x80\x93 "
        + std::string(SchlussText(ergebnis.schluss));
}
