/*
 * Turns a week's plan into printed pages in two stages. The constructor reads the week once and
 * keeps finished texts and flags: an entry for each day that gets a page, lines for the closed
 * days without one, and the breaches. The drawing methods are const and work from these alone, so
 * pages can be painted in any order and repeatedly. SeiteZeichnen divides the area into header,
 * closed-day lines, grid and footer, or gives all of it to the breach page, which comes last. Font
 * metrics are taken for the target device, so the layout suits screen and paper alike.
 */
#include "uPlanDruck.h"

#include "uFarben.h"
#include "uKalenderwoche.h"
#include "uPinMarke.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{

// Time and block number come before the workplaces in the grid's column lists. Grid column i is
// therefore workplace i - FixeSpalten, and the subtraction is valid only from this index on.
constexpr int FixeSpalten = 2;
// Text sizes before scaling: the grid is laid out in these and then scaled
// as a whole to the page.
constexpr qreal GitterPunkte = 9.0;
// Header, closed-day lines and footer are printed at this size, outside the grid's scaling; the
// breach page starts from it and may go smaller.
constexpr qreal FussPunkte = 10.0;

// "Einsatzplan KW 52/2026 – Montag, 21.12.2026" for a dated day; a week
// without dates has no header.
QString Kopfzeile(const TTagesplan &tag, const std::vector<std::string> &tagesTexte)
{
    const std::optional<TDatum> datum = DatumAusText(tag.datum);
    if (!datum)
        return {};
    const TKalenderwoche woche = KalenderwocheVon(*datum);
    // Days count from 1, the given texts from 0. A day beyond the end of the list falls back to
    // its name and date.
    const auto index = static_cast<std::size_t>(tag.nr - 1);
    const QString text = index < tagesTexte.size()
        ? QString::fromStdString(tagesTexte[index])
        : QStringLiteral("%1, %2").arg(
            QString::fromUtf8(TagName(tag.nr)), QString::fromStdString(tag.datum));
    return QStringLiteral("Einsatzplan KW %1/%2 – %3").arg(woche.Nr).arg(woche.Jahr).arg(text);
}

} // namespace

