/*
 * Shows the week as a table with one row per employee: six day cells with their texts and a
 * coloured time bar, and the hours beside the target. UebersichtAnzeigen builds the sheet Blatt
 * from the document, gives every kind of workplace a colour and refills only the rows that differ
 * from the previous sheet. Each day cell hands its bar to TBalkenDelegate through item data. Row
 * heights come from cached line counts, which are brought up to date whenever a day column changes
 * its width. A double-click or Enter on a planned day sends that day's plan cells out as a signal.
 */
#include "uWochenuebersichtSeite.h"

#include "uArbeitsplatzArten.h"
#include "uBefehle.h"
#include "uFarben.h"
#include "uMitarbeiter.h"
#include "uPlanDokument.h"
#include "uSteuerelemente.h"
#include "uTagesplan.h"
#include "uTextKodierung.h"
#include "uUebersichtDruck.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <string>

namespace
{

// Day 1 to 6 sits in column ErsterTagSpalte + tag - 1, that is 1 to 6; the hours follow in column
// 7, which makes 8 columns.
enum Spalte { NameSpalte, ErsterTagSpalte, StundenSpalte = ErsterTagSpalte + 6, Spalten };

// Each day cell keeps its bar's pieces: start, end (minutes) and colour.
constexpr int BalkenRolle = Qt::UserRole + 1;
// A closed day's cell: one line, cut short, since its grey column says it.
constexpr int ZuRolle = Qt::UserRole + 2;
// The delegate takes this and Rand from the text's height, and ZeilenHoehenSetzen adds them to the
// row's; both places must reckon with the same values.
constexpr int BalkenHoehe = 4;
constexpr int Rand = 3;

// One axis for every bar: the plan's first block to its last.
const int AchseBeginn = BlockBeginn(1);
// Has to lie after AchseBeginn, since the delegate divides by the difference.
const int AchseEnde = BlockEnde(TagesBloecke);

// Dark enough to stand out as a thin bar, distinct from each other.
constexpr std::array<QRgb, 8> ArtFarben
    = { 0x1f77b4, 0xff7f0e, 0x2ca02c, 0x9467bd, 0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22 };

// The kind of a workplace is its name without the trailing number:
// "Küche 1" and "Küche 2" are both "Küche".
QString Art(const std::string &arbeitsplatz)
{
    QString art = QString::fromStdString(arbeitsplatz).trimmed();
    // Takes off digit by digit, so "Küche 12" becomes "Küche " and, trimmed, "Küche". A name of
    // digits alone ends up empty, which the first test allows for.
    while (!art.isEmpty() && art.back().isDigit())
        art.chop(1);
    return art.trimmed();
}

// Draws the cell as usual, then the day's stretches as a bar along its
// bottom edge.
class TBalkenDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Works in three layers: the background over the full cell, the usual drawing in a rectangle
    // shortened at the bottom, then the grey track with the stretches on it.
    void paint(QPainter *maler, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        QStyleOptionViewItem ohneBalken = option;
        // The text loses 4 + 3 = 7 pixels at the bottom, the bar and the gap below it.
        ohneBalken.rect.adjust(0, 0, 0, -(BalkenHoehe + Rand));
        if (index.data(ZuRolle).toBool()) {
            ohneBalken.features &= ~QStyleOptionViewItem::WrapText;
            ohneBalken.textElideMode = Qt::ElideRight;
        }
        // The background spans the whole cell, the text stays above the bar.
        const QVariant hintergrund = index.data(Qt::BackgroundRole);
        // The base class fills only the shortened rectangle; without this the strip around the bar
        // would lack the cell's colour.
        if (hintergrund.canConvert<QBrush>())
            maler->fillRect(option.rect, hintergrund.value<QBrush>());
        QStyledItemDelegate::paint(maler, ohneBalken, index);
        const QVariantList stuecke = index.data(BalkenRolle).toList();
        if (stuecke.isEmpty())
            return;
        const QRect achse(option.rect.left() + Rand, option.rect.bottom() - Rand - BalkenHoehe + 1,
            option.rect.width() - 2 * Rand, BalkenHoehe);
        maler->fillRect(achse, QColor(235, 235, 235));
        // Pixels per minute: a track of 120 pixels for an axis of 600 minutes gives 0.2, so a
        // stretch from minute 60 to 300 of the axis runs from pixel 12 to 60.
        const double proMinute = static_cast<double>(achse.width()) / (AchseEnde - AchseBeginn);
        // Three values make one stretch; the bound leaves out an incomplete group at the end.
        for (int i = 0; i + 2 < stuecke.size(); i += 3) {
            // Times outside the axis are pulled to its ends, so no bar leaves the track.
            const int von = std::clamp(stuecke[i].toInt(), AchseBeginn, AchseEnde);
            const int bis = std::clamp(stuecke[i + 1].toInt(), AchseBeginn, AchseEnde);
            const int x1 = achse.left() + static_cast<int>((von - AchseBeginn) * proMinute);
            const int x2 = achse.left() + static_cast<int>((bis - AchseBeginn) * proMinute);
            // At least one pixel wide, so that a very short stretch still shows.
            maler->fillRect(QRect(x1, achse.top(), std::max(1, x2 - x1), achse.height()),
                QColor::fromRgb(static_cast<QRgb>(stuecke[i + 2].toUInt())));
        }
    }
};

