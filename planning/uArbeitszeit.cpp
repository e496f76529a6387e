/*
 * Finds the breaches of the working-time rules in a week's plan and keeps the list current while
 * the plan is edited. The constructor gathers each employee's blocks into one record, Bewerten
 * turns a record into breaches, and Ordnen merges them into the list Alle. Aktualisieren repeats
 * this for the employees concerned only. Kandidat evaluates a copy with extra blocks to show what
 * they would add, and Ruhezeit answers for the rest time alone. They share Personen, Index, which
 * gives an employee's position in Personen, and Namen, the workplace names for the messages.
 */
#include "uArbeitszeit.h"

#include "uAnsiUtf8.h"
#include "uEinsatzRegel.h"
#include "uFehler.h"
#include "uPersonenRecht.h"
#include "uPlanBearbeiten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <tuple>

namespace
{

std::string MinutenText(int minuten)
{
    return StundenText(minuten / 60.0);
}

// Doubles as the range check for day numbers: some callers drop the result and want only the
// exception, before they use the day as an index.
std::string_view Kurzname(int tag)
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return WochentagKurz(tag);
}

bool ZelleVor(const TZelle &a, const TZelle &b)
{
    return std::tie(a.tag, a.block, a.spalte) < std::tie(b.tag, b.block, b.spalte);
}

// Needs the cells of each breach sorted already, since the first one stands for its place. The
// test for empty lists protects front(); a breach without cells comes before one with cells, and
// two without are equal.
bool VerstossVor(const TVerstoss &a, const TVerstoss &b)
{
    if (a.tag != b.tag)
        return a.tag < b.tag;
    if (a.regel != b.regel)
        return a.regel < b.regel;
    if (a.zellen.empty() || b.zellen.empty())
        return a.zellen.size() < b.zellen.size();
    return ZelleVor(a.zellen.front(), b.zellen.front());
}

// Cells are not compared. As the text carries the figures, a breach that grows from 10,5 to 11
// Std. counts as a different one.
bool Gleich(const TVerstoss &a, const TVerstoss &b)
{
    return a.tag == b.tag && a.regel == b.regel && a.detail == b.detail;
}

} // namespace

// Cuts the pair of days off a rest breach: "Ruhezeit 8,5 Std. (Di→Mi)" becomes "Ruhezeit 8,5
// Std.". Without a bracket, find gives npos and the text stays whole.
std::string Kurztext(const TVerstoss &verstoss)
{
    if (verstoss.regel != TRegel::Ruhezeit)
        return verstoss.detail;
    const std::size_t klammer = verstoss.detail.find(" (");
    return verstoss.detail.substr(0, klammer);
}

// Block numbers start at 1, bits at 0: 3 to 5 sets bits 2, 3 and 4. Within the limits, a `von`
// above `bis` gives an empty set.
TBloecke BlockBereich(int von, int bis)
{
    if (von < 1 || bis > TagesBloecke)
        throw EBereichsfehler();
    TBloecke bloecke;
    for (int block = von; block <= bis; ++block)
        bloecke.set(static_cast<std::size_t>(block - 1));
    return bloecke;
}

bool RuhezeitGenuegt(const TArbeitszeitRegeln &regeln, int letzterBlock, int ersterBlock)
{
    return RuhezeitMinuten(letzterBlock, ersterBlock) >= StundenMinuten(regeln.MindestRuhezeit);
}

// Splits a day's blocks into stretches of duty, each given as its first and last block. Only a gap
// longer than PauseLang starts a new one: at 0.75 hours, a gap of 45 minutes stays inside a
// stretch and one of 60 divides it. A stretch can therefore contain free blocks, which callers
// must not count as work.
std::vector<std::pair<int, int>> Einsaetze(
    const TBloecke &bloecke, const TArbeitszeitRegeln &regeln)
{
    const int trennung = StundenMinuten(regeln.PauseLang);
    std::vector<std::pair<int, int>> einsaetze;
    for (int block = 1; block <= TagesBloecke; ++block) {
        if (!bloecke.test(static_cast<std::size_t>(block - 1)))
            continue;
        if (einsaetze.empty() || BlockBeginn(block) - BlockEnde(einsaetze.back().second) > trennung)
            einsaetze.emplace_back(block, block);
        else
            einsaetze.back().second = block;
    }
    return einsaetze;
}

