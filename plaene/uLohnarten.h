#pragma once

#include <array>
#include <string>
#include <string_view>

class TPlanablage;

// The numbers the payroll office gives for its import: a wage type
// (Lohnart) for each kind of hours and an absence code (Ausfallschlüssel)
// for each kind of absence that is paid. Empty where none is set.
struct TLohnarten {
    std::string Arbeit;
    std::string Feiertagsarbeit;
    std::string Urlaub;
    std::string Krank;
    std::string Feiertag;
    std::string AusfallUrlaub;
    std::string AusfallKrank;
    std::string AusfallFeiertag;

    bool operator==(const TLohnarten &) const = default;
};

// Each field's key in the plan file's settings and its caption, in the
// dialog's order.
struct TLohnartFeld {
    std::string_view Schluessel;
    std::string_view Beschriftung;
    std::string TLohnarten::*Wert;
};
const std::array<TLohnartFeld, 8> &LohnartFelder();

// Empty when the text is a number payroll can take (digits only, at most
// ten), or empty; else why not.
std::string LohnartFehler(std::string_view nummer);

// Kept in the plan file's settings, so that every front end uses the same.
TLohnarten LohnartenLesen(TPlanablage &ablage);
// All of them in one transaction; a field that is no number is refused
// before anything is written, an empty one drops its setting.
void LohnartenSetzen(TPlanablage &ablage, const TLohnarten &lohnarten);
