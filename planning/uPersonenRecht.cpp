/*
 * Finds where a person's week breaks the rules for those under 18 or the minijob limit, from the
 * blocks held per day and the dates of the days. RechtsVerstoesse asks the queries about the
 * person, lets Jugend and Minijob append their breaches and sorts them by day and rule.
 * TRechtsWache keeps the blocks per employee while a plan is being filled: Lesen loads a plan,
 * Gegeben adds a block, and Verboten compares the breaches with and without further blocks.
 * Because that comparison looks at day, rule and mass, a breach's mass has to change whenever the
 * breach gets worse. MinijobVormonate stands apart and reports earlier months.
 */
#include "uPersonenRecht.h"

#include "uDeutsch.h"
#include "uFehler.h"
#include "uUhr.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

std::string MinutenText(int minuten)
{
    return StundenText(minuten / 60.0);
}

std::string_view Monatsname(unsigned monat)
{
    static constexpr std::array<std::string_view, 12> namen = { "Januar", "Februar", "März",
        "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember" };
    // at() throws for a month outside 1..12; 0 wraps round to a huge index and is caught as well.
    return namen.at(monat - 1);
}

// "664,30 € im Januar 2027 (Grenze 633 €)".
std::string MonatsText(std::int64_t cent, std::chrono::year_month monat,
    std::string_view grenzeWort, std::int64_t grenze)
{
    // The earnings keep their cents, while the limit is cut to whole euros: 63300 shows as 633.
    return EuroText(cent) + " € im " + std::string(Monatsname(unsigned(monat.month()))) + ' '
        + std::to_string(int(monat.year())) + " (" + std::string(grenzeWort) + ' '
        + std::to_string(grenze / 100) + " €)";
}

// "2 der letzten 12 Monate über der Grenze".
std::string VormonateText(std::size_t anzahl)
{
    return std::to_string(anzahl) + " der letzten 12 Monate über der Grenze";
}

int Bloecke(const TBloecke &b)
{
    return static_cast<int>(b.count());
}

bool Hat(const TBloecke &b, int block)
{
    // Blocks count from 1 and bits from 0, so block 1 is bit 0.
    return b.test(static_cast<std::size_t>(block - 1));
}

