#include "uPlanDokument.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uDeutsch.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPersonalnummern.h"
#include "uPlanBearbeiten.h"
#include "uPlanStand.h"
#include "uPlanablage.h"
#include "uStandardWoche.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uVertraege.h"
#include "uWoche.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

// One change of the plan: the plan as it stood before and after, which undo
// and redo put back exactly.
class TPlanDokument::TSchritt : public QUndoCommand
{
public:
    TSchritt(TWoche &woche, const QString &name, TPlanStand vorher, TPlanStand nachher)
        : QUndoCommand(name)
        , Aenderung(Unterschied(vorher, nachher))
        , Woche(woche)
        , Vorher(std::move(vorher))
        , Nachher(std::move(nachher))
    {
    }

    // The days and employees the step touches, either way.
    const TPlanUnterschied Aenderung;

    void undo() override { Wiederherstellen(Woche, Vorher); }
    void redo() override
    {
        // The change itself already ran when the step is pushed.
        if (ErstesMal) {
            ErstesMal = false;
            return;
        }
        Wiederherstellen(Woche, Nachher);
    }

private:
    TWoche &Woche;
    const TPlanStand Vorher;
    const TPlanStand Nachher;
    bool ErstesMal = true;
};

// Closing or opening one date: what the plan file held for it before and
// after.
class TPlanDokument::TFestlegungSchritt : public QUndoCommand
{
public:
    TFestlegungSchritt(TPlanDokument &dokument, const QString &name, TDatum datum,
        std::optional<bool> vorher, std::optional<bool> nachher)
        : QUndoCommand(name)
        , Dokument(dokument)
        , Datum(datum)
        , Vorher(vorher)
        , Nachher(nachher)
    {
    }

    void undo() override { Setzen(Vorher); }
    void redo() override
    {
        // The date was already set when the step is pushed.
        if (ErstesMal) {
            ErstesMal = false;
            return;
        }
        Setzen(Nachher);
    }

private:
    void Setzen(std::optional<bool> festlegung)
    {
        if (TPlanablage *ablage = Dokument.GetPlanablage())
            TBetriebskalender(*ablage).SetzeFestlegung(Datum, festlegung);
        Dokument.KalenderLesen();
    }

    TPlanDokument &Dokument;
    const TDatum Datum;
    const std::optional<bool> Vorher;
    const std::optional<bool> Nachher;
    bool ErstesMal = true;
};

TPlanDokument::TPlanDokument(QObject *eltern)
    : QObject(eltern)
    , MaListe(std::make_unique<TMaListe>())
    , Woche(ErzeugeStandardWoche())
    , Ehemalige(std::make_unique<TMaListe>())
    , Einstellungen(PlanEinstellungenLaden())
    , Stapel(new QUndoStack(this))
{
    // A plan state of a week with hundreds of workplaces is about a megabyte
    // and a half, and each step holds two.
    Stapel->setUndoLimit(30);
    Woche->SetRuhezeitEinhalten(
        Einstellungen.ruhezeitEinhalten, Einstellungen.regeln.MindestRuhezeit);
}

TPlanDokument::~TPlanDokument()
{
    // The steps refer to the week; the stack announces its clearing while
    // it goes, and nothing listens by then.
    Stapel->disconnect();
    delete Stapel;
    Speicher.reset();
    Woche.reset();
}

void TPlanDokument::Starten(bool laden)
{
    if (laden)
        MaListe->LoadFromFile(DateiPfad(DateiName));
    Stand = StaffStand();
}

std::string TPlanDokument::StaffStand() const
{
    // The file keeps each employee's Iststunden, which every planning step
    // credits anew: those are the kept weeks' business, not the user's.
    std::vector<double> stunden;
    const std::int32_t anzahl = MaListe->Count();
    stunden.reserve(static_cast<std::size_t>(anzahl));
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        TMitarbeiter *m = MaListe->GetMitarbeiter(i);
        stunden.push_back(m->GetIststunden());
        m->SetIststunden(0.0);
    }
    std::string inhalt = MaListe->Dateiinhalt();
    for (std::int32_t i = 1; i <= anzahl; ++i)
        MaListe->GetMitarbeiter(i)->SetIststunden(stunden[static_cast<std::size_t>(i - 1)]);
    return inhalt;
}

