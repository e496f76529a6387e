/*
 * Turns a week's overview into three paged printouts: a table of staff against days, a sheet per
 * person and a list of changes. UebersichtBlatt gathers the data with the words for closed days,
 * and small functions turn days, hours and dates into text. The constructors of the print classes
 * store what they need as finished strings, so drawing no longer touches the plan. Each Drucken
 * opens a painter, requests a new page before every page but the first and leaves the content to
 * SeiteZeichnen, which ends with the shared footer. Page numbers count from 0 in the code and from
 * 1 on paper.
 */
#include "uUebersichtDruck.h"

#include "uDruckSeite.h"

#include "uAbwesenheiten.h"
#include "uBetriebskalender.h"
#include "uDeutsch.h"
#include "uFarben.h"
#include "uKonvertierung.h"
#include "uMitarbeiter.h"
#include "uPlanablage.h"
#include "uStrecken.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uWoche.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <exception>

namespace
{

constexpr qreal KopfPunkte = 12.0;
constexpr qreal FussPunkte = 8.0;
constexpr qreal TextPunkte = 7.5;
// Used for measuring as well as drawing, so that a text breaks into the same lines in both.
constexpr int ZellenArt = Qt::TextWordWrap;

// Keeps "21.12." of "21.12.2026", closing dot included; this relies on day and month having two
// digits each.
QString DatumKurz(const std::string &datum)
{
    return QString::fromStdString(datum).left(6);
}

// The footer: the date of issue on the left, the page on the right.
void FusszeileZeichnen(
    QPainter &maler, const QRectF &flaeche, const QString &stand, int seite, int seiten)
{
    maler.save();
    maler.setPen(Qt::black);
    maler.setFont(DruckSchrift(FussPunkte, false));
    // Measured against the painter's device: without it the heights would follow the screen's
    // resolution and not the paper's.
    const QFontMetricsF fm(maler.font(), maler.device());
    const QRectF zeile(
        flaeche.left(), flaeche.bottom() - fm.height(), flaeche.width(), fm.height());
    maler.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, stand);
    maler.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten));
    maler.restore();
}

// Draws the lines into the cell, a line too long for it broken at a blank
// ("1. Weihnachtstag (geschlossen)"), all made smaller where they would
// not fit.
void ZellenText(QPainter &maler, const QRectF &zelle, const QStringList &zeilen, qreal punkte,
    Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    if (zeilen.isEmpty())
        return;
    const QString text = zeilen.join(u'\n');
    const int art = static_cast<int>(ausrichtung | Qt::AlignVCenter) | ZellenArt;
    QFont schrift = DruckSchrift(punkte, false);
    // The size shrinks in the ratio of room to need: at 7.5 points, with 40 units needed and 30
    // there, it becomes 5.625. Smaller type may also wrap into fewer lines, so it is measured
    // again, up to four times. It never goes below 4 points; a text still too tall then is drawn
    // as it is.
    for (int versuch = 0; versuch < 4; ++versuch) {
        const QFontMetricsF fm(schrift, maler.device());
        const qreal noetig = fm.boundingRect(zelle, art, text).height();
        if (noetig <= zelle.height() || schrift.pointSizeF() <= 4.0)
            break;
        schrift.setPointSizeF(std::max(4.0, schrift.pointSizeF() * zelle.height() / noetig));
    }
    maler.setFont(schrift);
    maler.drawText(zelle, art, text);
}

} // namespace

TUebersichtBlatt UebersichtBlatt(
    TWoche &woche, const TMaListe &staff, TKalenderwoche kalenderwoche, TPlanablage *ablage)
{
    TUebersichtBlatt blatt;
    blatt.uebersicht = Wochenuebersicht(woche, staff);
    blatt.kalenderwoche = kalenderwoche;
    // Without a plan file the nationwide holidays close days, as the
    // document says; their names come from the same place.
    TWochenLage lage = BundesweiteWoche(kalenderwoche);
    if (ablage != nullptr) {
        try {
            lage = TBetriebskalender(*ablage).Woche(kalenderwoche);
        } catch (const std::exception &) {
            // Without the calendar a closed day says so alone.
            lage = {};
        }
    }
    // Whether a day is closed comes from the week alone; the calendar only gives it a name. A
    // holiday on which the week is open leaves its entry empty, and an empty entry is what the
    // functions below take for an open day.
    for (int tag = 1; tag <= 6; ++tag) {
        if (!woche.IstGeschlossen(tag))
            continue;
        const std::string &feiertag = lage[static_cast<std::size_t>(tag - 1)].Feiertag;
        blatt.geschlossen[static_cast<std::size_t>(tag - 1)] = feiertag.empty()
            ? QStringLiteral("geschlossen")
            : QString::fromStdString(feiertag) + QStringLiteral(" (geschlossen)");
    }
    return blatt;
}

