/*
 * Shows worked times beside planned ones in an editable grid and writes an accepted edit to the
 * plan file at once. The view, the date and the staff number are the page's state; the pickers,
 * the arrows and Zeigen change it and lead to Anzeigen, which reads the plan file anew and
 * rebuilds pickers, rows and warning. Zeilen keeps the shown rows in grid order, and
 * ZelleGeaendert finds the edited day there by its row index. Fuellen tells a fill from typing,
 * since both raise itemChanged. SetDokument has to come first; after Loesen the page keeps its
 * state but has no plan to read.
 */
#include "uZeitenSeite.h"

#include "uBefehle.h"
#include "uDeutsch.h"
#include "uFarben.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uPlanDokument.h"
#include "uPlanablage.h"
#include "uProtokollDialog.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"
#include "uUhr.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <algorithm>
#include <exception>
#include <map>

using namespace std::chrono;

namespace
{

// Grid columns from left to right. The order has to match the header labels set in the
// constructor; ZeitenSpalten comes last and so gives the number of columns, 7.
enum Spalte {
    WerSpalte,
    GeplantSpalte,
    ZeitenSpalte,
    PauseSpalte,
    StundenSpalte,
    QuelleSpalte,
    GrundSpalte,
    ZeitenSpalten
};

// The columns of times at least, wide enough for a day of two stretches.
constexpr int ZeitenBreite = 150;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// The table owns the item once setItem has taken it. Without ItemIsEditable no editor opens, which
// keeps derived cells such as hours and source from being typed over.
QTableWidgetItem *Feld(const QString &text, bool aenderbar, Qt::Alignment ausrichtung)
{
    auto *feld = new QTableWidgetItem(text);
    feld->setFlags(aenderbar ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    feld->setTextAlignment(ausrichtung | Qt::AlignVCenter);
    return feld;
}

// "7:45–12:00, 12:30–16:00", with "-" for the dash and "745" for a time as
// typed; nothing when a part does not read. An empty text is no stretch.
std::optional<std::vector<TZeitStrecke>> StreckenAusText(const QString &text)
{
    std::vector<TZeitStrecke> strecken;
    const QString bereinigt = text.trimmed();
    // An empty list is a valid answer and clears the day's stretches, while nullopt means
    // unreadable text; callers must tell the two apart.
    if (bereinigt.isEmpty())
        return strecken;
    for (QString teil : bereinigt.split(QLatin1Char(','))) {
        teil.replace(QChar(0x2013), QLatin1Char('-'));
        const QStringList enden = teil.split(QLatin1Char('-'));
        // Each part needs exactly one dash: "745" alone gives one end and "7-8-9" three. The empty
        // part after a trailing comma gives one as well, so the whole text is refused.
        if (enden.size() != 2)
            return std::nullopt;
        const auto beginn = MinutenAusText(enden[0].toStdString());
        const auto ende = MinutenAusText(enden[1].toStdString());
        // A stretch has to end after it begins, so none runs past midnight: 22:00–6:00 would be
        // 1320 to 360 minutes and is refused.
        if (!beginn || !ende || *ende <= *beginn)
            return std::nullopt;
        strecken.push_back({ *beginn, *ende });
    }
    // The order of typing does not matter: "12:30-16:00,745-1200" is read as 750–960 and 465–720
    // minutes and comes back with the morning first.
    std::sort(strecken.begin(), strecken.end());
    return strecken;
}

} // namespace

TZeitenSeite::TZeitenSeite(QWidget *eltern)
    : QWidget(eltern)
    , Datum(Heute())
{
    setObjectName(QStringLiteral("Zeiten"));
    AnsichtWahl = Erzeuge<QComboBox>(this, "ZeitenAnsicht", { 27, 12, 175, 23 });
    // The entries stand in the order of TAnsicht, because the chosen index is cast to it below and
    // Anzeigen casts the view back to an index.
    AnsichtWahl->addItems({ QStringLiteral("Woche eines Mitarbeiters"),
        QStringLiteral("Monat eines Mitarbeiters"), QStringLiteral("Tag aller Mitarbeiter") });
    MitarbeiterWahl = Erzeuge<QComboBox>(this, "ZeitenMitarbeiter", { 208, 12, 160, 23 });
    Zurueck = Erzeuge<QPushButton>(this, "ZeitenZurueck", { 374, 12, 25, 23 });
    Zurueck->setText(QStringLiteral("◀"));
    ZeitraumText = Erzeuge<QLabel>(this, "ZeitenZeitraum", { 403, 12, 160, 23 });
    ZeitraumText->setAlignment(Qt::AlignCenter);
    Vor = Erzeuge<QPushButton>(this, "ZeitenVor", { 567, 12, 25, 23 });
    Vor->setText(QStringLiteral("▶"));
    BestaetigenKnopf = Erzeuge<QPushButton>(this, "ZeitenBestaetigen", { 663, 12, 85, 23 });
    BestaetigenKnopf->setText(QStringLiteral("Bestätigen"));
    WarnungText = Erzeuge<QLabel>(this, "ZeitenWarnung", { 27, 40, 575, 18 });
    ProtokollKnopf = Erzeuge<QPushButton>(this, "ZeitenProtokoll", { 608, 37, 140, 23 });
    ProtokollKnopf->setText(QStringLiteral("Änderungsprotokoll…"));
    ZeitenGrid = Erzeuge<QTableWidget>(this, "ZeitenGrid", { 27, 62, 721, 363 });
    ZeitenGrid->setColumnCount(ZeitenSpalten);
    ZeitenGrid->setHorizontalHeaderLabels({ QStringLiteral("Tag"), QStringLiteral("Geplant"),
        QStringLiteral("Gearbeitet"), QStringLiteral("Pause"), QStringLiteral("Stunden"),
        QStringLiteral("Quelle"), QStringLiteral("Abweichung") });
    ZeitenGrid->verticalHeader()->hide();
    ZeitenGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZeitenGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    QHeaderView *kopf = ZeitenGrid->horizontalHeader();
    kopf->resizeSection(WerSpalte, 130);
    kopf->resizeSection(GeplantSpalte, ZeitenBreite);
    kopf->resizeSection(ZeitenSpalte, ZeitenBreite);
    kopf->resizeSection(PauseSpalte, 45);
    kopf->resizeSection(StundenSpalte, 55);
    kopf->resizeSection(QuelleSpalte, 70);
    kopf->setSectionResizeMode(GrundSpalte, QHeaderView::Stretch);
    Anker.Wachsend(WarnungText);
    Anker.Wachsend(ZeitenGrid);
    Anker.Mitziehen(ProtokollKnopf);

    // activated is raised by the user's choice, not by setCurrentIndex, so Anzeigen can set both
    // pickers without starting itself again.
    connect(AnsichtWahl, &QComboBox::activated, this,
        [this](int index) { Zeigen(static_cast<TAnsicht>(index), Datum, PersNr); });
    connect(MitarbeiterWahl, &QComboBox::activated, this,
        [this](int index) { Zeigen(Ansicht, Datum, MitarbeiterWahl->itemData(index).toInt()); });
    connect(Zurueck, &QPushButton::clicked, this, [this] { Blaettern(-1); });
    connect(Vor, &QPushButton::clicked, this, [this] { Blaettern(1); });
    connect(BestaetigenKnopf, &QPushButton::clicked, this, &TZeitenSeite::Bestaetigen);
    connect(ProtokollKnopf, &QPushButton::clicked, this, &TZeitenSeite::ProtokollZeigen);
    connect(ZeitenGrid, &QTableWidget::itemChanged, this, &TZeitenSeite::ZelleGeaendert);
}

void TZeitenSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    // A hidden page skips reading the plan file; showEvent catches up later. The connections last
    // until Loesen, so call that before handing over another document, or the former one goes on
    // triggering refreshes.
    auto auffrischen = [this] {
        if (Bereit() && isVisible())
            Anzeigen();
    };
    // The plan of a past day is what its worked times start from.
    connect(Dok, &TPlanDokument::PlanGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, auffrischen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, auffrischen);
}

