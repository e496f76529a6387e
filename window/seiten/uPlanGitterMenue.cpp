/*
 * Turns the selected cells of the plan grid into a range of blocks at one workplace and offers a
 * menu to assign an employee to it, free it or pin it. Right click, double click and Return all
 * end in MenueOeffnen, which builds a new menu for the selection of that moment; Delete frees
 * blocks without a menu. Each command runs inside Ausfuehren and changes the plan through Aendern,
 * which hands the change to the document and then emits Geaendert. The commands need a document,
 * so their callers ask Bereit() first.
 */
#include "uPlanGitterMenue.h"

#include "uBefehle.h"
#include "uDialoge.h"
#include "uMAListe.h"
#include "uPlanDokument.h"
#include "uTagesplan.h"
#include "uVerstossMarke.h"
#include "uWoche.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>

namespace
{

// The time and block number columns come before the workplaces, so table column 2 is workplace 0.
constexpr int FixeSpalten = 2;

} // namespace

TPlanGitterMenue::TPlanGitterMenue(QTableWidget *gitter, QWidget *seite)
    : QObject(seite)
    , Gitter(gitter)
    , Seite(seite)
{
    // One rectangle at a time; only its current column counts.
    Gitter->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the grid's key presses before the grid does.
    Gitter->installEventFilter(this);
    connect(Gitter, &QTableWidget::cellDoubleClicked, this, [this] { MenueAmGitter(); });
    connect(Gitter, &QTableWidget::customContextMenuRequested, this, [this](const QPoint &wo) {
        // A right click outside the selection selects the cell under it.
        const QModelIndex index = Gitter->indexAt(wo);
        // A right click inside the selection leaves it alone, so a range of several rows survives
        // to the menu.
        if (index.isValid() && !Gitter->selectionModel()->isSelected(index))
            Gitter->setCurrentCell(index.row(), index.column());
        MenueOeffnen(Gitter->viewport()->mapToGlobal(wo));
    });
}

// Empty when there is no current cell or it lies in the fixed columns. With rows 4 to 6 selected
// in column 3 and the current cell among them, the result is workplace 1, blocks 5 to 7.
std::optional<TAuswahl> TPlanGitterMenue::Auswahl() const
{
    const int spalte = Gitter->currentColumn();
    const int zeile = Gitter->currentRow();
    if (spalte < FixeSpalten || zeile < 0)
        return std::nullopt;
    // Without a selected range around the current cell, that cell alone counts.
    int von = zeile;
    int bis = zeile;
    for (const QTableWidgetSelectionRange &bereich : Gitter->selectedRanges()) {
        if (bereich.leftColumn() <= spalte && spalte <= bereich.rightColumn()
            && bereich.topRow() <= zeile && zeile <= bereich.bottomRow()) {
            von = bereich.topRow();
            bis = bereich.bottomRow();
        }
    }
    // Table row 0 is block 1.
    return TAuswahl { Dok != nullptr ? Dok->GetTag() : 1, spalte - FixeSpalten, von + 1, bis + 1 };
}

QMenu *TPlanGitterMenue::OffenesMenue() const
{
    return Menue != nullptr && Menue->isVisible() ? Menue.data() : nullptr;
}

// For double click and Return, which bring no mouse position: the menu opens at the centre of the
// current cell.
void TPlanGitterMenue::MenueAmGitter()
{
    const QRect zelle = Gitter->visualRect(Gitter->currentIndex());
    MenueOeffnen(Gitter->viewport()->mapToGlobal(zelle.center()));
}

