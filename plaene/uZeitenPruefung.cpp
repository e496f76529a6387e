/*
 * Turns recorded day times into a sorted list of working-time breaches. The days are grouped by
 * personnel number and put in date order, then walked once per person, so that each day can be set
 * against the one before it and added to the running sum of its ISO week. GearbeitetPruefen
 * chooses the dates for one week, fetches the times and hands them to ZeitenPruefen, then drops
 * what falls on the extra day in front. The rules give their limits in hours; all comparisons are
 * made in whole minutes.
 */
#include "uZeitenPruefung.h"

#include "uDeutsch.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace std::chrono;

namespace
{

// Breaks count from a quarter of an hour.
constexpr int KleinstePause = 15;
// Over nine hours of work, three quarters of an hour of breaks.
constexpr int LangerTag = 9 * 60;
constexpr int LangePause = 45;

// Rounds to the nearest minute for hours that are not negative: 7.75 gives 465. Without the added
// half, a product just below a whole minute would be cut to the minute before.
int Minuten(double stunden)
{
    return static_cast<int>(stunden * 60.0 + 0.5);
}

std::string MinutenText(int minuten)
{
    return StundenText(minuten / 60.0);
}

} // namespace

std::vector<TZeitVerstoss> ZeitenPruefen(
    const std::vector<TZeitTag> &tage, const TArbeitszeitRegeln &regeln)
{
    std::vector<TZeitVerstoss> verstoesse;
    // Holds pointers into `tage`, which must not change while they are in use. Days without a
    // stretch are left out, so they never serve as the day before another.
    std::map<std::int32_t, std::vector<const TZeitTag *>> jePerson;
    for (const TZeitTag &tag : tage)
        if (!tag.Strecken.empty())
            jePerson[tag.PersNr].push_back(&tag);
    for (auto &[nr, eigene] : jePerson) {
        std::sort(eigene.begin(), eigene.end(),
            [](const TZeitTag *a, const TZeitTag *b) { return a->Datum < b->Datum; });
        std::map<TKalenderwoche, int> woche;
        std::map<TKalenderwoche, bool> wocheGehalten;
        const TZeitTag *vortag = nullptr;
        for (const TZeitTag *tag : eigene) {
            // Days still as planned are the plan's: its own checks list them.
            const bool gehalten = tag->Quelle != TZeitQuelle::Geplant;
            const int arbeit = tag->Minuten();
            const std::string tagName(Wochentag(TagVon(tag->Datum)));
            // `vortag` is the last day with work, which may lie further back, so the dates must be
            // checked to be neighbours. An end at 22:00 (1320) and a start at 6:00 (360) give 1440
            // - 1320 + 360 = 480 minutes of rest.
            if (vortag && sys_days(vortag->Datum) + days(1) == sys_days(tag->Datum)) {
                const int ruhe = 24 * 60 - *vortag->Ende() + *tag->Beginn();
                if ((gehalten || vortag->Quelle != TZeitQuelle::Geplant)
                    && ruhe < Minuten(regeln.MindestRuhezeit))
                    verstoesse.push_back({ nr, tag->Datum, TRegel::Ruhezeit,
                        "Ruhezeit " + MinutenText(ruhe) + " Std. ("
                            + std::string(WochentagKurz(TagVon(vortag->Datum))) + "→"
                            + std::string(WochentagKurz(TagVon(tag->Datum))) + ")" });
            }
            if (gehalten && arbeit > Minuten(regeln.HoechstTageszeit))
                verstoesse.push_back({ nr, tag->Datum, TRegel::Tageszeit,
                    MinutenText(arbeit) + " Std. am " + tagName });
            // The breaks: the one taken and the gaps long enough to count.
            int pause = tag->Pause;
            // Needs the stretches in order of time. With 8:00–12:00 and 12:30–16:00 the gap adds
            // 30 minutes; a gap of 10 adds nothing.
            for (std::size_t i = 1; i < tag->Strecken.size(); ++i) {
                const int luecke = tag->Strecken[i].Beginn - tag->Strecken[i - 1].Ende;
                if (luecke >= KleinstePause)
                    pause += luecke;
            }
            // The longer limit is tested first. Exactly 540 minutes of work is not over nine hours
            // and falls to the next case.
            const int noetig = arbeit > LangerTag    ? LangePause
                : arbeit > Minuten(regeln.PauseNach) ? Minuten(regeln.MindestPause)
                                                     : 0;
            int amStueck = 0;
            for (const TZeitStrecke &s : tag->Strecken)
                amStueck = std::max(amStueck, s.Ende - s.Beginn);
            // A day gets at most one breach of this rule. The second branch catches a day whose
            // gaps add up to enough but which still has one stretch that is too long; it is
            // skipped when a break of 15 minutes or more was recorded, because that break has no
            // time of day.
            if (gehalten && pause < noetig)
                verstoesse.push_back({ nr, tag->Datum, TRegel::Pause,
                    pause == 0 ? MinutenText(arbeit) + " Std. ohne Pause"
                               : MinutenText(arbeit) + " Std. mit " + std::to_string(pause)
                            + " Min. Pause" });
            else if (gehalten && tag->Pause < KleinstePause && amStueck > Minuten(regeln.PauseNach))
                verstoesse.push_back(
                    { nr, tag->Datum, TRegel::Pause, MinutenText(amStueck) + " Std. ohne Pause" });
            int &summe = woche[KalenderwocheVon(tag->Datum)];
            bool &wocheMitGehaltenen = wocheGehalten[KalenderwocheVon(tag->Datum)];
            wocheMitGehaltenen = wocheMitGehaltenen || gehalten;
            // Lists a week once, on the day that crosses the limit: with a limit of 48 hours and
            // sums of 40, 50 and 58, only the second day can be listed. Planned days count towards
            // the sum too.
            const bool schonDrueber = summe > Minuten(regeln.HoechstWochenzeit);
            summe += arbeit;
            if (wocheMitGehaltenen && !schonDrueber && summe > Minuten(regeln.HoechstWochenzeit))
                verstoesse.push_back({ nr, tag->Datum, TRegel::Wochenzeit,
                    MinutenText(summe) + " Std. in der Woche" });
            vortag = tag;
        }
    }
    std::stable_sort(
        verstoesse.begin(), verstoesse.end(), [](const TZeitVerstoss &a, const TZeitVerstoss &b) {
            return std::tuple(a.Datum, a.PersNr, a.Regel) < std::tuple(b.Datum, b.PersNr, b.Regel);
        });
    return verstoesse;
}

std::vector<TZeitVerstoss> GearbeitetPruefen(
    TPlanablage &ablage, TKalenderwoche woche, TDatum heute, const TArbeitszeitRegeln &regeln)
{
    const TDatum sonntagDavor = TDatum(sys_days(DatumVon(woche, 1)) - days(1));
    TDatum bis = DatumVon(woche, 7);
    // Ends the range at the week's Sunday or yesterday, whichever is earlier, so today's
    // unfinished times stay out.
    if (!(bis < heute))
        bis = TDatum(sys_days(heute) - days(1));
    // Yesterday lies before the range when the week has not begun. On the week's Monday the range
    // is just the Sunday before, and the result ends up empty.
    if (bis < sonntagDavor)
        return {};
    std::vector<TZeitVerstoss> verstoesse
        = ZeitenPruefen(TagesZeitenAller(ablage, sonntagDavor, bis), regeln);
    // The Sunday before shows only what it does to the week.
    std::erase_if(verstoesse, [&](const TZeitVerstoss &v) { return v.Datum == sonntagDavor; });
    return verstoesse;
}
