#include "uStundenSeite.h"

#include "uArbeitszeiten.h"
#include "uDeutsch.h"
#include "uFarben.h"
#include "uKonvertierung.h"
#include "uMAListe.h"
#include "uMonatskonto.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uSteuerelemente.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"
#include "uUmbruchKopf.h"
#include "uWoche.h"
#include "uWochenabbild.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QSet>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{

enum Spalte {
    NameSpalte,
    PersnrSpalte,
    SollSpalte,
    GutschriftSpalte,
    WochenSollSpalte,
    GeplantSpalte,
    FeiertagSpalte,
    DifferenzSpalte,
    SaldoSpalte,
    GearbeitetSpalte,
    AbwesendSpalte,
    StundenSpalten
};

// A difference below a millionth of an hour is the arithmetic's noise, not
// a miss of the target.
constexpr double Toleranz = 1e-6;
constexpr double KnappGrenze = 2.0;
// The plan's blocks are half hours.
constexpr double StundenJeBlock = 0.5;

QColor DifferenzFarbe(double differenz)
{
    const double abstand = std::fabs(differenz);
    if (abstand < Toleranz)
        return Farben::Erreicht();
    if (abstand <= KnappGrenze + Toleranz)
        return Farben::Knapp();
    return Farben::Verfehlt();
}

// A share of a day is a fraction of the weekly target (39 / 6 days): shown
// to the hundredth of an hour.
QString Stunden(double stunden)
{
    return QString::fromStdString(StundenText(stunden));
}

QString DifferenzText(double differenz)
{
    if (std::fabs(differenz) < Toleranz)
        return QStringLiteral("0");
    const QString text = Stunden(differenz);
    return differenz > 0 ? u'+' + text : text;
}

// The Saldo per person from the hours account: over the kept weeks of the
// year up to the shown one, or, while the shown week is not kept, up to the
// last kept week before it.
struct TJahresstand {
    std::vector<std::pair<TPlanPerson, double>> saldo;

    double Saldo(const TMitarbeiter &m) const
    {
        const TPlanPerson person = PlanPersonVon(m);
        const auto gefunden = std::find_if(
            saldo.begin(), saldo.end(), [&person](const auto &p) { return p.first == person; });
        return gefunden != saldo.end() ? gefunden->second : 0.0;
    }
};

TJahresstand JahresstandLesen(TPlanablage &ablage, TKalenderwoche kw)
{
    return { TStundenkonto(ablage).Salden(kw) };
}

// What the worked days kept for the shown week change in each employee's
// hours: a day's worked hours stand in for its planned ones, as in the
// hours account. Empty when none is kept.
std::unordered_map<std::int32_t, double> GearbeitetStatt(TPlanDokument &dok)
{
    std::unordered_map<std::int32_t, double> aenderung;
    TPlanablage *ablage = dok.GetPlanablage();
    if (ablage == nullptr)
        return aenderung;
    const TKalenderwoche kw = dok.GetKalenderwoche();
    const std::vector<TZeitTag> gehalten
        = TArbeitszeiten(*ablage).Gehalten(DatumVon(kw, 1), DatumVon(kw, 7));
    if (gehalten.empty())
        return aenderung;
    TWoche &woche = dok.GetWoche();
    for (const TZeitTag &tag : gehalten) {
        double geplant = 0.0;
        const int t = TagVon(tag.Datum);
        if (t >= ErsterTag && t <= LetzterTag)
            for (const TPlanSpalte &spalte : Tagesplan(woche.GetTag(t)).spalten)
                for (const TMitarbeiter *m : spalte.bloecke)
                    if (m != nullptr && m->GetPersNr() == tag.PersNr)
                        geplant += StundenJeBlock;
        aenderung[tag.PersNr] += tag.Minuten() / 60.0 - geplant;
    }
    return aenderung;
}