void TZeitenSeite::Loesen()
{
    // Cuts all connections from the document to the page while the pointer still names it.
    // Clearing the pointer then makes Bereit false, which also stops a refresh that is already
    // queued.
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

void TZeitenSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TZeitenSeite::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    if (Bereit())
        Anzeigen();
}

void TZeitenSeite::Zeigen(TAnsicht ansicht, TDatum datum, std::optional<std::int32_t> persNr)
{
    // The state is stored even without a document, so a view chosen early appears once the page is
    // shown with one.
    Ansicht = ansicht;
    Datum = datum;
    PersNr = persNr;
    if (Bereit())
        Anzeigen();
}

void TZeitenSeite::Blaettern(int richtung)
{
    switch (Ansicht) {
    case TAnsicht::Woche:
        // sys_days counts plain days, so the step crosses the ends of months and years by itself.
        Datum = TDatum(sys_days(Datum) + days(7 * richtung));
        break;
    case TAnsicht::Monat: {
        // Steps from the first of the month, because adding a month keeps the day number: 31
        // January plus one month would be 31 February, which is no valid date.
        const year_month_day erster = Datum.year() / Datum.month() / 1;
        Datum = richtung > 0 ? erster + months(1) : erster - months(1);
        break;
    }
    case TAnsicht::Tag:
        Datum = TDatum(sys_days(Datum) + days(richtung));
        break;
    }
    Anzeigen();
}