void TPlanDokument::MitarbeiterLaden(const QString &datei)
{
    DateiName = datei;
    // Loading appends: what was unsaved before stays unsaved, and a list that
    // was as on disk is still so, now made of two files.
    const bool vorherGeaendert = MitarbeiterUngespeichert();
    MaListe->LoadFromFile(DateiPfad(DateiName));
    if (!vorherGeaendert)
        Stand = StaffStand();
    Geprueft.reset();
    emit MitarbeiterGeaendert();
    // A staff file from another folder has its own plans.
    if (QFileInfo(DateiName).absolutePath() != PlanOrdner)
        PlaeneOeffnen();
}

void TPlanDokument::MitarbeiterSpeichern()
{
    MaListe->SaveToFile(DateiPfad(DateiName));
    Stand = StaffStand();
}

void TPlanDokument::MitarbeiterGeaendertMelden()
{
    Geprueft.reset();
    emit MitarbeiterGeaendert();
    SollHalten();
}

bool TPlanDokument::MitarbeiterUngespeichert() const
{
    return StaffStand() != Stand;
}

void TPlanDokument::PlaeneOeffnen()
{
    const QString ordner = QFileInfo(DateiName).absolutePath();
    // Later, a staff file from another folder: the plan shown is that
    // folder's, drawn at once.
    const bool nachDemStart = !PlanOrdner.isEmpty();
    PlanOrdner = ordner;
    Speicher.reset();
    Ablage.reset();
    NichtGehaltenGrund.clear();
    PlanDatei = QDir(ordner).filePath(QStringLiteral("plaene.db"));
    // A folder without plans gets its file with the first change: until
    // then nothing is written beside the staff file.
    if (QFileInfo::exists(PlanDatei)) {
        try {
            Ablage = std::make_unique<TPlanablage>(DateiPfad(PlanDatei));
            if (const std::optional<std::string> grund = Ablage->NurLesendGrund())
                NichtGehaltenGrund = QString::fromUtf8(*grund);
        } catch (const EPlandateiFehler &fehler) {
            // The staff pages and the plan page work on; the file stays
            // untouched.
            PlanDatei.clear();
            NichtGehaltenGrund = QStringLiteral("Pläne werden nicht gespeichert");
            emit Warnung(QString::fromUtf8(fehler.what()));
        }
    }
    WocheLaden(KalenderwocheVon(Heute()), nachDemStart);
    if (!NichtGehaltenGrund.isEmpty())
        emit StatusMelden(NichtGehaltenGrund);
}

TPlanablage *TPlanDokument::PlanablageAnlegen()
{
    if (!Ablage && !PlanDatei.isEmpty()) {
        Ablage = std::make_unique<TPlanablage>(DateiPfad(PlanDatei));
        if (const std::optional<std::string> grund = Ablage->NurLesendGrund()) {
            NichtGehaltenGrund = QString::fromUtf8(*grund);
            emit StatusMelden(NichtGehaltenGrund);
        }
    }
    return Ablage.get();
}

void TPlanDokument::WocheOeffnen(TKalenderwoche woche)
{
    WocheLaden(woche, true);
}

void TPlanDokument::WocheLaden(TKalenderwoche woche, bool gewaehlt)
{
    std::optional<TGehalteneWoche> gehalten;
    if (Ablage)
        gehalten = Ablage->LadeWoche(woche);
    TGeladeneWoche geladen;
    if (gehalten) {
        geladen = WocheAusGehaltener(*gehalten, *MaListe);
    } else if (Ablage) {
        // A week never planned starts with the workplaces of the last kept.
        TGehalteneWoche neu;
        neu.Woche = woche;
        neu.Arbeitsplaetze = ArbeitsplaetzeFuerNeueWoche(*Ablage, woche);
        geladen = WocheAusGehaltener(neu, *MaListe);
    } else {
        geladen.Woche = ErzeugeStandardWoche();
        geladen.Ehemalige = std::make_unique<TMaListe>();
    }
    if (Ablage) {
        KalenderwocheEinrichten(*geladen.Woche, *Ablage, woche);
    } else {
        DatenSetzen(*geladen.Woche, woche);
        GeschlosseneTageSetzen(*geladen.Woche, BundesweiteWoche(woche));
    }
    geladen.Woche->SetRuhezeitEinhalten(
        Einstellungen.ruhezeitEinhalten, Einstellungen.regeln.MindestRuhezeit);
    // At the start, a week never planned leaves the hours as the staff file
    // holds them and the grid and workplace list empty until asked for.
    Gezeigt = gewaehlt || gehalten.has_value();
    if (Gezeigt)
        geladen.Woche->StundenGutschreiben(*MaListe);

    // The history of the old week goes with it.
    Speicher.reset();
    Stapel->clear();
    Geprueft.reset();
    Woche = std::move(geladen.Woche);
    Ehemalige = std::move(geladen.Ehemalige);
    Kalenderwoche = woche;
    KalenderwocheOffen = true;
    Lage = Ablage ? TBetriebskalender(*Ablage).Woche(woche) : BundesweiteWoche(woche);
    Geoeffnet = gehalten;
    if (Ablage && !Ablage->NurLesend())
        Speicher = std::make_unique<TWochenSpeicher>(*Ablage, woche, std::move(gehalten));
    emit WocheGewechselt();
}