// Goes through the week once, carrying the minutes and working days so far from day to day.
// Several breaches of one rule on one day are possible, for example two long runs of work.
void Jugend(std::vector<TRechtsVerstoss> &aus, const TWochenBloecke &bloecke,
    const TWochenDaten &daten, std::chrono::year_month_day geburt, const TArbeitszeitRegeln &r,
    bool texte)
{
    // The text is only written where it is read; the figure always.
    auto neu = [&](int tag, TRegel regel, std::int64_t mass, auto text,
                   TBloecke b) -> TRechtsVerstoss & {
        aus.push_back({ tag, regel, texte ? std::string(text()) : std::string(), mass, b, {} });
        // The reference holds only until the next push_back; the rest time check uses it at once
        // to fill in vortag.
        return aus.back();
    };
    // The limits in minutes, once.
    const int hoechstTag = StundenMinuten(r.JugendHoechstTag);
    const int hoechstWoche = StundenMinuten(r.JugendHoechstWoche);
    const int pauseLangAb = StundenMinuten(r.JugendPauseLangAb);
    const int pauseLang = StundenMinuten(r.JugendPauseLang);
    const int pauseKurzAb = StundenMinuten(r.JugendPauseKurzAb);
    const int pauseKurz = StundenMinuten(r.JugendPauseKurz);
    const int hoechstAmStueck = StundenMinuten(r.JugendHoechstAmStueck);
    const int mindestRuhe = StundenMinuten(r.JugendMindestRuhezeit);
    const int abUhr = StundenMinuten(r.JugendAbUhr);
    const int bisUhr = StundenMinuten(r.JugendBisUhr);
    const int bisGaststaette = StundenMinuten(r.JugendGaststaetteBisUhr);
    int woche = 0;
    int arbeitstage = 0;
    bool wocheGemeldet = false;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const TBloecke &b = bloecke[static_cast<std::size_t>(tag)];
        if (b.none())
            continue;
        // Counted before the date and age are looked at, so a day without a date, or one after the
        // 18th birthday, still adds to the week's minutes and working days although no breach is
        // reported for it.
        ++arbeitstage;
        const int vorher = woche;
        woche += Bloecke(b) * BlockMinuten;
        const auto &datum = daten[static_cast<std::size_t>(tag)];
        if (!datum)
            continue;
        // The age is taken for each day anew: someone who turns 18 on Wednesday is checked up to
        // Tuesday.
        const int alter = Alter(geburt, *datum);
        if (alter >= 18)
            continue;

        const int arbeit = Bloecke(b) * BlockMinuten;
        if (r.JugendTag && arbeit > hoechstTag)
            neu(
                tag, TRegel::JugendTageszeit, arbeit,
                [&] { return MinutenText(arbeit) + " Std. am " + std::string(TagName(tag)); }, b);

        // Reported once, on the first checked day whose running total lies over the limit.
        if (r.JugendWoche && !wocheGemeldet && woche > hoechstWoche) {
            // The blocks beyond the limit, in the order of the day.
            TBloecke jenseits;
            // Starts from the minutes before this day. With a limit of 2400 minutes, 2340 before
            // the day and three blocks of 30, the sums are 2370, 2400 and 2430, so just the third
            // block lies beyond. If the limit was passed earlier, on a day without a date, the
            // whole day does.
            int bisher = vorher;
            for (int block = 1; block <= TagesBloecke; ++block) {
                if (!Hat(b, block))
                    continue;
                bisher += BlockMinuten;
                if (bisher > hoechstWoche)
                    jenseits.set(static_cast<std::size_t>(block - 1));
            }
            neu(
                tag, TRegel::JugendWochenzeit, woche,
                [&] { return MinutenText(woche) + " Std. in der Woche"; }, jenseits);
            wocheGemeldet = true;
        }

        // Runs of work: a gap of less than 15 minutes is no break.
        int pausen = 0;
        int erster = 0;
        int letzter = 0;
        std::vector<std::pair<int, int>> laeufe;
        for (int block = 1; block <= TagesBloecke; ++block) {
            if (!Hat(b, block))
                continue;
            // letzter is 0 until the first block held is found; from then on the gap to the block
            // before decides whether a run ends here.
            if (letzter != 0) {
                const int luecke = BlockBeginn(block) - BlockEnde(letzter);
                if (luecke >= 15) {
                    pausen += luecke;
                    laeufe.emplace_back(erster, letzter);
                    erster = block;
                }
            } else {
                erster = block;
            }
            letzter = block;
        }
        // The loop closes a run only when the next one begins, so the last is added here. Days
        // without blocks were skipped above, so there is at least one.
        laeufe.emplace_back(erster, letzter);

        if (r.JugendPausen) {
            int noetig = 0;
            // The longer working time is tested first, since a day beyond it is beyond the shorter
            // one too and would otherwise get away with the short break.
            if (arbeit > pauseLangAb)
                noetig = pauseLang;
            else if (arbeit > pauseKurzAb)
                noetig = pauseKurz;
            // The mass holds both figures, so that a change in either shows: 480 minutes of work
            // with a break of 30 give 4800030. The break stays below 10000, as a day has 1440
            // minutes, and so never runs into the working time.
            if (pausen < noetig)
                neu(
                    tag, TRegel::JugendPause, arbeit * 10000 + pausen,
                    [&] {
                        return std::to_string(pausen) + " Min. Pause bei " + MinutenText(arbeit)
                            + " Std.";
                    },
                    b);
        }
        if (r.JugendAmStueck) {
            for (const auto &[von, bis] : laeufe) {
                int amStueck = 0;
                TBloecke lauf;
                // Counts the blocks held, not the time from start to end: a gap under 15 minutes
                // neither ends the run nor adds to it.
                for (int block = von; block <= bis; ++block) {
                    if (Hat(b, block)) {
                        amStueck += BlockMinuten;
                        lauf.set(static_cast<std::size_t>(block - 1));
                    }
                }
                if (amStueck > hoechstAmStueck)
                    neu(
                        tag, TRegel::JugendAmStueck, amStueck,
                        [&] { return MinutenText(amStueck) + " Std. ohne Pause"; }, lauf);
            }
        }
        // The first day has no day before it in this week. A free day in between also ends the
        // check, as only directly neighbouring days are compared.
        if (r.JugendRuhezeit && tag > ErsterTag) {
            const TBloecke &vortag = bloecke[static_cast<std::size_t>(tag - 1)];
            if (vortag.any()) {
                int letzterVortag = 0;
                for (int block = 1; block <= TagesBloecke; ++block)
                    if (Hat(vortag, block))
                        letzterVortag = block;
                int ersterHeute = 0;
                // Runs backwards, so the last assignment is the day's earliest block.
                for (int block = TagesBloecke; block >= 1; --block)
                    if (Hat(b, block))
                        ersterHeute = block;
                const int ruhe = RuhezeitMinuten(letzterVortag, ersterHeute);
                if (ruhe < mindestRuhe) {
                    TBloecke heute;
                    heute.set(static_cast<std::size_t>(ersterHeute - 1));
                    // The breach names the two blocks that stand too close: today's first in its
                    // own blocks and the last of the day before in vortag.
                    TRechtsVerstoss &v = neu(
                        tag, TRegel::JugendRuhezeit, ruhe,
                        [&] {
                            return "Ruhezeit " + MinutenText(ruhe) + " Std. ("
                                + std::string(WochentagKurz(tag - 1)) + "→"
                                + std::string(WochentagKurz(tag)) + ")";
                        },
                        heute);
                    v.vortag.set(static_cast<std::size_t>(letzterVortag - 1));
                }
            }
        }
        // Each working day beyond the limit is a breach of its own: with a limit of 5, the sixth
        // is reported as "6. Arbeitstag".
        if (r.JugendArbeitstage && arbeitstage > r.JugendHoechstArbeitstage)
            neu(
                tag, TRegel::JugendArbeitstage, arbeitstage,
                [&] { return std::to_string(arbeitstage) + ". Arbeitstag"; }, b);
        if (r.JugendAb) {
            TBloecke frueh;
            int ab = 0;
            // Backwards again, so that ab ends up as the start of the earliest block, which is the
            // figure reported.
            for (int block = TagesBloecke; block >= 1; --block)
                if (Hat(b, block) && BlockBeginn(block) < abUhr) {
                    frueh.set(static_cast<std::size_t>(block - 1));
                    ab = BlockBeginn(block);
                }
            if (frueh.any())
                neu(
                    tag, TRegel::JugendVor6, ab, [&] { return "ab " + UhrzeitText(ab); }, frueh);
        }
        if (r.JugendBis) {
            // The later limit needs both the setting and an age of 16 on that day.
            const int um = r.JugendGaststaette && alter >= 16 ? bisGaststaette : bisUhr;
            TBloecke spaet;
            int bis = 0;
            // A block that ends exactly at the limit is allowed. Going forwards leaves bis at the
            // end of the latest block beyond it.
            for (int block = 1; block <= TagesBloecke; ++block)
                if (Hat(b, block) && BlockEnde(block) > um) {
                    spaet.set(static_cast<std::size_t>(block - 1));
                    bis = BlockEnde(block);
                }
            if (spaet.any())
                neu(
                    tag, TRegel::JugendNach20, bis, [&] { return "bis " + UhrzeitText(bis); },
                    spaet);
        }
    }
}