std::unordered_map<const TMitarbeiter *, int> LetzteBloecke(const TTagesplan &tag)
{
    std::unordered_map<const TMitarbeiter *, int> letzte;
    for (const TPlanSpalte &spalte : tag.spalten) {
        for (int block = 1; block <= TagesBloecke; ++block) {
            if (const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(block - 1)]) {
                // A new entry starts at 0, below every block number. Employees without a block
                // that day do not appear in the map.
                int &letzter = letzte[m];
                letzter = std::max(letzter, block);
            }
        }
    }
    return letzte;
}

std::vector<TVerstoss> Pruefen(const std::vector<TTagesplan> &tage,
    const TArbeitszeitRegeln &regeln, const TAbwesenheitsFrage &abwesend, const TSollFrage &soll,
    const TPersonenFragen &personen)
{
    return TArbeitszeitPruefung(tage, regeln, abwesend, soll, personen).Verstoesse();
}

std::vector<TVerstoss> Pruefen(TWoche &woche, const TArbeitszeitRegeln &regeln)
{
    return TArbeitszeitPruefung(woche, regeln).Verstoesse();
}

TArbeitszeitPruefung::TArbeitszeitPruefung(TWoche &woche, TArbeitszeitRegeln regeln)
    : TArbeitszeitPruefung(Wochenplan(woche), regeln, woche.GetAbwesenheiten(), woche.SollFrage(),
        woche.GetPersonenFragen())
{
}

// Reads day `d` again from scratch: its workplace names are replaced, and each staffed block is
// passed to `eintragen`. The block goes out twice, once with the day's number for the rules and
// once with the day's position in the list, which decides the order of display.
template <typename Eintragen>
void TArbeitszeitPruefung::TagLesen(
    const std::vector<TTagesplan> &tage, std::size_t d, Eintragen eintragen)
{
    const TTagesplan &tag = tage[d];
    // Called for its exception alone, before the number is used as an index into Namen.
    Kurzname(tag.nr);
    std::vector<std::string> &namen = Namen[static_cast<std::size_t>(tag.nr)];
    namen.clear();
    for (std::size_t s = 0; s < tag.spalten.size(); ++s) {
        const TPlanSpalte &spalte = tag.spalten[s];
        namen.push_back(Utf8AusAnsi(spalte.name));
        for (int block = 1; block <= TagesBloecke; ++block) {
            const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(block - 1)];
            if (m != nullptr)
                eintragen(m, TEinsatz { tag.nr, block, static_cast<int>(s) },
                    TStelle { d, static_cast<int>(s), block });
        }
    }
}

// The plan is only read here, but the pointers to the employees are kept, so the employees must
// outlive this object.
TArbeitszeitPruefung::TArbeitszeitPruefung(const std::vector<TTagesplan> &tage,
    TArbeitszeitRegeln regeln, TAbwesenheitsFrage abwesend, TSollFrage soll,
    TPersonenFragen personen)
    : Regeln(regeln)
    , Abwesend(std::move(abwesend))
    , Soll(std::move(soll))
    , PersonenFragen(std::move(personen))
    , Namen(static_cast<std::size_t>(LetzterTag + 1))
{
    // Must come before the evaluation below, because Bewerten reads Daten. Aktualisieren does not
    // set it again, so the object stays tied to the dates it was built with.
    if (!PersonenFragen.Leer())
        Daten = WochenDaten(tage);
    for (std::size_t d = 0; d < tage.size(); ++d)
        TagLesen(tage, d, [this](const TMitarbeiter *m, const TEinsatz &einsatz, TStelle stelle) {
            // Offers the position the next record would get; for an employee already known, the
            // map keeps the old one. As days, workplaces and blocks are walked in order, the cell
            // met first is also his earliest, and so is stored only with a new record.
            const auto [eintrag, neu] = Index.try_emplace(m, Personen.size());
            if (neu)
                Personen.push_back(TEingeplant { m, stelle, {}, {} });
            Personen[eintrag->second].einsaetze.push_back(einsatz);
        });
    for (std::size_t i = 0; i < Personen.size(); ++i)
        PersonBewerten(i);
    Ordnen();
}

