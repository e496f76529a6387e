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

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    void Setzen(std::optional<bool> festlegung) { Dokument.FestlegungHalten(Datum, festlegung); }

    TPlanDokument &Dokument;
    const TDatum Datum;
    const std::optional<bool> Vorher;
    const std::optional<bool> Nachher;
    bool ErstesMal = true;
};

TPlanDokument::TPlanDokument(QObject *eltern)
    : QObject(eltern)
    , MaListe(std::make_unique<TMaListe>())
    , Sitzung(std::make_unique<TWochenSitzung>(*MaListe))
    , Stapel(new QUndoStack(this))
{
    // A plan state of a week with hundreds of workplaces is about a megabyte
    // and a half, and each step holds two.
    Stapel->setUndoLimit(30);
    // Rules the window's settings still hold (from before they lived in the
    // plan file) are in force until a plan file says otherwise, and move
    // into the first that takes them.
    Sitzung->SetRegeln(PlanEinstellungenLaden());
    AlteRegeln = Sitzung->RegelnUngehalten();
}

TPlanDokument::~TPlanDokument()
{
    // The steps refer to the week; the stack announces its clearing while
    // it goes, and nothing listens by then.
    Stapel->disconnect();
    delete Stapel;
    Sitzung.reset();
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
    // The week's targets first: the hours page reads them when it hears.
    try {
        SollHalten();
    } catch (...) {
        emit MitarbeiterGeaendert();
        throw;
    }
    emit MitarbeiterGeaendert();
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
    Sitzung->SetAblage(nullptr);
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
            AblageUebergeben();
        } catch (const EPlandateiFehler &fehler) {
            // The staff pages and the plan page work on; the file stays
            // untouched.
            PlanDatei.clear();
            NichtGehaltenGrund = QStringLiteral("Pläne werden nicht gespeichert");
            emit Warnung(QString::fromUtf8(fehler.what()));
        }
    }
    WocheLaden(KalenderwocheVon(Heute()), nachDemStart);
    NurLesendSeitStart = Ablage && Ablage->NurLesend();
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
        AblageUebergeben();
    }
    return Ablage.get();
}

void TPlanDokument::AblageUebergeben()
{
    const TPlanEinstellungen vorher = Sitzung->GetRegeln();
    // Rules of the old settings that this file does not override move into
    // it with the first action that writes, in that action's transaction.
    Sitzung->SetAblage(Ablage.get());
    AlteRegelnVergessen();
    if (!(Sitzung->GetRegeln() == vorher))
        emit RegelnGeaendert();
}

void TPlanDokument::AlteRegelnVergessen()
{
    // Once in a plan file (or overridden by its own), the old settings'
    // rules are not moved again into another.
    if (AlteRegeln && Sitzung->Schreibbar() && !Sitzung->RegelnUngehalten()) {
        PlanEinstellungenVergessen();
        AlteRegeln = false;
    }
}

void TPlanDokument::WocheOeffnen(TKalenderwoche woche)
{
    WocheLaden(woche, true);
}

void TPlanDokument::WocheLaden(TKalenderwoche woche, bool gewaehlt)
{
    // At the start, a week never planned leaves the hours as the staff file
    // holds them and the grid and workplace list empty until asked for.
    TWochenSitzung::TEntwurf entwurf = Sitzung->Laden(woche, false);
    Gezeigt = gewaehlt || entwurf.Gehalten.has_value();
    if (Gezeigt)
        entwurf.Woche->StundenGutschreiben(*MaListe);
    // The history of the old week goes with it.
    Stapel->clear();
    Geprueft.reset();
    Sitzung->Zeigen(std::move(entwurf));
    KalenderwocheOffen = true;
    emit WocheGewechselt();
}

void TPlanDokument::KalenderLesen()
{
    Sitzung->KalenderLesen();
    Geprueft.reset();
}

const TTagesLage &TPlanDokument::GetTagesLage(int tag) const
{
    if (tag < ErsterTag || tag > LetzterTag)
        throw EBereichsfehler();
    return Sitzung->GetLage()[static_cast<std::size_t>(tag - ErsterTag)];
}

std::vector<std::string> TPlanDokument::TagesTexte() const
{
    std::vector<std::string> texte;
    if (KalenderwocheOffen)
        for (const TTagesLage &lage : Sitzung->GetLage())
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
    FestlegungHalten(lage.Datum, nachher);
    Stapel->push(new TFestlegungSchritt(*this,
        geschlossen ? QStringLiteral("Tag schließen") : QStringLiteral("Tag öffnen"), lage.Datum,
        lage.Festlegung, nachher));
    Gezeigt = true;
    emit PlanGeaendert();
}

