#pragma once

#include "uAnker.h"
#include "uArbeitszeiten.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class TPlanDokument;

// The page "Zeiten": what was worked, beside what was planned, for a week
// or a month of one employee or a day of everyone. The shown days are
// confirmed in one step ("Bestätigen"); times, the break and the reason of
// a day are typed into its row ("7:45–12:00, 12:30–16:00"; "745-1200"
// too) and kept at once, with the change logged by the plan file. The
// days older than seven days that nobody confirmed yet are named above the
// list and, at start, in the status line.
class TZeitenSeite : public QWidget
{
    Q_OBJECT

public:
    enum class TAnsicht { Woche, Monat, Tag };

    explicit TZeitenSeite(QWidget *eltern);

    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }
    void Wachsen(QSize zuwachs);

    // Shows the view around that date; the employee by number for the
    // week and the month (the first of the staff list when none).
    void Zeigen(TAnsicht ansicht, TDatum datum, std::optional<std::int32_t> persNr = {});
    // Fills the list anew from the plan file. Never throws: a file that
    // cannot be read leaves the list empty and says why.
    void Anzeigen();
    // Confirms the shown days still planned, up to today.
    void Bestaetigen();
    // "12 Arbeitstage noch nicht bestätigt, ältester 14.12."; empty when
    // none is overdue or there is no plan file.
    QString Warnung();
    // Says the warning in the status line, when there is one.
    void WarnungMelden();
    // "Änderungsprotokoll…": the logged changes of the month of the shown
    // days, read-only, to print.
    void ProtokollZeigen();

signals:
    void StatusMelden(const QString &text);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    // The shown days, first and last.
    std::pair<TDatum, TDatum> Zeitraum() const;
    std::vector<std::int32_t> Nummern() const;
    void Blaettern(int richtung);
    void ZelleGeaendert(QTableWidgetItem *feld);

    TPlanDokument *Dok = nullptr;
    TAnsicht Ansicht = TAnsicht::Woche;
    TDatum Datum;
    std::optional<std::int32_t> PersNr;
    // The rows as shown, for the edits.
    std::vector<TZeitZeile> Zeilen;
    bool Fuellen = false;

    QComboBox *AnsichtWahl = nullptr;
    QComboBox *MitarbeiterWahl = nullptr;
    QPushButton *Zurueck = nullptr;
    QLabel *ZeitraumText = nullptr;
    QPushButton *Vor = nullptr;
    QPushButton *BestaetigenKnopf = nullptr;
    QPushButton *ProtokollKnopf = nullptr;
    QLabel *WarnungText = nullptr;
    QTableWidget *ZeitenGrid = nullptr;
    TAnker Anker;
};
