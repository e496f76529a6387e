/*
 * Shows the contract history of one employee and lets the user enter or remove contracts, each
 * change going to the plan file at once. Neuladen reads the history into a vector that mirrors the
 * table row by row; selecting a row copies its contract into the fields, and the fields are turned
 * into a contract again only when it is entered. After a change or a failed attempt the history is
 * read anew, so the table follows the file and not the input. Errors from reading, parsing and
 * storing go through Ausfuehren.
 */
#include "uVertragDialog.h"

#include "uBefehle.h"
#include "uDialoge.h"
#include "uKonvertierung.h"
#include "uMAListe.h"
#include "uPlanablage.h"
#include "uTagesplan.h"
#include "uVertraege.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace
{

// The order matters: Fuellen uses the enum's value as the position in the combo box, while
// AusFeldern reads the value stored with the entry. Both agree only while the kinds stand here in
// the order of their enum values, counted from zero.
constexpr TVertragsArt Arten[] = { TVertragsArt::Vollzeit, TVertragsArt::Teilzeit,
    TVertragsArt::Minijob, TVertragsArt::Aushilfe, TVertragsArt::Auszubildender };

// The order of the table's columns. Header labels and the row texts in Neuladen must follow it;
// Spalten comes last and so gives their number, 8.
enum Spalte {
    AbSpalte,
    StundenSpalte,
    ArtSpalte,
    LohnSpalte,
    UrlaubSpalte,
    GeburtSpalte,
    EintrittSpalte,
    AustrittSpalte,
    Spalten
};

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QDate AlsQDate(TDatum datum)
{
    // The chrono month and day convert explicitly to unsigned only, hence the two steps to int.
    return QDate(static_cast<int>(datum.year()), static_cast<int>(unsigned(datum.month())),
        static_cast<int>(unsigned(datum.day())));
}

TDatum AlsDatum(QDate datum)
{
    // Does not check the date; callers pass one that is valid.
    return std::chrono::year(datum.year())
        / std::chrono::month(static_cast<unsigned>(datum.month()))
        / std::chrono::day(static_cast<unsigned>(datum.day()));
}

QString DatumText(const std::optional<TDatum> &datum)
{
    // An unknown date becomes an empty text, which DatumLesen reads back as unknown.
    return datum ? Text(Datumstext(*datum)) : QString();
}

// "14,60": money has its cents.
QString Euro(const std::optional<double> &wert)
{
    if (!wert)
        return {};
    return QString::number(*wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Zahl(const std::optional<double> &wert)
{
    return wert ? FeldText(*wert) : QString();
}

// Empty: unknown. Anything else must read.
std::optional<double> ZahlLesen(const QString &text, const QString &feld)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The error is caught only to name the field: "abc" as the hourly wage gives "Stundenlohn:
    // „abc“ ist keine Zahl". With several number fields in the form, the plain message would not
    // tell which one to correct.
    try {
        return StrToStunden(t);
    } catch (const EFehler &) {
        throw EFehler(
            (feld + QStringLiteral(": „") + t + QStringLiteral("“ ist keine Zahl")).toStdString());
    }
}

std::optional<TDatum> DatumLesen(const QString &text, const QString &feld)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // "2.5.2008" as well as "02.05.2008", and the ISO form.
    const QDate datum = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    // The German form is tried first. A day that does not exist, such as 31.2.2008, is invalid
    // here and is not moved to a neighbouring one.
    if (datum.isValid())
        return AlsDatum(datum);
    if (std::optional<TDatum> d = DatumAusIso(t.toStdString()))
        return d;
    throw EFehler(
        (feld + QStringLiteral(": „") + t + QStringLiteral("“ ist kein Datum (TT.MM.JJJJ)"))
            .toStdString());
}

QPushButton *Knopf(QWidget *eltern, const char *name, const QString &text)
{
    auto *knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in a text field would then
    // press one of them and perhaps store or close by accident.
    knopf->setAutoDefault(false);
    return knopf;
}

QLineEdit *Feld(QWidget *eltern, const char *name, const QString &hinweis = {})
{
    auto *feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setPlaceholderText(hinweis);
    return feld;
}

class TVertragDialog : public QDialog
{
public:
    TVertragDialog(
        QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m, TDatum ab);

    // Stays true once a change was stored, even if a later one undoes it.
    bool Geaendert() const { return Bearbeitet; }

private:
    void Aufbauen();
    void Neuladen(std::optional<TDatum> markieren);
    void AuswahlGeaendert();
    // Null when no row is selected. The pointer leads into Geschichte and is valid only until the
    // next Neuladen.
    const TVertrag *Ausgewaehlt() const;
    // The fields from a contract; the date stays as it is.
    void Fuellen(const TVertrag &v);
    // Throws EFehler at the first field that does not read; nothing has been stored by then.
    TVertrag AusFeldern() const;
    void HinzufuegenBtnClick();
    void EntfernenBtnClick();

    TPlanablage &Ablage;
    TMaListe &Staff;
    std::int32_t PersNr;
    double Sollstunden;
    // Geschichte[i] is the contract shown in row i of Liste.
    std::vector<TVertrag> Geschichte;
    bool Bearbeitet = false;

    QTableWidget *Liste = nullptr;
    QDateEdit *AbDatum = nullptr;
    QLineEdit *StundenEdit = nullptr;
    QComboBox *ArtCombo = nullptr;
    QLineEdit *LohnEdit = nullptr;
    QLineEdit *UrlaubEdit = nullptr;
    QLineEdit *GeburtEdit = nullptr;
    QLineEdit *EintrittEdit = nullptr;
    QLineEdit *AustrittEdit = nullptr;
    QPushButton *HinzufuegenBtn = nullptr;
    QPushButton *EntfernenBtn = nullptr;
    QPushButton *SchliessenBtn = nullptr;
};

TVertragDialog::TVertragDialog(
    QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m, TDatum ab)
    : QDialog(eltern)
    , Ablage(ablage)
    , Staff(staff)
    , PersNr(m.GetPersNr())
    , Sollstunden(m.GetSollstunden())
{
    setObjectName(QStringLiteral("VertragDialog"));
    setWindowTitle(QStringLiteral("Vertrag – ") + Text(PlanEintrag(m)));
    // Needs Ablage and Sollstunden, which the initialiser list has set, and creates the widgets
    // that the lines below fill.
    Aufbauen();
    AbDatum->setDate(AlsQDate(ab));
    Ausfuehren(this, [this, ab] {
        Neuladen(std::nullopt);
        // A change starts from what holds on its date.
        TVertrag vorlage;
        vorlage.Wochenstunden = Sollstunden;
        // Three cases: the contract valid on that day; if there is none but a history exists, its
        // first entry; with no history, an otherwise default contract with the employee's
        // Sollstunden. Nothing is selected at this point, so the date set above stays.
        if (std::optional<TVertrag> v = VertragAm(Geschichte, ab))
            vorlage = *v;
        else if (!Geschichte.empty())
            vorlage = Geschichte.front();
        Fuellen(vorlage);
    });
}

void TVertragDialog::Aufbauen()
{
    auto *aufbau = new QVBoxLayout(this);
    auto *hinweis = new QLabel(
        QStringLiteral(
            "Ein Vertrag gilt ab seinem Tag bis zum nächsten; eine Woche rechnet mit dem "
            "Vertrag, der an ihrem Montag gilt. Ohne Vertrag gelten die Sollstunden "
            "der Personaldaten (%1).")
            .arg(FeldText(Sollstunden)),
        this);
    hinweis->setObjectName(QStringLiteral("VertragHinweis"));
    hinweis->setWordWrap(true);
    aufbau->addWidget(hinweis);
    const std::optional<std::string> nurLesend = Ablage.NurLesendGrund();
    if (nurLesend) {
        auto *grund = new QLabel(Text(*nurLesend), this);
        grund->setObjectName(QStringLiteral("NurLesendHinweis"));
        grund->setWordWrap(true);
        aufbau->addWidget(grund);
    }

    Liste = new QTableWidget(0, Spalten, this);
    Liste->setObjectName(QStringLiteral("VertragListe"));
    Liste->setHorizontalHeaderLabels({ QStringLiteral("Gültig ab"), QStringLiteral("Std./Woche"),
        QStringLiteral("Art"), QStringLiteral("Stundenlohn"), QStringLiteral("Urlaubstage"),
        QStringLiteral("Geburtsdatum"), QStringLiteral("Eintritt"), QStringLiteral("Austritt") });
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->verticalHeader()->hide();
    Liste->horizontalHeader()->setHighlightSections(false);
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->setMinimumSize(700, 160);
    aufbau->addWidget(Liste);

    auto *felder = new QFormLayout;
    AbDatum = new QDateEdit(this);
    AbDatum->setObjectName(QStringLiteral("AbDatum"));
    AbDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    AbDatum->setCalendarPopup(true);
    AbDatum->setLocale(QLocale(QLocale::German, QLocale::Germany));
    felder->addRow(QStringLiteral("Gültig ab:"), AbDatum);
    StundenEdit = Feld(this, "StundenEdit");
    felder->addRow(QStringLiteral("Wochenstunden:"), StundenEdit);
    ArtCombo = new QComboBox(this);
    ArtCombo->setObjectName(QStringLiteral("ArtCombo"));
    // The enum value travels as the entry's data, so reading it back does not depend on the
    // displayed text.
    for (TVertragsArt art : Arten)
        ArtCombo->addItem(Text(VertragsArtText(art)), static_cast<int>(art));
    felder->addRow(QStringLiteral("Art:"), ArtCombo);
    LohnEdit = Feld(this, "LohnEdit", QStringLiteral("unbekannt"));
    felder->addRow(QStringLiteral("Stundenlohn (EUR):"), LohnEdit);
    UrlaubEdit = Feld(this, "UrlaubEdit", QStringLiteral("unbekannt"));
    felder->addRow(QStringLiteral("Urlaubstage (6-Tage-Woche):"), UrlaubEdit);
    GeburtEdit = Feld(this, "GeburtEdit", QStringLiteral("TT.MM.JJJJ"));
    felder->addRow(QStringLiteral("Geburtsdatum:"), GeburtEdit);
    EintrittEdit = Feld(this, "EintrittEdit", QStringLiteral("TT.MM.JJJJ"));
    felder->addRow(QStringLiteral("Eintritt:"), EintrittEdit);
    AustrittEdit = Feld(this, "AustrittEdit", QStringLiteral("TT.MM.JJJJ"));
    felder->addRow(QStringLiteral("Austritt:"), AustrittEdit);
    aufbau->addLayout(felder);

    auto *knoepfe = new QHBoxLayout;
    HinzufuegenBtn = Knopf(this, "HinzufuegenBtn", QStringLiteral("Ab diesem Tag eintragen"));
    EntfernenBtn = Knopf(this, "EntfernenBtn", QStringLiteral("Entfernen"));
    SchliessenBtn = Knopf(this, "SchliessenBtn", QStringLiteral("Schließen"));
    knoepfe->addWidget(HinzufuegenBtn);
    knoepfe->addWidget(EntfernenBtn);
    knoepfe->addStretch();
    knoepfe->addWidget(SchliessenBtn);
    aufbau->addLayout(knoepfe);

    // The list is left out so that contracts can still be selected and viewed. The remove button
    // is missing as well, because AuswahlGeaendert sets its state anew on each selection and
    // checks for read-only itself.
    if (nurLesend)
        for (QWidget *w : std::initializer_list<QWidget *> { AbDatum, StundenEdit, ArtCombo,
                 LohnEdit, UrlaubEdit, GeburtEdit, EintrittEdit, AustrittEdit, HinzufuegenBtn })
            w->setEnabled(false);

    connect(HinzufuegenBtn, &QPushButton::clicked, this, [this] { HinzufuegenBtnClick(); });
    connect(EntfernenBtn, &QPushButton::clicked, this, [this] { EntfernenBtnClick(); });
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Connected last, when all the fields that AuswahlGeaendert writes to exist.
    connect(Liste, &QTableWidget::itemSelectionChanged, this, [this] { AuswahlGeaendert(); });
}

void TVertragDialog::Neuladen(std::optional<TDatum> markieren)
{
    // Emptied before the rows and before reading. A selection signal sent while rows vanish then
    // finds no contract, and if reading throws, the table is left empty instead of showing
    // outdated rows.
    Geschichte.clear();
    Liste->setRowCount(0);
    Geschichte = TVertraege(Ablage).Geschichte(PersNr);
    Liste->setRowCount(static_cast<int>(Geschichte.size()));
    int auswahl = -1;
    for (int zeile = 0; zeile < Liste->rowCount(); ++zeile) {
        const TVertrag &v = Geschichte[static_cast<std::size_t>(zeile)];
        const QString texte[Spalten] = { DatumText(v.GueltigAb), FeldText(v.Wochenstunden),
            Text(VertragsArtText(v.Art)), Euro(v.Stundenlohn), Zahl(v.Urlaubstage),
            DatumText(v.Geburtsdatum), DatumText(v.Eintritt), DatumText(v.Austritt) };
        for (int spalte = 0; spalte < Spalten; ++spalte)
            Liste->setItem(zeile, spalte, new QTableWidgetItem(texte[spalte]));
        // The start date identifies a contract within the history. If no row has the date, or none
        // was asked for, nothing gets selected.
        if (markieren && v.GueltigAb == *markieren)
            auswahl = zeile;
    }
    // The last column is skipped because it stretches to fill the table.
    for (int spalte = 0; spalte < Spalten - 1; ++spalte)
        Liste->resizeColumnToContents(spalte);
    if (auswahl >= 0)
        Liste->selectRow(auswahl);
    // Needed for the case without a selection, where no signal may come: the remove button has to
    // be switched off then too.
    AuswahlGeaendert();
}

const TVertrag *TVertragDialog::Ausgewaehlt() const
{
    const QList<QTableWidgetItem *> auswahl = Liste->selectedItems();
    if (auswahl.isEmpty())
        return nullptr;
    const auto zeile = static_cast<std::size_t>(auswahl.front()->row());
    // The bound check covers a selection that is still reported while Geschichte has already been
    // cleared.
    return zeile < Geschichte.size() ? &Geschichte[zeile] : nullptr;
}

void TVertragDialog::AuswahlGeaendert()
{
    const TVertrag *v = Ausgewaehlt();
    EntfernenBtn->setEnabled(!Ablage.NurLesend() && v != nullptr);
    // Without a selection the fields keep their content, so input survives a reload that marks no
    // row.
    if (v == nullptr)
        return;
    AbDatum->setDate(AlsQDate(v->GueltigAb));
    Fuellen(*v);
}

void TVertragDialog::Fuellen(const TVertrag &v)
{
    StundenEdit->setText(FeldText(v.Wochenstunden));
    ArtCombo->setCurrentIndex(static_cast<int>(v.Art));
    LohnEdit->setText(Euro(v.Stundenlohn));
    UrlaubEdit->setText(Zahl(v.Urlaubstage));
    GeburtEdit->setText(DatumText(v.Geburtsdatum));
    EintrittEdit->setText(DatumText(v.Eintritt));
    AustrittEdit->setText(DatumText(v.Austritt));
}

TVertrag TVertragDialog::AusFeldern() const
{
    TVertrag v;
    v.PersNr = PersNr;
    v.GueltigAb = AlsDatum(AbDatum->date());
    const std::optional<double> stunden
        = ZahlLesen(StundenEdit->text(), QStringLiteral("Wochenstunden"));
    // The only text field that may not be empty; for the others an empty one means unknown.
    if (!stunden)
        throw EFehler("Bitte die Wochenstunden eintragen");
    v.Wochenstunden = *stunden;
    v.Art = static_cast<TVertragsArt>(ArtCombo->currentData().toInt());
    v.Stundenlohn = ZahlLesen(LohnEdit->text(), QStringLiteral("Stundenlohn"));
    v.Urlaubstage = ZahlLesen(UrlaubEdit->text(), QStringLiteral("Urlaubstage"));
    v.Geburtsdatum = DatumLesen(GeburtEdit->text(), QStringLiteral("Geburtsdatum"));
    v.Eintritt = DatumLesen(EintrittEdit->text(), QStringLiteral("Eintritt"));
    v.Austritt = DatumLesen(AustrittEdit->text(), QStringLiteral("Austritt"));
    return v;
}

void TVertragDialog::HinzufuegenBtnClick()
{
    std::optional<TDatum> markieren;
    Ausfuehren(this, [&] {
        const TVertrag v = AusFeldern();
        TVertraege(Ablage).Setzen(v, Staff);
        // Set only after storing succeeded. After an error it stays empty, so the reload below
        // selects nothing and the user's input remains for correction.
        markieren = v.GueltigAb;
        Bearbeitet = true;
    });
    // A call of its own, so the list is read again even when storing failed, and an error while
    // reading is not mistaken for a failed write.
    Ausfuehren(this, [&] { Neuladen(markieren); });
}

void TVertragDialog::EntfernenBtnClick()
{
    const TVertrag *v = Ausgewaehlt();
    if (v == nullptr)
        return;
    // Copied because v leads into Geschichte, which Neuladen replaces.
    const TDatum ab = v->GueltigAb;
    if (!Dialoge::Frage(this, QMessageBox::Question, AnwendungsTitel(),
            QStringLiteral("Den Vertrag ab %1 entfernen?").arg(DatumText(ab))))
        return;
    Ausfuehren(this, [&] {
        TVertraege(Ablage).Entfernen(PersNr, ab, Staff);
        Bearbeitet = true;
    });
    // No row is marked, so the fields still show the removed contract and it can be entered again
    // with one click.
    Ausfuehren(this, [&] { Neuladen(std::nullopt); });
}

} // namespace

bool VertragBearbeiten(
    QWidget *eltern, TPlanablage &ablage, TMaListe &staff, const TMitarbeiter &m, TDatum ab)
{
    TVertragDialog dialog(eltern, ablage, staff, m, ab);
    // The result of exec does not matter: changes were stored as they were made, so closing the
    // dialog in any way cannot take them back. Geaendert tells the caller whether there were some.
    dialog.exec();
    return dialog.Geaendert();
}
