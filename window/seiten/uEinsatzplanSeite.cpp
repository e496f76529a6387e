#include "uEinsatzplanSeite.h"

#include "uArbeitszeit.h"
#include "uBefehle.h"
#include "uBetriebDialog.h"
#include "uBetriebskalender.h"
#include "uDeutsch.h"
#include "uFarben.h"
#include "uMAListe.h"
#include "uOptimierenDialog.h"
#include "uPinMarke.h"
#include "uPlanDokument.h"
#include "uPlanGitter.h"
#include "uPlanGitterMenue.h"
#include "uPlanablage.h"
#include "uSteuerelemente.h"
#include "uStundenkonto.h"
#include "uTag.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uVerstossMarke.h"
#include "uWoche.h"
#include "uWochenSpeicher.h"
#include "uWochenabbild.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include <unordered_map>

namespace
{

// Grid row 0 is the header, rows 1..26 are the half-hour blocks.
constexpr int ErsteFixeZeilen = 9;
constexpr int Zeilen = 1 + TagesBloecke;
constexpr int FixeSpalten = 2;
// The day selector's width as built, and its distance to the week bar.
constexpr int TageComboBreite = 144;
constexpr int AbstandZurWoche = 17;

QStringList TagNamen()
{
    QStringList namen;
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag)
        namen << QString::fromUtf8(TagName(tag));
    return namen;
}

// Rows grow to fit their text. Measured anew for every cell written, a wide
// plan would cost its cells times its columns: the rows keep their height
// while the plan is written and are measured once afterwards.
class ZeilenhoehenDanach
{
public:
    explicit ZeilenhoehenDanach(QHeaderView *zeilen)
        : Zeilenkopf(zeilen)
    {
        Zeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    ~ZeilenhoehenDanach() { Zeilenkopf->setSectionResizeMode(QHeaderView::ResizeToContents); }

    ZeilenhoehenDanach(const ZeilenhoehenDanach &) = delete;
    ZeilenhoehenDanach &operator=(const ZeilenhoehenDanach &) = delete;

private:
    QHeaderView *Zeilenkopf;
};

} // namespace