void TPlanGitterMenue::MenueOeffnen(const QPoint &wo)
{
    if (!Bereit())
        return;
    const std::optional<TAuswahl> auswahl = Auswahl();
    if (!auswahl)
        return;
    // A closed menu stays in memory until the next one is opened; on the first call the pointer is
    // null and delete does nothing.
    delete Menue;
    Menue = new QMenu(Gitter);
    Menue->setObjectName(QStringLiteral("BearbeitenMenue"));
    Menue->setFont(Seite->window()->font());

    // Stays false unless the function below runs to its end, so a half-built menu is not shown.
    bool gebaut = false;
    Ausfuehren(Seite, [&] {
        TWoche &woche = Dok->GetWoche();
        const std::vector<TKandidat> kandidaten = Kandidaten(woche, Dok->GetMaListe(), *auswahl);
        const TArbeitszeitPruefung &pruefung = Dok->Pruefung();
        const TBloecke bloecke = BlockBereich(auswahl->von, auswahl->bis);
        QMenu *einsetzen = Menue->addMenu(QStringLiteral("Einsetzen"));
        einsetzen->setObjectName(QStringLiteral("EinsetzenMenue"));
        // Those who may take the blocks first, the others under "Weitere".
        const auto mitGrund = std::find_if(kandidaten.begin(), kandidaten.end(),
            [](const TKandidat &k) { return !k.grund.Keiner(); });
        // The split relies on the candidates without a reason coming first: with three of them
        // before two others it is 3. If nobody has a reason it equals the size, and no one lands
        // under "Weitere".
        const auto ersterWeiterer = static_cast<std::size_t>(mitGrund - kandidaten.begin());
        QMenu *weitere = nullptr;
        // Qt seeks the place of each new action through the menu's list:
        // added from the last candidate to the first, each goes before the
        // one added just before it, found at once among thousands.
        QAction *vorGeeignetem = nullptr;
        // Null makes insertAction append, which is right for the last entry of the submenu. The
        // suitable ones start before the separator instead and so stay above it.
        QAction *vorWeiterem = nullptr;
        if (mitGrund != kandidaten.end()) {
            vorGeeignetem = einsetzen->addSeparator();
            weitere = einsetzen->addMenu(QStringLiteral("Weitere Mitarbeiter…"));
            weitere->setObjectName(QStringLiteral("WeitereMenue"));
        }
        // The index is unsigned, so it is tested before it is lowered: three candidates give 2, 1,
        // 0, and none gives no pass.
        for (std::size_t i = kandidaten.size(); i-- > 0;) {
            const TKandidat &kandidat = kandidaten[i];
            const bool weiterer = i >= ersterWeiterer;
            QMenu *ziel = weiterer ? weitere : einsetzen;
            // A reference to the pointer, so that setting it after the insert moves the mark of
            // the right list.
            QAction *&vor = weiterer ? vorWeiterem : vorGeeignetem;
            QString text = QString::fromStdString(kandidat.text);
            QStringList verstoesse;
            for (const TVerstoss &v :
                pruefung.Kandidat(*kandidat.m, auswahl->tag, auswahl->arbeitsplatz, bloecke)) {
                // The reason he may not take the blocks says these already.
                const bool gesagt
                    = v.regel == TRegel::Doppelbelegung || v.regel == TRegel::NichtVerfuegbar;
                // Both rules are left out only if the candidate has a reason; otherwise they would
                // go unmentioned.
                if (!(gesagt && !kandidat.grund.Keiner()))
                    verstoesse << QString::fromStdString(Kurztext(v));
            }
            if (!verstoesse.isEmpty())
                text += QStringLiteral(" – ") + verstoesse.join(QStringLiteral(", "));
            auto *aktion = new QAction(text, ziel);
            ziel->insertAction(vor, aktion);
            vor = aktion;
            if (!verstoesse.isEmpty())
                aktion->setIcon(VerstossSymbol());
            // The candidate list is gone by the time the action fires, so the action keeps the
            // employee pointer and a copy of the selection.
            TMitarbeiter *m = kandidat.m;
            const TAuswahl a = *auswahl;
            connect(aktion, &QAction::triggered, this, [this, a, m] {
                if (Bereit())
                    Ausfuehren(Seite, [&] { Einsetzen(a, m); });
            });
        }
        if (kandidaten.empty())
            einsetzen->setEnabled(false);

        QAction *freigeben = Menue->addAction(QStringLiteral("Freigeben"));
        freigeben->setObjectName(QStringLiteral("FreigebenAktion"));
        // Entf itself is the grid's key, not the menu's.
        freigeben->setText(QStringLiteral("Freigeben\tEntf"));
        const bool besetzt = HatBesetzte(woche, *auswahl);
        freigeben->setEnabled(besetzt);
        connect(freigeben, &QAction::triggered, this, [this] {
            if (Bereit())
                Ausfuehren(Seite, [this] { Freigeben(); });
        });
        // Blocks that are only partly pinned get "Festhalten", which then pins the whole
        // selection.
        const bool fest = besetzt && AlleFest(woche, *auswahl);
        QAction *pin
            = Menue->addAction(fest ? QStringLiteral("Lösen") : QStringLiteral("Festhalten"));
        pin->setObjectName(QStringLiteral("FesthaltenAktion"));
        pin->setEnabled(besetzt);
        // The state is captured with the label, so the action does what its text says.
        connect(pin, &QAction::triggered, this, [this, fest] {
            if (Bereit())
                Ausfuehren(Seite, [this, fest] { Festhalten(!fest); });
        });
        gebaut = true;
    });
    // A selection the plan does not have (rows below a short shift) was
    // reported; no menu then.
    if (gebaut)
        Menue->popup(wo);
}