void TPlanDokument::KalenderLesen()
{
    Lage = Ablage ? TBetriebskalender(*Ablage).Woche(Kalenderwoche)
                  : BundesweiteWoche(Kalenderwoche);
    GeschlosseneTageSetzen(*Woche, Lage);
    Geprueft.reset();
}

const TTagesLage &TPlanDokument::GetTagesLage(int tag) const
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return Lage[static_cast<std::size_t>(tag - ErsterTag)];
}

std::vector<std::string> TPlanDokument::TagesTexte() const
{
    std::vector<std::string> texte;
    if (KalenderwocheOffen)
        for (const TTagesLage &lage : Lage)
            texte.push_back(TagesLageText(lage));
    return texte;
}

void TPlanDokument::TagFestlegen(int tag, bool geschlossen)
{
    const TTagesLage lage = GetTagesLage(tag);
    if (lage.Geschlossen == geschlossen)
        return;
    TPlanablage *ablage = PlanablageAnlegen();
    if (ablage == nullptr)
        throw EFehler(NichtGehaltenGrund.isEmpty() ? std::string("Pläne werden nicht gespeichert")
                                                   : NichtGehaltenGrund.toStdString());
    // What the holiday decides by itself needs no decision kept.
    const std::optional<bool> nachher
        = geschlossen == !lage.Feiertag.empty() ? std::nullopt : std::optional<bool>(geschlossen);
    TBetriebskalender(*ablage).SetzeFestlegung(lage.Datum, nachher);
    KalenderLesen();
    Stapel->push(new TFestlegungSchritt(*this,
        geschlossen ? QStringLiteral("Tag schließen") : QStringLiteral("Tag öffnen"), lage.Datum,
        lage.Festlegung, nachher));
    NachAenderung({});
}

std::string TPlanDokument::GetLand() const
{
    return Ablage ? TBetriebskalender(*Ablage).Land() : std::string();
}

void TPlanDokument::SetLand(const std::string &land)
{
    if (land == GetLand())
        return;
    TPlanablage *ablage = PlanablageAnlegen();
    if (ablage == nullptr)
        throw EFehler(NichtGehaltenGrund.isEmpty() ? std::string("Pläne werden nicht gespeichert")
                                                   : NichtGehaltenGrund.toStdString());
    TBetriebskalender(*ablage).SetzeLand(land);
    KalenderLesen();
    emit PlanGeaendert();
    SollHalten();
}

TBetrieb TPlanDokument::GetBetrieb() const
{
    return Ablage ? TBetriebskalender(*Ablage).Betrieb() : TBetrieb {};
}

void TPlanDokument::SetBetrieb(const TBetrieb &betrieb)
{
    if (betrieb == GetBetrieb())
        return;
    TPlanablage *ablage = PlanablageAnlegen();
    if (ablage == nullptr)
        throw EFehler(NichtGehaltenGrund.isEmpty() ? std::string("Pläne werden nicht gespeichert")
                                                   : NichtGehaltenGrund.toStdString());
    TBetriebskalender(*ablage).SetzeBetrieb(betrieb);
    KalenderLesen();
    emit PlanGeaendert();
    SollHalten();
}