QTableWidgetItem *Feld(const QString &text)
{
    auto *feld = new QTableWidgetItem(text);
    feld->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    feld->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return feld;
}

} // namespace

TWochenuebersichtSeite::TWochenuebersichtSeite(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName(QStringLiteral("Wochenuebersicht"));
    UebersichtGrid = Erzeuge<QTableWidget>(this, "UebersichtGrid", { 8, 8, 757, 400 });
    UebersichtGrid->setColumnCount(Spalten);
    QStringList koepfe { QStringLiteral("Mitarbeiter") };
    for (int tag = 1; tag <= 6; ++tag)
        koepfe << UebersichtSpaltenKopf(tag, {});
    koepfe << QStringLiteral("Stunden / Soll");
    // Also creates the header items, whose texts UebersichtAnzeigen later replaces without
    // checking that they exist.
    UebersichtGrid->setHorizontalHeaderLabels(koepfe);
    UebersichtGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UebersichtGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    UebersichtGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    UebersichtGrid->setTabKeyNavigation(false);
    UebersichtGrid->verticalHeader()->hide();
    UebersichtGrid->horizontalHeader()->setHighlightSections(false);
    // Sets the mode of all columns, so it has to come before the two exceptions below, which it
    // would otherwise overwrite.
    UebersichtGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    UebersichtGrid->horizontalHeader()->setSectionResizeMode(NameSpalte, QHeaderView::Interactive);
    UebersichtGrid->horizontalHeader()->setSectionResizeMode(
        StundenSpalte, QHeaderView::Interactive);
    UebersichtGrid->setColumnWidth(NameSpalte, 130);
    UebersichtGrid->setColumnWidth(StundenSpalte, 80);
    // A narrow day breaks "7:30–14:00 Küche 1" after the time rather than
    // cutting it off; the rows grow to what their texts then need.
    UebersichtGrid->setWordWrap(true);
    UebersichtGrid->setItemDelegate(new TBalkenDelegate(UebersichtGrid));
    // Lets eventFilter see the table's key presses before the table does.
    UebersichtGrid->installEventFilter(this);
    connect(UebersichtGrid, &QTableWidget::cellDoubleClicked, this,
        &TWochenuebersichtSeite::UebersichtGridDoppelklick);
    connect(
        UebersichtGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte) {
            // Only the day columns count towards the row heights; the name and the hours do not.
            if (spalte >= ErsterTagSpalte && spalte < StundenSpalte)
                ZeilenHoehenSetzen();
        });
    LegendeLabel = Erzeuge<QLabel>(this, "LegendeLabel", { 8, 412, 757, 24 });
    LegendeLabel->setTextFormat(Qt::RichText);
    Anker.Wachsend(UebersichtGrid);
    Anker.Mitziehen(LegendeLabel);
}

void TWochenuebersichtSeite::Wachsen(QSize zuwachs)
{
    Anker.Anpassen(zuwachs);
}

void TWochenuebersichtSeite::SetDokument(TPlanDokument &dokument)
{
    Dok = &dokument;
    // Out of view the page is filled when it comes to the front.
    auto auffrischen = [this] {
        // A refresh that is skipped here is not lost, because showEvent fills the page anew.
        if (Bereit() && isVisible())
            Ausfuehren(this, [this] { UebersichtAnzeigen(); });
    };
    connect(Dok, &TPlanDokument::PlanGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::WocheGewechselt, this, auffrischen);
    connect(Dok, &TPlanDokument::AbwesenheitenGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::MitarbeiterGeaendert, this, auffrischen);
    connect(Dok, &TPlanDokument::RegelnGeaendert, this, auffrischen);
}

void TWochenuebersichtSeite::Loesen()
{
    // Ends all five connections made in SetDokument, so no change of the document reaches the page
    // without Dok.
    if (Dok != nullptr)
        disconnect(Dok, nullptr, this, nullptr);
    Dok = nullptr;
}

