#pragma once

#include "uArbeitszeit.h"
#include "uBetriebskalender.h"
#include "uGehalteneWoche.h"
#include "uKalenderwoche.h"
#include "uOptimierung.h"
#include "uPlanBearbeiten.h"
#include "uPlanEinstellungen.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMaListe;
class TMitarbeiter;
class TWoche;
class TWochenSpeicher;

// One calendar week as every front end opens, plans, checks and keeps it:
// the window's document and each command of the command line call this,
// so both give the same plan, the same breaches and the same kept rows.
//
// The staff list and the plan file belong to the caller (the window keeps
// its file open across weeks, a command opens it for one run); without a
// plan file the week has its dates and the nationwide holidays closed, and
// nothing is kept.
class TWochenSitzung
{
public:
    explicit TWochenSitzung(TMaListe &staff);
    ~TWochenSitzung();
    TWochenSitzung(const TWochenSitzung &) = delete;
    TWochenSitzung &operator=(const TWochenSitzung &) = delete;

    // The plan file from now on (null: none). Its rules are those in force,
    // unless it keeps none: then rules set before it came stay and are kept
    // with the next action that writes. The open week is no longer kept
    // until opened again.
    void SetAblage(TPlanablage *ablage);
    TPlanablage *GetAblage() const { return Ablage; }
    // Plans can be kept: a file that takes writes.
    bool Schreibbar() const { return Ablage != nullptr && !Ablage->NurLesend(); }

    // What opening a week reads, before it replaces the open one: the
    // window clears the history that refers to the old week in between.
    struct TEntwurf {
        TKalenderwoche Kalenderwoche;
        std::unique_ptr<TWoche> Woche;
        std::unique_ptr<TMaListe> Ehemalige;
        std::optional<TGehalteneWoche> Gehalten;
        TWochenLage Lage {};
    };
    // The kept week, or a new one with the workplaces of the last kept
    // week before it; dated, with its absences and their credit, its closed
    // days and the rules' "Ruhezeit beim Planen einhalten". `gutschreiben`:
    // the staff list's hours become the week's.
    TEntwurf Laden(TKalenderwoche woche, bool gutschreiben = true) const;
    void Zeigen(TEntwurf entwurf);
    // Both; whether the file keeps the week.
    bool Oeffnen(TKalenderwoche woche, bool gutschreiben = true);

    TWoche &GetWoche() { return *Woche; }
    const TWoche &GetWoche() const { return *Woche; }
    TKalenderwoche GetKalenderwoche() const { return Kalenderwoche; }
    const TWochenLage &GetLage() const { return Lage; }
    // A stand-in of the open week for someone no longer in the staff list.
    bool IstEhemalig(const TMitarbeiter *m) const;
    // What the file held of the week when it was opened.
    const std::optional<TGehalteneWoche> &Geoeffnet() const { return GeoeffnetStand; }
    // The keeper of the week's plan; null while nothing is kept (no file,
    // read-only) or before the file was found to be unchanged.
    TWochenSpeicher *GetSpeicher() const { return Speicher.get(); }
    void SpeicherLoesen();
    // The file's calendar (state, closed days) read anew into the week.
    void KalenderLesen();
    // The absences read anew into the week.
    void AbwesenheitenLesen();
    // The contracts' weekly hours read anew into the week.
    void VertraegeLesen();

    const TPlanEinstellungen &GetRegeln() const { return Regeln; }
    // Rules set that no plan file took yet.
    bool RegelnUngehalten() const { return !RegelnOffen.empty(); }
    // Sets the rules; those that changed (and `auchGleiche`, set
    // explicitly) are kept in the plan file in one transaction, or with the
    // next action that writes while no file takes them.
    void SetRegeln(
        const TPlanEinstellungen &regeln, const std::vector<std::string> &auchGleiche = {});

    // "Woche besetzen": whether every block of the open days is staffed.
    bool Besetzen();
    // The optimiser's options as the rules give them: the time limit, every
    // value of the rules and, `ausgleichen`, each one's Saldo over the weeks
    // before (none without a plan file).
    TOptimierEinstellungen OptimierEinstellungen(
        bool ausgleichen, std::optional<double> sekunden = std::nullopt) const;
    // "Woche optimieren".
    TOptimierErgebnis Optimieren(bool ausgleichen, std::optional<double> sekunden = std::nullopt);
    // The breaches of the open week's plan against the rules, the absences
    // and the week's targets, as "Prüfung" lists them.
    std::vector<TVerstoss> Pruefen();
    // The days as printed: closed days and holidays with their title.
    std::vector<TTagesplan> Tagesplaene();
    // Every block of the open days staffed.
    bool Besetzt();

    // What an absence of persNr from von to bis meets: the blocks he holds
    // in the open week, and the other kept weeks with his blocks there
    // already freed (to be written with the open week's change).
    struct TAbwesende {
        std::vector<TAuswahl> Gezeigt;
        std::vector<TGehalteneWoche> Andere;
        int Bloecke = 0;
    };
    TAbwesende AbwesendeSuchen(std::int32_t persNr, TDatum von, TDatum bis);

    enum class THalten {
        Gehalten,
        // No plan file, or one that takes no writes.
        NichtGehalten,
        // The file changed the week since it was opened here (another
        // window kept it): nothing is written.
        Anderswo
    };
    // Keeps what the user action changed: the plan (the blocks that
    // changed, or the week), the week's targets and credits, the rules not
    // kept yet, and whatever `dazu` writes, in ONE transaction: a crash
    // anywhere leaves the old state or the whole new one. A week never
    // planned that is still empty is not written, nor are its targets,
    // unless `auchLeer` (the command line's --halten keeps what it planned).
    THalten Halten(const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu = {},
        bool auchLeer = false);
    // The targets and credits of a kept week anew (staff list changed), in
    // one transaction; nothing for a week not kept.
    void SollHalten();
    // What the week keeps for the hours account: every employee of the staff
    // list, and whoever holds blocks in the week without being in it (deleted
    // after he was planned, or a stand-in), with what the file kept for him or
    // else his own target: his hours stay in the week's account.
    std::vector<TSollEintrag> WochenSoll();

private:
    TMaListe &Staff;
    TPlanablage *Ablage = nullptr;
    TKalenderwoche Kalenderwoche {};
    std::unique_ptr<TWoche> Woche;
    std::unique_ptr<TMaListe> Ehemalige;
    std::optional<TGehalteneWoche> GeoeffnetStand;
    std::unique_ptr<TWochenSpeicher> Speicher;
    TWochenLage Lage {};
    TPlanEinstellungen Regeln;
    // Rules set while no file took them.
    std::vector<std::string> RegelnOffen;
};
