// Builders shared by the tests of young workers and minijobbers: one
// employee who fits everywhere, weeks with dates and the person queries,
// the findings of the law's rules. Expected values stay in the tests.
#pragma once

#include "Vielseitig.h"
#include "uArbeitsplatzArten.h"
#include "uArbeitszeit.h"
#include "uMAListe.h"
#include "uMindestlohn.h"
#include "uPersonenRecht.h"
#include "uTagesplan.h"
#include "uWoche.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace personenwoche
{

using namespace std::chrono;




// 4.1.2027 is a Monday.
constexpr year_month_day Montag4Jan2027 { year { 2027 }, January, day { 4 } };

inline std::string Text(year_month_day d)
{
    const auto zwei = [](unsigned v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return zwei(unsigned(d.day())) + '.' + zwei(unsigned(d.month())) + '.'
        + std::to_string(int(d.year()));
}

inline year_month_day Plus(year_month_day d, int tage)
{
    return year_month_day { sys_days { d } + days { tage } };
}

// A plan of one workplace with the week's dates from montag, and the blocks
// of one employee by day: {{tag, {von, bis}}, ...}, both included.
struct Bereich {
    int tag;
    int von;
    int bis;
};

inline std::vector<TTagesplan> Plan(const TMitarbeiter &m, const std::vector<Bereich> &bereiche,
    year_month_day montag = Montag4Jan2027)
{
    std::vector<TTagesplan> tage(6);
    for (int tag = 1; tag <= 6; ++tag) {
        TTagesplan &t = tage[static_cast<std::size_t>(tag - 1)];
        t.nr = tag;
        t.datum = Text(Plus(montag, tag - 1));
        t.spalten.resize(1);
        t.spalten[0].name = "B\xFC"
                            "ffet 1";
    }
    for (const Bereich &b : bereiche)
        for (int block = b.von; block <= b.bis; ++block)
            tage[static_cast<std::size_t>(b.tag - 1)]
                .spalten[0]
                .bloecke[static_cast<std::size_t>(block - 1)]
                = &m;
    return tage;
}

inline TPersonenFragen Geboren(std::int32_t persNr, year_month_day geburt)
{
    TPersonenFragen fragen;
    fragen.Geburtsdatum = [=](std::int32_t nr) -> std::optional<year_month_day> {
        if (nr == persNr)
            return geburt;
        return std::nullopt;
    };
    return fragen;
}

struct Erwartet {
    int tag;
    TRegel regel;
    std::string detail;
};

inline std::vector<Erwartet> RechtsFunde(const std::vector<TVerstoss> &alle)
{
    std::vector<Erwartet> aus;
    for (const TVerstoss &v : alle)
        if (v.regel >= TRegel::JugendTageszeit)
            aus.push_back({ v.tag, v.regel, v.detail });
    return aus;
}

inline void PrintTo(const Erwartet &e, std::ostream *os)
{
    *os << e.tag << ' ' << RegelText(e.regel) << ": " << e.detail;
}

inline bool operator==(const Erwartet &a, const Erwartet &b)
{
    return a.tag == b.tag && a.regel == b.regel && a.detail == b.detail;
}

// Born 5.1.2009: 17 on Monday 4.1.2027, 18 from Tuesday on.
constexpr year_month_day Achtzehn5Jan { year { 2009 }, January, day { 5 } };
// 17 all week.
constexpr year_month_day Siebzehn { year { 2009 }, June, day { 1 } };
// 15 all week.
constexpr year_month_day Fuenfzehn { year { 2011 }, June, day { 1 } };


// A week of one Büffet workplace whose early shift has fruehEnde blocks
// (rows 1..fruehEnde) and whose late shift has spaetEnde - fruehEnde (from
// row 14 on), with the dates from montag. Everyone works only the days in
// `tage` (Monday alone by default).
struct Planwoche {
    TMaListe staff;
    TWoche woche;
    TMitarbeiter *jung;
    TMitarbeiter *a;
    TMitarbeiter *b;

    Planwoche(int fruehEnde, int spaetEnde, year_month_day geburt, std::vector<int> tage = { 1 },
        year_month_day montag = Montag4Jan2027)
        : woche(1, ArtBueffet, fruehEnde, spaetEnde)
    {
        jung = &Vielseitig(staff, "Jung", 40);
        a = &Vielseitig(staff, "Alt", 40);
        b = &Vielseitig(staff, "Bert", 40);
        for (TMitarbeiter *m : { jung, a, b }) {
            // An early shift of no blocks would mark whoever took it for
            // the day: with none, nobody works early.
            if (fruehEnde == 0)
                m->SetFrueh(0);
            for (int tag = 1; tag <= 6; ++tag)
                m->SetTag(tag, std::find(tage.begin(), tage.end(), tag) != tage.end() ? 1 : 0);
        }
        for (int tag = 1; tag <= 6; ++tag)
            woche.GetTag(tag).SetDatum(Text(Plus(montag, tag - 1)));
        woche.SetPersonenFragen(Geboren(jung->GetPersNr(), geburt));
    }

    // Pins a on the first `anzahl` blocks of the late shift of that day.
    void SpaetFesthalten(int tag, int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            woche.GetTag(tag).GetSchicht(1).SetBlock(i, a, true);
    }

    // The grid rows m holds on that day.
    std::vector<int> Zeilen(const TMitarbeiter *m, int tag)
    {
        std::vector<int> zeilen;
        const TTagesplan plan = Tagesplan(woche.GetTag(tag));
        for (int block = 1; block <= TagesBloecke; ++block)
            if (plan.spalten[0].bloecke[static_cast<std::size_t>(block - 1)] == m)
                zeilen.push_back(block);
        return zeilen;
    }
};

inline std::vector<int> Reihe(int von, int bis)
{
    std::vector<int> r;
    for (int i = von; i <= bis; ++i)
        r.push_back(i);
    return r;
}


// A minijobber at 14,60 EUR/h and what he earned in each month before the
// week planned (the contracts would give it; here the test keeps it).
struct Minijobber {
    std::int32_t persNr;
    std::map<std::pair<int, unsigned>, std::int64_t> bisher;
    TMindestloehne tabelle;

    TMinijobFrage Frage() const
    {
        return [this](std::int32_t nr, year_month monat) -> std::optional<TMinijobMonat> {
            if (nr != persNr)
                return std::nullopt;
            const auto it = bisher.find({ int(monat.year()), unsigned(monat.month()) });
            return TMinijobMonat { 1460, it == bisher.end() ? 0 : it->second,
                *tabelle.GrenzeCent(int(monat.year())) };
        };
    }
};

// One Büffet workplace with an early shift 7:30-14:30 (13 blocks, 6,5 h =
// 94,90 EUR at 14,60) and no late one, Monday to Saturday; the minijobber
// comes first, Alt takes what he may not.
struct Minijobwoche {
    TMaListe staff;
    TWoche woche { 1, ArtBueffet, 13, 13 };
    TMitarbeiter *mini;
    TMitarbeiter *alt;

    Minijobwoche(year_month_day montag, const Minijobber &job)
    {
        mini = &Vielseitig(staff, "Mini", 39);
        alt = &Vielseitig(staff, "Alt", 60);
        for (int tag = 1; tag <= 6; ++tag)
            woche.GetTag(tag).SetDatum(Text(Plus(montag, tag - 1)));
        TPersonenFragen fragen;
        fragen.Minijob = job.Frage();
        woche.SetPersonenFragen(fragen);
    }

    std::vector<int> Tage(const TMitarbeiter *m)
    {
        std::vector<int> tage;
        for (int tag = 1; tag <= 6; ++tag)
            if (woche.GetTag(tag).GetSchicht(0).GetBlock(0) == m)
                tage.push_back(tag);
        return tage;
    }
};

// The young-worker cases at the rule boundaries for the planners: one
// Büffet workplace on Monday (Planwoche), Alt pinned on the first festSpaet
// late blocks; the rows of `zeilen` are open, and Jung may take them
// (bekommt) or not by the law.
struct PlanFall {
    std::string name;
    int fruehEnde;
    int spaetEnde;
    int festSpaet;
    year_month_day geburt;
    bool bekommt;
    std::vector<int> zeilen;
};

inline std::vector<PlanFall> JugendPlanFaelle()
{
    constexpr year_month_day erwachsen { year { 1990 }, June, day { 1 } };
    return {
        // Late shift rows 14..24, Alt pinned on 14..21: 18:30-20:00 open.
        { "bis 20:00", 0, 11, 8, Siebzehn, true, Reihe(22, 24) },
        // Rows 22..25: the block at 20:00 is after 20 Uhr.
        { "Block 20:00", 0, 12, 8, Siebzehn, false, Reihe(22, 25) },
        { "Block 20:00 mit 18", 0, 12, 8, erwachsen, true, Reihe(22, 25) },
        // Rows 23..26: 19:00-21:00.
        { "Block 20:30", 0, 13, 9, Siebzehn, false, Reihe(23, 26) },
        // Monday is his last day at 17, Tuesday his 18th birthday (below).
        { "17 am Vortag", 0, 12, 8, Achtzehn5Jan, false, Reihe(22, 25) },
        // Late rows 14..22: 14:30-19:00 in a row.
        { "4,5 Std. am Stück", 0, 9, 0, Siebzehn, true, Reihe(14, 22) },
        { "5 Std. am Stück", 0, 10, 0, Siebzehn, false, Reihe(14, 23) },
    };
}

} // namespace personenwoche