// Here an absence goes before a closed day, the reverse of DruckZellenText: the closed day's text
// appears only where there is neither a stretch nor an absence. `nr` runs from 1 to 6 and indexes
// the array unchecked.
QStringList UebersichtZellenText(const TUebersichtBlatt &blatt, const TUebersichtTag &tag, int nr)
{
    QStringList zeilen;
    for (const TStrecke &s : tag.strecken)
        zeilen << QString::fromStdString(StreckenText(s));
    if (!tag.abwesenheit.empty())
        zeilen << QString::fromStdString(tag.abwesenheit);
    else if (zeilen.isEmpty())
        if (const QString &zu = blatt.geschlossen[static_cast<std::size_t>(nr - 1)]; !zu.isEmpty())
            zeilen << zu;
    return zeilen;
}

QStringList DruckZellenText(const TUebersichtBlatt &blatt, const TUebersichtTag &tag, int nr,
    const std::function<QString(const std::string &grund)> &abwesenheit)
{
    QStringList zeilen;
    for (const TStrecke &s : tag.strecken)
        zeilen << QString::fromStdString(StreckenText(s));
    const QString &zu = blatt.geschlossen[static_cast<std::size_t>(nr - 1)];
    // On a closed day someone with a stretch gets the stretch alone, because the first branch
    // needs an empty list and the second an open day. On an open day the reason follows the
    // stretches, so a cell can hold both; with neither the list stays empty.
    if (zeilen.isEmpty() && !zu.isEmpty())
        zeilen << zu;
    else if (!tag.abwesenheit.empty() && zu.isEmpty())
        zeilen << abwesenheit(tag.abwesenheit);
    return zeilen;
}

QString AushangAbwesenheit(const std::string &grund, const TAushangWahl &wahl)
{
    // The reason begins with its kind's word (Grundtext).
    const std::string urlaub = std::string(ArtText(TAbwesenheitsArt::Urlaub)) + ' ';
    // The blank in the prefix keeps out a longer word that merely begins the same way. Only the
    // kind's word is returned, so the rest of the reason, such as an end date, stays off the
    // notice board.
    if (wahl.urlaub && grund.starts_with(urlaub))
        return QString::fromStdString(std::string(ArtText(TAbwesenheitsArt::Urlaub)));
    return QStringLiteral("abwesend");
}

// TPersonenDruck replaces the " / " in this text, so a new separator has to be changed there too.
QString UebersichtStunden(const TUebersichtZeile &zeile)
{
    return QString::fromStdString(StundenText(zeile.geplant) + " / " + StundenText(zeile.soll));
}

QString UebersichtSpaltenKopf(int tag, const std::string &datum)
{
    return QString::fromUtf8(WochentagKurz(tag)) + u' ' + DatumKurz(datum);
}

QString UebersichtWoche(const TUebersichtBlatt &blatt)
{
    // Indexes 0 and 5 are the first and last of the six days. Across a turn of the year the first
    // date keeps its year: "28.12.2026–02.01.2027".
    const QString von = QString::fromStdString(blatt.uebersicht.daten[0]);
    const QString bis = QString::fromStdString(blatt.uebersicht.daten[5]);
    // Within one year the first date drops it: "21.12.–26.12.2026".
    const QString vonText = von.right(4) == bis.right(4) ? von.left(6) : von;
    return QString::fromStdString(KwText(blatt.kalenderwoche.Nr, blatt.kalenderwoche.Jahr))
        + QStringLiteral(" · %1–%2").arg(vonText, bis);
}

