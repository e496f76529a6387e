/*
 * Runs the session around one shown calendar week: opening it from the plan file, planning and
 * checking it, and keeping it. Laden builds a draft and Zeigen makes it the current week; changes
 * then reach the file through Halten. Speicher knows what the file holds of the week, and
 * GeoeffnetStand what it held at opening, which is how a change made elsewhere is noticed. Rules
 * that could not be written yet wait by name in RegelnOffen. The Staff list is shared with the
 * caller, and planning or crediting changes its hours.
 */
#include "uWochenSitzung.h"

#include "uAbwesenheiten.h"
#include "uVertraege.h"
#include "uVertragsRecht.h"
#include "uMAListe.h"
#include "uRegelablage.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"
#include "uWoche.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <algorithm>
#include <set>

TWochenSitzung::TWochenSitzung(TMaListe &staff)
    : Staff(staff)
    // Until a calendar week is opened: a plain week without dates.
    , Woche(ErzeugeStandardWoche())
    , Ehemalige(std::make_unique<TMaListe>())
{
}

// Defaulted here, where the headers of the week, the staff list and the keeper are included: a
// unique_ptr needs the complete type to destroy its object.
TWochenSitzung::~TWochenSitzung() = default;

// Changes the file under the shown week without loading the week again. The keeper belongs to the
// old file and goes first; the next Halten builds a new one after comparing the file with
// GeoeffnetStand. Rules set while nothing could be written survive the change if the new file has
// none of its own.
void TWochenSitzung::SetAblage(TPlanablage *ablage)
{
    Speicher.reset();
    Ablage = ablage;
    if (Ablage != nullptr && RegelnGehalten(*Ablage)) {
        // The file's rules win; what was set without it is dropped.
        Regeln = RegelnLesen(*Ablage);
        RegelnOffen.clear();
    } else if (RegelnOffen.empty()) {
        // Another folder's file, or none: its own rules, the defaults.
        Regeln = TPlanEinstellungen {};
    }
    if (Woche) {
        Woche->SetRuhezeitEinhalten(Regeln.ruhezeitEinhalten, Regeln.regeln.MindestRuhezeit);
        Woche->SetRechtEinhalten(Regeln.regeln);
    }
}

// Leaves the shown week alone, so a failure here costs nothing on screen. Although const, it
// overwrites Iststunden and day marks in Staff when gutschreiben is set.
TWochenSitzung::TEntwurf TWochenSitzung::Laden(TKalenderwoche woche, bool gutschreiben) const
{
    TEntwurf entwurf;
    entwurf.Kalenderwoche = woche;
    if (Ablage != nullptr)
        entwurf.Gehalten = Ablage->LadeWoche(woche);
    TGeladeneWoche geladen;
    if (entwurf.Gehalten) {
        geladen = WocheAusGehaltener(*entwurf.Gehalten, Staff);
    } else if (Ablage != nullptr) {
        // A week never planned starts with the workplaces of the last kept.
        TGehalteneWoche neu;
        neu.Woche = woche;
        neu.Arbeitsplaetze = ArbeitsplaetzeFuerNeueWoche(*Ablage, woche);
        geladen = WocheAusGehaltener(neu, Staff);
    } else {
        geladen.Woche = ErzeugeStandardWoche();
        geladen.Ehemalige = std::make_unique<TMaListe>();
    }
    if (Ablage != nullptr) {
        entwurf.Lage = KalenderwocheEinrichten(*geladen.Woche, *Ablage, woche);
    } else {
        DatenSetzen(*geladen.Woche, woche);
        entwurf.Lage = BundesweiteWoche(woche);
        GeschlosseneTageSetzen(*geladen.Woche, entwurf.Lage);
    }
    // Each load makes a new week object, which knows only the default rules until they are set
    // here.
    geladen.Woche->SetRuhezeitEinhalten(Regeln.ruhezeitEinhalten, Regeln.regeln.MindestRuhezeit);
    geladen.Woche->SetRechtEinhalten(Regeln.regeln);
    if (gutschreiben)
        geladen.Woche->StundenGutschreiben(Staff);
    entwurf.Woche = std::move(geladen.Woche);
    entwurf.Ehemalige = std::move(geladen.Ehemalige);
    return entwurf;
}

void TWochenSitzung::Zeigen(TEntwurf entwurf)
{
    Speicher.reset();
    Woche = std::move(entwurf.Woche);
    Ehemalige = std::move(entwurf.Ehemalige);
    Kalenderwoche = entwurf.Kalenderwoche;
    Lage = entwurf.Lage;
    // Copied before the kept state is moved into the keeper below. It stays as the reference for
    // Halten when no keeper can be made now.
    GeoeffnetStand = entwurf.Gehalten;
    if (Schreibbar())
        Speicher = std::make_unique<TWochenSpeicher>(
            *Ablage, Kalenderwoche, std::move(entwurf.Gehalten));
}