// A week can lie in two months, each with its own earnings and limit, so each month is summed by
// itself and can give a breach of its own.
void Minijob(std::vector<TRechtsVerstoss> &aus, std::int32_t persNr, const TWochenBloecke &bloecke,
    const TWochenDaten &daten, const TMinijobFrage &frage, bool texte)
{
    // Each month the week touches, its days in order.
    std::vector<std::chrono::year_month> monate;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const auto &datum = daten[static_cast<std::size_t>(tag)];
        if (!datum)
            continue;
        const std::chrono::year_month monat { datum->year(), datum->month() };
        if (std::find(monate.begin(), monate.end(), monat) == monate.end())
            monate.push_back(monat);
    }
    for (const std::chrono::year_month &monat : monate) {
        const std::optional<TMinijobMonat> job = frage(persNr, monat);
        if (!job)
            continue;
        // Half an hour earns half the wage: sums are kept in half cents.
        const std::int64_t grenze = 2 * job->GrenzeCent;
        // Starts from what he earns in the month outside this week, so the limit may be passed
        // with the very first block.
        std::int64_t summe = 2 * job->BisherCent;
        int passiertAm = 0;
        TBloecke jenseits;
        for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
            const auto &datum = daten[static_cast<std::size_t>(tag)];
            if (!datum || std::chrono::year_month { datum->year(), datum->month() } != monat)
                continue;
            const TBloecke &b = bloecke[static_cast<std::size_t>(tag)];
            for (int block = 1; block <= TagesBloecke; ++block) {
                if (!Hat(b, block))
                    continue;
                // A block is half an hour, and in half cents that is the hourly wage as it stands:
                // 1390 here means 695 cents.
                summe += job->StundenlohnCent;
                // Reaching the limit exactly is no breach. The cells named are those beyond it on
                // the day it is passed; blocks on later days of the month still add to the sum but
                // are not marked.
                if (summe > grenze && (passiertAm == 0 || passiertAm == tag)) {
                    passiertAm = tag;
                    jenseits.set(static_cast<std::size_t>(block - 1));
                }
            }
        }
        if (passiertAm == 0)
            continue;
        // Half cents round up: the limit is passed all the same.
        const std::int64_t cent = (summe + 1) / 2;
        std::string text;
        if (texte) {
            text = MonatsText(cent, monat, "Grenze", job->GrenzeCent);
            if (!job->Ueberschritten.empty())
                text += "; " + VormonateText(job->Ueberschritten.size());
        }
        // The mass is the month's sum in half cents, unlike the text, so a single further block
        // already changes it.
        aus.push_back({ passiertAm, TRegel::MinijobGrenze, std::move(text), summe, jenseits, {} });
    }
}

} // namespace