std::pair<TDatum, TDatum> TZeitenSeite::Zeitraum() const
{
    switch (Ansicht) {
    case TAnsicht::Woche: {
        // Whichever day Datum is, the range covers days 1 to 7 of its calendar week, both ends
        // included.
        const TKalenderwoche kw = KalenderwocheVon(Datum);
        return { DatumVon(kw, 1), DatumVon(kw, 7) };
    }
    case TAnsicht::Monat:
        // last becomes the real final day of the month, so February ends on the 28th or 29th.
        return { Datum.year() / Datum.month() / 1, Datum.year() / Datum.month() / last };
    case TAnsicht::Tag:
        break;
    }
    return { Datum, Datum };
}

std::vector<std::int32_t> TZeitenSeite::Nummern() const
{
    std::vector<std::int32_t> nummern;
    if (Ansicht != TAnsicht::Tag) {
        // With no employee chosen the list stays empty, and the grid then gets no rows.
        if (PersNr)
            nummern.push_back(*PersNr);
        return nummern;
    }
    const TMaListe &liste = Dok->GetMaListe();
    // The list counts from 1. A number found twice is taken once, so the day view has one row per
    // employee.
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
            if (std::find(nummern.begin(), nummern.end(), m->GetPersNr()) == nummern.end())
                nummern.push_back(m->GetPersNr());
    return nummern;
}