TPlanDruck::TPlanDruck(TWoche &woche, const TArbeitszeitRegeln &regeln,
    const std::vector<std::string> &tagesTexte, const QDateTime &stand)
    : Stand(StandText(stand))
{
    // Breaches, completeness and pages all come from this one plan, so they cannot disagree. Names
    // are copied as text; no pointer to an employee is kept for the drawing.
    const std::vector<TTagesplan> plan = Wochenplan(woche);
    for (const TVerstoss &v : Pruefen(plan, regeln, woche.GetAbwesenheiten()))
        Hinweise.push_back({ QString::fromUtf8(TagName(v.tag)),
            v.mitarbeiter != nullptr ? QString::fromStdString(PlanEintrag(*v.mitarbeiter))
                                     : QString(),
            QString::fromUtf8(RegelText(v.regel)), QString::fromStdString(v.detail) });
    // The leading :: is needed because the member of the same name hides the free function inside
    // the class.
    Vollstaendig = ::Vollstaendig(plan);
    for (const TTagesplan &tagesplan : plan) {
        // The first closed day with a readable date supplies the week's header. It is printed only
        // when no day has a page of its own.
        if (tagesplan.geschlossen && WochenKopf.isEmpty())
            if (const std::optional<TDatum> datum = DatumAusText(tagesplan.datum)) {
                const TKalenderwoche kw = KalenderwocheVon(*datum);
                WochenKopf = QStringLiteral("Einsatzplan KW %1/%2").arg(kw.Nr).arg(kw.Jahr);
            }
        // A closed day on which somebody is still entered keeps its page, so that the entry is not
        // lost from the printout.
        bool besetzt = false;
        for (const TPlanSpalte &spalte : tagesplan.spalten)
            for (const TMitarbeiter *m : spalte.bloecke)
                besetzt = besetzt || m != nullptr;
        if (tagesplan.geschlossen && !besetzt) {
            // Nothing to read on such a page: a line says the day is closed.
            const auto index = static_cast<std::size_t>(tagesplan.nr - 1);
            // A given text is printed as it stands, without "geschlossen" being added; only the
            // fallback adds the word itself.
            Geschlossen << (index < tagesTexte.size()
                    ? QString::fromStdString(tagesTexte[index])
                    : QStringLiteral("%1, %2 – geschlossen")
                          .arg(QString::fromUtf8(TagName(tagesplan.nr)),
                              QString::fromStdString(tagesplan.datum)));
            continue;
        }
        Tag tag;
        tag.name = QString::fromUtf8(TagName(tagesplan.nr));
        tag.kopf = Kopfzeile(tagesplan, tagesTexte);
        tag.geschlossen = tagesplan.geschlossen;
        for (const TPlanSpalte &spalte : tagesplan.spalten) {
            tag.arbeitsplaetze << AusRecord(spalte.name);
            std::vector<Zelle> zellen;
            // One cell per block, in block order and without gaps, since the drawing finds a cell
            // by its block number minus 1. An empty block is marked open even on a closed day;
            // there it only has no text.
            for (std::size_t b = 0; b < spalte.bloecke.size(); ++b) {
                if (const TMitarbeiter *m = spalte.bloecke[b])
                    zellen.push_back(
                        { QString::fromStdString(PlanEintrag(*m)), false, spalte.fest[b] });
                else
                    zellen.push_back(
                        { tagesplan.geschlossen ? QString() : QString::fromUtf8(OffenerBlock), true,
                            false });
            }
            tag.spalten.push_back(std::move(zellen));
        }
        Tage.push_back(std::move(tag));
    }
}

QPageLayout TPlanDruck::Seitenlayout()
{
    return DruckSeitenlayout();
}

// The painter's begin already opens the first page, so newPage is called only ahead of the later
// ones. A device that refuses a new page ends the printout with false.
bool TPlanDruck::Drucken(QPagedPaintDevice &geraet) const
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

void TPlanDruck::SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const
{
    // The breach page, if there is one, has the number after the last day page. With six day pages
    // and some breaches Seiten() is 7, tagesSeiten is 6, and page 6, counted from 0, shows the
    // breaches.
    const int tagesSeiten = Seiten() - (Hinweise.empty() ? 0 : 1);
    if (seite == tagesSeiten && !Hinweise.empty()) {
        HinweiseZeichnen(maler, flaeche);
        return;
    }
    // A week closed all through has one page: its header and its lines.
    const Tag leer { QString(), WochenKopf, true, {}, {} };
    const Tag &tag = Tage.empty() ? leer : Tage.at(static_cast<std::size_t>(seite));
    const QFontMetricsF fuss(DruckSchrift(FussPunkte, false), maler.device());
    // Header and footer each get two text heights, which leaves a gap to the grid. Without a
    // header its share goes to the grid.
    const qreal fussHoehe = fuss.height() * 2.0;
    const qreal kopfHoehe = tag.kopf.isEmpty() ? 0.0 : fussHoehe;
    maler.save();
    maler.setPen(Qt::black);
    if (!tag.kopf.isEmpty()) {
        maler.setFont(DruckSchrift(FussPunkte, true));
        maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), kopfHoehe),
            Qt::AlignLeft | Qt::AlignTop, tag.kopf);
    }
    qreal zuHoehe = 0.0;
    if (seite == 0 && !Geschlossen.isEmpty()) {
        maler.setFont(DruckSchrift(FussPunkte, false));
        // Half a line is added as a gap: two closed days take 2.5 line spacings. The grid on the
        // first page starts lower and has that much less height.
        zuHoehe = fuss.lineSpacing() * (Geschlossen.size() + 0.5);
        maler.drawText(QRectF(flaeche.left(), flaeche.top() + kopfHoehe, flaeche.width(), zuHoehe),
            Qt::AlignLeft | Qt::AlignTop, Geschlossen.join(u'\n'));
    }
    maler.restore();
    const QRectF gitter(flaeche.left(), flaeche.top() + kopfHoehe + zuHoehe, flaeche.width(),
        flaeche.height() - fussHoehe - kopfHoehe - zuHoehe);
    if (!Tage.empty())
        GitterZeichnen(maler, tag, gitter);
    FusszeileZeichnen(maler, tag, seite,
        QRectF(flaeche.left(), flaeche.bottom() - fussHoehe, flaeche.width(), fussHoehe));
}

