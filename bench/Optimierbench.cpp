// How full "Woche optimieren" gets realistic weeks, against the greedy
// planner and the bound (the most blocks the hours allow, from the flow of
// hours to blocks, or the solver's bound under the rest rule), how fairly it shares the hours (the
// smallest share any available employee gets of the hours he could work,
// against the bound of the relaxation), and how long it takes per week.
//
//   personalplaner-optimierbench                 100 weeks, 4 workplaces, 6-18 staff, 10 s
//   personalplaner-optimierbench --gross         5 weeks, 40 workplaces, 150 staff, 10 s
//   personalplaner-optimierbench --riesig        2 weeks, 400 workplaces, 150 staff, 10 s
//   personalplaner-optimierbench --gestreut      30 weeks, 4-12 workplaces, 10-60 staff, 10 s
//   options: --wochen N, --erste N (the first seed's week), --zeit SEKUNDEN,
//            --plaetze N and --personal N (workplaces and staff of every week,
//            e.g. --riesig --plaetze 200 --personal 750),
//            --mps VERZEICHNIS (write the models, solve nothing),
//            --zeigen (print each optimised week's grid, a letter per person)
//
// Every run also judges the plans by the program's own check with the
// default rules (rest, breaks, stretches a day, the shortest stretch): the
// breaches, the person-days in one and in at most two stretches, the
// stretches shorter than the shortest, the hand-overs against the greedy
// plan's, and the blocks against the flow's bound without rest and breaks;
// "Streckenziele" says whether those figures meet their aims (0 breaches,
// blocks >= 98 % of that bound in the median week and >= 95 % in every one,
// every person-day in at most 2 stretches and >= 85 % in one, median time
// <= 1 s and slowest <= 3 s, at most two hand-overs more than the greedy
// plan in the median week).
//
// Per week also: the bounds under the rules (each person-day capped at what
// the breaks, the day's limit and the stretches a day allow) and how close
// the plan comes to them; the greedy plan less what the check lists of it
// (the blocks it keeps within the rules); and both plans' hand-overs beyond
// the ones their staffed blocks force (a run of staffed blocks of a column
// needs a hand-over for each piece more than one person may lawfully work:
// a whole column-day, 26 blocks, at least one). Hand-overs are counted the
// same way for both plans, over the whole column, the change of shift at
// 14:30 included.
//
// "Ziele erreicht" says whether the week's aims hold: in the median week the
// share at least 90 % of its bound; in the large runs at least 99 % of the
// block bound, never fewer blocks than the greedy plan keeps within the
// rules, and the time limit kept within 10 %.

#include "Alltagsbelegschaft.h"
#include "uArbeitszeit.h"
#include "uOptimierung.h"
#include "uUhr.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{

template <typename T> T Median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// Neighbouring blocks of a shift held by two people.
int Uebergaben(TWoche &woche)
{
    int anzahl = 0;
    for (const TTagesplan &tag : Wochenplan(woche))
        for (const TPlanSpalte &spalte : tag.spalten)
            for (int b = 1; b < TagesBloecke; ++b) {
                const TMitarbeiter *vor = spalte.bloecke[static_cast<std::size_t>(b - 1)];
                const TMitarbeiter *nach = spalte.bloecke[static_cast<std::size_t>(b)];
                anzahl += vor != nullptr && nach != nullptr && vor != nach ? 1 : 0;
            }
    return anzahl;
}

// Each day's columns as a line of letters, one per person ('.' open), the
// 12:00 gap as '|' and the change of shift as a space.
void Zeigen(TWoche &woche, const TMaListe &staff)
{
    const auto zeichen = [&](const TMitarbeiter *m) {
        static const char *const alle
            = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (std::int32_t i = 1; i <= staff.Count(); ++i)
            if (staff.GetMitarbeiter(i) == m)
                return i <= 62 ? alle[i - 1] : '#';
        return m == nullptr ? '.' : '?';
    };
    for (const TTagesplan &tag : Wochenplan(woche)) {
        std::printf("  Tag %d:", tag.nr);
        for (const TPlanSpalte &spalte : tag.spalten) {
            std::printf(" ");
            for (int b = 0; b < TagesBloecke; ++b) {
                if (b == 9)
                    std::printf("|");
                if (b == SchichtBloecke)
                    std::printf(" ");
                std::printf("%c", zeichen(spalte.bloecke[static_cast<std::size_t>(b)]));
            }
        }
        std::printf("\n");
    }
}