void TWochenuebersichtSeite::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    if (Bereit())
        Ausfuehren(this, [this] { UebersichtAnzeigen(); });
}

// Needs a document. Runs in the order sheet, column heads, colours, rows, heights, legend: the
// rows need the final colours, and the heights need the line counts of all rows.
void TWochenuebersichtSeite::UebersichtAnzeigen()
{
    // The previous sheet is kept for the comparison that decides which rows can stay.
    TUebersichtBlatt vorher = std::move(Blatt);
    Blatt = UebersichtBlatt(
        Dok->GetWoche(), Dok->GetMaListe(), Dok->GetKalenderwoche(), Dok->GetPlanablage());
    const TWochenuebersicht &uebersicht = Blatt.uebersicht;
    for (int tag = 1; tag <= 6; ++tag) {
        QTableWidgetItem *kopf = UebersichtGrid->horizontalHeaderItem(ErsterTagSpalte + tag - 1);
        // Heads are set on every run, even when all rows are kept.
        kopf->setText(
            UebersichtSpaltenKopf(tag, uebersicht.daten[static_cast<std::size_t>(tag - 1)]));
        kopf->setToolTip(Blatt.geschlossen[static_cast<std::size_t>(tag - 1)]);
    }

    // The three kinds keep their colours whoever is planned; a workplace
    // named otherwise gets one after them.
    std::map<QString, QRgb> farbeVon;
    std::map<std::string, QRgb> farbeDesPlatzes;
    std::vector<QString> arten;
    for (const std::string_view art : ArbeitsplatzArten)
        arten.push_back(AusRecord(art));
    for (const TUebersichtZeile &z : uebersicht.zeilen)
        for (const TUebersichtTag &t : z.tage)
            for (const TStrecke &s : t.strecken)
                if (!farbeDesPlatzes.contains(s.arbeitsplatz)) {
                    // Only a placeholder, which marks the workplace as seen so that its kind is
                    // worked out once in this loop; the colour follows when all kinds are known.
                    farbeDesPlatzes[s.arbeitsplatz] = 0;
                    if (const QString art = Art(s.arbeitsplatz);
                        std::find(arten.begin(), arten.end(), art) == arten.end())
                        arten.push_back(art);
                }
    // The colours start over after the eighth kind: the ninth, n = 8, gets the first colour again.
    for (std::size_t n = 0; n < arten.size(); ++n)
        farbeVon[arten[n]] = ArtFarben[n % ArtFarben.size()];
    // Every kind looked up here was entered in arten above, so each workplace finds its colour.
    for (auto &[platz, farbe] : farbeDesPlatzes)
        farbe = farbeVon[Art(platz)];

    const int anzahl = static_cast<int>(uebersicht.zeilen.size());
    // A row that would show what it shows keeps its cells, so that an edit
    // or coming back to the page costs what changed.
    const bool behalten = UebersichtGrid->rowCount() == anzahl
        && vorher.uebersicht.zeilen.size() == uebersicht.zeilen.size()
        && vorher.geschlossen == Blatt.geschlossen && farbeVon == GezeigteFarben;
    // Cells keep their bar colours as item data, so a changed assignment has to rebuild every row;
    // it is remembered here for the next run, after the comparison.
    GezeigteFarben = farbeVon;
    // Holds back repainting until the rows and their heights are complete.
    UebersichtGrid->setUpdatesEnabled(false);
    if (!behalten) {
        UebersichtGrid->clearContents();
        UebersichtGrid->setRowCount(anzahl);
    }
    ZellenZeilen.resize(static_cast<std::size_t>(anzahl));
    ZeilenJeTag.resize(static_cast<std::size_t>(anzahl));
    // Brings the counts of kept rows to the present column widths before the loop, because those
    // rows are skipped there. It also sets GezaehltBei, which the new cells are counted with.
    BreitenNachzaehlen();
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        const std::size_t i = static_cast<std::size_t>(zeile);
        const TUebersichtZeile &z = uebersicht.zeilen[i];
        const QString name = QString::fromStdString(NameVorname(*z.mitarbeiter));
        // The name is compared with the text on show, since the row holds the employee only as a
        // pointer. A skipped row keeps its entries in ZellenZeilen and ZeilenJeTag too.
        if (behalten && vorher.uebersicht.zeilen[i] == z
            && UebersichtGrid->item(zeile, NameSpalte)->text() == name)
            continue;
        UebersichtGrid->setItem(zeile, NameSpalte, Feld(name));
        for (int tag = 1; tag <= 6; ++tag) {
            const TUebersichtTag &t = z.Tag(tag);
            QStringList &text = ZellenZeilen[i][static_cast<std::size_t>(tag - 1)];
            // Written through the reference into ZellenZeilen, where ZeilenZaehlen reads it below;
            // the count must therefore come after this.
            text = UebersichtZellenText(Blatt, t, tag);
            const QString zellenText = text.join(u'\n');
            QTableWidgetItem *feld = Feld(zellenText);
            // An absence decides the colour even if the day has stretches; the grey is for days
            // that have a text but neither absence nor stretches.
            if (!t.abwesenheit.empty())
                feld->setBackground(Farben::Abwesend());
            else if (t.strecken.empty() && !text.isEmpty()) {
                feld->setBackground(Farben::Fix());
                feld->setData(ZuRolle, true);
            }
            if (!t.strecken.empty()) {
                QVariantList balken;
                // Start, end and colour in the order in which the delegate reads them.
                for (const TStrecke &s : t.strecken)
                    balken << s.Beginn() << s.Ende()
                           << static_cast<uint>(farbeDesPlatzes[s.arbeitsplatz]);
                feld->setData(BalkenRolle, balken);
            }
            if (!text.isEmpty())
                feld->setToolTip(zellenText);
            ZeilenJeTag[i][static_cast<std::size_t>(tag - 1)]
                = ZeilenZaehlen(i, tag, GezaehltBei[static_cast<std::size_t>(tag - 1)]);
            // The table takes ownership of the cell and deletes the one it replaces.
            UebersichtGrid->setItem(zeile, ErsterTagSpalte + tag - 1, feld);
        }
        QTableWidgetItem *stunden = Feld(UebersichtStunden(z));
        stunden->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        UebersichtGrid->setItem(zeile, StundenSpalte, stunden);
    }
    ZeilenHoehenSetzen();
    // After a refill GewaehlterMitarbeiter returns null until something is selected again.
    UebersichtGrid->clearSelection();
    UebersichtGrid->setUpdatesEnabled(true);

    // The label shows rich text, so the week's text and the kinds are escaped; a "<" or "&" in a
    // name would otherwise be read as markup.
    QString legende
        = UebersichtWoche(Blatt).toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;&nbsp; ");
    for (const QString &art : arten) {
        legende += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;&nbsp; ")
                       .arg(QColor::fromRgb(farbeVon[art]).name(), art.toHtmlEscaped());
    }
    LegendeLabel->setText(legende);
}