bool TWochenSitzung::Oeffnen(TKalenderwoche woche, bool gutschreiben)
{
    // Laden finishes before Zeigen replaces anything, so the old week stays open if loading
    // throws.
    Zeigen(Laden(woche, gutschreiben));
    return GeoeffnetStand.has_value();
}

bool TWochenSitzung::IstEhemalig(const TMitarbeiter *m) const
{
    if (!Ehemalige)
        return false;
    // Compares pointers, not personnel numbers: another object for the same person does not count
    // as one of these.
    for (std::int32_t i = 1; i <= Ehemalige->Count(); ++i)
        if (Ehemalige->GetMitarbeiter(i) == m)
            return true;
    return false;
}

void TWochenSitzung::SpeicherLoesen()
{
    Speicher.reset();
}

// Lage and the closed days of the week are renewed together: Tagesplaene takes its titles from the
// one, planning skips days by the other.
void TWochenSitzung::KalenderLesen()
{
    Lage = Ablage != nullptr ? TBetriebskalender(*Ablage).Woche(Kalenderwoche)
                             : BundesweiteWoche(Kalenderwoche);
    GeschlosseneTageSetzen(*Woche, Lage);
}

void TWochenSitzung::AbwesenheitenLesen()
{
    // Without a file the week keeps the absence queries it already has.
    if (Ablage == nullptr)
        return;
    TAbwesenheiten abwesenheiten(*Ablage);
    Woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, Kalenderwoche),
        GutschriftFrage(abwesenheiten, Kalenderwoche));
}

void TWochenSitzung::VertraegeLesen()
{
    if (Ablage != nullptr) {
        Woche->SetVertraege(TVertraege(*Ablage).Wochenstunden(Kalenderwoche));
        Woche->SetPersonenFragen(PersonenFragen(*Ablage, Kalenderwoche));
    }
}

// Collects the names to write from three sources without duplicates: rules that differ, rules the
// caller wants kept even if equal, and those still waiting. If the file cannot be written, they
// wait for Halten.
void TWochenSitzung::SetRegeln(
    const TPlanEinstellungen &regeln, const std::vector<std::string> &auchGleiche)
{
    // Has to run before Regeln is replaced below, or no difference would be found.
    std::vector<std::string> namen = GeaenderteRegeln(Regeln, regeln);
    for (const std::string &name : auchGleiche)
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.push_back(name);
    for (const std::string &name : RegelnOffen)
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.push_back(name);
    if (Schreibbar()) {
        RegelnSchreiben(*Ablage, regeln, namen);
        RegelnOffen.clear();
    } else {
        // Only names wait here; the values are taken from Regeln when Halten writes them.
        RegelnOffen = std::move(namen);
    }
    // Set after the writing, so a failed write leaves the old rules in force.
    Regeln = regeln;
    if (Woche) {
        Woche->SetRuhezeitEinhalten(Regeln.ruhezeitEinhalten, Regeln.regeln.MindestRuhezeit);
        Woche->SetRechtEinhalten(Regeln.regeln);
    }
}

bool TWochenSitzung::Besetzen()
{
    return Woche->Besetzen(Staff);
}

TOptimierEinstellungen TWochenSitzung::OptimierEinstellungen(
    bool ausgleichen, std::optional<double> sekunden) const
{
    TOptimierEinstellungen einstellungen;
    einstellungen.zeitSekunden = sekunden.value_or(Regeln.optimierSekunden);
    // Every value of the rules; the optimiser keeps the rest always, the
    // planner's option "Ruhezeit beim Planen einhalten" is for "Woche
    // besetzen".
    einstellungen.regeln = Regeln.regeln;
    // Without a file there are no earlier weeks to read a balance from, and the option has no
    // effect.
    if (ausgleichen && Ablage != nullptr)
        einstellungen.saldo = SaldoVorDerWoche(*Ablage, Kalenderwoche);
    return einstellungen;
}

TOptimierErgebnis TWochenSitzung::Optimieren(bool ausgleichen, std::optional<double> sekunden)
{
    return WocheOptimieren(*Woche, Staff, OptimierEinstellungen(ausgleichen, sekunden));
}

std::vector<TVerstoss> TWochenSitzung::Pruefen()
{
    // The leading colons are needed: inside the class the plain name finds this method, which
    // takes no arguments.
    return ::Pruefen(*Woche, Regeln.regeln);
}