TUebersichtDruck::TUebersichtDruck(
    const TUebersichtBlatt &blatt, const QDateTime &stand, const TAushangWahl &wahl)
    : Kopf(QStringLiteral("Dienstplan ") + UebersichtWoche(blatt))
    , Stand(StandText(stand))
    , MitStunden(wahl.stunden)
{
    // Holds `wahl` by reference, which works because the lambda is used only within this
    // constructor.
    const auto abwesenheit
        = [&wahl](const std::string &grund) { return AushangAbwesenheit(grund, wahl); };
    Spalten << QStringLiteral("Mitarbeiter");
    for (int tag = 1; tag <= 6; ++tag)
        Spalten << UebersichtSpaltenKopf(
            tag, blatt.uebersicht.daten[static_cast<std::size_t>(tag - 1)]);
    // The heading, the hours in each row and the last column edge in SeiteZeichnen hang on the
    // same flag; the headings must match the columns in number.
    if (MitStunden)
        Spalten << QStringLiteral("Stunden / Soll");
    for (const TUebersichtZeile &z : blatt.uebersicht.zeilen) {
        Zeile zeile;
        zeile.name = QString::fromStdString(NameVorname(*z.mitarbeiter));
        for (int tag = 1; tag <= 6; ++tag) {
            const TUebersichtTag &t = z.Tag(tag);
            const std::size_t i = static_cast<std::size_t>(tag - 1);
            zeile.tage[i] = DruckZellenText(blatt, t, tag, abwesenheit);
            // The two marks exclude each other: one needs a closed day, the other an open one. A
            // stretch on a closed day sets neither, while an absence on an open day is marked even
            // beside stretches.
            zeile.geschlossen[i] = t.strecken.empty() && !blatt.geschlossen[i].isEmpty();
            zeile.abwesend[i] = blatt.geschlossen[i].isEmpty() && !t.abwesenheit.empty();
        }
        if (MitStunden)
            zeile.stunden = UebersichtStunden(z);
        Zeilen.push_back(std::move(zeile));
    }
}

// Rounds up: 25 rows give (25 + 24) / 25 = 1 page, 26 give 2. Without rows there is still one page
// with header and column heads.
int TUebersichtDruck::Seiten() const
{
    return std::max<int>(1, (static_cast<int>(Zeilen.size()) + ProSeite - 1) / ProSeite);
}

bool TUebersichtDruck::Drucken(QPagedPaintDevice &geraet) const
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRectF flaeche(0, 0, geraet.width(), geraet.height());
    for (int seite = 0; seite < Seiten(); ++seite) {
        // The device already stands on its first page, so newPage() comes only between pages;
        // called for the first as well, it would leave a blank sheet in front.
        if (seite > 0 && !geraet.newPage())
            return false;
        SeiteZeichnen(maler, seite, flaeche);
    }
    return maler.end();
}