// Returns how many lines a text takes at the given width. Results are kept by width and text, so
// texts that recur across rows and refills are measured once.
int TWochenuebersichtSeite::Umbrochen(const QString &text, int breite)
{
    QHash<QString, int> &bekannt = Umbrueche[breite];
    const auto gemerkt = bekannt.constFind(text);
    if (gemerkt != bekannt.constEnd())
        return *gemerkt;
    const QFontMetrics fm = UebersichtGrid->fontMetrics();
    const QRect rahmen = fm.boundingRect(QRect(0, 0, std::max(1, breite), 1 << 20),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // Rounded, because the measured height need not be an exact multiple of the line spacing: 31
    // pixels at a spacing of 16 give 1.94 and so 2 lines. An empty text counts as one.
    const int zeilen = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(rahmen.height()) / fm.lineSpacing())));
    bekannt.insert(text, zeilen);
    return zeilen;
}

int TWochenuebersichtSeite::TextBreite(int tag) const
{
    // What the delegate leaves the text: the day's column without the grid
    // line and the style's margins on both sides.
    const int rand = UebersichtGrid->style()->pixelMetric(
                         QStyle::PM_FocusFrameHMargin, nullptr, UebersichtGrid)
        + 1;
    // With a focus margin of 2 the edge is 3 on each side, so a column of 100 leaves 100 - 1 - 6 =
    // 93. A very narrow column can go below zero, which Umbrochen raises to 1.
    return UebersichtGrid->columnWidth(ErsterTagSpalte + tag - 1) - 1 - 2 * rand;
}

int TWochenuebersichtSeite::ZeilenZaehlen(std::size_t zeile, int tag, int breite)
{
    const QStringList &texte = ZellenZeilen[zeile][static_cast<std::size_t>(tag - 1)];
    // A closed day says the same in every row, and its grey column marks it
    // already: it takes the lines the row has, and its tooltip the rest.
    if (texte.size() == 1 && texte.front() == Blatt.geschlossen[static_cast<std::size_t>(tag - 1)])
        return 1;
    // Each text starts on a new line in the cell, so the lines add up: one text wrapped to two and
    // one of a single line make three. A day without texts gives 0.
    int zeilen = 0;
    for (const QString &text : texte)
        zeilen += Umbrochen(text, breite);
    return zeilen;
}