// Each employee's hours on the shown week's public holidays that are open.
std::unordered_map<const TMitarbeiter *, double> FeiertagsStunden(TPlanDokument &dok)
{
    std::unordered_map<const TMitarbeiter *, double> stunden;
    TWoche &woche = dok.GetWoche();
    for (int tag = ErsterTag; tag <= LetzterTag; ++tag) {
        const TTagesLage &lage = dok.GetTagesLage(tag);
        if (lage.Feiertag.empty() || lage.Betrieblich || woche.IstGeschlossen(tag))
            continue;
        for (const TPlanSpalte &spalte : Tagesplan(woche.GetTag(tag)).spalten)
            for (const TMitarbeiter *m : spalte.bloecke)
                if (m != nullptr)
                    stunden[m] += StundenJeBlock;
    }
    return stunden;
}

// "Mo, Di, Mi: Urlaub bis 23.12.": the days away, grouped by reason.
QString AbwesendText(const TWoche &woche, std::int32_t persNr)
{
    std::vector<std::pair<std::string, QStringList>> gruende;
    for (int tag = 1; tag <= 6; ++tag) {
        const std::string grund = woche.AbwesenheitsGrund(persNr, tag);
        if (grund.empty())
            continue;
        auto gruppe = std::find_if(
            gruende.begin(), gruende.end(), [&grund](const auto &g) { return g.first == grund; });
        if (gruppe == gruende.end())
            gruppe = gruende.insert(gruende.end(), { grund, {} });
        gruppe->second << QString::fromUtf8(WochentagKurz(tag));
    }
    QStringList teile;
    for (const auto &[grund, tage] : gruende)
        teile << tage.join(QStringLiteral(", ")) + QStringLiteral(": ")
                + QString::fromStdString(grund);
    return teile.join(QStringLiteral("; "));
}

QTableWidgetItem *Feld(const QString &text, Qt::Alignment ausrichtung)
{
    auto *feld = new QTableWidgetItem(text);
    feld->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    feld->setTextAlignment(ausrichtung | Qt::AlignVCenter);
    return feld;
}

} // namespace

TStundenSeite::TStundenSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Stunden"));
    AnsichtBox = Erzeuge<QComboBox>(this, "StundenAnsicht", { 27, 12, 100, 24 });
    AnsichtBox->addItems({ QStringLiteral("Woche"), QStringLiteral("Monat") });
    JahrLbl = ErzeugeLabel(this, "StundenJahrLbl", QStringLiteral("Jahr:"), { 145, 16 });
    JahrBox = Erzeuge<QSpinBox>(this, "StundenJahr", { 190, 12, 80, 24 });
    JahrBox->setRange(1990, 2100);
    JahrBox->setValue(static_cast<int>(Heute().year()));
    JahrLbl->hide();
    JahrBox->hide();
    StundenGrid = Erzeuge<QTableWidget>(this, "StundenGrid", { 27, 48, 721, 377 });
    StundenGrid->setColumnCount(StundenSpalten);
    StundenGrid->setHorizontalHeaderLabels({ QStringLiteral("Name"),
        QStringLiteral("Personalnummer"), QStringLiteral("Soll"), QStringLiteral("Gutschrift"),
        QStringLiteral("Soll der Woche"), QStringLiteral("Geplant"),
        QStringLiteral("davon Feiertag"), QStringLiteral("Differenz"), QStringLiteral("Saldo"),
        QStringLiteral("Gearbeitet"), QStringLiteral("Abwesend") });
    StundenGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StundenGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StundenGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StundenGrid->verticalHeader()->hide();
    // Eleven columns in the page's width: the number columns are as narrow as
    // their figures and their captions on two lines allow
    // (ZahlenspaltenEinpassen).
    auto *kopf = new TUmbruchKopf(StundenGrid);
    StundenGrid->setHorizontalHeader(kopf);
    kopf->setHighlightSections(false);
    // The absences share the room left with the names; a long one wraps
    // rather than pushing the names out of view.
    kopf->setSectionResizeMode(NameSpalte, QHeaderView::Stretch);
    kopf->setSectionResizeMode(AbwesendSpalte, QHeaderView::Stretch);
    StundenGrid->setWordWrap(true);
    Anker.Wachsend(StundenGrid);

    MonateGrid = Erzeuge<QTableWidget>(this, "MonateGrid", { 27, 48, 721, 377 });
    MonateGrid->setColumnCount(2 + 12);
    QStringList koepfe { QStringLiteral("Name"), QStringLiteral("Personalnummer") };
    for (unsigned monat = 1; monat <= 12; ++monat)
        koepfe << QString::fromStdString(MonatsName(monat)).left(3);
    MonateGrid->setHorizontalHeaderLabels(koepfe);
    MonateGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MonateGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    MonateGrid->verticalHeader()->hide();
    MonateGrid->horizontalHeader()->setHighlightSections(false);
    MonateGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    MonateGrid->hide();
    Anker.Wachsend(MonateGrid);

    connect(AnsichtBox, &QComboBox::currentIndexChanged, this, [this] {
        const bool monat = MonatsAnsicht();
        StundenGrid->setVisible(!monat);
        MonateGrid->setVisible(monat);
        JahrLbl->setVisible(monat);
        JahrBox->setVisible(monat);
        if (monat && Bereit())
            JahrBox->setValue(static_cast<int>(DatumVon(Dok->GetKalenderwoche(), 1).year()));
        if (Bereit())
            StundenAnzeigen();
    });
    connect(JahrBox, &QSpinBox::valueChanged, this, [this] {
        if (Bereit() && MonatsAnsicht())
            StundenAnzeigen();
    });
}