// For amounts from 0 up. The remainder is padded to two digits: 66430 gives "664,30" and 5 gives
// "0,05".
std::string EuroText(std::int64_t cent)
{
    const std::int64_t rest = cent % 100;
    return std::to_string(cent / 100) + ',' + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::vector<TRechtsVerstoss> MinijobVormonate(std::int32_t persNr, const TWochenBloecke &bloecke,
    const TWochenDaten &daten, const TMinijobFrage &frage)
{
    // The result stays empty without a query, and a month in which he holds no block this week is
    // not looked at.
    std::vector<TRechtsVerstoss> aus;
    if (!frage)
        return aus;
    std::vector<std::chrono::year_month> monate;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const auto &datum = daten[static_cast<std::size_t>(tag)];
        const TBloecke &b = bloecke[static_cast<std::size_t>(tag)];
        if (!datum || b.none())
            continue;
        const std::chrono::year_month monat { datum->year(), datum->month() };
        // Each month is asked about once, even when he turns out to be no minijobber in it.
        if (std::find(monate.begin(), monate.end(), monat) != monate.end())
            continue;
        monate.push_back(monat);
        const std::optional<TMinijobMonat> job = frage(persNr, monat);
        if (!job)
            continue;
        // Two months over the limit in twelve are allowed, each up to twice
        // the limit; beyond that the job is no minijob any more.
        std::vector<std::string> teile;
        // Two separate reasons can apply, and both go into one breach: more than two months over
        // the limit, and each month over twice its limit. With a limit of 63300, earnings of
        // 126600 still pass and 126601 do not.
        if (job->Ueberschritten.size() > 2)
            teile.push_back(VormonateText(job->Ueberschritten.size()));
        for (const TMinijobVormonat &v : job->Ueberschritten)
            if (v.VerdienstCent > 2 * v.GrenzeCent)
                teile.push_back(
                    MonatsText(v.VerdienstCent, v.Monat, "doppelte Grenze", 2 * v.GrenzeCent));
        if (teile.empty())
            continue;
        std::string text;
        for (const std::string &teil : teile)
            text += (text.empty() ? "" : "; ") + teil;
        // On his first day of that month in the week, and without cells:
        // the past lies in no block of this week, and whoever takes away
        // the blocks a breach names must take none of his for it.
        aus.push_back({ tag, TRegel::MinijobGrenze, std::move(text),
            static_cast<std::int64_t>(job->Ueberschritten.size()), {}, {} });
    }
    return aus;
}