// What the check says of a plan with the default rules.
struct TStrecken {
    int verstoesse = 0;
    int kurze = 0;
    int personentage = 0;
    int einer = 0;
    int hoechstensZwei = 0;
};

TStrecken NachRegeln(TWoche &woche)
{
    const TArbeitszeitRegeln regeln;
    TStrecken s;
    for (const TVerstoss &v : Pruefen(woche, regeln)) {
        ++s.verstoesse;
        s.kurze += v.regel == TRegel::Mindesteinsatz ? 1 : 0;
    }
    for (const TTagesplan &tag : Wochenplan(woche)) {
        std::map<const TMitarbeiter *, TBloecke> bloecke;
        for (const TPlanSpalte &spalte : tag.spalten)
            for (int b = 1; b <= TagesBloecke; ++b)
                if (const TMitarbeiter *m = spalte.bloecke[static_cast<std::size_t>(b - 1)])
                    bloecke[m].set(static_cast<std::size_t>(b - 1));
        for (const auto &[m, belegt] : bloecke) {
            const std::size_t n = Einsaetze(belegt, regeln).size();
            ++s.personentage;
            s.einer += n == 1 ? 1 : 0;
            s.hoechstensZwei += n <= 2 ? 1 : 0;
        }
    }
    return s;
}

// Whether one person may work rows von..bis of a column, and nothing else
// that day, under the default rules: the day's limit, six hours in a row at
// most, and the break the day's work needs within its span.
bool StueckGeht(int von, int bis, const TArbeitszeitRegeln &regeln)
{
    const int arbeit = (bis - von + 1) * BlockMinuten;
    if (arbeit > StundenMinuten(regeln.HoechstTageszeit))
        return false;
    int inFolge = 0;
    for (int b = von; b <= bis; ++b) {
        if (b > von && BlockBeginn(b) - BlockEnde(b - 1) >= StundenMinuten(regeln.MindestPause))
            inFolge = 0;
        inFolge += BlockMinuten;
        if (inFolge > StundenMinuten(regeln.PauseNach))
            return false;
    }
    const int frei = BlockEnde(bis) - BlockBeginn(von) - arbeit;
    const int noetig = arbeit > StundenMinuten(regeln.PauseLangAb) ? StundenMinuten(regeln.PauseLang)
        : arbeit > StundenMinuten(regeln.PauseKurzAb)              ? StundenMinuten(regeln.PauseKurz)
                                                                   : 0;
    return frei >= noetig;
}

// The hand-overs the staffed blocks force: each run of staffed blocks of a
// column needs as many people as it has pieces at least, each piece one
// person's lawful stretch.
int NoetigeUebergaben(TWoche &woche)
{
    const TArbeitszeitRegeln regeln;
    int anzahl = 0;
    for (const TTagesplan &tag : Wochenplan(woche))
        for (const TPlanSpalte &spalte : tag.spalten) {
            int b = 1;
            while (b <= TagesBloecke) {
                if (spalte.bloecke[static_cast<std::size_t>(b - 1)] == nullptr) {
                    ++b;
                    continue;
                }
                int ende = b;
                while (ende < TagesBloecke && spalte.bloecke[static_cast<std::size_t>(ende)] != nullptr)
                    ++ende;
                // Fewest pieces of rows b..z.
                std::vector<int> stuecke(static_cast<std::size_t>(ende - b + 2), 1 << 20);
                stuecke[0] = 0;
                for (int z = b; z <= ende; ++z)
                    for (int von = b; von <= z; ++von)
                        if (StueckGeht(von, z, regeln))
                            stuecke[static_cast<std::size_t>(z - b + 1)]
                                = std::min(stuecke[static_cast<std::size_t>(z - b + 1)],
                                    stuecke[static_cast<std::size_t>(von - b)] + 1);
                anzahl += stuecke[static_cast<std::size_t>(ende - b + 1)] - 1;
                b = ende + 1;
            }
        }
    return anzahl;
}