bool TPlanDokument::IstEhemalig(const TMitarbeiter *m) const
{
    for (std::int32_t i = 1; i <= Ehemalige->Count(); ++i)
        if (Ehemalige->GetMitarbeiter(i) == m)
            return true;
    return false;
}

void TPlanDokument::SetTag(int tag)
{
    // Day 0 and 7 do not exist: the week refuses them before anything changes.
    Woche->GetTag(tag);
    Tag = tag;
    emit TagGewechselt(tag);
}

void TPlanDokument::SetEinstellungen(const TPlanEinstellungen &einstellungen)
{
    Einstellungen = einstellungen;
    PlanEinstellungenSichern(Einstellungen);
    Woche->SetRuhezeitEinhalten(
        Einstellungen.ruhezeitEinhalten, Einstellungen.regeln.MindestRuhezeit);
    Geprueft.reset();
    emit RegelnGeaendert();
}

const TArbeitszeitPruefung &TPlanDokument::Pruefung()
{
    if (!Geprueft) {
        Geprueft = std::make_unique<TArbeitszeitPruefung>(*Woche, Einstellungen.regeln);
    } else if (!Nachpruefen.Leer()) {
        // A change of the plan checks again the days and employees it
        // touched, not the week.
        Geprueft->Aktualisieren(Wochenplan(*Woche), Nachpruefen.tage, Nachpruefen.mitarbeiter);
    }
    Nachpruefen = {};
    return *Geprueft;
}

void TPlanDokument::PlanAendern(const QString &name, const std::function<void()> &aenderung)
{
    TPlanStand vorher = PlanStand(*Woche, *MaListe);
    auto merken = [&] {
        TPlanStand nachher = PlanStand(*Woche, *MaListe);
        if (nachher == vorher) {
            // Nothing to keep or undo, but whoever asked sees the plan.
            Gezeigt = true;
            emit PlanGeaendert();
            return;
        }
        auto *schritt = new TSchritt(*Woche, name, std::move(vorher), std::move(nachher));
        const TPlanUnterschied aenderung = schritt->Aenderung;
        Stapel->push(schritt);
        NachAenderung(aenderung);
    };
    try {
        aenderung();
    } catch (...) {
        merken();
        throw;
    }
    merken();
}

TPlanUnterschied TPlanDokument::SchrittAenderung(const QUndoCommand *befehl)
{
    // Closing or opening a day has the whole week checked again.
    const auto *schritt = dynamic_cast<const TSchritt *>(befehl);
    return schritt != nullptr ? schritt->Aenderung : TPlanUnterschied {};
}

void TPlanDokument::Rueckgaengig()
{
    if (!Stapel->canUndo())
        return;
    const TPlanUnterschied aenderung = SchrittAenderung(Stapel->command(Stapel->index() - 1));
    Stapel->undo();
    NachAenderung(aenderung);
}

void TPlanDokument::Wiederholen()
{
    if (!Stapel->canRedo())
        return;
    const TPlanUnterschied aenderung = SchrittAenderung(Stapel->command(Stapel->index()));
    Stapel->redo();
    NachAenderung(aenderung);
}

void TPlanDokument::NachAenderung(const TPlanUnterschied &aenderung)
{
    Gezeigt = true;
    for (const int tag : aenderung.tage)
        if (std::find(Nachpruefen.tage.begin(), Nachpruefen.tage.end(), tag)
            == Nachpruefen.tage.end())
            Nachpruefen.tage.push_back(tag);
    Nachpruefen.mitarbeiter.insert(
        Nachpruefen.mitarbeiter.end(), aenderung.mitarbeiter.begin(), aenderung.mitarbeiter.end());
    emit PlanGeaendert();
    Sichern();
}