void TArbeitszeitPruefung::PersonBewerten(std::size_t i)
{
    TEingeplant &person = Personen[i];
    // Bewerten recognises days and double bookings by neighbouring entries, so the order must be
    // restored whenever blocks were added.
    std::sort(person.einsaetze.begin(), person.einsaetze.end());
    person.verstoesse = Bewerten(*person.m, person.einsaetze);
}

void TArbeitszeitPruefung::Ordnen()
{
    struct TSchluessel {
        const std::string *nachname;
        const std::string *vorname;
        std::int32_t persNr;
        TStelle erstes;
        std::size_t person;
    };
    // The names are read once per person, not once per comparison.
    std::vector<std::pair<std::string, std::string>> namen;
    std::vector<TSchluessel> reihenfolge;
    for (std::size_t i = 0; i < Personen.size(); ++i)
        if (!Personen[i].verstoesse.empty())
            reihenfolge.push_back(TSchluessel {
                nullptr, nullptr, Personen[i].m->GetPersNr(), Personen[i].erstes, i });
    // The keys point at the strings in `namen`. Without the space set aside, a growing vector
    // would move the strings and leave those pointers dangling.
    namen.reserve(reihenfolge.size());
    for (TSchluessel &k : reihenfolge) {
        const TMitarbeiter &m = *Personen[k.person].m;
        namen.emplace_back(m.GetNachname(), m.GetVorname());
        k.nachname = &namen.back().first;
        k.vorname = &namen.back().second;
    }
    // People of the same name are told apart by personnel number, then by their first cell, which
    // is why Aktualisieren has to keep `erstes` current.
    std::sort(reihenfolge.begin(), reihenfolge.end(), [](const auto &a, const auto &b) {
        return std::tie(*a.nachname, *a.vorname, a.persNr, a.erstes)
            < std::tie(*b.nachname, *b.vorname, b.persNr, b.erstes);
    });

    // Within a day the employees keep this order, and each one's breaches
    // are already ordered by day, rule and cell.
    std::vector<std::pair<std::size_t, const TVerstoss *>> alle;
    for (std::size_t rang = 0; rang < reihenfolge.size(); ++rang)
        for (const TVerstoss &v : Personen[reihenfolge[rang].person].verstoesse)
            alle.emplace_back(rang, &v);
    std::stable_sort(alle.begin(), alle.end(), [](const auto &a, const auto &b) {
        return std::tie(a.second->tag, a.first) < std::tie(b.second->tag, b.first);
    });
    // Alle receives copies, so the list does not depend on the breaches inside Personen, which the
    // next update replaces.
    Alle.clear();
    Alle.reserve(alle.size());
    for (const auto &[rang, v] : alle)
        Alle.push_back(*v);
}