// The change returns the employee whose hours line goes out with Geaendert; null sends an empty
// text. The result is read right after PlanAendern, so the change must have run by then.
void TPlanGitterMenue::Aendern(
    const QString &name, const std::function<TMitarbeiter *()> &aenderung)
{
    TMitarbeiter *betroffen = nullptr;
    Dok->PlanAendern(name, [&] { betroffen = aenderung(); });
    emit Geaendert(
        betroffen != nullptr ? QString::fromStdString(StundenZeile(*betroffen)) : QString());
}

// The obstacle is worked out afresh at the click. One that blocks ends with a message, any other
// needs a yes, and none goes straight to the change.
void TPlanGitterMenue::Einsetzen(const TAuswahl &auswahl, TMitarbeiter *m)
{
    const TGrund grund = Hindernis(Dok->GetWoche(), auswahl, *m);
    if (grund.sperrt) {
        Dialoge::Meldung(
            Seite, QMessageBox::Warning, AnwendungsTitel(), QString::fromStdString(grund.text));
        return;
    }
    if (!grund.Keiner()
        && !Dialoge::Frage(Seite, QMessageBox::Question, AnwendungsTitel(),
            QString::fromStdString(TrotzdemFrage(*m, grund))))
        return;
    // The leading :: is needed because the member of the same name hides the free function.
    Aendern(QStringLiteral("Einsetzen"), [&] {
        ::Einsetzen(Dok->GetWoche(), auswahl, *m);
        return m;
    });
}

void TPlanGitterMenue::Freigeben()
{
    const std::optional<TAuswahl> auswahl = Auswahl();
    // The Delete key arrives here without the menu's greyed-out entry, so empty blocks are turned
    // away again before a change is made.
    if (!auswahl || !HatBesetzte(Dok->GetWoche(), *auswahl))
        return;
    Aendern(QStringLiteral("Freigeben"), [&] { return ::Freigeben(Dok->GetWoche(), *auswahl); });
}

void TPlanGitterMenue::Festhalten(bool fest)
{
    const std::optional<TAuswahl> auswahl = Auswahl();
    if (!auswahl)
        return;
    Aendern(fest ? QStringLiteral("Festhalten") : QStringLiteral("Lösen"),
        [&] { return ::Festhalten(Dok->GetWoche(), *auswahl, fest); });
}

// Returning true keeps the key from the grid. While Bereit() is false, keys pass on to the grid as
// usual.
bool TPlanGitterMenue::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == Gitter && ereignis->type() == QEvent::KeyPress && Bereit()) {
        const int taste = static_cast<QKeyEvent *>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            MenueAmGitter();
            return true;
        }
        if (taste == Qt::Key_Delete) {
            Ausfuehren(Seite, [this] { Freigeben(); });
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