// Works in two passes: the columns are measured at the unscaled text size, then the painter is
// scaled so that the whole grid fits the area. Up to the closing restore, coordinates are those of
// the unscaled grid with its origin at the top left.
void TPlanDruck::GitterZeichnen(QPainter &maler, const Tag &tag, const QRectF &flaeche) const
{
    const QFont normal = DruckSchrift(GitterPunkte, false);
    const QFont fett = DruckSchrift(GitterPunkte, true);
    const QFontMetricsF masse(normal, maler.device());
    const QFontMetricsF fettMasse(fett, maler.device());
    const qreal rand = masse.averageCharWidth();
    const qreal zeilenHoehe = masse.height() * 1.5;
    // The pin of a pinned block, right of its text.
    const qreal pin = zeilenHoehe * 0.6;

    // Every column as wide as its widest text, header included.
    std::vector<QStringList> spalten;
    // koepfe and spalten must grow together, one header per column, because both are read with the
    // same index below.
    std::vector<QString> koepfe { QStringLiteral("Zeit"), QStringLiteral("Block") };
    QStringList zeiten;
    QStringList bloecke;
    for (int block = 1; block <= TagesBloecke; ++block) {
        zeiten << QString::fromUtf8(BlockZeit(block));
        bloecke << QString::number(block);
    }
    spalten.push_back(zeiten);
    spalten.push_back(bloecke);
    for (std::size_t i = 0; i < tag.spalten.size(); ++i) {
        koepfe.push_back(tag.arbeitsplaetze.at(static_cast<qsizetype>(i)));
        QStringList texte;
        for (const Zelle &zelle : tag.spalten[i])
            texte << zelle.text;
        spalten.push_back(texte);
    }
    std::vector<qreal> breiten;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        qreal breite = fettMasse.horizontalAdvance(koepfe[i]);
        for (qsizetype z = 0; z < spalten[i].size(); ++z) {
            // A pinned block needs room for its pin and half a margin beside the text; otherwise
            // the pin would cover the end of a long name.
            const bool fest = i >= FixeSpalten
                && tag.spalten[i - FixeSpalten][static_cast<std::size_t>(z)].fest;
            breite = std::max(
                breite, masse.horizontalAdvance(spalten[i][z]) + (fest ? pin + rand / 2 : 0));
        }
        breiten.push_back(breite + 2 * rand);
    }
    qreal gesamtBreite = 0;
    for (const qreal breite : breiten)
        gesamtBreite += breite;
    // One row for the header and one for each block.
    const qreal gesamtHoehe = zeilenHoehe * (1 + TagesBloecke);

    // Few workplaces make large print, many make small: the grid fills the
    // page either way without changing its proportions, centred across it.
    // The outer lines lie half outside their cells: room for that too.
    const qreal linie = maler.device()->logicalDpiY() / 72.0 * 0.5;
    // The tighter direction decides. Leaving the line width aside, a grid of 1000 by 500 in an
    // area of 2000 by 1500 allows 2 across and 3 down, and is drawn at 2. The larger factor would
    // run off the page.
    const qreal faktor = std::min(
        flaeche.width() / (gesamtBreite + linie), flaeche.height() / (gesamtHoehe + linie));
    // Half of the unused width goes to the left. Unused height stays below the grid, which begins
    // at the top of its area.
    const qreal einzug = (flaeche.width() - (gesamtBreite + linie) * faktor) / 2;
    maler.save();
    maler.translate(flaeche.left() + einzug, flaeche.top());
    maler.scale(faktor, faktor);
    // Comes after the scaling, so the half line is counted in grid units and matches the pen drawn
    // with them.
    maler.translate(linie / 2, linie / 2);

    const QPen gitterLinie(QColor(120, 120, 120), linie);
    // Paints background and border first and the text over them. The text keeps one margin's
    // distance left and right, which the 2 * rand in the column widths provides for.
    auto feldZeichnen = [&](const QRectF &feld, const QColor &hintergrund, const QFont &schrift,
                            Qt::Alignment ausrichtung, const QString &text) {
        maler.setPen(gitterLinie);
        maler.setBrush(hintergrund);
        maler.drawRect(feld);
        maler.setPen(Qt::black);
        maler.setFont(schrift);
        maler.drawText(feld.adjusted(rand, 0, -rand, 0), ausrichtung, text);
    };
    qreal x = 0;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const bool fix = i < FixeSpalten;
        feldZeichnen(
            QRectF(x, 0, breiten[i], zeilenHoehe), Farben::Fix(), fett, Qt::AlignCenter, koepfe[i]);
        for (int block = 1; block <= TagesBloecke; ++block) {
            // The header fills row 0, so block n lies at n row heights, while its text and cell
            // have the index n - 1.
            const QRectF feld(x, zeilenHoehe * block, breiten[i], zeilenHoehe);
            const QString &text = spalten[i].at(block - 1);
            if (fix) {
                feldZeichnen(feld, Farben::Fix(), fett, Qt::AlignCenter, text);
            } else if (tag.spalten[i - FixeSpalten][static_cast<std::size_t>(block - 1)].offen) {
                feldZeichnen(feld, tag.geschlossen ? Farben::Geschlossen() : Farben::Offen(),
                    normal, Qt::AlignCenter, text);
            } else {
                // A stretch, the same person's blocks one after the other,
                // is one field with his name once, as people read a plan.
                const std::vector<Zelle> &spalte = tag.spalten[i - FixeSpalten];
                // bis is the last block of the stretch, counted from 1, so spalte[bis] is already
                // the block after it. If blocks 3 to 5 have the same text, bis goes from 3 to 5
                // and stops at block 6, and the field is 5 - 3 + 1 = 3 rows high. Cells hold no
                // employee, so equal text is what joins them; an open block ends the stretch.
                int bis = block;
                while (bis < TagesBloecke && !spalte[static_cast<std::size_t>(bis)].offen
                    && spalte[static_cast<std::size_t>(bis)].text == text)
                    ++bis;
                const QRectF strecke(x, feld.top(), breiten[i], zeilenHoehe * (bis - block + 1));
                feldZeichnen(
                    strecke, QColor(Qt::white), normal, Qt::AlignLeft | Qt::AlignVCenter, text);
                // Pinned: the grid's pin at the right of each pinned block.
                for (int b = block; b <= bis; ++b) {
                    // Pins go by block, not by stretch: in a joined field only the rows that are
                    // pinned show one. They are drawn after the field, whose white background
                    // would cover them.
                    if (spalte[static_cast<std::size_t>(b - 1)].fest)
                        PinZeichnen(maler,
                            QRectF(feld.right() - pin - rand / 2,
                                zeilenHoehe * b + (zeilenHoehe - pin) / 2, pin, pin));
                }
                // The loop's own step then goes on with the first block after the stretch. Without
                // this the joined blocks would be drawn again over the field.
                block = bis;
            }
        }
        x += breiten[i];
    }
    // Between the early and the late shift.
    maler.setPen(QPen(Qt::black, 3 * linie, Qt::SolidLine, Qt::FlatCap));
    // The 1 is the header row, so the line lies under the last block of the early shift. It is
    // drawn after all columns, which would otherwise paint over half of it, and its flat ends stop
    // at the grid's edges.
    const qreal mitte = zeilenHoehe * (1 + SchichtBloecke);
    maler.drawLine(QPointF(0, mitte), QPointF(gesamtBreite, mitte));
    maler.restore();
}