// Takes the changed days' blocks away from everyone, reads those days anew and evaluates again
// whoever is marked. `tage` must contain each changed day, or its blocks are lost, and also the
// unchanged days, whose positions are needed for `erstes`. `mitarbeiter` names people to evaluate
// even though their blocks stayed the same, as Bewerten also reads their status and target; those
// without a record are passed over.
void TArbeitszeitPruefung::Aktualisieren(const std::vector<TTagesplan> &tage,
    const std::vector<int> &tageGeaendert, const std::vector<const TMitarbeiter *> &mitarbeiter)
{
    std::vector<bool> geaendert(static_cast<std::size_t>(LetzterTag + 1), false);
    for (const int tag : tageGeaendert) {
        Kurzname(tag);
        geaendert[static_cast<std::size_t>(tag)] = true;
    }
    // Everyone who held a block on a changed day loses those blocks; the
    // days as they are now give them back.
    std::vector<bool> betroffen(Personen.size(), false);
    for (std::size_t i = 0; i < Personen.size(); ++i) {
        std::vector<TEinsatz> &e = Personen[i].einsaetze;
        const auto vorher = e.size();
        std::erase_if(
            e, [&](const TEinsatz &x) { return geaendert[static_cast<std::size_t>(x.tag)]; });
        // The mark is set by a change in size alone, so someone who loses his last block is
        // evaluated too and his old breaches go away.
        betroffen[i] = e.size() != vorher;
    }
    for (std::size_t d = 0; d < tage.size(); ++d) {
        if (!geaendert[static_cast<std::size_t>(tage[d].nr)])
            continue;
        TagLesen(tage, d, [&](const TMitarbeiter *m, const TEinsatz &einsatz, TStelle) {
            const auto [eintrag, neu] = Index.try_emplace(m, Personen.size());
            if (neu) {
                // The first cell can stay blank here, since a new record is always marked and gets
                // it below. `betroffen` must grow along with Personen, because both use the same
                // index.
                Personen.push_back(TEingeplant { m, {}, {}, {} });
                betroffen.push_back(false);
            }
            Personen[eintrag->second].einsaetze.push_back(einsatz);
            betroffen[eintrag->second] = true;
        });
    }
    for (const TMitarbeiter *m : mitarbeiter)
        if (const auto eintrag = Index.find(m); eintrag != Index.end())
            betroffen[eintrag->second] = true;

    // Where a person first shows follows his cells: the day's place in the
    // list and, within it, the workplace and the block.
    std::vector<std::size_t> stelle(static_cast<std::size_t>(LetzterTag + 1), 0);
    for (std::size_t d = 0; d < tage.size(); ++d)
        stelle[static_cast<std::size_t>(tage[d].nr)] = d;
    for (std::size_t i = 0; i < Personen.size(); ++i) {
        if (!betroffen[i])
            continue;
        PersonBewerten(i);
        TEingeplant &person = Personen[i];
        // A record without blocks stays in Personen: removing it would shift the positions held in
        // Index.
        if (person.einsaetze.empty())
            continue;
        // Starts behind the last possible day position, so that any real cell is smaller.
        TStelle erstes { tage.size(), 0, 0 };
        for (const TEinsatz &x : person.einsaetze)
            erstes = std::min(
                erstes, TStelle { stelle[static_cast<std::size_t>(x.tag)], x.spalte, x.block });
        person.erstes = erstes;
    }
    Ordnen();
}

// Gives null for an employee who never held a block here. The pointer leads into a vector, so it
// must not be kept across Aktualisieren, which may append to it.
const TArbeitszeitPruefung::TEingeplant *TArbeitszeitPruefung::Finden(const TMitarbeiter &m) const
{
    const auto eintrag = Index.find(&m);
    return eintrag == Index.end() ? nullptr : &Personen[eintrag->second];
}

