/*
 * Adds and removes the operation's own closed days in the plan file. Ausfuehren works in three
 * stages: it parses the values of both options, applies them to a TBetrieb held in memory, and
 * hands that back to the calendar in one call. Since saving is the last step, a fault in either
 * earlier stage leaves the plan file's closed days as they were.
 */
#include "uFeiertagBearbeitenBefehl.h"

#include "uArgumente.h"
#include "uBetriebsfeiertage.h"
#include "uFehler.h"
#include "uGemeinsam.h"

namespace
{

const std::string Hinzu = "--feiertag-hinzu";
const std::string Entfernen = "--feiertag-entfernen";

} // namespace

std::vector<TOption> TFeiertagBearbeitenBefehl::Optionen() const
{
    // The dates are read when the command runs: each fault is named there.
    return { { { Hinzu }, true, "--feiertag-hinzu braucht ein Datum und einen Namen", {}, 1 },
        { { Entfernen }, true, "--feiertag-entfernen braucht ein Datum (TT.MM. oder TT.MM.JJJJ)",
            {} } };
}

bool TFeiertagBearbeitenBefehl::Gewaehlt(const TAuftrag &auftrag) const
{
    return auftrag.Hat(Hinzu) || auftrag.Hat(Entfernen);
}

std::string TFeiertagBearbeitenBefehl::Widerspruch(const TAuftrag &auftrag) const
{
    // NurMit needs an option to name, so an order without either one is let through first.
    if (!Gewaehlt(auftrag))
        return {};
    // Both options are passed as belonging together, so one run may remove and add. If both are
    // given, the message speaks of --feiertag-hinzu.
    return NurMit(auftrag, auftrag.Hat(Hinzu) ? Hinzu : Entfernen, { Hinzu, Entfernen },
        { "--plaene" });
}

std::string TFeiertagBearbeitenBefehl::Aufruf() const
{
    return "       personalplan --feiertag-hinzu TT.MM.[JJJJ[-TT.MM.JJJJ]] NAME | "
           "--feiertag-entfernen TT.MM.[JJJJ] [--plaene DATEI] [MITARBEITERDATEI]\n";
}

std::string TFeiertagBearbeitenBefehl::Hilfe() const
{
    return "  --feiertag-hinzu TT.MM.[JJJJ[-TT.MM.JJJJ]] NAME  einen eigenen Schließtag des "
           "Betriebs in der Plandatei halten: ohne Jahr jedes Jahr, mit Jahr einmal, mit Ende "
           "alle Tage bis dahin (z. B. 24.12. Heiligabend, 03.08.2027-14.08.2027 "
           "Betriebsferien)\n"
           "  --feiertag-entfernen TT.MM.[JJJJ]  den eigenen Schließtag, der an dem Tag beginnt, "
           "entfernen\n";
}

int TFeiertagBearbeitenBefehl::Ausfuehren(
    const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const
{
    // Everything is read before anything is written.
    std::vector<TEigenerFeiertag> weg;
    std::vector<TEigenerFeiertag> dazu;
    bool gut = true;
    // A bad date does not end the loop: gut remembers it, and the user sees the faults of both
    // options in one run.
    for (const std::string &text : auftrag.Werte(Entfernen)) {
        if (const auto kennung = KennungLesen(text)) {
            weg.push_back(*kennung);
        } else {
            fehler << "personalplan: " << Entfernen << ": Datum \"" << text
                   << "\" ist ungültig (TT.MM. oder TT.MM.JJJJ)\n";
            gut = false;
        }
    }
    const std::vector<std::string> &paare = auftrag.Werte(Hinzu);
    // The values lie flat, date and name in turn: two closed days give four entries, read at i = 0
    // and i = 2. The bound i + 1 keeps paare[i + 1] inside the list and ends at once when it is
    // empty.
    for (std::size_t i = 0; i + 1 < paare.size(); i += 2) {
        const TEigenerTag gelesen = EigenenTagLesen(paare[i], paare[i + 1]);
        if (gelesen.Tag) {
            dazu.push_back(*gelesen.Tag);
        } else {
            fehler << "personalplan: " << Hinzu << ": " << gelesen.Fehler << '\n';
            gut = false;
        }
    }
    if (!gut)
        return Fehler;

    const std::unique_ptr<TPlanablage> ablage = SchreibendOeffnen(auftrag);
    TBetriebskalender kalender(*ablage);
    TBetrieb betrieb = kalender.Betrieb();
    for (const TEigenerFeiertag &kennung : weg) {
        // Removals come before additions, so a day can be replaced in one run by removing it and
        // adding it anew. A day that is not there ends the run ahead of SetzeBetrieb, and the
        // removals already made in betrieb are dropped with it.
        const std::optional<TEigenerFeiertag> entfernt = betrieb.EigenenEntfernen(kennung);
        if (!entfernt) {
            fehler << "personalplan: Einen eigenen Schließtag am " << kennung.Kennung()
                   << " gibt es nicht\n";
            return Fehler;
        }
        aus << "entfernt: " << entfernt->DatumsText() << "  " << entfernt->Name << '\n';
    }
    for (const TEigenerFeiertag &tag : dazu) {
        betrieb.EigenenSetzen(tag);
        aus << "gehalten: " << tag.DatumsText() << "  " << tag.Name << '\n';
    }
    // One transaction for all of it.
    kalender.SetzeBetrieb(betrieb);
    return AlleBesetzt;
}