// The three texts share one rectangle and are kept apart only by their alignment: day name left,
// page number in the middle, time of the printout right. Page numbers are printed from 1, while
// seite counts from 0.
void TPlanDruck::FusszeileZeichnen(
    QPainter &maler, const Tag &tag, int seite, const QRectF &flaeche) const
{
    maler.save();
    maler.setPen(Qt::black);
    maler.setFont(DruckSchrift(FussPunkte, true));
    maler.drawText(flaeche, Qt::AlignLeft | Qt::AlignBottom, tag.name);
    maler.setFont(DruckSchrift(FussPunkte, false));
    maler.drawText(flaeche, Qt::AlignRight | Qt::AlignBottom, Stand);
    maler.drawText(flaeche, Qt::AlignHCenter | Qt::AlignBottom,
        QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(Seiten()));
    maler.restore();
}

void TPlanDruck::HinweiseZeichnen(QPainter &maler, const QRectF &flaeche) const
{
    maler.save();
    maler.setPen(Qt::black);
    const QFont titelSchrift = DruckSchrift(FussPunkte * 1.4, true);
    const QFontMetricsF titel(titelSchrift, maler.device());
    maler.setFont(titelSchrift);
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), titel.height()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hinweise zur Arbeitszeit"));
    maler.setFont(DruckSchrift(FussPunkte, false));
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), titel.height()),
        Qt::AlignRight | Qt::AlignVCenter, Stand);

    // The header and every breach on this one page: the lines shrink when
    // there are many.
    const qreal oben = flaeche.top() + titel.height() * 1.5;
    // The row of column titles counts as a line too.
    const qreal zeilen = static_cast<qreal>(Hinweise.size() + 1);
    qreal punkte = FussPunkte;
    const qreal verfuegbar = flaeche.bottom() - oben;
    const qreal hoehe = QFontMetricsF(DruckSchrift(punkte, false), maler.device()).height() * 1.3;
    if (hoehe * zeilen > verfuegbar)
        punkte = std::max<qreal>(punkte * verfuegbar / (hoehe * zeilen), 1.0);
    // The row height follows the room directly and not the new font: in that example it is 3050 /
    // 61 = 50. The last row thus ends within the area even when the font has reached its lower
    // limit.
    const qreal zeile = std::min(hoehe, verfuegbar / zeilen);
    // Tag, Mitarbeiter, Regel, Detail as shares of the width.
    const qreal anteile[] = { 0.12, 0.3, 0.2, 0.38 };
    auto zeichne = [&](const QStringList &zellen, qreal y) {
        qreal x = flaeche.left();
        for (int i = 0; i < 4 && i < zellen.size(); ++i) {
            const qreal breite = flaeche.width() * anteile[i];
            maler.drawText(
                QRectF(x, y, breite, zeile), Qt::AlignLeft | Qt::AlignVCenter, zellen[i]);
            x += breite;
        }
    };
    maler.setFont(DruckSchrift(punkte, true));
    zeichne({ QStringLiteral("Tag"), QStringLiteral("Mitarbeiter"), QStringLiteral("Regel"),
                QStringLiteral("Detail") },
        oben);
    maler.drawLine(QPointF(flaeche.left(), oben + zeile), QPointF(flaeche.right(), oben + zeile));
    maler.setFont(DruckSchrift(punkte, false));
    // The first breach starts right below the line under the titles, one row further down than the
    // titles themselves.
    qreal y = oben + zeile;
    for (const QStringList &hinweis : Hinweise) {
        zeichne(hinweis, y);
        y += zeile;
    }
    maler.restore();
}