// Works out one employee's breaches from `e`, which must be sorted by day, block and workplace. It
// changes nothing in the object, so Kandidat can pass it a trial list. Checks within a day and
// against the day before run first, then the limits of the week, then the rules for particular
// groups of people.
std::vector<TVerstoss> TArbeitszeitPruefung::Bewerten(
    const TMitarbeiter &m, const std::vector<TEinsatz> &e) const
{
    std::vector<TVerstoss> verstoesse;
    // The returned reference holds only until the next call, because the vector may move its
    // elements. Code that needs a breach for longer keeps its index.
    auto neu = [&](int tag, TRegel regel, std::string detail) -> TVerstoss & {
        verstoesse.push_back(TVerstoss { tag, &m, regel, std::move(detail), {} });
        return verstoesse.back();
    };
    auto zelle = [](const TEinsatz &einsatz) {
        return TZelle { einsatz.tag, einsatz.spalte, einsatz.block };
    };

    // The days he works: their range in e and the blocks he holds.
    struct TTagBereich {
        int tag;
        std::size_t von;
        std::size_t bis;
        std::uint32_t bloecke;
    };
    std::vector<TTagBereich> tage;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (tage.empty() || tage.back().tag != e[i].tag)
            tage.push_back(TTagBereich { e[i].tag, i, i, 0 });
        tage.back().bis = i + 1;
        tage.back().bloecke |= 1u << (e[i].block - 1);
    }

    const TAbwesenheitsLage abwesenheit(Abwesend);
    const int tageszeit = StundenMinuten(Regeln.HoechstTageszeit);
    const int pauseNach = StundenMinuten(Regeln.PauseNach);
    const int mindestPause = StundenMinuten(Regeln.MindestPause);
    const int ruhezeit = StundenMinuten(Regeln.MindestRuhezeit);

    int woche = 0;
    // Counting bits rather than entries makes a block held at two workplaces count as working time
    // once.
    for (const TTagBereich &tag : tage)
        woche += std::popcount(tag.bloecke) * BlockMinuten;
    // The week's own query takes precedence over the target stored with the employee. Both are in
    // hours.
    const double soll = Soll ? Soll(m) : m.GetSollstunden();

    for (std::size_t t = 0; t < tage.size(); ++t) {
        const TTagBereich &tag = tage[t];
        auto zellenVon = [&](TVerstoss &v, auto passt) {
            for (std::size_t i = tag.von; i < tag.bis; ++i)
                if (passt(e[i]))
                    v.zellen.push_back(zelle(e[i]));
        };
        auto alleZellen = [](const TEinsatz &) { return true; };

        // The rule's status and weekday, then the absence, named as the
        // list names them.
        std::string grund;
        // Only status and weekday are asked for here; the absence is fetched separately because
        // its text becomes the reason. A day is listed with one reason, the first that applies.
        const THindernisse hindernisse = Einsatzhindernisse(m, { tag.tag, {}, false, false },
            abwesenheit, THindernis::Status | THindernis::Wochentag);
        if (hindernisse.Hat(THindernis::Status))
            grund = "nicht verfügbar";
        else if (hindernisse.Hat(THindernis::Wochentag))
            grund = std::string(TagName(tag.tag)) + " ist kein Arbeitstag";
        else
            grund = abwesenheit.Abwesenheit(m, tag.tag);
        if (!grund.empty())
            zellenVon(neu(tag.tag, TRegel::NichtVerfuegbar, std::move(grund)), alleZellen);

        // Two places in one block: the first workplace of the block against
        // each other one, a run of following blocks as one breach.
        struct TLauf {
            int erste;
            int andere;
            int letzterBlock;
            std::size_t verstoss;
        };
        std::vector<TLauf> laeufe;
        // Takes the entries of one block at a time, from i up to j; the first has the lowest
        // column. Someone in columns 0 and 2 during blocks 3 and 4 gets one breach with four
        // cells, worded with the time of block 3. If he is there again in block 6, a second breach
        // begins.
        for (std::size_t i = tag.von; i < tag.bis;) {
            std::size_t j = i + 1;
            while (j < tag.bis && e[j].block == e[i].block)
                ++j;
            for (std::size_t k = i + 1; k < j; ++k) {
                auto lauf = std::find_if(laeufe.begin(), laeufe.end(), [&](const TLauf &l) {
                    return l.erste == e[i].spalte && l.andere == e[k].spalte
                        && l.letzterBlock == e[i].block - 1;
                });
                if (lauf == laeufe.end()) {
                    const std::string &ort = Namen[static_cast<std::size_t>(tag.tag)]
                                                  [static_cast<std::size_t>(e[k].spalte)];
                    neu(tag.tag, TRegel::Doppelbelegung,
                        "um " + std::string(BlockZeit(e[i].block)) + " auch in " + ort);
                    laeufe.push_back(
                        TLauf { e[i].spalte, e[k].spalte, e[i].block, verstoesse.size() - 1 });
                    lauf = laeufe.end() - 1;
                }
                lauf->letzterBlock = e[i].block;
                verstoesse[lauf->verstoss].zellen.push_back(zelle(e[i]));
                verstoesse[lauf->verstoss].zellen.push_back(zelle(e[k]));
            }
            i = j;
        }

        const int arbeit = std::popcount(tag.bloecke) * BlockMinuten;
        if (arbeit > tageszeit)
            zellenVon(neu(tag.tag, TRegel::Tageszeit,
                          MinutenText(arbeit) + " Std. am " + std::string(TagName(tag.tag))),
                alleZellen);

        if (Regeln.PausePruefen) {
            // Work in a row: gaps shorter than a break do not end it, nor
            // do they count as work.
            int von = 0;
            int bis = 0;
            int inFolge = 0;
            bool ohnePause = false;
            // Closes a run of work and lists it if it is too long. It has to be called once more
            // after the loop, as no gap follows the day's last run.
            auto abschliessen = [&] {
                if (inFolge > pauseNach) {
                    ohnePause = true;
                    zellenVon(
                        neu(tag.tag, TRegel::Pause, MinutenText(inFolge) + " Std. ohne Pause"),
                        [&](const TEinsatz &x) { return x.block >= von && x.block <= bis; });
                }
            };
            for (int block = 1; block <= TagesBloecke; ++block) {
                if ((tag.bloecke & (1u << (block - 1))) == 0)
                    continue;
                // The gap is measured by clock time, so time lying between two consecutive blocks
                // counts as well.
                if (inFolge > 0 && BlockBeginn(block) - BlockEnde(bis) >= mindestPause) {
                    abschliessen();
                    inFolge = 0;
                }
                if (inFolge == 0)
                    von = block;
                bis = block;
                inFolge += BlockMinuten;
            }
            abschliessen();
            // The breaks of the whole day: the free time between its first
            // and last block, the half hour at 12:00 included. A day already
            // listed for work in a row is not listed twice.
            const int erster = std::countr_zero(tag.bloecke) + 1;
            const int letzter = std::bit_width(tag.bloecke);
            // From 8:00 to 17:00 with 480 minutes of work, 540 - 480 = 60 minutes are free.
            const int frei = BlockEnde(letzter) - BlockBeginn(erster) - arbeit;
            // The higher threshold comes first, because a day beyond it would usually match the
            // lower one too.
            const int noetig = arbeit > StundenMinuten(Regeln.PauseLangAb)
                ? StundenMinuten(Regeln.PauseLang)
                : arbeit > StundenMinuten(Regeln.PauseKurzAb) ? StundenMinuten(Regeln.PauseKurz)
                                                              : 0;
            if (!ohnePause && frei < noetig)
                zellenVon(
                    neu(tag.tag, TRegel::Pause,
                        MinutenText(arbeit) + " Std. Arbeit, " + MinutenText(frei) + " Std. Pause"),
                    alleZellen);
        }

        const std::vector<std::pair<int, int>> einsaetze = Einsaetze(TBloecke(tag.bloecke), Regeln);
        // A limit of 0 switches this check off.
        if (Regeln.EinsaetzeAmTag > 0 && static_cast<int>(einsaetze.size()) > Regeln.EinsaetzeAmTag)
            zellenVon(neu(tag.tag, TRegel::Einsaetze,
                          std::to_string(einsaetze.size()) + " Einsätze am "
                              + std::string(TagName(tag.tag))),
                alleZellen);
        const int mindesteinsatz = StundenMinuten(Regeln.Mindesteinsatz);
        for (const auto &einsatz : einsaetze) {
            // Named copies: a lambda below takes them, which clang 14 does
            // not allow for structured bindings.
            const int von = einsatz.first;
            const int bis = einsatz.second;
            int dauer = 0;
            // Adds only blocks really worked; the short gaps inside a stretch do not lengthen it.
            for (int block = von; block <= bis; ++block)
                dauer += (tag.bloecke & (1u << (block - 1))) != 0 ? BlockMinuten : 0;
            // Shorter is allowed where he had less than that left of his
            // target besides his other work of the week.
            const double uebrig = soll * 60.0 - (woche - dauer);
            if (dauer >= mindesteinsatz || uebrig < mindesteinsatz - 1e-3)
                continue;
            zellenVon(neu(tag.tag, TRegel::Mindesteinsatz,
                          MinutenText(dauer) + " Std. Einsatz (" + UhrzeitText(BlockBeginn(von))
                              + "–" + UhrzeitText(BlockEnde(bis)) + ")"),
                [&](const TEinsatz &x) { return x.block >= von && x.block <= bis; });
        }

        // The list has only days with work, so the previous entry may be further back than
        // yesterday. The breach is put on the later day but marks the last block of one day and
        // the first of the other.
        if (t > 0 && tage[t - 1].tag + 1 == tag.tag) {
            const TTagBereich &vortag = tage[t - 1];
            const int letzter = std::bit_width(vortag.bloecke);
            const int erster = std::countr_zero(tag.bloecke) + 1;
            const int ruhe = RuhezeitMinuten(letzter, erster);
            if (ruhe < ruhezeit) {
                TVerstoss &v = neu(tag.tag, TRegel::Ruhezeit,
                    "Ruhezeit " + MinutenText(ruhe) + " Std. (" + std::string(Kurzname(vortag.tag))
                        + "→" + std::string(Kurzname(tag.tag)) + ")");
                for (std::size_t i = vortag.von; i < vortag.bis; ++i)
                    if (e[i].block == letzter)
                        v.zellen.push_back(zelle(e[i]));
                zellenVon(v, [&](const TEinsatz &x) { return x.block == erster; });
            }
        }
    }

    // Limits of the week: the breach shows on the day the limit is passed,
    // with the blocks beyond it.
    auto jenseits = [&](double grenze, TRegel regel, std::string detail) {
        if (woche <= grenze)
            return;
        TVerstoss *v = nullptr;
        int bisher = 0;
        for (std::size_t i = 0; i < e.size(); ++i) {
            // Another workplace in the same block adds no time.
            if (i == 0 || e[i].tag != e[i - 1].tag || e[i].block != e[i - 1].block)
                bisher += BlockMinuten;
            if (bisher <= grenze)
                continue;
            if (v == nullptr)
                v = &neu(e[i].tag, regel, detail);
            v->zellen.push_back(zelle(e[i]));
        }
    };
    jenseits(StundenMinuten(Regeln.HoechstWochenzeit), TRegel::Wochenzeit,
        MinutenText(woche) + " Std. in der Woche");
    // The target may be any real number; a thousandth of a minute absorbs
    // the rounding of its sum.
    jenseits((soll + Regeln.ErlaubtUeberSoll) * 60.0 + 1e-3, TRegel::UeberSoll,
        StundenText(woche / 60.0 - soll) + " Std. über Soll");

    // Young workers and minijobbers, where the week's queries name them.
    if (!PersonenFragen.Leer()) {
        // Indexed by day number; days without work keep an empty set.
        TWochenBloecke bloecke {};
        for (const TTagBereich &tag : tage)
            bloecke[static_cast<std::size_t>(tag.tag)] = TBloecke(tag.bloecke);
        std::vector<TRechtsVerstoss> recht
            = RechtsVerstoesse(m.GetPersNr(), bloecke, Daten, PersonenFragen, Regeln);
        // This switch governs only the check that MinijobVormonate makes; the breaches from
        // RechtsVerstoesse are listed either way.
        if (Regeln.MinijobGrenze)
            for (TRechtsVerstoss &r :
                MinijobVormonate(m.GetPersNr(), bloecke, Daten, PersonenFragen.Minijob))
                recht.push_back(std::move(r));
        // These breaches name blocks, not cells. Matching them against his entries finds the
        // workplaces, including those of the day before where the breach reaches back.
        for (const TRechtsVerstoss &r : recht) {
            TVerstoss &v = neu(r.tag, r.regel, r.detail);
            for (const TEinsatz &x : e) {
                const auto bit = static_cast<std::size_t>(x.block - 1);
                if ((x.tag == r.tag && r.bloecke.test(bit))
                    || (x.tag == r.tag - 1 && r.vortag.test(bit)))
                    v.zellen.push_back(zelle(x));
            }
        }
    }

    // Must precede the sort of the breaches, which compares their first cells.
    for (TVerstoss &v : verstoesse)
        std::sort(v.zellen.begin(), v.zellen.end(), ZelleVor);
    std::stable_sort(verstoesse.begin(), verstoesse.end(), VerstossVor);
    return verstoesse;
}