TEinsatzplanSeite::TEinsatzplanSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Einsatzplan"));

    TageCombo = ErzeugeAuswahl(this, "TageCombo", { 29, 12, TageComboBreite, 21 }, TagNamen(),
        QStringLiteral("TageCombo"));
    // The week bar, flush with the grid's right edge, so that the day
    // selector has the room left of it for a holiday's name: the week
    // before, the week shown, the week after, and the current week.
    VorwocheBtn
        = Erzeuge<QPushButton>(this, "VorwocheBtn", { 430, 11, 26, 23 }, QStringLiteral("\u25C0"));
    VorwocheBtn->setToolTip(QStringLiteral("Vorige Woche"));
    WocheLabel = Erzeuge<QLabel>(this, "WocheLabel", { 460, 12, 190, 21 });
    WocheLabel->setAlignment(Qt::AlignCenter);
    FolgewocheBtn = Erzeuge<QPushButton>(
        this, "FolgewocheBtn", { 654, 11, 26, 23 }, QStringLiteral("\u25B6"));
    FolgewocheBtn->setToolTip(QStringLiteral("Nächste Woche"));
    HeuteBtn = Erzeuge<QPushButton>(this, "HeuteBtn", { 688, 11, 60, 23 }, QStringLiteral("Heute"));
    HeuteBtn->setToolTip(QStringLiteral("Die Woche von heute"));
    // Closes or opens the day shown; beside the week's other commands.
    TagBtn = Erzeuge<QPushButton>(
        this, "TagBtn", { 646, 405, 102, 26 }, QStringLiteral("Tag schließen"));
    for (QPushButton *knopf : { VorwocheBtn, FolgewocheBtn, HeuteBtn, TagBtn })
        knopf->setEnabled(false);
    // "Freitag, 25.12. – 1. Weihnachtstag (geschlossen)" is wider than the
    // selector was built: it grows to its days' texts (TageBeschriften), and
    // its list shows the whole text in any case.
    TageCombo->view()->setMinimumWidth(340);

    StringGrid1 = Erzeuge<TPlanGitter>(this, "StringGrid1", { 27, 43, 721, 344 }, FixeSpalten);
    QFont fett = StringGrid1->font();
    fett.setBold(true);
    StringGrid1->setFont(fett);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row 0 of the grid is the header; it stays in view when the rows scroll.
    StringGrid1->verticalHeader()->hide();
    // Cells are narrow for "Name, Vorname (Nr)": wrap the text and let the
    // rows grow rather than cut it off.
    StringGrid1->setWordWrap(true);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Row heights follow the columns in view: measuring every cell of a plan
    // with hundreds of workplaces would hold up each drawing.
    StringGrid1->verticalHeader()->setResizeContentsPrecision(0);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(100);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->setItemDelegate(new TVerstossDelegate(StringGrid1));
    StringGrid1->setRowCount(ErsteFixeZeilen - 1);
    SpaltenAnzahl(3);

    BerechnenBtn = Erzeuge<QPushButton>(
        this, "BerechnenBtn", { 26, 405, 105, 26 }, QStringLiteral("Woche besetzen"));
    AktualisierenBtn = Erzeuge<QPushButton>(
        this, "AktualisierenBtn", { 140, 405, 105, 25 }, QStringLiteral("Aktualisieren"));
    LueckenBtn = Erzeuge<QPushButton>(
        this, "LueckenBtn", { 254, 405, 105, 26 }, QStringLiteral("Lücken füllen"));
    OptimierenBtn = Erzeuge<QPushButton>(
        this, "OptimierenBtn", { 368, 405, 120, 26 }, QStringLiteral("Woche optimieren"));
    UebernehmenBtn = Erzeuge<QPushButton>(this, "VorwocheUebernehmenBtn", { 497, 405, 140, 26 },
        QStringLiteral("Vorwoche übernehmen"));
    Ausgleichen1 = new QAction(QStringLiteral("Stundenkonto ausgleichen"), this);
    Ausgleichen1->setObjectName(QStringLiteral("StundenkontoAusgleichen1"));
    Ausgleichen1->setCheckable(true);
    BeschriftungenEinpassen(this);
    Anker.Wachsend(StringGrid1);
    Anker.Mitziehen(BerechnenBtn);
    Anker.Mitziehen(AktualisierenBtn);
    Anker.Mitziehen(LueckenBtn);
    Anker.Mitziehen(OptimierenBtn);
    Anker.Mitziehen(UebernehmenBtn);
    Anker.Mitziehen(TagBtn);
    GitterMenue = new TPlanGitterMenue(StringGrid1, this);

    Verbinde(this, BerechnenBtn, &QPushButton::clicked, &TEinsatzplanSeite::BerechnenBtnClick);
    Verbinde(this, LueckenBtn, &QPushButton::clicked, &TEinsatzplanSeite::LueckenBtnClick);
    Verbinde(this, OptimierenBtn, &QPushButton::clicked, &TEinsatzplanSeite::OptimierenBtnClick);
    Verbinde(
        this, UebernehmenBtn, &QPushButton::clicked, &TEinsatzplanSeite::VorwocheUebernehmenClick);
    connect(VorwocheBtn, &QPushButton::clicked, this,
        [this] { KalenderwocheWaehlen(::Vorwoche(Dok->GetKalenderwoche())); });
    connect(FolgewocheBtn, &QPushButton::clicked, this,
        [this] { KalenderwocheWaehlen(Folgewoche(Dok->GetKalenderwoche())); });
    connect(HeuteBtn, &QPushButton::clicked, this,
        [this] { KalenderwocheWaehlen(KalenderwocheVon(Heute())); });
    connect(GitterMenue, &TPlanGitterMenue::Geaendert, this, &TEinsatzplanSeite::PlanGeaendert);
    Verbinde(
        this, AktualisierenBtn, &QPushButton::clicked, &TEinsatzplanSeite::AktualisierenBtnClick);
    Verbinde(this, TageCombo, &QComboBox::activated, &TEinsatzplanSeite::TageComboChange);
    Verbinde(this, TagBtn, &QPushButton::clicked, &TEinsatzplanSeite::TagBtnClick);
    Verbinde(
        this, TageCombo->lineEdit(), &QLineEdit::textEdited, &TEinsatzplanSeite::TageComboEingabe);
}

void TEinsatzplanSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TEinsatzplanSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    GitterMenue->SetDokument(Dok);
    // Whatever the check sees may have changed: the plan, the employees,
    // their absences, the rules.
    auto neuZeichnen = [this] {
        if (Bereit())
            Ausfuehren(this, [this] { PlanAnzeigen(); });
    };
    connect(Dok, &TPlanDokument::PlanGeaendert, this, neuZeichnen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, neuZeichnen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, neuZeichnen);
    connect(Dok, &TPlanDokument::RegelnGeaendert, this, neuZeichnen);
    connect(Dok, &TPlanDokument::TagGewechselt, this, neuZeichnen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, [this] {
        if (Bereit())
            Ausfuehren(this, [this] { WocheZeigen(); });
    });
    if (Dok->HatKalenderwoche())
        WocheZeigen();
}