// The most blocks the flow of hours to blocks allows, without the rest and
// the breaks: the bound the block figures are measured against.
int FlussGrenze(TWoche &woche, TMaListe &staff, double zeit)
{
    TOptimierEinstellungen frei;
    frei.zeitSekunden = zeit;
    frei.ruhezeit = false;
    frei.regeln.PausePruefen = false;
    TWochenOptimierung optimierung(woche, staff, frei);
    return optimierung.Eintragen().obergrenze;
}

} // namespace

int main(int argc, char *argv[])
{
    int wochen = 100;
    int erste = 0;
    double zeit = 10.0;
    int arbeitsplaetze = 4;
    bool gross = false;
    bool gestreut = false;
    bool zeigen = false;
    std::string mps;
    int personal = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--gross") {
            gross = true;
            wochen = 5;
            arbeitsplaetze = 40;
        } else if (arg == "--riesig") {
            gross = true;
            wochen = 2;
            arbeitsplaetze = 400;
        } else if (arg == "--gestreut") {
            gestreut = true;
            wochen = 30;
        } else if (arg == "--plaetze" && i + 1 < argc) {
            arbeitsplaetze = std::atoi(argv[++i]);
        } else if (arg == "--personal" && i + 1 < argc) {
            personal = std::atoi(argv[++i]);
        } else if (arg == "--wochen" && i + 1 < argc) {
            wochen = std::atoi(argv[++i]);
        } else if (arg == "--erste" && i + 1 < argc) {
            erste = std::atoi(argv[++i]);
        } else if (arg == "--zeit" && i + 1 < argc) {
            zeit = std::atof(argv[++i]);
        } else if (arg == "--zeigen") {
            zeigen = true;
        } else if (arg == "--mps" && i + 1 < argc) {
            mps = argv[++i];
        } else {
            std::fprintf(stderr, "unbekannt: %s\n", arg.c_str());
            return 2;
        }
    }

    std::printf("%-6s %5s %7s %7s %9s %9s %7s %8s %8s %7s %8s %8s\n", "Woche", "Staff", "Bloecke",
        "Gierig", "Optimiert", "Grenze", "Anteil", "Fair", "Schranke", "Wechsel", "Bloecke",
        "Gesamt");
    std::vector<double> anteile, sekunden, sekundenBloecke, gierigAnteile, fairAnteile;
    std::vector<int> uebergaben, gierigUebergaben, flussGrenzen;
    std::vector<TStrecken> strecken;
    std::vector<double> gegenFluss;
    std::vector<double> regelBloecke, regelAnteile;
    int optimal = 0;
    bool nieSchlechter = true;
    bool nieSchlechterRecht = true;
    std::vector<int> optimiertMehr, gierigMehr, noetig;
    for (int w = erste; w < erste + wochen; ++w) {
        std::mt19937 zufall(static_cast<std::mt19937::result_type>(1000 + w));
        const int plaetze = gestreut ? Zufall(zufall, 4, 12) : arbeitsplaetze;
        const int zufaellig
            = gross ? 150 : gestreut ? Zufall(zufall, 10, 60) : Zufall(zufall, 6, 18);
        const int anzahl = personal > 0 ? personal : zufaellig;
        const std::mt19937 gleich = zufall;
        TMaListe staff;
        AlltagsBelegschaft(zufall, staff, anzahl);
        auto woche = AlltagsWoche(plaetze);
        if (!mps.empty()) {
            ModellSchreiben(*woche, staff, {}, mps + "/woche" + std::to_string(w));
            continue;
        }
        woche->Besetzen(staff);
        const int gierig = BesetzteBloecke(*woche);
        gierigUebergaben.push_back(Uebergaben(*woche));
        gierigMehr.push_back(gierigUebergaben.back() - NoetigeUebergaben(*woche));
        int gierigRecht = 0;
        {
            std::mt19937 wieder = gleich;
            TMaListe kopieStaff;
            AlltagsBelegschaft(wieder, kopieStaff, anzahl);
            auto kopie = AlltagsWoche(plaetze);
            kopie->Besetzen(kopieStaff);
            // What it keeps within the default rules.
            Nachpruefen(*kopie, TOptimierEinstellungen {});
            gierigRecht = BesetzteBloecke(*kopie);
        }
        {
            std::mt19937 wieder = gleich;
            TMaListe frei;
            AlltagsBelegschaft(wieder, frei, anzahl);
            auto kopie = AlltagsWoche(plaetze);
            flussGrenzen.push_back(FlussGrenze(*kopie, frei, zeit));
        }

        TOptimierEinstellungen einstellungen;
        einstellungen.zeitSekunden = zeit;
        const auto start = std::chrono::steady_clock::now();
        const TOptimierErgebnis e = WocheOptimieren(*woche, staff, einstellungen);
        const double s
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double anteil
            = e.obergrenze > 0 ? static_cast<double>(e.besetzt) / e.obergrenze : 1.0;
        anteile.push_back(anteil);
        gierigAnteile.push_back(
            e.obergrenze > 0 ? static_cast<double>(gierig) / e.obergrenze : 1.0);
        sekunden.push_back(s);
        sekundenBloecke.push_back(e.sekundenBloecke);
        fairAnteile.push_back(e.anteilSchranke > 0 ? e.anteil / e.anteilSchranke : 1.0);
        // Counted as for the greedy plan: over the whole column, the change
        // of shift included (the result counts within each shift).
        const int wechsel = Uebergaben(*woche);
        uebergaben.push_back(wechsel);
        const TStrecken st = NachRegeln(*woche);
        strecken.push_back(st);
        gegenFluss.push_back(
            flussGrenzen.back() > 0 ? static_cast<double>(e.besetzt) / flussGrenzen.back() : 1.0);
        optimal += e.optimal ? 1 : 0;
        nieSchlechter = nieSchlechter && e.besetzt >= gierig;
        nieSchlechterRecht = nieSchlechterRecht && e.besetzt >= gierigRecht;
        noetig.push_back(NoetigeUebergaben(*woche));
        optimiertMehr.push_back(wechsel - noetig.back());
        std::printf("%-6d %5d %7d %7d %9d %9d %6.1f%% %8.3f %8.3f %7d %7.2fs %7.2fs%s\n", w, anzahl,
            e.bloecke, gierig, e.besetzt, e.obergrenze, 100.0 * anteil, e.anteil, e.anteilSchranke,
            wechsel, e.sekundenBloecke, s, e.optimal ? " optimal" : "");
        std::printf("       Regeln: %d Verstoesse, %d zu kurz; %d Personentage, %.1f %% in einem "
                    "Einsatz, %.1f %% in hoechstens zwei; %.1f %% der freien Flussgrenze %d; "
                    "Wechsel gierig %d\n",
            st.verstoesse, st.kurze, st.personentage,
            st.personentage > 0 ? 100.0 * st.einer / st.personentage : 100.0,
            st.personentage > 0 ? 100.0 * st.hoechstensZwei / st.personentage : 100.0,
            100.0 * gegenFluss.back(), flussGrenzen.back(), gierigUebergaben.back());
        std::printf("       gierig nach Regeln %d Bloecke; Wechsel ueber die noetigen: optimiert %d, "
                    "gierig %d\n",
            gierigRecht, optimiertMehr.back(), gierigMehr.back());
        regelBloecke.push_back(e.regelGrenze > 0 ? static_cast<double>(e.besetzt) / e.regelGrenze : 1.0);
        regelAnteile.push_back(e.regelAnteil > 0 ? e.anteil / e.regelAnteil : 1.0);
        std::printf("       unter den Regeln: hoechstens %d Bloecke (%.1f %% erreicht), kleinster "
                    "Anteil hoechstens %.3f (%.1f %% erreicht)\n",
            e.regelGrenze, 100.0 * regelBloecke.back(), e.regelAnteil, 100.0 * regelAnteile.back());
        if (zeigen)
            Zeigen(*woche, staff);
        std::fflush(stdout);
    }
    if (!mps.empty())
        return 0;
    std::printf("\nMedian: optimiert %.2f %% der Grenze, gierig %.2f %%; Bloecke fest nach %.2f s, "
                "Suche %.2f s je Woche; schlechteste Woche %.2f %%, langsamste %.2f s; "
                "bewiesen optimal: %d von %d\n",
        100.0 * Median(anteile), 100.0 * Median(gierigAnteile), Median(sekundenBloecke),
        Median(sekunden), 100.0 * *std::min_element(anteile.begin(), anteile.end()),
        *std::max_element(sekunden.begin(), sekunden.end()), optimal, wochen);
    std::printf("Median: kleinster Anteil %.1f %% der Schranke, %d Wechsel; nie weniger Bloecke "
                "als gierig: %s, als gierig nach Regeln: %s\n",
        100.0 * Median(fairAnteile), Median(uebergaben), nieSchlechter ? "ja" : "NEIN",
        nieSchlechterRecht ? "ja" : "NEIN");
    const double langsamste = *std::max_element(sekunden.begin(), sekunden.end());
    // The block bound at 40 workplaces; at 400 the time limit and the greedy
    // plan as the floor.
    const bool ziele = gross
        ? (arbeitsplaetze > 40 || *std::min_element(anteile.begin(), anteile.end()) >= 0.99)
            && nieSchlechterRecht && langsamste <= 1.1 * zeit
        : Median(fairAnteile) >= 0.9 && nieSchlechterRecht;
    std::printf("Ziele erreicht: %s\n", ziele ? "ja" : "NEIN");
    int verstoesse = 0, personentage = 0, einer = 0, hoechstensZwei = 0;
    for (const TStrecken &st : strecken) {
        verstoesse += st.verstoesse;
        personentage += st.personentage;
        einer += st.einer;
        hoechstensZwei += st.hoechstensZwei;
    }
    std::vector<int> mehrWechsel;
    for (std::size_t i = 0; i < uebergaben.size(); ++i)
        mehrWechsel.push_back(uebergaben[i] - gierigUebergaben[i]);
    const double anteilEiner = personentage > 0 ? static_cast<double>(einer) / personentage : 1.0;
    std::printf("Strecken: %d Verstoesse in %d Wochen; %.1f %% der Personentage in einem Einsatz, "
                "%d von %d in hoechstens zwei; Bloecke im Median %.2f %% der freien Flussgrenze, "
                "schlechteste %.2f %%; im Median %d Wechsel mehr als gierig\n",
        verstoesse, wochen, 100.0 * anteilEiner, hoechstensZwei, personentage,
        100.0 * Median(gegenFluss), 100.0 * *std::min_element(gegenFluss.begin(), gegenFluss.end()),
        Median(mehrWechsel));
    std::vector<int> mehrUeberNoetig;
    for (std::size_t i = 0; i < optimiertMehr.size(); ++i)
        mehrUeberNoetig.push_back(optimiertMehr[i] - gierigMehr[i]);
    std::vector<int> noetigMehr;
    for (std::size_t i = 0; i < noetig.size(); ++i)
        noetigMehr.push_back(noetig[i] - gierigUebergaben[i]);
    std::printf("Wechsel ueber die noetigen (die besetzten Bloecke erzwingen eine Uebergabe je "
                "Stueck, das einer allein nicht arbeiten darf): Median optimiert %d, gierig %d, "
                "je Woche im Median %d mehr; die Bloecke des optimierten Plans erzwingen im "
                "Median %d Wechsel, %d mehr als der gierige Plan hat; kleinster Anteil "
                "schlechteste Woche %.1f %% der Schranke\n",
        Median(optimiertMehr), Median(gierigMehr), Median(mehrUeberNoetig), Median(noetig),
        Median(noetigMehr), 100.0 * *std::min_element(fairAnteile.begin(), fairAnteile.end()));
    const bool streckenziele = verstoesse == 0 && Median(gegenFluss) >= 0.98
        && *std::min_element(gegenFluss.begin(), gegenFluss.end()) >= 0.95
        && hoechstensZwei == personentage && anteilEiner >= 0.85 && Median(sekunden) <= 1.0
        && langsamste <= 3.0 && Median(mehrWechsel) <= 2;
    std::printf("Unter den Regeln bewiesen: Bloecke im Median %.2f %% der Schranke, schlechteste "
                "%.2f %%; kleinster Anteil im Median %.1f %% der Schranke, schlechteste %.1f %%\n",
        100.0 * Median(regelBloecke),
        100.0 * *std::min_element(regelBloecke.begin(), regelBloecke.end()),
        100.0 * Median(regelAnteile),
        100.0 * *std::min_element(regelAnteile.begin(), regelAnteile.end()));
    std::printf("Streckenziele erreicht: %s\n", streckenziele ? "ja" : "NEIN");
    return 0;
}