// `seite` counts from 0 and must be below Seiten(); beyond that, letzte - erste further down would
// wrap around.
void TUebersichtDruck::SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const
{
    maler.save();
    maler.setPen(Qt::black);
    maler.setFont(DruckSchrift(KopfPunkte, true));
    const QFontMetricsF kopf(maler.font(), maler.device());
    const qreal kopfHoehe = kopf.height() * 1.6;
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), kopfHoehe),
        Qt::AlignLeft | Qt::AlignTop, Kopf);
    const QFontMetricsF fuss(DruckSchrift(FussPunkte, false), maler.device());
    const qreal fussHoehe = fuss.height() * 1.6;

    // Name and hours get what their texts need, the days share the rest.
    const QFontMetricsF text(DruckSchrift(TextPunkte, false), maler.device());
    const qreal nameBreite = flaeche.width() * 0.16;
    const qreal stundenBreite = MitStunden ? flaeche.width() * 0.08 : 0.0;
    // With hours the days share 100 - 16 - 8 = 76 % of the width, about 12.7 % each; without them
    // 84 / 6 = 14 %.
    const qreal tagBreite = (flaeche.width() - nameBreite - stundenBreite) / 6.0;
    // Column s runs from links[s] to links[s + 1], so there is one edge more than columns: nine
    // with hours, eight without. Column 0 is the name, 1 to 6 are the days, 7 the hours.
    std::vector<qreal> links { flaeche.left() };
    links.push_back(links.back() + nameBreite);
    for (int tag = 0; tag < 6; ++tag)
        links.push_back(links.back() + tagBreite);
    if (MitStunden)
        links.push_back(flaeche.right());

    const qreal oben = flaeche.top() + kopfHoehe;
    const qreal kopfZeile = text.lineSpacing() * 1.6;
    // Divided by ProSeite and not by the rows present, so that a full page just fills the space
    // between column heads and footer.
    const qreal zeilenHoehe = (flaeche.height() - kopfHoehe - fussHoehe - kopfZeile) / ProSeite;
    const qreal polster = text.averageCharWidth() * 0.6;
    auto innen = [&](std::size_t s, qreal y, qreal hoehe) {
        return QRectF(links[s] + polster, y, links[s + 1] - links[s] - 2 * polster, hoehe);
    };

    const std::size_t erste = static_cast<std::size_t>(seite) * ProSeite;
    const std::size_t letzte = std::min(Zeilen.size(), erste + ProSeite);
    // A page with fewer than ProSeite rows lends its spare room to the rows
    // whose days need more lines than a row holds, so that a crowded day
    // prints at its size instead of shrunk into the row.
    std::vector<qreal> hoehen(letzte - erste, zeilenHoehe);
    std::vector<qreal> mehr(hoehen.size(), 0.0);
    // With 10 rows on the page, 15 row heights are free. On a full page nothing is, so the loop
    // below does not run and the rows stay equal.
    const qreal frei = zeilenHoehe * (ProSeite - static_cast<qreal>(hoehen.size()));
    qreal gewuenscht = 0.0;
    for (std::size_t i = 0; i < hoehen.size() && frei > 0.0; ++i) {
        const Zeile &z = Zeilen[erste + i];
        for (int tag = 0; tag < 6; ++tag) {
            const QStringList &zeilen = z.tage[static_cast<std::size_t>(tag)];
            if (zeilen.isEmpty())
                continue;
            // The huge height takes the row out of the measurement; only the column's width forces
            // line breaks.
            const QRectF zelle = innen(static_cast<std::size_t>(tag) + 1, 0, 1e6);
            const qreal noetig = text.boundingRect(zelle, ZellenArt, zeilen.join(u'\n')).height()
                + text.lineSpacing() * 0.5;
            // The fullest day decides for its row. A day that fits gives a negative difference,
            // which loses against the 0.0 already there.
            mehr[i] = std::max(mehr[i], noetig - zeilenHoehe);
        }
        gewuenscht += mehr[i];
    }
    // If the rows ask for 400 and 300 are free, each gets 300 / 400 = 75 % of its wish, so the
    // table does not grow into the footer. With no wishes the comparison is false and nothing is
    // divided by 0.
    const qreal anteil = gewuenscht > frei ? frei / gewuenscht : 1.0;
    for (std::size_t i = 0; i < hoehen.size(); ++i)
        hoehen[i] += mehr[i] * anteil;

    maler.setPen(QPen(Qt::gray, 0));
    maler.fillRect(QRectF(flaeche.left(), oben, flaeche.width(), kopfZeile), Farben::Fix());
    maler.setPen(Qt::black);
    maler.setFont(DruckSchrift(TextPunkte, true));
    for (int s = 0; s < Spalten.size(); ++s)
        maler.drawText(QRectF(links[static_cast<std::size_t>(s)] + polster, oben,
                           links[static_cast<std::size_t>(s) + 1]
                               - links[static_cast<std::size_t>(s)] - 2 * polster,
                           kopfZeile),
            Qt::AlignLeft | Qt::AlignVCenter, Spalten[s]);

    qreal y = oben + kopfZeile;
    // Row heights differ, so the positions of the horizontal lines are collected while the rows
    // are drawn. The lines themselves come last, or the fills would cover them.
    std::vector<qreal> linien { oben, y };
    for (std::size_t i = erste; i < letzte; ++i) {
        const Zeile &z = Zeilen[i];
        const qreal hoehe = hoehen[i - erste];
        const QRectF zeile(flaeche.left(), y, flaeche.width(), hoehe);
        // Counted within the page, so that every page starts with an unshaded row. The day marks
        // are filled afterwards and cover the shading.
        if ((i - erste) % 2 == 1)
            maler.fillRect(zeile, QColor(246, 246, 246));
        for (int tag = 0; tag < 6; ++tag) {
            // The marks of the screen: away in blue, closed in grey.
            const std::size_t t = static_cast<std::size_t>(tag);
            if (z.abwesend[t] || z.geschlossen[t])
                maler.fillRect(QRectF(links[t + 1], y, tagBreite, hoehe),
                    z.abwesend[t] ? Farben::Abwesend() : Farben::Fix());
        }
        maler.setPen(Qt::black);
        maler.setFont(DruckSchrift(TextPunkte, true));
        ZellenText(maler, innen(0, y, hoehe), { z.name }, TextPunkte);
        for (int tag = 0; tag < 6; ++tag)
            ZellenText(maler, innen(static_cast<std::size_t>(tag) + 1, y, hoehe),
                z.tage[static_cast<std::size_t>(tag)], TextPunkte);
        // Column 7 exists only with hours; without this test innen would read past the end of
        // links.
        if (MitStunden)
            ZellenText(maler, innen(7, y, hoehe), { z.stunden }, TextPunkte, Qt::AlignRight);
        y += hoehe;
        linien.push_back(y);
    }
    // The grid's lines over the rows of this page.
    maler.setPen(QPen(Qt::gray, 0));
    for (qreal x : links)
        maler.drawLine(QPointF(x, oben), QPointF(x, y));
    for (qreal yy : linien)
        maler.drawLine(QPointF(flaeche.left(), yy), QPointF(flaeche.right(), yy));
    maler.restore();
    FusszeileZeichnen(maler, flaeche, Stand, seite, Seiten());
}