// Takes "TT.MM.JJJJ" in exactly ten characters, leading zeros included; everything else gives
// none.
std::optional<std::chrono::year_month_day> TagesDatum(std::string_view text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    int zahl[3] = { 0, 0, 0 };
    // Offset and length of day, month and year: "03.08.2027" is read as 3, 8 and 2027.
    const std::pair<std::size_t, std::size_t> teile[3] = { { 0, 2 }, { 3, 2 }, { 6, 4 } };
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = teile[i].first; k < teile[i].first + teile[i].second; ++k) {
            if (text[k] < '0' || text[k] > '9')
                return std::nullopt;
            zahl[i] = zahl[i] * 10 + (text[k] - '0');
        }
    const std::chrono::year_month_day datum { std::chrono::year { zahl[2] },
        std::chrono::month { static_cast<unsigned>(zahl[1]) },
        std::chrono::day { static_cast<unsigned>(zahl[0]) } };
    // Digits alone do not make a date; this turns away 31.02. or month 13.
    if (!datum.ok())
        return std::nullopt;
    return datum;
}

TWochenDaten WochenDaten(const std::vector<TTagesplan> &tage)
{
    // Starts with no date for each day, so a day that is missing from tage or has an unreadable
    // date is left out of the age and minijob checks. Of two plans with the same nr the later one
    // counts.
    TWochenDaten daten {};
    for (const TTagesplan &tag : tage)
        if (tag.nr >= ErsterTag && tag.nr <= LetzterTag)
            daten[static_cast<std::size_t>(tag.nr)] = TagesDatum(tag.datum);
    return daten;
}

int Alter(std::chrono::year_month_day geburt, std::chrono::year_month_day tag)
{
    int alter = int(tag.year()) - int(geburt.year());
    const auto monatTag = [](std::chrono::year_month_day d) {
        // Month and day as one number, 1 March being 301, to tell whether the birthday has come
        // yet. Someone born on 29.02.2010 (229) is still 16 on 28.02.2027 (228) and 17 from
        // 01.03.2027.
        return unsigned(d.month()) * 100 + unsigned(d.day());
    };
    if (monatTag(tag) < monatTag(geburt))
        --alter;
    return alter;
}

std::vector<TRechtsVerstoss> RechtsVerstoesse(std::int32_t persNr, const TWochenBloecke &bloecke,
    const TWochenDaten &daten, const TPersonenFragen &fragen, const TArbeitszeitRegeln &regeln,
    bool texte)
{
    std::vector<TRechtsVerstoss> aus;
    // A set query may still return no date, and then the rules for the young are skipped.
    if (fragen.Geburtsdatum)
        if (const auto geburt = fragen.Geburtsdatum(persNr))
            Jugend(aus, bloecke, daten, *geburt, regeln, texte);
    if (regeln.MinijobGrenze && fragen.Minijob)
        Minijob(aus, persNr, bloecke, daten, fragen.Minijob, texte);
    // Stable, so several breaches of one rule on one day stay in the order they were found.
    std::stable_sort(
        aus.begin(), aus.end(), [](const TRechtsVerstoss &a, const TRechtsVerstoss &b) {
            return std::pair(a.tag, a.regel) < std::pair(b.tag, b.regel);
        });
    return aus;
}

TRechtsWache::TRechtsWache(TPersonenFragen fragen, TArbeitszeitRegeln regeln, TWochenDaten daten)
    : Fragen(std::move(fragen))
    , Regeln(regeln)
    , Daten(daten)
{
}