void TWochenuebersichtSeite::BreitenNachzaehlen()
{
    // A resized column can call this while the table's row count has changed but the vectors have
    // not, so only rows present in both are counted.
    const std::size_t anzahl = std::min<std::size_t>(
        static_cast<std::size_t>(UebersichtGrid->rowCount()), ZellenZeilen.size());
    // Only a day whose width changed is counted again.
    for (int tag = 1; tag <= 6; ++tag) {
        const int breite = TextBreite(tag);
        if (breite == GezaehltBei[static_cast<std::size_t>(tag - 1)])
            continue;
        // Noted per day, so a second call at the same width does no work.
        GezaehltBei[static_cast<std::size_t>(tag - 1)] = breite;
        for (std::size_t zeile = 0; zeile < anzahl; ++zeile)
            ZeilenJeTag[zeile][static_cast<std::size_t>(tag - 1)]
                = ZeilenZaehlen(zeile, tag, breite);
    }
}

void TWochenuebersichtSeite::ZeilenHoehenSetzen()
{
    // Comes first so that the heights rest on counts for the present widths.
    BreitenNachzaehlen();
    const std::size_t anzahl = std::min<std::size_t>(
        static_cast<std::size_t>(UebersichtGrid->rowCount()), ZeilenJeTag.size());
    const int zeilenHoehe = UebersichtGrid->fontMetrics().lineSpacing();
    for (std::size_t zeile = 0; zeile < anzahl; ++zeile) {
        const std::array<int, 6> &jeTag = ZeilenJeTag[zeile];
        // The day with the most lines sets the height of the row; a row without any text still
        // gets one line.
        const int zeilen = std::max(1, *std::max_element(jeTag.begin(), jeTag.end()));
        // Two lines at a spacing of 16 give 32 + 4 + 9 = 45 pixels: the text, the bar and three
        // gaps.
        const int hoehe = zeilen * zeilenHoehe + BalkenHoehe + 3 * Rand;
        // Rows that already have the right height are left alone, which spares the table needless
        // layout work.
        if (UebersichtGrid->rowHeight(static_cast<int>(zeile)) != hoehe)
            UebersichtGrid->setRowHeight(static_cast<int>(zeile), hoehe);
    }
}

const TMitarbeiter *TWochenuebersichtSeite::GewaehlterMitarbeiter() const
{
    // Chosen by the user: the cursor the table puts on the first row by
    // itself selects nobody.
    const QList<QTableWidgetItem *> gewaehlt = UebersichtGrid->selectedItems();
    if (gewaehlt.isEmpty())
        return nullptr;
    const int zeile = gewaehlt.front()->row();
    // Table rows are used as indexes into the sheet, so the row is checked against the sheet's own
    // length.
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= Blatt.uebersicht.zeilen.size())
        return nullptr;
    return Blatt.uebersicht.zeilen[static_cast<std::size_t>(zeile)].mitarbeiter;
}

void TWochenuebersichtSeite::UebersichtGridDoppelklick(int zeile, int spalte)
{
    // The name column gives 0 and the hours column 7; both fall outside 1 to 6 and are ignored.
    const int tag = spalte - ErsterTagSpalte + 1;
    if (tag < 1 || tag > 6 || zeile < 0
        || static_cast<std::size_t>(zeile) >= Blatt.uebersicht.zeilen.size())
        return;
    const TUebersichtTag &t = Blatt.uebersicht.zeilen[static_cast<std::size_t>(zeile)].Tag(tag);
    // Free, closed and purely absent days have no plan cells to show, so no signal is sent.
    if (t.strecken.empty())
        return;
    std::vector<TZelle> zellen;
    // All stretches of the day are gathered first, so the receiver gets them in one signal.
    for (const TStrecke &s : t.strecken) {
        const std::vector<TZelle> teil = s.Zellen();
        zellen.insert(zellen.end(), teil.begin(), teil.end());
    }
    emit ZellenZeigen(tag, zellen);
}

bool TWochenuebersichtSeite::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Enter on a day acts as a double-click on it.
    if (objekt == UebersichtGrid && ereignis->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // Without a current cell both values are -1, which the double-click handler turns
            // away.
            UebersichtGridDoppelklick(
                UebersichtGrid->currentRow(), UebersichtGrid->currentColumn());
            // Keeps the key from the table, even if the cell had nothing to show.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