// Returns the breaches that would be new if `m` also had these blocks at that workplace. The
// stored record is copied, so asking changes nothing.
std::vector<TVerstoss> TArbeitszeitPruefung::Kandidat(
    const TMitarbeiter &m, int tag, int spalte, const TBloecke &bloecke) const
{
    // The day is tested first because it serves as the index in the last condition. A column must
    // exist on that day, as Bewerten looks up its name.
    if (tag < ErsterTag || tag > LetzterTag || spalte < 0
        || static_cast<std::size_t>(spalte) >= Namen[static_cast<std::size_t>(tag)].size())
        throw EBereichsfehler();
    const TEingeplant *person = Finden(m);
    std::vector<TEinsatz> einsaetze;
    if (person != nullptr)
        einsaetze = person->einsaetze;
    const std::size_t vorher = einsaetze.size();
    for (int block = 1; block <= TagesBloecke; ++block) {
        if (!bloecke.test(static_cast<std::size_t>(block - 1)))
            continue;
        const TEinsatz einsatz { tag, block, spalte };
        // Searches only the entries he had before, which are sorted; those appended are not yet in
        // order. A cell he already holds is not added twice.
        if (!std::binary_search(
                einsaetze.begin(), einsaetze.begin() + static_cast<long>(vorher), einsatz))
            einsaetze.push_back(einsatz);
    }
    std::sort(einsaetze.begin(), einsaetze.end());

    std::vector<TVerstoss> nachher = Bewerten(m, einsaetze);
    // A stretch given by hand grows block by block: how short it is, is the
    // finished plan's to say, not every step's.
    std::erase_if(nachher, [](const TVerstoss &v) { return v.regel == TRegel::Mindesteinsatz; });
    // Without a record there are no earlier breaches to subtract, so everything found is new.
    if (person == nullptr)
        return nachher;
    // An existing breach whose figures change counts as new, because the texts then differ.
    std::erase_if(nachher, [&](const TVerstoss &v) {
        return std::any_of(person->verstoesse.begin(), person->verstoesse.end(),
            [&](const TVerstoss &alt) { return Gleich(v, alt); });
    });
    return nachher;
}