void TPlanDokument::FestlegungHalten(TDatum datum, std::optional<bool> festlegung)
{
    TPlanablage *ablage = GetPlanablage();
    if (ablage == nullptr)
        return;
    // A file that takes no writes says so before anything changes.
    ablage->PruefeSchreibbar();
    try {
        Sichern([&](TPlanablage::TSchreibvorgang &) {
            TBetriebskalender(*ablage).SetzeFestlegung(datum, festlegung);
            // The closed day changes the credit the targets keep.
            KalenderLesen();
        });
    } catch (...) {
        // The day stands as the file has it.
        KalenderLesen();
        throw;
    }
}

std::string TPlanDokument::GetLand() const
{
    return Ablage ? TBetriebskalender(*Ablage).Land() : std::string();
}

void TPlanDokument::SetLand(const std::string &land)
{
    if (land == GetLand())
        return;
    KalenderSetzen([&](TBetriebskalender &kalender) { kalender.SetzeLand(land); });
}

void TPlanDokument::KalenderSetzen(const std::function<void(TBetriebskalender &)> &setzen)
{
    TPlanablage *ablage = PlanablageAnlegen();
    if (ablage == nullptr)
        throw EFehler(NichtGehaltenGrund.isEmpty() ? std::string("Pläne werden nicht gespeichert")
                                                   : NichtGehaltenGrund.toStdString());
    // With the week's targets in one transaction, kept before announced.
    ablage->PruefeSchreibbar();
    try {
        Sichern([&](TPlanablage::TSchreibvorgang &) {
            TBetriebskalender kalender(*ablage);
            setzen(kalender);
            KalenderLesen();
        });
    } catch (...) {
        KalenderLesen();
        emit PlanGeaendert();
        throw;
    }
    emit PlanGeaendert();
}

TBetrieb TPlanDokument::GetBetrieb() const
{
    return Ablage ? TBetriebskalender(*Ablage).Betrieb() : TBetrieb {};
}

void TPlanDokument::SetBetrieb(const TBetrieb &betrieb)
{
    if (betrieb == GetBetrieb())
        return;
    KalenderSetzen([&](TBetriebskalender &kalender) { kalender.SetzeBetrieb(betrieb); });
}

bool TPlanDokument::IstEhemalig(const TMitarbeiter *m) const
{
    return Sitzung->IstEhemalig(m);
}

void TPlanDokument::SetTag(int tag)
{
    // Day 0 and 7 do not exist: the week refuses them before anything changes.
    GetWoche().GetTag(tag);
    Tag = tag;
    emit TagGewechselt(tag);
}

void TPlanDokument::SetEinstellungen(const TPlanEinstellungen &einstellungen)
{
    // Kept in the plan file, made now where the folder has none; without
    // one they hold for this window alone.
    if (!Ablage && !PlanDatei.isEmpty())
        PlanablageAnlegen();
    Sitzung->SetRegeln(einstellungen);
    AlteRegelnVergessen();
    Geprueft.reset();
    emit RegelnGeaendert();
}

const TArbeitszeitPruefung &TPlanDokument::Pruefung()
{
    if (!Geprueft) {
        Geprueft = std::make_unique<TArbeitszeitPruefung>(GetWoche(), GetEinstellungen().regeln);
    } else if (!Nachpruefen.Leer()) {
        // A change of the plan checks again the days and employees it
        // touched, not the week.
        Geprueft->Aktualisieren(Wochenplan(GetWoche()), Nachpruefen.tage, Nachpruefen.mitarbeiter);
    }
    Nachpruefen = {};
    return *Geprueft;
}

void TPlanDokument::PlanAendern(const QString &name, const std::function<void()> &aenderung)
{
    PlanAendern(name, aenderung, {});
}