TPersonenDruck::TPersonenDruck(
    const TUebersichtBlatt &blatt, const TMitarbeiter *nur, const QDateTime &stand)
    : Stand(StandText(stand))
{
    // His own plan: the reason of his absence as he gave it.
    const auto abwesenheit = [](const std::string &grund) { return QString::fromStdString(grund); };
    for (const TUebersichtZeile &z : blatt.uebersicht.zeilen) {
        // Compared by address: `nur` must be the very object the overview points to. If no row has
        // it, the list stays empty and Seiten() is 0.
        if (nur != nullptr && z.mitarbeiter != nur)
            continue;
        Person p;
        p.kopf = QStringLiteral("Dienstplan für ") + AusRecord(z.mitarbeiter->GetVorname()) + u' '
            + AusRecord(z.mitarbeiter->GetNachname()) + QStringLiteral(" – ")
            + QString::fromStdString(KwText(blatt.kalenderwoche.Nr, blatt.kalenderwoche.Jahr));
        for (int tag = 1; tag <= 6; ++tag) {
            const std::size_t i = static_cast<std::size_t>(tag - 1);
            p.tage[i] = QString::fromUtf8(TagName(tag)) + QStringLiteral(", ")
                + QString::fromStdString(blatt.uebersicht.daten[i]);
            p.zeilen[i] = DruckZellenText(blatt, z.Tag(tag), tag, abwesenheit);
            // Empty only on an open day with neither stretch nor absence. Every day thus has at
            // least one line, which gives it its height in SeiteZeichnen.
            if (p.zeilen[i].isEmpty())
                p.zeilen[i] << QStringLiteral("frei");
        }
        // "32,5 / 38,5" becomes "32,5 von 38,5".
        p.stunden = QStringLiteral("Stunden dieser Woche: ")
            + UebersichtStunden(z).replace(QStringLiteral(" / "), QStringLiteral(" von "));
        Personen.push_back(std::move(p));
    }
}

bool TPersonenDruck::Drucken(QPagedPaintDevice &geraet) const
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRectF flaeche(0, 0, geraet.width(), geraet.height());
    for (int seite = 0; seite < Seiten(); ++seite) {
        if (seite > 0 && !geraet.newPage())
            return false;
        SeiteZeichnen(maler, seite, flaeche);
    }
    return maler.end();
}