void TZeitenSeite::Anzeigen()
{
    // Filling the grid raises itemChanged as typing does; until this is cleared at the end,
    // ZelleGeaendert ignores the signal and saves nothing.
    Fuellen = true;
    // The staff list names the employees; the week's and month's views
    // show one of them.
    const TMaListe &liste = Dok->GetMaListe();
    std::map<std::int32_t, QString> namen;
    MitarbeiterWahl->clear();
    // try_emplace reports whether the number was new, so of two entries with the same number only
    // the first names the employee and enters the picker.
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
            if (namen.try_emplace(m->GetPersNr(), Text(NameVorname(*m))).second)
                MitarbeiterWahl->addItem(namen[m->GetPersNr()], m->GetPersNr());
    // The map is ordered by staff number, so the default is the smallest number, whatever the
    // order of the list.
    if (!PersNr && !namen.empty())
        PersNr = namen.begin()->first;
    if (PersNr) {
        // Clearing the picker lost its selection, so it is set again here. An employee no longer
        // in the list gives -1, which leaves the picker without a selection while PersNr stays.
        const int index = MitarbeiterWahl->findData(*PersNr);
        MitarbeiterWahl->setCurrentIndex(index);
    }
    AnsichtWahl->setCurrentIndex(static_cast<int>(Ansicht));
    MitarbeiterWahl->setEnabled(Ansicht != TAnsicht::Tag);
    const auto [von, bis] = Zeitraum();
    // For the month, mid(3) drops the first three characters of the date text, the day and its
    // dot, and leaves month and year.
    ZeitraumText->setText(Ansicht == TAnsicht::Tag
            ? Text(std::string(Wochentag(TagVon(von))) + ", " + Datumstext(von))
            : Ansicht == TAnsicht::Woche
            ? Text(KwText(KalenderwocheVon(von).Nr, KalenderwocheVon(von).Jahr))
            : Text(Datumstext(von)).mid(3));
    ZeitenGrid->horizontalHeaderItem(WerSpalte)->setText(
        Ansicht == TAnsicht::Tag ? QStringLiteral("Mitarbeiter") : QStringLiteral("Tag"));

    // Every shown day has a row, planned or not, so that any day can be
    // entered.
    Zeilen.clear();
    const std::vector<std::int32_t> nummern = Nummern();
    TPlanablage *ablage = Dok->GetPlanablage();
    // Keyed by employee and day, so that the loop below can look up each shown day and fill the
    // gaps.
    std::map<std::pair<std::int32_t, TDatum>, TZeitZeile> bekannt;
    if (ablage != nullptr) {
        try {
            // The key is built before z is moved from: std::move only passes a reference, and the
            // move itself happens inside emplace.
            for (TZeitZeile &z : ZeitZeilen(*ablage, nummern, von, bis))
                bekannt.emplace(std::pair { z.Tag.PersNr, z.Tag.Datum }, std::move(z));
        } catch (const std::exception &fehler) {
            // After a failed read bekannt is empty, so the rows below appear as blank days and the
            // status line says why.
            emit StatusMelden(QString::fromUtf8(fehler.what()));
        }
    }
    // Days outside, employees inside: the week of one employee gives 7 rows in date order, the day
    // view one row for each number.
    for (sys_days d = sys_days(von); d <= sys_days(bis); d += days(1))
        for (const std::int32_t nr : nummern) {
            const auto it = bekannt.find({ nr, TDatum(d) });
            if (it != bekannt.end())
                Zeilen.push_back(it->second);
            else
                Zeilen.push_back({ { nr, TDatum(d), TZeitQuelle::Geplant, {}, 0, {} }, {} });
        }
    // Rows must be in their final order before the grid is filled, as edits find them by index.
    // Employees of the same name keep the order of the staff list.
    if (Ansicht == TAnsicht::Tag)
        std::stable_sort(
            Zeilen.begin(), Zeilen.end(), [&](const TZeitZeile &a, const TZeitZeile &b) {
                return namen[a.Tag.PersNr] < namen[b.Tag.PersNr];
            });

    ZeitenGrid->setRowCount(static_cast<int>(Zeilen.size()));
    const QColor abwesend = Farben::Abwesend();
    for (int zeile = 0; zeile < static_cast<int>(Zeilen.size()); ++zeile) {
        const TZeitZeile &z = Zeilen[static_cast<std::size_t>(zeile)];
        const TZeitTag &t = z.Tag;
        // A day with neither plan nor entry shows blanks instead of a break of 0 and 0 hours. An
        // absent day also has no break or hours, but it keeps its source and reason and is tinted.
        const bool leer = t.Quelle == TZeitQuelle::Geplant && z.Geplant.empty();
        const bool weg = t.Quelle == TZeitQuelle::Abwesend;
        const QString wer = Ansicht == TAnsicht::Tag ? namen[t.PersNr] : Text(TagKurzText(t.Datum));
        const Qt::Alignment links = Qt::AlignLeft;
        const Qt::Alignment rechts = Qt::AlignRight;
        ZeitenGrid->setItem(zeile, WerSpalte, Feld(wer, false, links));
        ZeitenGrid->setItem(
            zeile, GeplantSpalte, Feld(Text(ZeitStreckenText(z.Geplant)), false, links));
        ZeitenGrid->setItem(
            zeile, ZeitenSpalte, Feld(Text(ZeitStreckenText(t.Strecken)), true, links));
        ZeitenGrid->setItem(zeile, PauseSpalte,
            Feld(leer || weg ? QString() : QString::number(t.Pause), true, rechts));
        // Dividing by 60.0 keeps the fraction: 390 minutes give 6.5 hours, where whole-number
        // division would give 6.
        ZeitenGrid->setItem(zeile, StundenSpalte,
            Feld(leer || weg ? QString() : Text(StundenText(t.Minuten() / 60.0)), false, rechts));
        ZeitenGrid->setItem(zeile, QuelleSpalte,
            Feld(leer ? QString() : Text(std::string(QuellenText(t.Quelle))), false, links));
        ZeitenGrid->setItem(zeile, GrundSpalte, Feld(Text(t.Grund), true, links));
        if (weg)
            for (int s = 0; s < ZeitenSpalten; ++s)
                ZeitenGrid->item(zeile, s)->setBackground(abwesend);
    }
    // Several stretches of a day read on one line: the columns of times grow
    // to their longest entry.
    for (const int spalte : { GeplantSpalte, ZeitenSpalte })
        ZeitenGrid->horizontalHeader()->resizeSection(spalte,
            std::max(ZeitenBreite,
                static_cast<const QAbstractItemView *>(ZeitenGrid)->sizeHintForColumn(spalte)));
    // The warning depends on today and not on the shown range, so paging leaves it alone, while
    // confirming or entering days can change it.
    WarnungText->setText(Warnung());
    Fuellen = false;
}

QString TZeitenSeite::Warnung()
{
    TPlanablage *ablage = Bereit() ? Dok->GetPlanablage() : nullptr;
    if (ablage == nullptr)
        return {};
    try {
        return Text(OffeneTageText(OffeneTage(*ablage, Heute())));
    } catch (const std::exception &) {
        // A failed read gives no warning rather than an error, so that both the label and the
        // message at start simply stay empty.
        return {};
    }
}

void TZeitenSeite::WarnungMelden()
{
    const QString warnung = Warnung();
    if (!warnung.isEmpty())
        emit StatusMelden(warnung);
}