void TPlanDokument::PlanAendern(const QString &name, const std::function<void()> &aenderung,
    const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu)
{
    // Absences another program changed reach the week before it is planned:
    // an import that made the plan file since the window opened its folder,
    // or one into a file another window holds.
    if (!Ablage && !PlanDatei.isEmpty() && QFileInfo::exists(PlanDatei)) {
        if (PlanablageAnlegen() != nullptr) {
            Sitzung->AbwesenheitenLesen();
            KalenderLesen();
        }
    } else if (Ablage && Ablage->NurLesend()) {
        Sitzung->AbwesenheitenLesen();
        Geprueft.reset();
    }
    TWoche &woche = GetWoche();
    TPlanStand vorher = PlanStand(woche, *MaListe);
    auto merken = [&] {
        TPlanStand nachher = PlanStand(woche, *MaListe);
        if (nachher == vorher) {
            // Nothing to keep or undo, but whoever asked sees the plan.
            Gezeigt = true;
            emit PlanGeaendert();
            return;
        }
        auto *schritt = new TSchritt(woche, name, std::move(vorher), std::move(nachher));
        const TPlanUnterschied aenderung = schritt->Aenderung;
        Stapel->push(schritt);
        NachAenderung(aenderung, dazu);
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

void TPlanDokument::NachAenderung(const TPlanUnterschied &aenderung,
    const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu)
{
    Gezeigt = true;
    for (const int tag : aenderung.tage)
        if (std::find(Nachpruefen.tage.begin(), Nachpruefen.tage.end(), tag)
            == Nachpruefen.tage.end())
            Nachpruefen.tage.push_back(tag);
    Nachpruefen.mitarbeiter.insert(
        Nachpruefen.mitarbeiter.end(), aenderung.mitarbeiter.begin(), aenderung.mitarbeiter.end());
    // Kept first, announced second: whoever hears of the change and reads
    // the plan file (the hours page) reads it with the change. A change the
    // file refused is announced all the same: the window shows it.
    try {
        Sichern(dazu);
    } catch (...) {
        emit PlanGeaendert();
        throw;
    }
    emit PlanGeaendert();
}

void TPlanDokument::Sichern(const std::function<void(TPlanablage::TSchreibvorgang &)> &dazu)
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
    if (Ablage->NurLesend() && !SchreibrechtHolen()) {
        NichtGehaltenMelden();
        return;
    }
    // Kept weeks and targets name employees by number: with one number
    // twice in the list the file would not say whose they are.
    if (const std::string doppelt = DoppeltePersonalnummern(*MaListe); !doppelt.empty()) {
        emit StatusMelden(QStringLiteral("Der Plan ist nicht gespeichert"));
        throw EFehler("Der Plan wird nicht gespeichert. " + doppelt + ".");
    }
    try {
        if (Sitzung->Halten(dazu) == TWochenSitzung::THalten::Anderswo) {
            const TKalenderwoche kw = GetKalenderwoche();
            WocheLaden(kw, true);
            const QString text = QString::fromStdString(KwText(kw.Nr, kw.Jahr))
                + QStringLiteral(
                    " wurde inzwischen in einem anderen Fenster geplant: der dort "
                    "gespeicherte Plan wird gezeigt, die Änderung ist nicht übernommen");
            emit StatusMelden(text);
            throw EFehler(text.toStdString());
        }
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
    AlteRegelnVergessen();
    PlanOffen = false;
}

bool TPlanDokument::SchreibrechtHolen()
{
    // Only a file another handle holds becomes free by itself; whether it
    // is, its lock says without opening it.
    const std::optional<std::string> grund = Ablage->NurLesendGrund();
    if (!grund || *grund != EPlandateiFehler::NurLesend(Ablage->Datei()).what())
        return false;
    const int fd = ::open(Ablage->Datei().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool frei = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    if (!frei)
        return false;
    Ablage->Neuoeffnen();
    if (Ablage->NurLesend())
        return false;
    NichtGehaltenGrund.clear();
    AblageUebergeben();
    emit StatusMelden(QStringLiteral("Die Plandatei ist wieder frei: der Plan wird gespeichert"));
    return true;
}

void TPlanDokument::NichtGehaltenMelden()
{
    // A window that could not keep from its start said so then and keeps
    // its changes its own; one whose file came read-only later says so now,
    // once, and asks on closing.
    if (NurLesendSeitStart)
        return;
    PlanOffen = true;
    if (NichtGehaltenGemeldet)
        return;
    NichtGehaltenGemeldet = true;
    const QString text = NichtGehaltenGrund
        + QStringLiteral(": der Plan dieses Fensters wird nicht gespeichert");
    emit StatusMelden(text);
    throw EFehler(text.toStdString());
}

bool TPlanDokument::PlanNachtragen()
{
    if (!PlanOffen || !Ablage || (Ablage->NurLesend() && !SchreibrechtHolen()))
        return false;
    Sichern();
    return !PlanOffen;
}

void TPlanDokument::SollHalten()
{
    if (!Ablage || Ablage->NurLesend())
        return;
    Sitzung->SollHalten();
}

void TPlanDokument::Wiederanlegen(const EPlandateiFehler &fehler)
{
    const bool geloescht = fehler.Art() == EPlandateiFehler::TArt::Geloescht;
    TWochenSpeicher *speicher = Sitzung->GetSpeicher();
    // What the window has and the file never took, before the handle goes.
    const TUngesichert offen = speicher->Ungesichert(GetWoche());
    Ablage->Neuoeffnen();
    if (Ablage->NurLesend()) {
        NichtGehaltenGrund = QString::fromUtf8(Ablage->NurLesendGrund().value_or(fehler.what()));
        Sitzung->SpeicherLoesen();
        emit StatusMelden(NichtGehaltenGrund);
        throw fehler;
    }
    if (geloescht) {
        // A new file where the old one was: the week shown is kept in it.
        speicher->Abgleichen(std::nullopt);
        Sitzung->Halten();
        // The command's own status follows; this must be read all the same.
        emit Warnung(QStringLiteral(
            "Die Plandatei %1 wurde gelöscht und mit der gezeigten Woche neu angelegt")
                         .arg(PlanDatei));
        return;
    }
    // Another file stands there now: its week is shown, and what this window
    // had not kept yet is offered once more.
    const TKalenderwoche kw = GetKalenderwoche();
    WocheLaden(kw, true);
    if (!offen.Leer() && Rueckfrage
        && Rueckfrage(QStringLiteral("Die Plandatei %1 wurde ersetzt; ihre Woche wird gezeigt. "
                                     "Die Änderungen dieses Fensters darin übernehmen?")
                          .arg(PlanDatei))) {
        Ablage->SpeichereWoche(Nachgetragen(Ablage->LadeWoche(kw), kw, offen));
        WocheLaden(kw, true);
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
    Sitzung->AbwesenheitenLesen();
    Geprueft.reset();
    // The other kept weeks and the shown one, in one transaction, before
    // the page reads the account; the shown one by the other weeks' rule
    // too while no keeper of it knows it is kept.
    try {
        if (!Ablage->NurLesend()) {
            TWochenSpeicher *speicher = Sitzung->GetSpeicher();
            const bool gezeigteHalten = speicher && speicher->Gehalten();
            TPlanablage::TSchreibvorgang vorgang(*Ablage);
            TStundenkonto(*Ablage).GutschriftenNachfuehren(vorgang, geaendert, *MaListe,
                gezeigteHalten ? std::optional<TKalenderwoche>(GetKalenderwoche()) : std::nullopt);
            SollHalten();
            vorgang.Festschreiben();
        }
    } catch (...) {
        // The week has taken the absences all the same.
        emit AbwesenheitenGeaendert();
        throw;
    }
    emit AbwesenheitenGeaendert();
}

void TPlanDokument::VertraegeNeuLesen()
{
    Sitzung->VertraegeLesen();
    MitarbeiterGeaendertMelden();
}

int TPlanDokument::AbwesendeBloecke(std::int32_t persNr, TDatum von, TDatum bis)
{
    const TWochenSitzung::TAbwesende abwesende = Sitzung->AbwesendeSuchen(persNr, von, bis);
    return abwesende.Bloecke;
}

void TPlanDokument::AbwesendeFreigeben(std::int32_t persNr, TDatum von, TDatum bis)
{
    // The other kept weeks, freed in memory first and written with the
    // shown week's step, in one transaction.
    const TWochenSitzung::TAbwesende abwesende = Sitzung->AbwesendeSuchen(persNr, von, bis);
    const std::vector<TAuswahl> &frei = abwesende.Gezeigt;
    const std::vector<TGehalteneWoche> &andere = abwesende.Andere;
    const auto schreiben = [&](TPlanablage::TSchreibvorgang &) {
        for (const TGehalteneWoche &woche : andere)
            Ablage->SpeichereWoche(woche);
    };
    if (!frei.empty()) {
        PlanAendern(
            QStringLiteral("Abwesende freigeben"),
            [&] {
                for (const TAuswahl &auswahl : frei)
                    Freigeben(GetWoche(), auswahl);
            },
            andere.empty() ? std::function<void(TPlanablage::TSchreibvorgang &)>() : schreiben);
    } else if (!andere.empty() && Ablage) {
        TPlanablage::TSchreibvorgang vorgang(*Ablage);
        schreiben(vorgang);
        vorgang.Festschreiben();
    }
}