std::vector<TTagesplan> TWochenSitzung::Tagesplaene()
{
    std::vector<TTagesplan> tage = Wochenplan(*Woche);
    for (TTagesplan &tag : tage) {
        const TTagesLage &l = Lage[static_cast<std::size_t>(tag.nr - ErsterTag)];
        // An open day with a named holiday gets a title too; other days keep the one they have.
        if (l.Geschlossen || !l.Feiertag.empty())
            tag.titel = TagesLageText(l);
    }
    return tage;
}

bool TWochenSitzung::Besetzt()
{
    return Vollstaendig(Tagesplaene());
}

// Writes the shown week, its targets, waiting rules and whatever dazu adds in one transaction, so
// all of it lands or none. NichtGehalten and Anderswo come back before anything is written. With
// auchLeer a week the file does not hold yet is stored as it stands.
TWochenSitzung::THalten TWochenSitzung::Halten(
    const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu, bool auchLeer)
{
    if (!Schreibbar())
        return THalten::NichtGehalten;
    if (!Speicher) {
        // The file came after the week was opened: what it holds of the
        // week now is the reference. A week kept meanwhile is not replaced.
        std::optional<TGehalteneWoche> jetzt = Ablage->LadeWoche(Kalenderwoche);
        // Two empty states are equal as well, so a week that was not kept at opening and still is
        // not can be written.
        if (jetzt != GeoeffnetStand)
            return THalten::Anderswo;
        Speicher = std::make_unique<TWochenSpeicher>(*Ablage, Kalenderwoche, std::move(jetzt));
    }
    // What the keeper knows of the file, for a transaction that does not
    // land: then the file holds what it held before.
    const TWochenSpeicher vorher = *Speicher;
    try {
        TPlanablage::TSchreibvorgang vorgang(*Ablage);
        // Runs inside the transaction, so an exception from dazu also undoes its own writes.
        if (dazu)
            dazu(vorgang);
        if (auchLeer && !Speicher->Gehalten()) {
            TGehalteneWoche neu = GehalteneAusWoche(*Woche, Kalenderwoche);
            Ablage->SpeichereWoche(neu);
            Speicher = std::make_unique<TWochenSpeicher>(*Ablage, Kalenderwoche, std::move(neu));
        } else {
            Speicher->Sichern(*Woche);
        }
        // Asked after the week was saved, since that step may be the one that makes it a kept
        // week.
        if (Speicher->Gehalten())
            Speicher->SollHalten(WochenSoll());
        RegelnSchreiben(*Ablage, Regeln, RegelnOffen);
        vorgang.Festschreiben();
    } catch (...) {
        // The transaction object is already destroyed when this runs; only the keeper's memory of
        // the file still needs turning back.
        Speicher = std::make_unique<TWochenSpeicher>(vorher);
        throw;
    }
    // Cleared only after the commit, so after a failure the names still wait for the next attempt.
    RegelnOffen.clear();
    return THalten::Gehalten;
}

void TWochenSitzung::SollHalten()
{
    // Only a kept week keeps its targets; a week never planned gets them
    // with its first change.
    if (!Schreibbar() || !Speicher || !Speicher->Gehalten())
        return;
    const TWochenSpeicher vorher = *Speicher;
    try {
        Speicher->SollHalten(WochenSoll());
    } catch (...) {
        Speicher = std::make_unique<TWochenSpeicher>(vorher);
        throw;
    }
}

// Returns one target per person: first everyone on the staff list, then those who hold blocks in
// the week but are not on it. For the latter the target already kept in the file is preferred, and
// one is computed only where none is found.
std::vector<TSollEintrag> TWochenSitzung::WochenSoll()
{
    std::vector<TSollEintrag> eintraege = SollEintraege(*Woche, Staff);
    std::set<TPlanPerson> drin;
    for (const TSollEintrag &e : eintraege)
        drin.insert(e.Person);
    std::vector<const TMitarbeiter *> ausserhalb;
    std::set<const TMitarbeiter *> gesehen;
    // The set of pointers keeps a person with many blocks from being collected once per block.
    for (const TTagesplan &tag : Wochenplan(*Woche))
        for (const TPlanSpalte &spalte : tag.spalten)
            for (const TMitarbeiter *m : spalte.bloecke)
                if (m != nullptr && gesehen.insert(m).second && !drin.count(PlanPersonVon(*m)))
                    ausserhalb.push_back(m);
    if (ausserhalb.empty())
        return eintraege;
    std::vector<TSollEintrag> gehalten;
    if (Ablage != nullptr)
        gehalten = TStundenkonto(*Ablage).GehaltenesSoll(Kalenderwoche);
    for (const TMitarbeiter *m : ausserhalb) {
        const TPlanPerson person = PlanPersonVon(*m);
        // Two objects may stand for the same person. The pointer check above lets both through,
        // and this one keeps the second from adding another entry.
        if (!drin.insert(person).second)
            continue;
        const auto alt = std::find_if(gehalten.begin(), gehalten.end(),
            [&](const TSollEintrag &e) { return e.Person == person; });
        if (alt != gehalten.end()) {
            eintraege.push_back(*alt);
        } else {
            const TWochenSoll soll = Woche->WochenSoll(*m);
            eintraege.push_back({ person, soll.Soll, soll.Gutschrift });
        }
    }
    return eintraege;
}

