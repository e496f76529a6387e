/*
 * Shows the absences of one personnel number in a modal dialog and writes each change straight to
 * the plan file. The table's rows mirror two vectors, the readable absences first and the
 * unreadable ones below, and the row number is the only link between them. Adding, changing and
 * removing go through Aendern, which runs the change and the update of the hour credits in one
 * write operation and then reloads the list from the file. Selecting a readable row copies it into
 * the input fields, from which AusFeldern builds the absence to store.
 */
#include "uAbwesenheitenDialog.h"

#include "uAbwesenheiten.h"
#include "uBefehle.h"
#include "uDialoge.h"
#include "uMAListe.h"
#include "uPlanablage.h"
#include "uStundenkonto.h"
#include "uTagesplan.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace
{

// Spalten is the number of columns and sizes the table and the text arrays, so a new column must
// go before it. BemerkungSpalte has to stay last, as the last section is the one that stretches.
enum Spalte { VonSpalte, BisSpalte, ArtSpalte, BemerkungSpalte, Spalten };

// The order must follow the enum's values counted from zero: AuswahlGeaendert uses the value of an
// absence's kind as the index into the combo box filled from here.
constexpr TAbwesenheitsArt Arten[] = { TAbwesenheitsArt::Urlaub, TAbwesenheitsArt::Krank,
    TAbwesenheitsArt::Frei, TAbwesenheitsArt::Sonstiges };

QDate AlsQDate(TDatum datum)
{
    return QDate(static_cast<int>(datum.year()), static_cast<int>(unsigned(datum.month())),
        static_cast<int>(unsigned(datum.day())));
}

TDatum AlsDatum(QDate datum)
{
    // Expects a valid QDate. The date fields supply one, as a QDateEdit does not hold an empty
    // date.
    return std::chrono::year(datum.year())
        / std::chrono::month(static_cast<unsigned>(datum.month()))
        / std::chrono::day(static_cast<unsigned>(datum.day()));
}

QString Text(std::string_view utf8)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// How many employees of the staff list have this number.
int MitNummer(const TMaListe &staff, std::int32_t persNr)
{
    int anzahl = 0;
    // The staff list counts from 1, so Count() itself is a valid index. The employee being edited
    // is counted too, which is why only a result above 1 means that the number is shared.
    for (std::int32_t i = 1; i <= staff.Count(); ++i) {
        if (staff.GetMitarbeiter(i)->GetPersNr() == persNr)
            ++anzahl;
    }
    return anzahl;
}

// A date typed as "22.12.2026": the field moves on to the month by itself
// once the day has two digits, and the dot typed after it would skip the
// month as well. A dot right after such a move is swallowed.
class TDatumsfeld : public QDateEdit
{
public:
    using QDateEdit::QDateEdit;

protected:
    // For "22.12.2026" the second 2 moves the field from day to month and sets the flag, so the
    // dot that follows is dropped. The 1 of the month then goes to the base class, does not change
    // the section and clears the flag. A comma is treated like a dot.
    void keyPressEvent(QKeyEvent *ereignis) override
    {
        const QString text = ereignis->text();
        if (Weitergerueckt && (text == QStringLiteral(".") || text == QStringLiteral(","))) {
            // Cleared at once, so only a single separator is swallowed and a second one reaches
            // the base class.
            Weitergerueckt = false;
            ereignis->accept();
            return;
        }
        // Must be read before the base class handles the key, since comparing the section before
        // and after is how the move is noticed.
        const int vorher = currentSectionIndex();
        QDateEdit::keyPressEvent(ereignis);
        Weitergerueckt
            = text.size() == 1 && text.front().isDigit() && currentSectionIndex() != vorher;
    }

private:
    bool Weitergerueckt = false;
};

QDateEdit *Datumsfeld(QWidget *eltern, const char *name)
{
    auto *feld = new TDatumsfeld(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    feld->setCalendarPopup(true);
    feld->setLocale(QLocale(QLocale::German, QLocale::Germany));
    feld->setDate(AlsQDate(Heute()));
    return feld;
}

QPushButton *Knopf(QWidget *eltern, const char *name, const QString &text)
{
    auto *knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in an input field would
    // press one of them.
    knopf->setAutoDefault(false);
    return knopf;
}

// Keeps references to the plan file and the staff list, so both must outlive the dialog.
class TAbwesenheitenDialog : public QDialog
{
public:
    TAbwesenheitenDialog(
        QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m);

    // True only after a change has been committed; a failed attempt does not count.
    bool Geaendert() const { return Bearbeitet; }

private:
    void Aufbauen(const TMaListe &staff, const TMitarbeiter &m);
    // Reads the list back from the plan file and selects the absence with
    // that Id, if it is still there.
    void Neuladen(std::optional<std::int64_t> markieren);
    void AuswahlGeaendert();
    // Points into Abwesenheitsliste, or is null when nothing or an unreadable row is selected.
    // Neuladen makes the pointer invalid, so whatever is needed beyond it must be copied first.
    const TAbwesenheit *Ausgewaehlt() const;
    // A selected line that stands for a row whose dates do not read.
    const TUnlesbareAbwesenheit *AusgewaehltUnlesbar() const;
    // Leaves the Id for the caller to set, as the fields do not know whether they describe a new
    // absence or an existing one.
    TAbwesenheit AusFeldern() const;
    // Runs a change of the file, with the credit of the kept weeks the
    // absences it names (as they were and as they are) touch, in one
    // transaction; whether it worked or not, the list then shows what the
    // file holds.
    void Aendern(const std::function<std::optional<std::int64_t>(std::vector<TAbwesenheit> &)>
            &aenderung);
    void HinzufuegenBtnClick();
    void AendernBtnClick();
    void EntfernenBtnClick();

    TPlanablage &Ablage;
    TMaListe &Staff;
    TAbwesenheiten Abwesenheiten;
    std::int32_t PersNr;
    // Element i belongs to table row i. The rows of Unlesbar follow directly, so the two must be
    // refilled together with the table.
    std::vector<TAbwesenheit> Abwesenheitsliste;
    // Shown below the others, so that they can be removed.
    std::vector<TUnlesbareAbwesenheit> Unlesbar;
    bool Bearbeitet = false;

    QTableWidget *Liste = nullptr;
    QDateEdit *VonDatum = nullptr;
    QDateEdit *BisDatum = nullptr;
    QComboBox *ArtCombo = nullptr;
    QLineEdit *BemerkungEdit = nullptr;
    QPushButton *HinzufuegenBtn = nullptr;
    QPushButton *AendernBtn = nullptr;
    QPushButton *EntfernenBtn = nullptr;
    QPushButton *SchliessenBtn = nullptr;
};

TAbwesenheitenDialog::TAbwesenheitenDialog(
    QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m)
    : QDialog(eltern)
    , Ablage(ablage)
    , Staff(staff)
    , Abwesenheiten(ablage)
    , PersNr(m.GetPersNr())
{
    setObjectName(QStringLiteral("AbwesenheitenDialog"));
    setWindowTitle(QStringLiteral("Abwesenheiten – ") + Text(PlanEintrag(m)));
    Aufbauen(staff, m);
    // Runs after Aufbauen because it fills the widgets created there. If reading fails, the error
    // is shown and the dialog still opens, with an empty list.
    Ausfuehren(this, [this] { Neuladen(std::nullopt); });
}

void TAbwesenheitenDialog::Aufbauen(const TMaListe &staff, const TMitarbeiter &m)
{
    auto *aufbau = new QVBoxLayout(this);

    // The absences belong to the number, not to the person: whoever shares
    // it is away too.
    if (MitNummer(staff, m.GetPersNr()) > 1) {
        auto *hinweis = new QLabel(QStringLiteral("Die Personalnummer %1 haben mehrere "
                                                  "Mitarbeiter: die Abwesenheiten gelten für alle.")
                                       .arg(m.GetPersNr()),
            this);
        hinweis->setObjectName(QStringLiteral("MehrfachHinweis"));
        hinweis->setWordWrap(true);
        aufbau->addWidget(hinweis);
    }
    const std::optional<std::string> nurLesend = Ablage.NurLesendGrund();
    if (nurLesend) {
        auto *grund = new QLabel(Text(*nurLesend), this);
        grund->setObjectName(QStringLiteral("NurLesendHinweis"));
        grund->setWordWrap(true);
        aufbau->addWidget(grund);
    }

    Liste = new QTableWidget(0, Spalten, this);
    Liste->setObjectName(QStringLiteral("AbwesenheitenListe"));
    Liste->setHorizontalHeaderLabels({ QStringLiteral("Von"), QStringLiteral("Bis"),
        QStringLiteral("Art"), QStringLiteral("Bemerkung") });
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->verticalHeader()->hide();
    Liste->horizontalHeader()->setHighlightSections(false);
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->setMinimumSize(480, 180);
    aufbau->addWidget(Liste);

    auto *felder = new QFormLayout;
    VonDatum = Datumsfeld(this, "VonDatum");
    felder->addRow(QStringLiteral("Von:"), VonDatum);
    BisDatum = Datumsfeld(this, "BisDatum");
    felder->addRow(QStringLiteral("Bis:"), BisDatum);
    ArtCombo = new QComboBox(this);
    ArtCombo->setObjectName(QStringLiteral("ArtCombo"));
    // The enum value travels as item data; AusFeldern reads it back from there.
    for (TAbwesenheitsArt art : Arten)
        ArtCombo->addItem(Text(ArtText(art)), static_cast<int>(art));
    // Which kinds are credited against the week's target.
    auto *soll = new QLabel(this);
    soll->setObjectName(QStringLiteral("SollHinweis"));
    auto sollZeigen = [this, soll] {
        const auto art = static_cast<TAbwesenheitsArt>(ArtCombo->currentData().toInt());
        soll->setText(ZaehltFuerSoll(art) ? QStringLiteral("zählt zum Soll")
                                          : QStringLiteral("zählt nicht zum Soll"));
    };
    // Called once by hand, because the first entry was selected before the signal was connected.
    sollZeigen();
    connect(ArtCombo, &QComboBox::currentIndexChanged, soll, sollZeigen);
    auto *artZeile = new QHBoxLayout;
    artZeile->addWidget(ArtCombo);
    artZeile->addWidget(soll, 1);
    felder->addRow(QStringLiteral("Art:"), artZeile);
    BemerkungEdit = new QLineEdit(this);
    BemerkungEdit->setObjectName(QStringLiteral("BemerkungEdit"));
    felder->addRow(QStringLiteral("Bemerkung:"), BemerkungEdit);
    aufbau->addLayout(felder);

    auto *knoepfe = new QHBoxLayout;
    HinzufuegenBtn = Knopf(this, "HinzufuegenBtn", QStringLiteral("Hinzufügen"));
    AendernBtn = Knopf(this, "AendernBtn", QStringLiteral("Ändern"));
    EntfernenBtn = Knopf(this, "EntfernenBtn", QStringLiteral("Entfernen"));
    SchliessenBtn = Knopf(this, "SchliessenBtn", QStringLiteral("Schließen"));
    knoepfe->addWidget(HinzufuegenBtn);
    knoepfe->addWidget(AendernBtn);
    knoepfe->addWidget(EntfernenBtn);
    knoepfe->addStretch();
    knoepfe->addWidget(SchliessenBtn);
    aufbau->addLayout(knoepfe);

    // The list and the close button stay usable. AuswahlGeaendert checks for read-only as well,
    // otherwise selecting a row would enable two of these buttons again.
    if (nurLesend) {
        for (QWidget *w : std::initializer_list<QWidget *> { VonDatum, BisDatum, ArtCombo,
                 BemerkungEdit, HinzufuegenBtn, AendernBtn, EntfernenBtn })
            w->setEnabled(false);
    }

    connect(HinzufuegenBtn, &QPushButton::clicked, this, [this] { HinzufuegenBtnClick(); });
    connect(AendernBtn, &QPushButton::clicked, this, [this] { AendernBtnClick(); });
    connect(EntfernenBtn, &QPushButton::clicked, this, [this] { EntfernenBtnClick(); });
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Liste, &QTableWidget::itemSelectionChanged, this, [this] { AuswahlGeaendert(); });
}

void TAbwesenheitenDialog::Neuladen(std::optional<std::int64_t> markieren)
{
    // Emptied first: should reading fail, no line stands for an absence that
    // may be gone.
    Abwesenheitsliste.clear();
    Unlesbar.clear();
    Liste->setRowCount(0);
    Abwesenheitsliste = Abwesenheiten.Liste(PersNr);
    Unlesbar = Abwesenheiten.Unlesbare(PersNr);
    Liste->setRowCount(static_cast<int>(Abwesenheitsliste.size() + Unlesbar.size()));
    int auswahl = -1;
    for (int zeile = 0; zeile < Liste->rowCount(); ++zeile) {
        const auto index = static_cast<std::size_t>(zeile);
        // Rows past the readable absences stand for unreadable ones: with three readable and two
        // unreadable, row 3 shows Unlesbar[0] and row 4 Unlesbar[1].
        if (index >= Abwesenheitsliste.size()) {
            // The dates as the file holds them.
            const TUnlesbareAbwesenheit &u = Unlesbar[index - Abwesenheitsliste.size()];
            const QString texte[Spalten]
                = { Text(u.Von), Text(u.Bis), QStringLiteral("unlesbar"), Text(u.Bemerkung) };
            for (int spalte = 0; spalte < Spalten; ++spalte)
                Liste->setItem(zeile, spalte, new QTableWidgetItem(texte[spalte]));
            continue;
        }
        const TAbwesenheit &a = Abwesenheitsliste[index];
        const QString texte[Spalten] = { Text(Datumstext(a.Von)), Text(Datumstext(a.Bis)),
            Text(ArtText(a.Art)), Text(a.Bemerkung) };
        for (int spalte = 0; spalte < Spalten; ++spalte)
            Liste->setItem(zeile, spalte, new QTableWidgetItem(texte[spalte]));
        // Compared by Id rather than by row, since an absence may sit in another row after a
        // change of its dates.
        if (markieren && a.Id == *markieren)
            auswahl = zeile;
    }
    // The remark keeps the room that is left: sizing it to its text as well
    // would shrink it and leave the list's right part empty.
    for (int spalte = 0; spalte < Spalten - 1; ++spalte)
        Liste->resizeColumnToContents(spalte);
    // Selecting the row also fills the input fields through the selection signal. The direct call
    // below covers the case without a selection, where the buttons have to be switched off.
    if (auswahl >= 0)
        Liste->selectRow(auswahl);
    AuswahlGeaendert();
}

const TAbwesenheit *TAbwesenheitenDialog::Ausgewaehlt() const
{
    const QList<QTableWidgetItem *> auswahl = Liste->selectedItems();
    if (auswahl.isEmpty())
        return nullptr;
    // Whole rows are selected, one at a time, so the first item tells the row.
    const auto zeile = static_cast<std::size_t>(auswahl.front()->row());
    // The bound check also covers selection signals that arrive while Neuladen has emptied the
    // vectors but the table still has rows.
    return zeile < Abwesenheitsliste.size() ? &Abwesenheitsliste[zeile] : nullptr;
}

const TUnlesbareAbwesenheit *TAbwesenheitenDialog::AusgewaehltUnlesbar() const
{
    const QList<QTableWidgetItem *> auswahl = Liste->selectedItems();
    if (auswahl.isEmpty())
        return nullptr;
    const auto zeile = static_cast<std::size_t>(auswahl.front()->row());
    // The first test also keeps the unsigned subtraction after it from wrapping round for a
    // readable row.
    if (zeile < Abwesenheitsliste.size() || zeile - Abwesenheitsliste.size() >= Unlesbar.size())
        return nullptr;
    return &Unlesbar[zeile - Abwesenheitsliste.size()];
}

void TAbwesenheitenDialog::AuswahlGeaendert()
{
    const TAbwesenheit *a = Ausgewaehlt();
    const bool schreibbar = !Ablage.NurLesend();
    AendernBtn->setEnabled(schreibbar && a != nullptr);
    // An unreadable row can be removed but not changed, as it has no dates to put into the fields.
    EntfernenBtn->setEnabled(schreibbar && (a != nullptr || AusgewaehltUnlesbar() != nullptr));
    // Without a readable selection the fields keep their contents, so what the user has typed is
    // not lost.
    if (a == nullptr)
        return;
    VonDatum->setDate(AlsQDate(a->Von));
    BisDatum->setDate(AlsQDate(a->Bis));
    ArtCombo->setCurrentIndex(static_cast<int>(a->Art));
    BemerkungEdit->setText(Text(a->Bemerkung));
}

TAbwesenheit TAbwesenheitenDialog::AusFeldern() const
{
    TAbwesenheit a;
    a.PersNr = PersNr;
    a.Von = AlsDatum(VonDatum->date());
    a.Bis = AlsDatum(BisDatum->date());
    a.Art = static_cast<TAbwesenheitsArt>(ArtCombo->currentData().toInt());
    a.Bemerkung = BemerkungEdit->text().trimmed().toStdString();
    return a;
}

void TAbwesenheitenDialog::Aendern(
    const std::function<std::optional<std::int64_t>(std::vector<TAbwesenheit> &)> &aenderung)
{
    // Starts with the present selection, so that the same row is marked again if the change fails.
    // The new Id replaces it only after the commit.
    std::optional<std::int64_t> markieren;
    if (const TAbwesenheit *a = Ausgewaehlt())
        markieren = a->Id;
    Ausfuehren(this, [&] {
        TPlanablage::TSchreibvorgang vorgang(Ablage);
        std::vector<TAbwesenheit> geaendert;
        // The callback does the actual change, puts the absences concerned into geaendert and
        // returns the Id to select afterwards.
        const std::optional<std::int64_t> neu = aenderung(geaendert);
        // Has to follow the callback, which fills geaendert, and come before Festschreiben, so
        // that the credits are committed together with the absences or not at all.
        TStundenkonto(Ablage).GutschriftenNachfuehren(vorgang, geaendert, Staff);
        vorgang.Festschreiben();
        markieren = neu;
        Bearbeitet = true;
    });
    // Wrapped on its own, so the list is reloaded even when the change above ended in an error.
    Ausfuehren(this, [&] { Neuladen(markieren); });
}

void TAbwesenheitenDialog::HinzufuegenBtnClick()
{
    Aendern([this](std::vector<TAbwesenheit> &geaendert) -> std::optional<std::int64_t> {
        TAbwesenheit neu = AusFeldern();
        // The Id given by the store is needed twice: in the copy passed on for the credits, and to
        // select the new row.
        neu.Id = Abwesenheiten.Hinzufuegen(neu);
        geaendert.push_back(neu);
        return neu.Id;
    });
}

void TAbwesenheitenDialog::AendernBtnClick()
{
    const TAbwesenheit *alt = Ausgewaehlt();
    if (alt == nullptr)
        return;
    // A copy, because alt points into the list that Neuladen empties.
    const TAbwesenheit vorher = *alt;
    Aendern([this, vorher](std::vector<TAbwesenheit> &geaendert) -> std::optional<std::int64_t> {
        TAbwesenheit neu = AusFeldern();
        neu.Id = vorher.Id;
        Abwesenheiten.Aendern(neu);
        // Both states are named: if an absence moves from week 10 to week 12, the credit has to go
        // from the one and be added to the other.
        geaendert = { vorher, neu };
        return vorher.Id;
    });
}

void TAbwesenheitenDialog::EntfernenBtnClick()
{
    const TAbwesenheit *a = Ausgewaehlt();
    const TUnlesbareAbwesenheit *u = AusgewaehltUnlesbar();
    if (a == nullptr && u == nullptr)
        return;
    // At most one of the two pointers is set, as a row is either readable or unreadable.
    const std::int64_t id = a ? a->Id : u->Id;
    const QString frage = a ? QStringLiteral("Die Abwesenheit vom %1 bis %2 entfernen?")
                                  .arg(Text(Datumstext(a->Von)), Text(Datumstext(a->Bis)))
                            : QStringLiteral("Die unlesbare Abwesenheit „%1“ bis „%2“ entfernen?")
                                  .arg(Text(u->Von), Text(u->Bis));
    if (!Dialoge::Frage(this, QMessageBox::Question, AnwendungsTitel(), frage))
        return;
    // Stays empty for an unreadable absence: without usable dates there is no week whose credit
    // could be brought up to date.
    const std::optional<TAbwesenheit> weg = a ? std::optional<TAbwesenheit>(*a) : std::nullopt;
    Aendern([this, id, weg](std::vector<TAbwesenheit> &geaendert) -> std::optional<std::int64_t> {
        Abwesenheiten.Entfernen(id);
        if (weg)
            geaendert.push_back(*weg);
        // Nothing is selected afterwards. The fields still hold the removed absence's values, so
        // it can be entered again with "Hinzufügen".
        return std::nullopt;
    });
}

} // namespace

bool AbwesenheitenBearbeiten(
    QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m)
{
    TAbwesenheitenDialog dialog(eltern, ablage, staff, m);
    // The dialog's result is not needed: changes are in the file already, and closing with Escape
    // takes none of them back.
    dialog.exec();
    return dialog.Geaendert();
}