void TPersonenDruck::SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const
{
    // at() throws std::out_of_range for a page that does not exist.
    const Person &p = Personen.at(static_cast<std::size_t>(seite));
    maler.save();
    maler.setPen(Qt::black);
    maler.setFont(DruckSchrift(16, true));
    const QFontMetricsF kopf(maler.font(), maler.device());
    qreal y = flaeche.top();
    maler.drawText(QRectF(flaeche.left(), y, flaeche.width(), kopf.height() * 2),
        Qt::AlignLeft | Qt::AlignTop, p.kopf);
    y += kopf.height() * 2.5;
    const QFont normal = DruckSchrift(12, false);
    const QFont fett = DruckSchrift(12, true);
    const QFontMetricsF fm(normal, maler.device());
    const qreal tagBreite = flaeche.width() * 0.3;
    for (std::size_t i = 0; i < 6; ++i) {
        // A day with two lines takes 2.6 line heights. Its rule is drawn 0.3 above the end, at
        // 2.3, in the middle of the gap before the next day.
        const qreal hoehe = fm.lineSpacing() * (p.zeilen[i].size() + 0.6);
        maler.setFont(fett);
        maler.drawText(
            QRectF(flaeche.left(), y, tagBreite, hoehe), Qt::AlignLeft | Qt::AlignTop, p.tage[i]);
        maler.setFont(normal);
        maler.drawText(QRectF(flaeche.left() + tagBreite, y, flaeche.width() - tagBreite, hoehe),
            Qt::AlignLeft | Qt::AlignTop, p.zeilen[i].join(u'\n'));
        y += hoehe;
        maler.setPen(QPen(Qt::gray, 0));
        maler.drawLine(QPointF(flaeche.left(), y - fm.lineSpacing() * 0.3),
            QPointF(flaeche.right(), y - fm.lineSpacing() * 0.3));
        // Otherwise the next day's text would be drawn in the grey of the rule.
        maler.setPen(Qt::black);
    }
    y += fm.lineSpacing();
    maler.setFont(fett);
    maler.drawText(QRectF(flaeche.left(), y, flaeche.width(), fm.lineSpacing() * 1.5),
        Qt::AlignLeft | Qt::AlignTop, p.stunden);
    maler.restore();
    FusszeileZeichnen(maler, flaeche, Stand, seite, Seiten());
}

TAenderungsDruck::TAenderungsDruck(const TUebersichtBlatt &blatt, const QString &ausgehaengt,
    const QStringList &zeilen, const QDateTime &stand)
    : Kopf(QStringLiteral("Änderungen seit dem Aushang vom ") + ausgehaengt + QStringLiteral(" – ")
        + QString::fromStdString(KwText(blatt.kalenderwoche.Nr, blatt.kalenderwoche.Jahr)))
    , Zeilen(zeilen.isEmpty() ? QStringList { QStringLiteral("Keine Änderungen") } : zeilen)
    , Stand(StandText(stand))
{
}

int TAenderungsDruck::Seiten() const
{
    // Needs no lower bound, because the constructor puts one line into an empty list: (1 + 29) /
    // 30 = 1. With 31 lines it is (31 + 29) / 30 = 2.
    return (static_cast<int>(Zeilen.size()) + ProSeite - 1) / ProSeite;
}

bool TAenderungsDruck::Drucken(QPagedPaintDevice &geraet) const
{
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRectF flaeche(0, 0, geraet.width(), geraet.height());
    for (int seite = 0; seite < Seiten(); ++seite) {
        if (seite > 0 && !geraet.newPage())
            return false;
        SeiteZeichnen(maler, seite, flaeche);
    }
    return maler.end();
}

void TAenderungsDruck::SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const
{
    maler.save();
    maler.setPen(Qt::black);
    maler.setFont(DruckSchrift(KopfPunkte, true));
    const QFontMetricsF kopf(maler.font(), maler.device());
    qreal y = flaeche.top();
    maler.drawText(QRectF(flaeche.left(), y, flaeche.width(), kopf.height() * 1.6),
        Qt::AlignLeft | Qt::AlignTop, Kopf);
    y += kopf.height() * 2.0;
    const QFontMetricsF fm(DruckSchrift(10, false), maler.device());
    // The second page, `seite` 1, draws the lines with index 30 to 59, or fewer where the list
    // ends.
    for (int i = seite * ProSeite; i < std::min<int>(Zeilen.size(), (seite + 1) * ProSeite); ++i) {
        // A person's line stands out; his changes are indented below it.
        const bool person = !Zeilen[i].startsWith(u' ');
        // The leading blank is the only thing that tells a change from a person, so the lines
        // handed to the constructor must keep it.
        maler.setFont(DruckSchrift(10, person));
        // trimmed() drops the indent the line came with, and four blanks take its place whatever
        // its width was.
        maler.drawText(QRectF(flaeche.left(), y, flaeche.width(), fm.lineSpacing() * 1.3),
            Qt::AlignLeft | Qt::AlignVCenter, Zeilen[i].trimmed().prepend(person ? "" : "    "));
        y += fm.lineSpacing() * 1.3;
    }
    maler.restore();
    FusszeileZeichnen(maler, flaeche, Stand, seite, Seiten());
}