void TZeitenSeite::Bestaetigen()
{
    TPlanablage *ablage = Bereit() ? Dok->GetPlanablage() : nullptr;
    if (ablage == nullptr)
        return;
    const auto [von, bis] = Zeitraum();
    try {
        // The whole shown range is passed on together with today as the limit. In the day view the
        // employees are not listed one by one.
        const int anzahl = ZeitenBestaetigen(*ablage, von, bis, Heute(),
            Ansicht == TAnsicht::Tag ? std::vector<std::int32_t> {} : Nummern());
        emit StatusMelden(anzahl == 1
                ? QStringLiteral("1 Tag bestätigt")
                : QString::number(anzahl) + QStringLiteral(" Tage bestätigt"));
    } catch (const std::exception &fehler) {
        emit StatusMelden(QString::fromUtf8(fehler.what()));
    }
    // Runs after a failure too, so the grid shows what the plan file holds now.
    Anzeigen();
}

void TZeitenSeite::ZelleGeaendert(QTableWidgetItem *feld)
{
    if (Fuellen || feld == nullptr || !Bereit())
        return;
    const int zeile = feld->row();
    if (zeile < 0 || zeile >= static_cast<int>(Zeilen.size()))
        return;
    // Works on a copy, so a refused edit leaves Zeilen as it was. The copy carries the row's other
    // values along: typing only a break also saves the stretches of that row.
    TZeitTag tag = Zeilen[static_cast<std::size_t>(zeile)].Tag;
    // An absent day entered becomes a worked one; a day never planned
    // starts empty.
    if (tag.Quelle == TZeitQuelle::Abwesend) {
        tag.Strecken.clear();
        tag.Grund.clear();
    }
    const QString text = feld->text();
    QString fehler;
    switch (feld->column()) {
    case ZeitenSpalte:
        // Tests whether the text could be read, not whether it holds stretches: an emptied cell
        // passes and clears the times.
        if (const auto strecken = StreckenAusText(text))
            tag.Strecken = *strecken;
        else
            fehler = QStringLiteral("Die Zeiten \"") + text
                + QStringLiteral("\" sind nicht lesbar (etwa 7:45–12:00, 12:30–16:00)");
        break;
    case PauseSpalte: {
        bool gut = false;
        const int pause = text.trimmed().isEmpty() ? 0 : text.trimmed().toInt(&gut);
        // An empty cell means a break of 0 and is tested separately, because gut stays false for
        // it. "30 min" fails in toInt, and "-5" is a number but fails the range test.
        if (text.trimmed().isEmpty() || (gut && pause >= 0))
            tag.Pause = pause;
        else
            fehler = QStringLiteral("Die Pause \"") + text
                + QStringLiteral("\" ist keine Zahl von Minuten");
        break;
    }
    case GrundSpalte:
        tag.Grund = text.trimmed().toStdString();
        break;
    default:
        return;
    }
    if (fehler.isEmpty()) {
        // Any accepted edit, even of the reason alone, turns a planned or absent day into an
        // entered one.
        tag.Quelle = TZeitQuelle::Erfasst;
        try {
            if (TPlanablage *ablage = Dok->GetPlanablage())
                TArbeitszeiten(*ablage).Halten({ tag });
            else
                fehler = QStringLiteral("Ohne Plandatei werden keine Arbeitszeiten gehalten");
        } catch (const std::exception &f) {
            fehler = QString::fromUtf8(f.what());
        }
    }
    if (!fehler.isEmpty())
        emit StatusMelden(fehler);
    else
        emit StatusMelden(QStringLiteral("Arbeitszeit ") + Text(Datumstext(tag.Datum))
            + QStringLiteral(" gespeichert"));
    // Deferred: the row being edited must not be replaced while its editor
    // closes.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The document may be gone by the time the queued call runs. The refresh recomputes
            // hours and source after a save, and puts the old text back after a refused edit.
            if (Bereit())
                Anzeigen();
        },
        Qt::QueuedConnection);
}

// A missing plan file is thrown as an error, which Ausfuehren shows in the error box. The month is
// that of the first shown day: a week from the 29th to the 5th opens the earlier month. The
// leading :: is needed because this method hides the free function of the same name.
void TZeitenSeite::ProtokollZeigen()
{
    if (!Bereit())
        return;
    Ausfuehren(this, [this] {
        TPlanablage *ablage = Dok->GetPlanablage();
        if (ablage == nullptr)
            throw EFehler("Ohne Plandatei gibt es keine Arbeitszeiten");
        // The month of the shown days' first, as --zeiten-protokoll takes it.
        const TDatum erster = Zeitraum().first;
        ::ProtokollZeigen(this, *ablage, erster.year() / erster.month() / 1,
            erster.year() / erster.month() / std::chrono::last);
    });
}