namespace
{

bool InZeitraum(TDatum datum, TDatum von, TDatum bis)
{
    return von <= datum && datum <= bis;
}

} // namespace

// Finds the blocks a person holds between two dates, both included. The shown week is read from
// memory, with changes not yet kept, and its hits are only listed. Other weeks are loaded from the
// file and returned in Andere with those blocks already opened; nothing is written here, so
// storing them is up to the caller. Bloecke counts the hits of both kinds.
TWochenSitzung::TAbwesende TWochenSitzung::AbwesendeSuchen(
    std::int32_t persNr, TDatum von, TDatum bis)
{
    TAbwesende ergebnis;
    const TKalenderwoche gezeigteWoche = Kalenderwoche;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        if (!InZeitraum(DatumVon(gezeigteWoche, tag), von, bis))
            continue;
        const TTagesplan plan = Tagesplan(Woche->GetTag(tag));
        for (std::size_t spalte = 0; spalte < plan.spalten.size(); ++spalte) {
            for (int block = 1; block <= TagesBloecke; ++block) {
                const TMitarbeiter *m
                    = plan.spalten[spalte].bloecke[static_cast<std::size_t>(block - 1)];
                if (m != nullptr && m->GetPersNr() == persNr) {
                    // One entry per block, with the same start and end; neighbouring blocks are
                    // not joined.
                    ergebnis.Gezeigt.push_back({ tag, static_cast<int>(spalte), block, block });
                    ++ergebnis.Bloecke;
                }
            }
        }
    }
    if (Ablage == nullptr)
        return ergebnis;
    // Kept weeks lie between the years the program plans; an absence over
    // centuries asks about those alone. The last days of December may be
    // week 1 of the next ISO year, the first of January the last week of
    // the year before.
    const int ersterJahr = std::max(static_cast<int>(von.year()) - 1, 1990);
    // 29 December 2025, for example, lies in week 1 of 2026 and is found only because the
    // following year is searched too.
    const int letzterJahr = std::min(static_cast<int>(bis.year()) + 1, 2100);
    for (int jahr = ersterJahr; jahr <= letzterJahr; ++jahr) {
        for (const TKalenderwoche &kw : Ablage->GehalteneWochen(jahr)) {
            // The shown week was searched above, and its state in the file would count the same
            // blocks again. Weeks wholly outside the period are passed over before they are
            // loaded.
            if (kw == gezeigteWoche || DatumVon(kw, LetzterTag) < von || bis < DatumVon(kw, 1))
                continue;
            std::optional<TGehalteneWoche> woche = Ablage->LadeWoche(kw);
            if (!woche)
                continue;
            std::vector<TZelle> zellen;
            for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
                if (!InZeitraum(DatumVon(kw, tag), von, bis))
                    continue;
                for (std::size_t platz = 0; platz < woche->Arbeitsplaetze.size(); ++platz) {
                    for (int block = 1; block <= PlanBloecke; ++block) {
                        const TPlanBlock &b = woche->Block(tag, static_cast<int>(platz), block);
                        // Offen is tested first, so Person serves as an index only for a block
                        // that is held.
                        if (!b.Offen()
                            && woche->Personen[static_cast<std::size_t>(b.Person)].PersNr == persNr)
                            zellen.push_back({ tag, static_cast<int>(platz), block });
                    }
                }
            }
            // Weeks without a hit are left out, so Andere names just the weeks that change.
            if (zellen.empty())
                continue;
            ergebnis.Bloecke += static_cast<int>(zellen.size());
            for (const TZelle &z : zellen)
                woche->Block(z.tag, z.spalte, z.block) = TPlanBlock {};
            ergebnis.Andere.push_back(std::move(*woche));
        }
    }
    return ergebnis;
}