TRechtsWache::TStand &TRechtsWache::Stand(const TMitarbeiter &m) const
{
    // Keyed by the address of the employee, so a copy of the object would get a state of its own,
    // without the blocks of the first.
    const auto [eintrag, neu] = Staende.try_emplace(&m);
    if (neu) {
        // Worked out once, when the employee is first seen: he is under 18 on some dated day of
        // the week, or a minijobber in a month it touches. For the rest, Gegeben and Verboten stop
        // early and no breaches are ever computed.
        bool betroffen = false;
        if (Fragen.Geburtsdatum)
            if (const auto geburt = Fragen.Geburtsdatum(m.GetPersNr()))
                for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
                    if (const auto &d = Daten[static_cast<std::size_t>(tag)])
                        betroffen = betroffen || Alter(*geburt, *d) < 18;
        if (Regeln.MinijobGrenze && Fragen.Minijob)
            for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
                if (const auto &d = Daten[static_cast<std::size_t>(tag)])
                    betroffen = betroffen
                        || Fragen.Minijob(
                            m.GetPersNr(), std::chrono::year_month { d->year(), d->month() });
        eintrag->second.betroffen = betroffen;
    }
    return eintrag->second;
}

void TRechtsWache::Lesen(const std::vector<TTagesplan> &tage)
{
    // Blocks and cached breaches are dropped, but betroffen stays, since it depends on the person
    // and the dates and not on the plan.
    for (auto &[m, stand] : Staende) {
        stand.bloecke = {};
        stand.vorher.reset();
    }
    for (const TTagesplan &tag : tage) {
        if (tag.nr < ErsterTag || tag.nr > LetzterTag)
            continue;
        for (const TPlanSpalte &spalte : tag.spalten)
            for (int block = 1; block <= TagesBloecke; ++block)
                if (const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(block - 1)])
                    Gegeben(*m, tag.nr, block);
    }
}

void TRechtsWache::Gegeben(const TMitarbeiter &m, int tag, int zeile)
{
    // Ignored without a fault, whereas Verboten throws for a day out of range.
    if (tag < ErsterTag || tag > LetzterTag || zeile < 1 || zeile > TagesBloecke)
        return;
    TStand &stand = Stand(m);
    if (stand.betroffen) {
        stand.bloecke[static_cast<std::size_t>(tag)].set(static_cast<std::size_t>(zeile - 1));
        // The cached breaches belong to the old blocks, so Verboten has to work them out again.
        stand.vorher.reset();
    }
}

// Asks whether these further blocks would add a breach; those the plan already has do not count
// against them. Nothing is stored, so blocks that are then really given must be passed to Gegeben.
bool TRechtsWache::Verboten(const TMitarbeiter &m, int tag, const TBloecke &neu) const
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    TStand &stand = Stand(m);
    if (!stand.betroffen || neu.none())
        return false;
    // Kept until Gegeben or Lesen changes the blocks, so trying many places for one employee
    // computes this side once. Texts are left out, as only the figures are compared.
    if (!stand.vorher) {
        stand.vorher = RechtsVerstoesse(m.GetPersNr(), stand.bloecke, Daten, Fragen, Regeln, false);
    }
    // Works on a copy, and the whole week is checked again, because a block can cause a breach on
    // another day, such as too short a rest before the next morning.
    TWochenBloecke nachher = stand.bloecke;
    nachher[static_cast<std::size_t>(tag)] |= neu;
    for (const TRechtsVerstoss &v :
        RechtsVerstoesse(m.GetPersNr(), nachher, Daten, Fragen, Regeln, false)) {
        // A limit already passed and passed further counts as new.
        const bool schon = std::any_of(
            stand.vorher->begin(), stand.vorher->end(), [&](const TRechtsVerstoss &a) {
                // A rest break breach that goes from 4800030 to 5100030, half an hour more work
                // with the same break, has another mass and so is new.
                return a.tag == v.tag && a.regel == v.regel && a.mass == v.mass;
            });
        if (!schon)
            return true;
    }
    return false;
}