bool TStundenSeite::MonatsAnsicht() const
{
    return AnsichtBox->currentIndex() == 1;
}

int TStundenSeite::Jahr() const
{
    return JahrBox->value();
}

std::pair<int, unsigned> TStundenSeite::GezeigterMonat() const
{
    if (MonatsAnsicht() && MonateGrid->currentColumn() >= 2)
        return { Jahr(), static_cast<unsigned>(MonateGrid->currentColumn() - 1) };
    const TDatum montag = DatumVon(Dok->GetKalenderwoche(), 1);
    return { static_cast<int>(montag.year()), static_cast<unsigned>(montag.month()) };
}

void TStundenSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TStundenSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    // A page out of view is filled when it comes to the front: an edit of a
    // large plan need not fill thousands of rows nobody sees.
    auto auffrischen = [this] {
        if (Bereit() && isVisible())
            StundenAnzeigen();
    };
    connect(Dok, &TPlanDokument::PlanGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, auffrischen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, auffrischen);
}

void TStundenSeite::Loesen()
{
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

void TStundenSeite::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    if (Bereit())
        StundenAnzeigen();
}

void TStundenSeite::StundenAnzeigen()
{
    if (MonatsAnsicht())
        MonateAnzeigen();
    else
        WocheAnzeigen();
}

