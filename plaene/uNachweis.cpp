/*
 * Builds each person's monthly record in three passes: the time rows of all numbers are fetched at
 * once, the kept weeks' targets are summed per number, then each person's days are walked and
 * added up. People sharing a number get the same rows and target.
 */
#include "uNachweis.h"

#include "uStundenkonto.h"

#include <map>

using namespace std::chrono;

std::vector<TNachweis> Nachweise(
    TPlanablage &ablage, const std::vector<TNachweisPerson> &personen, TDatum monat)
{
    const TDatum erster = monat.year() / monat.month() / 1;
    const TDatum letzter = monat.year() / monat.month() / last;
    std::vector<std::int32_t> nummern;
    for (const TNachweisPerson &p : personen)
        nummern.push_back(p.PersNr);
    std::map<std::pair<std::int32_t, TDatum>, TZeitZeile> bekannt;
    for (TZeitZeile &z : ZeitZeilen(ablage, nummern, erster, letzter))
        bekannt.emplace(std::pair { z.Tag.PersNr, z.Tag.Datum }, std::move(z));

    // Per number the month's share of each kept week's target less credit.
    std::map<std::int32_t, double> soll;
    TStundenkonto konto(ablage);
    for (TKalenderwoche kw = KalenderwocheVon(erster); kw <= KalenderwocheVon(letzter);
         kw = Folgewoche(kw)) {
        int imMonat = 0;
        for (int tag = 1; tag <= 6; ++tag) {
            const TDatum d = DatumVon(kw, tag);
            imMonat += !(d < erster) && !(letzter < d) ? 1 : 0;
        }
        // Happens when the month starts on a Sunday: that week has no Montag..Samstag in it.
        if (imMonat == 0)
            continue;
        // Only a number's first entry in the week counts; further entries under it are ignored.
        std::map<std::int32_t, bool> gezaehlt;
        for (const TSollEintrag &e : konto.GehaltenesSoll(kw))
            if (!gezaehlt[e.Person.PersNr]) {
                gezaehlt[e.Person.PersNr] = true;
                // A target of 30 with 6 credited and 2 days in the month adds 24 * 2 / 6 = 8
                // hours.
                soll[e.Person.PersNr] += (e.Soll - e.Gutschrift) * imMonat / 6.0;
            }
    }

    std::vector<TNachweis> nachweise;
    for (const TNachweisPerson &p : personen) {
        // A number without any kept target gets 0 here.
        TNachweis n { p.PersNr, p.Name, erster, letzter, {}, soll[p.PersNr], 0.0, 0.0 };
        for (sys_days d = sys_days(erster); d <= sys_days(letzter); d += days(1)) {
            const auto it = bekannt.find({ p.PersNr, TDatum(d) });
            n.Tage.push_back(it != bekannt.end()
                    ? it->second
                    : TZeitZeile { { p.PersNr, TDatum(d), TZeitQuelle::Geplant, {}, 0, {} }, {} });
            n.Gearbeitet += n.Tage.back().Tag.Minuten() / 60.0;
        }
        n.Differenz = n.Gearbeitet - n.Soll;
        nachweise.push_back(std::move(n));
    }
    return nachweise;
}