void TPlanDokument::Sichern()
{
    if (!Ablage) {
        // The first change in a folder without plans makes its plan file.
        if (PlanDatei.isEmpty() || PlanablageAnlegen() == nullptr)
            return;
    }
    // A file found damaged takes nothing more, and the command says so.
    if (Ablage->Beschaedigt()) {
        emit StatusMelden(QStringLiteral("Der Plan ist nicht gespeichert"));
        Ablage->PruefeSchreibbar();
    }
    if (Ablage->NurLesend())
        return;
    // Kept weeks and targets name employees by number: with one number
    // twice in the list the file would not say whose they are.
    if (const std::string doppelt = DoppeltePersonalnummern(*MaListe); !doppelt.empty()) {
        emit StatusMelden(QStringLiteral("Der Plan ist nicht gespeichert"));
        throw EFehler("Der Plan wird nicht gespeichert. " + doppelt + ".");
    }
    if (!Speicher) {
        // The file came after the week was opened (with this change, or
        // from the absences): what it holds of the week now is the
        // reference. A week another window kept meanwhile is not replaced.
        std::optional<TGehalteneWoche> jetzt = Ablage->LadeWoche(Kalenderwoche);
        if (jetzt != Geoeffnet) {
            WocheLaden(Kalenderwoche, true);
            const QString text
                = QString::fromStdString(KwText(Kalenderwoche.Nr, Kalenderwoche.Jahr))
                + QStringLiteral(
                    " wurde inzwischen in einem anderen Fenster geplant: der dort "
                    "gespeicherte Plan wird gezeigt, die Änderung ist nicht übernommen");
            emit StatusMelden(text);
            throw EFehler(text.toStdString());
        }
        Speicher = std::make_unique<TWochenSpeicher>(*Ablage, Kalenderwoche, std::move(jetzt));
    }
    try {
        Speicher->Sichern(*Woche);
    } catch (const EPlandateiFehler &fehler) {
        if (fehler.Art() == EPlandateiFehler::TArt::Geloescht
            || fehler.Art() == EPlandateiFehler::TArt::Ersetzt) {
            Wiederanlegen(fehler);
            return;
        }
        // The plan stays as it is in the window; the file keeps the last
        // change it took, and the next change tries again with this one.
        emit StatusMelden(QStringLiteral("Der Plan ist nicht gespeichert"));
        throw;
    }
    SollHalten();
}

void TPlanDokument::SollHalten()
{
    // Only a kept week keeps its targets; a week never planned gets them
    // with its first change.
    if (!Ablage || Ablage->NurLesend() || !Speicher || !Speicher->Gehalten())
        return;
    Speicher->SollHalten(SollEintraege(*Woche, *MaListe));
}

void TPlanDokument::Wiederanlegen(const EPlandateiFehler &fehler)
{
    const bool geloescht = fehler.Art() == EPlandateiFehler::TArt::Geloescht;
    // What the window has and the file never took, before the handle goes.
    const TUngesichert offen = Speicher->Ungesichert(*Woche);
    Ablage->Neuoeffnen();
    if (Ablage->NurLesend()) {
        NichtGehaltenGrund = QString::fromUtf8(Ablage->NurLesendGrund().value_or(fehler.what()));
        Speicher.reset();
        emit StatusMelden(NichtGehaltenGrund);
        throw fehler;
    }
    if (geloescht) {
        // A new file where the old one was: the week shown is kept in it.
        Speicher->Abgleichen(std::nullopt);
        Speicher->Sichern(*Woche);
        // The command's own status follows; this must be read all the same.
        emit Warnung(QStringLiteral(
            "Die Plandatei %1 wurde gelöscht und mit der gezeigten Woche neu angelegt")
                         .arg(PlanDatei));
        return;
    }
    // Another file stands there now: its week is shown, and what this window
    // had not kept yet is offered once more.
    WocheLaden(Kalenderwoche, true);
    if (!offen.Leer() && Rueckfrage
        && Rueckfrage(QStringLiteral("Die Plandatei %1 wurde ersetzt; ihre Woche wird gezeigt. "
                                     "Die Änderungen dieses Fensters darin übernehmen?")
                          .arg(PlanDatei))) {
        Ablage->SpeichereWoche(
            Nachgetragen(Ablage->LadeWoche(Kalenderwoche), Kalenderwoche, offen));
        WocheLaden(Kalenderwoche, true);
        emit StatusMelden(QStringLiteral(
            "Die Plandatei wurde ersetzt; die Änderungen dieses Fensters sind darin gespeichert"));
        return;
    }
    emit StatusMelden(QStringLiteral("Die Plandatei wurde ersetzt; ihre Woche wird gezeigt"));
    throw fehler;
}