void TEinsatzplanSeite::WocheZeigen()
{
    const TKalenderwoche woche = Dok->GetKalenderwoche();
    WocheLabel->setText(QString::fromStdString(Wochentext(woche)));
    for (QPushButton *knopf : { VorwocheBtn, FolgewocheBtn, HeuteBtn, TagBtn })
        knopf->setEnabled(true);
    TageBeschriften();
    // At the start a week never planned stays undrawn until asked for.
    if (Dok->WocheGezeigt())
        PlanAnzeigen();
}

void TEinsatzplanSeite::TageBeschriften()
{
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const QString text = QString::fromStdString(TagesLageText(Dok->GetTagesLage(tag)));
        TageCombo->setItemText(tag - 1, text);
        TageCombo->setItemData(tag - 1, text, Qt::ToolTipRole);
    }
    TageCombo->setToolTip(TageCombo->itemText(Dok->GetTag() - 1));
    // As wide as its longest day, up to the week bar; never narrower than
    // it was built.
    int text = 0;
    for (int i = 0; i < TageCombo->count(); ++i)
        text = std::max(text, TageCombo->fontMetrics().horizontalAdvance(TageCombo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(TageCombo);
    option.editable = true;
    const int noetig = TageCombo->style()
                           ->sizeFromContents(QStyle::CT_ComboBox, &option,
                               QSize(text, TageCombo->height()), TageCombo)
                           .width();
    const int platz = VorwocheBtn->x() - AbstandZurWoche - TageCombo->x();
    TageCombo->resize(std::clamp(noetig, TageComboBreite, platz), TageCombo->height());
    TagBtn->setText(Dok->GetTagesLage(Dok->GetTag()).Geschlossen ? QStringLiteral("Tag öffnen")
                                                                 : QStringLiteral("Tag schließen"));
}

void TEinsatzplanSeite::TagBtnClick()
{
    const int tag = Dok->GetTag();
    Dok->TagFestlegen(tag, !Dok->GetTagesLage(tag).Geschlossen);
}

void TEinsatzplanSeite::KalenderwocheWaehlen(TKalenderwoche woche)
{
    if (Bereit())
        Ausfuehren(this, [this, woche] { Dok->WocheOeffnen(woche); });
}

int TEinsatzplanSeite::GezeigterTag() const
{
    return Dok != nullptr ? Dok->GetTag() : ErsterTag;
}

void TEinsatzplanSeite::Loesen()
{
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    GitterMenue->SetDokument(nullptr);
    Dok = nullptr;
}

void TEinsatzplanSeite::SpaltenAnzahl(int anzahl)
{
    StringGrid1->setColumnCount(anzahl);
    // Without a header item Qt would number the columns.
    for (int spalte = 0; spalte < anzahl; ++spalte) {
        if (StringGrid1->horizontalHeaderItem(spalte) == nullptr)
            StringGrid1->setHorizontalHeaderItem(spalte, new QTableWidgetItem(QString()));
    }
}

QTableWidgetItem *TEinsatzplanSeite::SetzeZelle(int spalte, int zeile, const QString &text)
{
    // Rows the grid does not have are not shown (before the start-up has
    // prepared it, the grid has only 9).
    if (spalte >= StringGrid1->columnCount() || zeile > StringGrid1->rowCount())
        return nullptr;
    if (zeile == 0) {
        StringGrid1->horizontalHeaderItem(spalte)->setText(text);
        return nullptr;
    }
    QTableWidgetItem *zelle = StringGrid1->item(zeile - 1, spalte);
    if (zelle == nullptr) {
        zelle = new QTableWidgetItem;
        if (spalte < FixeSpalten) {
            zelle->setFlags(Qt::ItemIsEnabled);
            zelle->setBackground(StringGrid1->palette().button());
        } else {
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        StringGrid1->setItem(zeile - 1, spalte, zelle);
    }
    zelle->setText(text);
    return zelle;
}

void TEinsatzplanSeite::GitterVorbereiten()
{
    StringGrid1->setRowCount(Zeilen - 1);
    Gezeichnet.clear();
    SpaltenAnzahl(3);
    SetzeZelle(0, 0, QStringLiteral("Zeit"));
    SetzeZelle(1, 0, QStringLiteral("Block"));
    for (int zeile = 1; zeile < Zeilen; ++zeile) {
        SetzeZelle(0, zeile, QString::fromUtf8(BlockZeit(zeile)));
        SetzeZelle(1, zeile, QString::number(zeile));
    }
}

void TEinsatzplanSeite::AuswahlVorbereiten()
{
    TageCombo->setCurrentIndex(0);
}

void TEinsatzplanSeite::PlanAnzeigen()
{
    // Each shift keeps its own 13 rows: the open blocks of one staffed in
    // part are shown as open, so the late shift always starts in row 14 and
    // no cell keeps the text of an earlier drawing.
    const TTagesplan plan = Tagesplan(Dok->GetWoche().GetTag(Dok->GetTag()));
    const bool geschlossen = Dok->GetWoche().IstGeschlossen(plan.nr);
    if (Dok->HatKalenderwoche())
        TageBeschriften();
    // The cells of this day involved in a breach, by workplace and block.
    QMap<std::pair<int, int>, QStringList> verstoesse;
    for (const TVerstoss &v : Dok->Verstoesse()) {
        for (const TZelle &z : v.zellen) {
            if (z.tag == plan.nr)
                verstoesse[{ z.spalte, z.block }] << QString::fromStdString(v.detail);
        }
    }
    const ZeilenhoehenDanach zeilenhoehen(StringGrid1->verticalHeader());
    SpaltenAnzahl(static_cast<int>(plan.spalten.size()) + FixeSpalten);

    const QString offen = QString::fromUtf8(OffenerBlock);
    // Each employee holds several blocks of the day: his entry is made once.
    std::unordered_map<const TMitarbeiter *, QString> eintraege;
    auto eintrag = [&](const TMitarbeiter &m) -> const QString & {
        auto [platz, neu] = eintraege.try_emplace(&m);
        if (neu)
            platz->second = QString::fromStdString(PlanEintrag(m));
        return platz->second;
    };
    Gezeichnet.resize(plan.spalten.size() * TagesBloecke);
    int spalte = FixeSpalten;
    for (const TPlanSpalte &arbeitsplatz : plan.spalten) {
        SetzeZelle(spalte, 0, AusRecord(arbeitsplatz.name));
        for (int block = 1; block <= TagesBloecke; ++block) {
            const TMitarbeiter *m = arbeitsplatz.bloecke[static_cast<std::size_t>(block - 1)];
            TZellBild bild;
            // A closed day's open blocks are not missing anyone.
            bild.text = m != nullptr ? eintrag(*m) : geschlossen ? QString() : offen;
            bild.fest = arbeitsplatz.fest[static_cast<std::size_t>(block - 1)];
            bild.verstoesse = verstoesse.value({ spalte - FixeSpalten, block });
            bild.hintergrund = geschlossen ? TZellBild::THintergrund::Geschlossen
                : m == nullptr             ? TZellBild::THintergrund::Offen
                                           : TZellBild::THintergrund::Besetzt;
            bild.ehemalig = m != nullptr && Dok->IstEhemalig(m);
            TZellBild &vorher = Gezeichnet[static_cast<std::size_t>(
                (spalte - FixeSpalten) * TagesBloecke + block - 1)];
            // A cell the grid made anew (more columns) has no picture yet.
            if (bild == vorher && StringGrid1->item(block - 1, spalte) != nullptr)
                continue;
            QTableWidgetItem *zelle = SetzeZelle(spalte, block, bild.text);
            if (zelle == nullptr)
                continue;
            ZelleZeichnen(*zelle, bild);
            vorher = std::move(bild);
        }
        ++spalte;
    }
}

void TEinsatzplanSeite::ZelleZeichnen(QTableWidgetItem &zelle, const TZellBild &bild)
{
    PinMarkieren(zelle, bild.fest);
    VerstossMarkieren(zelle, bild.verstoesse, bild.fest);
    // A block staffed by a later plan must not stay red.
    switch (bild.hintergrund) {
    case TZellBild::THintergrund::Geschlossen:
        zelle.setBackground(Farben::Geschlossen());
        break;
    case TZellBild::THintergrund::Offen:
        zelle.setBackground(Farben::Offen());
        break;
    case TZellBild::THintergrund::Besetzt:
        zelle.setData(Qt::BackgroundRole, QVariant());
        break;
    }
    // Someone no longer in the staff list, as the kept plan names him.
    if (bild.ehemalig)
        zelle.setForeground(Farben::Ehemalig());
    else
        zelle.setData(Qt::ForegroundRole, QVariant());
}

void TEinsatzplanSeite::ZellenZeigen(int tag, const std::vector<TZelle> &zellen)
{
    if (!Bereit())
        return;
    emit NachVorn();
    TageCombo->setCurrentIndex(tag - 1);
    TageComboChange();
    // Programmatic selection is not bound by the grid's single selection.
    QItemSelectionModel *auswahl = StringGrid1->selectionModel();
    auswahl->clearSelection();
    for (const TZelle &zelle : zellen) {
        if (zelle.tag != tag)
            continue;
        const QModelIndex index
            = StringGrid1->model()->index(zelle.block - 1, zelle.spalte + FixeSpalten);
        auswahl->select(index, QItemSelectionModel::Select);
    }
    if (!zellen.empty() && zellen.front().tag == tag)
        StringGrid1->scrollTo(StringGrid1->model()->index(
            zellen.front().block - 1, zellen.front().spalte + FixeSpalten));
}

void TEinsatzplanSeite::RegelnBearbeitenClick()
{
    TPlanEinstellungen einstellungen = Dok->GetEinstellungen();
    if (RegelnBearbeiten(this, einstellungen))
        Dok->SetEinstellungen(einstellungen);
}

void TEinsatzplanSeite::BetriebBearbeitenClick()
{
    if (const std::optional<TBetrieb> betrieb = BetriebBearbeiten(this, Dok->GetBetrieb()))
        Dok->SetBetrieb(*betrieb);
}

void TEinsatzplanSeite::WocheBesetzen()
{
    bool alle = false;
    Dok->PlanAendern(QStringLiteral("Woche besetzen"),
        [&] { alle = Dok->GetSitzung().Besetzen(); });
    emit StatusMelden(QString::fromUtf8(ErgebnisText(alle)));
}

void TEinsatzplanSeite::BerechnenBtnClick()
{
    WocheBesetzen();
}

void TEinsatzplanSeite::LueckenBtnClick()
{
    bool alle = false;
    Dok->PlanAendern(QStringLiteral("Lücken füllen"),
        [&] { alle = Dok->GetWoche().LueckenFuellen(Dok->GetMaListe()); });
    emit StatusMelden(QString::fromUtf8(ErgebnisText(alle)));
}

void TEinsatzplanSeite::OptimierenBtnClick()
{
    // The menu offers it even when the start-up failed before the week came.
    if (!Bereit())
        return;
    // The rules with their time limit; the Saldo of the weeks before this
    // one (without a plan file there is none to even out).
    TOptimierEinstellungen einstellungen
        = Dok->GetSitzung().OptimierEinstellungen(Ausgleichen1->isChecked());
    TOptimierErgebnis ergebnis;
    Dok->PlanAendern(QStringLiteral("Woche optimieren"), [&] {
        ergebnis = OptimierenMitFortschritt(
            this, Dok->GetWoche(), Dok->GetMaListe(), std::move(einstellungen));
    });
    // What it reached against the bounds and why it stopped: too long for
    // the status line, so the line's tool tip.
    emit StatusMeldenMitMehr(QString::fromUtf8(OptimiertText(ergebnis)),
        QString::fromUtf8(ErreichtText(ergebnis)));
}

void TEinsatzplanSeite::VorwocheUebernehmenClick()
{
    const TKalenderwoche vorwoche = ::Vorwoche(Dok->GetKalenderwoche());
    // Without a plan file no week was kept.
    TPlanablage *ablage = Dok->GetPlanablage();
    const std::optional<TGehalteneWoche> gehalten
        = ablage != nullptr ? ablage->LadeWoche(vorwoche) : std::nullopt;
    if (!gehalten)
        throw EFehler("Die Vorwoche " + KwText(vorwoche.Nr, vorwoche.Jahr) + " ist nicht geplant");
    int ausgelassen = 0;
    Dok->PlanAendern(QStringLiteral("Vorwoche übernehmen"),
        [&] { ausgelassen = VorwocheUebernehmen(*gehalten, Dok->GetWoche(), Dok->GetMaListe()); });
    emit StatusMelden(ausgelassen == 0 ? QStringLiteral("Vorwoche übernommen")
            : ausgelassen == 1
            ? QStringLiteral("Vorwoche übernommen, 1 Block ausgelassen")
            : QStringLiteral("Vorwoche übernommen, %1 Blöcke ausgelassen").arg(ausgelassen));
}

void TEinsatzplanSeite::PlanGeaendert(const QString &status)
{
    if (!status.isEmpty())
        emit StatusMelden(status);
}

void TEinsatzplanSeite::AktualisierenBtnClick()
{
    emit NachVorn();
    PlanAnzeigen();
}

void TEinsatzplanSeite::TageComboChange()
{
    // No item selected gives day 0, which the document refuses as a range
    // error before anything changes.
    Dok->SetTag(TageCombo->currentIndex() + 1);
}

void TEinsatzplanSeite::TageComboEingabe()
{
    KeineAuswahl(TageCombo);
    TageComboChange();
}
