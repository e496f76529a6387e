#include "uOptimierung.h"

#include <cmath>
#include <cstdio>
#include <string>

std::string OptimiertText(const TOptimierErgebnis &ergebnis)
{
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
    return text + "\n" + sekunden(vergangen)
        + " s vergangen, h\xC3\xB6"
          "chstens noch "
        + sekunden(uebrig) + " s";
}