void TStundenSeite::MonateAnzeigen()
{
    MonateGrid->setRowCount(0);
    TPlanablage *ablage = Dok->GetPlanablage();
    if (ablage == nullptr) {
        emit StatusMelden(QStringLiteral("Das Monatskonto braucht die Plandatei"));
        return;
    }
    std::vector<TMonat> monate;
    try {
        monate = TMonatskonto(*ablage, Dok->GetMaListe()).Monate(Jahr());
    } catch (const std::exception &fehler) {
        emit StatusMelden(QString::fromUtf8(fehler.what()));
        return;
    }
    // Rows in the staff list's order, without moving its cursor.
    TMaListe &liste = Dok->GetMaListe();
    const Qt::Alignment rechts = Qt::AlignRight;
    for (std::int32_t i = 1; i <= liste.Count(); ++i) {
        const TMitarbeiter *m = liste.GetMitarbeiter(i);
        if (m == nullptr)
            continue;
        const TPlanPerson person = PlanPersonVon(*m);
        const int zeile = MonateGrid->rowCount();
        MonateGrid->insertRow(zeile);
        MonateGrid->setItem(
            zeile, 0, Feld(QString::fromStdString(NameVorname(*m)), Qt::AlignLeft));
        MonateGrid->setItem(zeile, 1, Feld(QString::number(m->GetPersNr()), rechts));
        for (const TMonat &monat : monate) {
            const auto z = std::find_if(monat.Zeilen.begin(), monat.Zeilen.end(),
                [&person](const TMonatsZeile &z) { return z.Person == person; });
            const int spalte = 1 + static_cast<int>(monat.Nr);
            if (z == monat.Zeilen.end()) {
                MonateGrid->setItem(zeile, spalte, Feld(QString(), rechts));
                continue;
            }
            // The balance at the month's end; its colour says how the
            // month itself went.
            QTableWidgetItem *feld = Feld(DifferenzText(z->Saldo), rechts);
            feld->setBackground(DifferenzFarbe(z->Differenz));
            QString tipp = QStringLiteral("%1 %2\nSoll %3, gearbeitet %4\nUrlaub %5 Tage (%6 "
                                            "Std.), krank %7 Tage (%8 Std.), Feiertag %9 Std.\n"
                                            "Differenz %10, Vortrag %11, Saldo %12")
                                 .arg(QString::fromStdString(MonatsName(monat.Nr)))
                                 .arg(monat.Jahr)
                                 .arg(Stunden(z->Soll), Stunden(z->Gearbeitet))
                                 .arg(z->UrlaubTage)
                                 .arg(Stunden(z->UrlaubStunden))
                                 .arg(z->KrankTage)
                                 .arg(Stunden(z->KrankStunden), Stunden(z->FeiertagStunden),
                                     DifferenzText(z->Differenz), DifferenzText(z->Vortrag),
                                     DifferenzText(z->Saldo));
            if (const std::string minijob = MinijobText(*z); !minijob.empty())
                tipp += QLatin1Char('\n') + QString::fromStdString(minijob);
            feld->setToolTip(tipp);
            MonateGrid->setItem(zeile, spalte, feld);
        }
    }
    MonateGrid->resizeColumnsToContents();
    MonateGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TStundenSeite::WocheAnzeigen()
{
    StundenGrid->setRowCount(0);
    // Read once for all rows, so that a file that cannot be read is
    // reported once.
    std::optional<TJahresstand> stand;
    if (TPlanablage *ablage = Dok->GetPlanablage()) {
        try {
            stand = JahresstandLesen(*ablage, Dok->GetKalenderwoche());
        } catch (const std::exception &fehler) {
            emit StatusMelden(QString::fromUtf8(fehler.what()));
        }
    }
    // The staff list's cursor is shared by the commands that walk or change
    // the list: showing the hours must leave it where it was.
    const std::unordered_map<const TMitarbeiter *, double> feiertag = FeiertagsStunden(*Dok);
    std::unordered_map<std::int32_t, double> gearbeitetStatt;
    try {
        gearbeitetStatt = GearbeitetStatt(*Dok);
    } catch (const std::exception &fehler) {
        emit StatusMelden(QString::fromUtf8(fehler.what()));
    }
    const TWoche &woche = Dok->GetWoche();
    TMaListe &liste = Dok->GetMaListe();
    const std::int32_t cursor = liste.GetPos();
    const std::int32_t anzahl = liste.Count();
    StundenGrid->setRowCount(anzahl);
    liste.First();
    for (std::int32_t zeile = 0; zeile < anzahl; ++zeile) {
        const TMitarbeiter &m = *liste.GetElement();
        const TWochenSoll soll = woche.WochenSoll(m);
        const auto statt = gearbeitetStatt.find(m.GetPersNr());
        const double gearbeitet
            = m.GetIststunden() + (statt != gearbeitetStatt.end() ? statt->second : 0.0);
        const double differenz = gearbeitet - soll.WochenSoll();
        const auto anFeiertagen = feiertag.find(&m);
        const Qt::Alignment rechts = Qt::AlignRight;
        StundenGrid->setItem(
            zeile, NameSpalte, Feld(QString::fromStdString(NameVorname(m)), Qt::AlignLeft));
        StundenGrid->setItem(zeile, PersnrSpalte, Feld(QString::number(m.GetPersNr()), rechts));
        StundenGrid->setItem(zeile, SollSpalte, Feld(Stunden(soll.Soll), rechts));
        StundenGrid->setItem(zeile, GutschriftSpalte, Feld(Stunden(soll.Gutschrift), rechts));
        StundenGrid->setItem(zeile, WochenSollSpalte, Feld(Stunden(soll.WochenSoll()), rechts));
        StundenGrid->setItem(zeile, GeplantSpalte, Feld(Stunden(m.GetIststunden()), rechts));
        StundenGrid->setItem(zeile, FeiertagSpalte,
            Feld(Stunden(anFeiertagen != feiertag.end() ? anFeiertagen->second : 0.0), rechts));
        QTableWidgetItem *feld = Feld(DifferenzText(differenz), rechts);
        feld->setBackground(DifferenzFarbe(differenz));
        StundenGrid->setItem(zeile, DifferenzSpalte, feld);
        StundenGrid->setItem(
            zeile, SaldoSpalte, Feld(stand ? DifferenzText(stand->Saldo(m)) : QString(), rechts));
        StundenGrid->setItem(zeile, GearbeitetSpalte, Feld(Stunden(gearbeitet), rechts));
        const QString abwesend = AbwesendText(Dok->GetWoche(), m.GetPersNr());
        QTableWidgetItem *abwesendFeld = Feld(abwesend, Qt::AlignLeft);
        StundenGrid->setItem(zeile, AbwesendSpalte, abwesendFeld);
        if (!abwesend.isEmpty()) {
            abwesendFeld->setBackground(Farben::Abwesend());
            abwesendFeld->setToolTip(abwesend);
            // Only these rows are measured, and only ever made taller: most
            // have nothing to wrap.
            const int noetig
                = static_cast<const QAbstractItemView *>(StundenGrid)->sizeHintForRow(zeile);
            if (noetig > StundenGrid->rowHeight(zeile))
                StundenGrid->setRowHeight(zeile, noetig);
        }
        liste.Next();
    }
    liste.GeheZuZeile(cursor - 1);
    ZahlenspaltenEinpassen();
    // The scroll range follows the new widths at once, not only once the
    // view next lays itself out.
    QMetaObject::invokeMethod(StundenGrid, "updateGeometries", Qt::DirectConnection);
}

void TStundenSeite::ZahlenspaltenEinpassen()
{
    // Figures of one length are about as wide as each other: only the
    // longest of a column are measured, as the view measures a cell, not
    // thousands of cells.
    QHeaderView *kopf = StundenGrid->horizontalHeader();
    const auto *ansicht = static_cast<const QAbstractItemView *>(StundenGrid);
    const int gitter = StundenGrid->showGrid() ? 1 : 0;
    const int zeilen = StundenGrid->rowCount();
    for (int spalte = PersnrSpalte; spalte <= GearbeitetSpalte; ++spalte) {
        qsizetype laengste = 0;
        for (int zeile = 0; zeile < zeilen; ++zeile)
            laengste = std::max(laengste, StundenGrid->item(zeile, spalte)->text().size());
        int breite = kopf->sectionSizeHint(spalte);
        QSet<QString> gemessen;
        for (int zeile = 0; zeile < zeilen && gemessen.size() < 16; ++zeile) {
            const QString text = StundenGrid->item(zeile, spalte)->text();
            if (text.size() == laengste && !gemessen.contains(text)) {
                gemessen.insert(text);
                const QModelIndex index = StundenGrid->model()->index(zeile, spalte);
                breite = std::max(breite, ansicht->sizeHintForIndex(index).width() + gitter);
            }
        }
        kopf->resizeSection(spalte, breite);
    }
}