// Checks only the rest between the day before and the first block in `bloecke`, without a full
// evaluation. Blocks he already has on `tag` and the rest before the following day are not
// considered. The first day has no day before it in the plan and gives no result.
std::optional<TVerstoss> TArbeitszeitPruefung::Ruhezeit(
    const TMitarbeiter &m, int tag, const TBloecke &bloecke) const
{
    Kurzname(tag);
    const TEingeplant *person = Finden(m);
    if (person == nullptr || bloecke.none() || tag == ErsterTag)
        return std::nullopt;
    int letzter = 0;
    for (const TEinsatz &einsatz : person->einsaetze)
        if (einsatz.tag == tag - 1)
            letzter = std::max(letzter, einsatz.block);
    // Block numbers start at 1, so 0 means he did not work the day before.
    if (letzter == 0)
        return std::nullopt;
    // Relies on the test for an empty set above, since without a set bit the result would be no
    // block number.
    const int erster = std::countr_zero(bloecke.to_ulong()) + 1;
    const int ruhe = RuhezeitMinuten(letzter, erster);
    if (ruhe >= StundenMinuten(Regeln.MindestRuhezeit))
        return std::nullopt;
    TVerstoss v { tag, &m, TRegel::Ruhezeit,
        "Ruhezeit " + MinutenText(ruhe) + " Std. (" + std::string(Kurzname(tag - 1)) + "→"
            + std::string(Kurzname(tag)) + ")",
        {} };
    // Marks the last block at each workplace he holds it. The blocks asked about are not marked,
    // as they are not in the plan yet.
    for (const TEinsatz &einsatz : person->einsaetze)
        if (einsatz.tag == tag - 1 && einsatz.block == letzter)
            v.zellen.push_back(TZelle { einsatz.tag, einsatz.spalte, einsatz.block });
    return v;
}
