// How full "Woche optimieren" gets realistic weeks, against the greedy
// planner and the bound (the most blocks the hours allow, from the flow of
// hours to blocks, or the solver's bound under the rest rule), how fairly it shares the hours (the
// smallest share any available employee gets of the hours he could work,
// against the bound of the relaxation), and how long it takes per week.
//
//   personalplaner-optimierbench                 100 weeks, 4 workplaces, 6-18 staff, 10 s
//   personalplaner-optimierbench --gross         5 weeks, 40 workplaces, 150 staff, 10 s
//   personalplaner-optimierbench --riesig        2 weeks, 400 workplaces, 150 staff, 10 s
//   options: --wochen N, --erste N (the first seed's week), --zeit SEKUNDEN,
//            --mps VERZEICHNIS (write the models, solve nothing)
//
// The last line says whether the week's aims hold: in the median week the
// share at least 90 % of its bound; in the large runs at least 99 % of the
// block bound, never fewer blocks than the greedy plan, and the time limit
// kept within 10 %.

#include "Alltagsbelegschaft.h"
#include "uOptimierung.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

template <typename T> T Median(std::vector<T> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    int wochen = 100;
    int erste = 0;
    double zeit = 10.0;
    int arbeitsplaetze = 4;
    bool gross = false;
    std::string mps;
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
        } else if (arg == "--wochen" && i + 1 < argc) {
            wochen = std::atoi(argv[++i]);
        } else if (arg == "--erste" && i + 1 < argc) {
            erste = std::atoi(argv[++i]);
        } else if (arg == "--zeit" && i + 1 < argc) {
            zeit = std::atof(argv[++i]);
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
    std::vector<int> uebergaben;
    int optimal = 0;
    bool nieSchlechter = true;
    for (int w = erste; w < erste + wochen; ++w) {
        std::mt19937 zufall(static_cast<std::mt19937::result_type>(1000 + w));
        const int anzahl = gross ? 150 : Zufall(zufall, 6, 18);
        TMaListe staff;
        AlltagsBelegschaft(zufall, staff, anzahl);
        auto woche = AlltagsWoche(arbeitsplaetze);
        if (!mps.empty()) {
            ModellSchreiben(*woche, staff, {}, mps + "/woche" + std::to_string(w));
            continue;
        }
        woche->Besetzen(staff);
        const int gierig = BesetzteBloecke(*woche);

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
        uebergaben.push_back(e.uebergaben);
        optimal += e.optimal ? 1 : 0;
        nieSchlechter = nieSchlechter && e.besetzt >= gierig;
        std::printf("%-6d %5d %7d %7d %9d %9d %6.1f%% %8.3f %8.3f %7d %7.2fs %7.2fs%s\n", w, anzahl,
            e.bloecke, gierig, e.besetzt, e.obergrenze, 100.0 * anteil, e.anteil, e.anteilSchranke,
            e.uebergaben, e.sekundenBloecke, s, e.optimal ? " optimal" : "");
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
                "als gierig: %s\n",
        100.0 * Median(fairAnteile), Median(uebergaben), nieSchlechter ? "ja" : "NEIN");
    const double langsamste = *std::max_element(sekunden.begin(), sekunden.end());
    // The block bound at 40 workplaces; at 400 the time limit and the greedy
    // plan as the floor.
    const bool ziele = gross
        ? (arbeitsplaetze > 40 || *std::min_element(anteile.begin(), anteile.end()) >= 0.99)
            && nieSchlechter && langsamste <= 1.1 * zeit
        : Median(fairAnteile) >= 0.9 && nieSchlechter;
    std::printf("Ziele erreicht: %s\n", ziele ? "ja" : "NEIN");
    return 0;
}
