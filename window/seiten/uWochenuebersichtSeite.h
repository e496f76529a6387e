#pragma once

#include "uAnker.h"
#include "uArbeitszeit.h"
#include "uUebersichtDruck.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <map>

#include <vector>

class QLabel;
class QTableWidget;

class TPlanDokument;

// The page "Wochenübersicht": the week as the staff read it, one row per
// employee, one column per day with his stretches ("7:30–14:00 Küche 1") or
// why he is away, and his hours against the week's target. A thin bar under
// each day's text draws the stretches on one time axis for the whole page,
// coloured by the kind of workplace as the legend says.
class TWochenuebersichtSeite : public QWidget
{
    Q_OBJECT

public:
    explicit TWochenuebersichtSeite(QWidget *eltern);

    // The document whose week the page shows, from the start-up until
    // Loesen(). In view the page follows every change at once; out of view,
    // it shows them when it comes to the front.
    void SetDokument(TPlanDokument &dokument);
    void Loesen();
    bool Bereit() const { return Dok != nullptr; }

    void Wachsen(QSize zuwachs);
    void UebersichtAnzeigen();
    // What the page shows, as it was read last.
    const TUebersichtBlatt &GetBlatt() const { return Blatt; }
    // The employee of the selected row, or null when none is selected.
    const TMitarbeiter *GewaehlterMitarbeiter() const;

signals:
    // A stretch was double-clicked (or Enter pressed on it): show that day
    // of the plan and his cells of it.
    void ZellenZeigen(int tag, const std::vector<TZelle> &zellen);

protected:
    void showEvent(QShowEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void UebersichtGridDoppelklick(int zeile, int spalte);
    // Each row as high as its tallest day, with the lines broken to the
    // day's width.
    void ZeilenHoehenSetzen();
    void BreitenNachzaehlen();
    int Umbrochen(const QString &text, int breite);
    int TextBreite(int tag) const;
    int ZeilenZaehlen(std::size_t zeile, int tag, int breite);

    TPlanDokument *Dok = nullptr;
    QTableWidget *UebersichtGrid = nullptr;
    QLabel *LegendeLabel = nullptr;
    TAnker Anker;
    TUebersichtBlatt Blatt;
    // What the rows were drawn from: the kinds' colours and each day's lines.
    std::map<QString, QRgb> GezeigteFarben;
    std::vector<std::array<QStringList, 6>> ZellenZeilen;
    // The lines each day takes, broken at the width GezaehltBei says.
    std::vector<std::array<int, 6>> ZeilenJeTag;
    std::array<int, 6> GezaehltBei {};
    // Lines a text takes, by width.
    QHash<int, QHash<QString, int>> Umbrueche;
};