void TPlanDokument::AbwesenheitenNeuLesen(const std::vector<TAbwesenheit> &geaendert)
{
    if (!Ablage)
        return;
    TAbwesenheiten abwesenheiten(*Ablage);
    Woche->SetAbwesenheiten(AbwesenheitsFrage(abwesenheiten, Kalenderwoche),
        GutschriftFrage(abwesenheiten, Kalenderwoche));
    Geprueft.reset();
    // The other kept weeks, before the page reads the account; the shown
    // one too while no keeper of it knows it is kept.
    try {
        if (!Ablage->NurLesend()) {
            const bool gezeigteHalten = Speicher && Speicher->Gehalten();
            TStundenkonto(*Ablage).GutschriftenNachfuehren(geaendert, *MaListe,
                gezeigteHalten ? std::optional<TKalenderwoche>(Kalenderwoche) : std::nullopt);
        }
        SollHalten();
    } catch (...) {
        // The week has taken the absences all the same.
        emit AbwesenheitenGeaendert();
        throw;
    }
    emit AbwesenheitenGeaendert();
}

namespace
{

bool InZeitraum(TDatum datum, TDatum von, TDatum bis)
{
    return von <= datum && datum <= bis;
}

} // namespace

void TPlanDokument::AbwesendeSuchen(std::int32_t persNr, TDatum von, TDatum bis,
    const std::function<void(int tag, int spalte, int block)> &gezeigt,
    const std::function<bool(TGehalteneWoche &, std::vector<TZelle> &)> &gehalten)
{
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        if (!InZeitraum(DatumVon(Kalenderwoche, tag), von, bis))
            continue;
        const TTagesplan plan = Tagesplan(Woche->GetTag(tag));
        for (std::size_t spalte = 0; spalte < plan.spalten.size(); ++spalte) {
            for (int block = 1; block <= TagesBloecke; ++block) {
                const TMitarbeiter *m
                    = plan.spalten[spalte].bloecke[static_cast<std::size_t>(block - 1)];
                if (m != nullptr && m->GetPersNr() == persNr)
                    gezeigt(tag, static_cast<int>(spalte), block);
            }
        }
    }
    if (!Ablage)
        return;
    // Kept weeks lie between the years the program plans; an absence over
    // centuries asks about those alone.
    const int ersterJahr = std::max(static_cast<int>(von.year()) - 1, 1990);
    const int letzterJahr = std::min(static_cast<int>(bis.year()), 2100);
    for (int jahr = ersterJahr; jahr <= letzterJahr; ++jahr) {
        for (const TKalenderwoche &kw : Ablage->GehalteneWochen(jahr)) {
            if (kw == Kalenderwoche || DatumVon(kw, LetzterTag) < von || bis < DatumVon(kw, 1))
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
                        if (!b.Offen()
                            && woche->Personen[static_cast<std::size_t>(b.Person)].PersNr == persNr)
                            zellen.push_back({ tag, static_cast<int>(platz), block });
                    }
                }
            }
            if (!zellen.empty() && gehalten(*woche, zellen))
                Ablage->SpeichereWoche(*woche);
        }
    }
}

void TPlanDokument::VertraegeNeuLesen()
{
    if (Ablage)
        Woche->SetVertraege(TVertraege(*Ablage).Wochenstunden(Kalenderwoche));
    MitarbeiterGeaendertMelden();
}

int TPlanDokument::AbwesendeBloecke(std::int32_t persNr, TDatum von, TDatum bis)
{
    int anzahl = 0;
    AbwesendeSuchen(
        persNr, von, bis, [&](int, int, int) { ++anzahl; },
        [&](TGehalteneWoche &, std::vector<TZelle> &zellen) {
            anzahl += static_cast<int>(zellen.size());
            return false;
        });
    return anzahl;
}

void TPlanDokument::AbwesendeFreigeben(std::int32_t persNr, TDatum von, TDatum bis)
{
    std::vector<TAuswahl> frei;
    AbwesendeSuchen(
        persNr, von, bis,
        [&](int tag, int spalte, int block) {
            frei.push_back({ tag, spalte, block, block });
        },
        [](TGehalteneWoche &woche, std::vector<TZelle> &zellen) {
            for (const TZelle &z : zellen)
                woche.Block(z.tag, z.spalte, z.block) = TPlanBlock {};
            return true;
        });
    if (!frei.empty())
        PlanAendern(QStringLiteral("Abwesende freigeben"), [&] {
            for (const TAuswahl &auswahl : frei)
                Freigeben(*Woche, auswahl);
        });
}
