#pragma once

#include "uKalenderwoche.h"
#include "uWochenuebersicht.h"

#include <QDateTime>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class TMaListe;
class TPlanablage;
class TWoche;

// The week as the staff read it, with what the screen and the paper say
// beyond the plan: the calendar week and the names of closed days.
struct TUebersichtBlatt {
    TWochenuebersicht uebersicht;
    TKalenderwoche kalenderwoche;
    // Per day 1..6 (index 0) what a closed day says ("1. Weihnachtstag
    // (geschlossen)"); empty on an open day.
    std::array<QString, 6> geschlossen;
};

// Reads the week as it stands; the holidays' names come from the plan file's
// working calendar where there is one.
TUebersichtBlatt UebersichtBlatt(
    TWoche &woche, const TMaListe &staff, TKalenderwoche kalenderwoche, TPlanablage *ablage);

// The lines a day's cell shows: one per stretch ("7:30–14:00 Küche 1"),
// then why he is away, or what the closed day says.
QStringList UebersichtZellenText(const TUebersichtBlatt &blatt, const TUebersichtTag &tag, int nr);
// What paper shows of a day: the stretches, then why he is away, as
// `abwesenheit` gives it from the reason ("krank bis 07.01."); on a closed
// day what the day says, over any absence, where he has no stretch.
QStringList DruckZellenText(const TUebersichtBlatt &blatt, const TUebersichtTag &tag, int nr,
    const std::function<QString(const std::string &grund)> &abwesenheit);

// What the notice board may show beyond the plan: everyone reads it, so by
// default an absence is "abwesend" whatever its reason, and nobody's hours
// are shown. Each is the user's choice.
struct TAushangWahl {
    // Vacation as "Urlaub" (never sickness or another reason).
    bool urlaub = false;
    // Everyone's hours against his target.
    bool stunden = false;
};
// "abwesend", or "Urlaub" for vacation where the choice allows it.
QString AushangAbwesenheit(const std::string &grund, const TAushangWahl &wahl);

// "32,5 / 38,5": planned hours and the week's target.
QString UebersichtStunden(const TUebersichtZeile &zeile);
// "Mo 21.12." for day 1..6 and its date ("21.12.2026").
QString UebersichtSpaltenKopf(int tag, const std::string &datum);
// "KW 52/2026 · 21.12.–26.12.2026".
QString UebersichtWoche(const TUebersichtBlatt &blatt);

// The notice-board printout ("Aushang"): the overview on A4 landscape, up to
// ProSeite employees a page, every page with the header "Dienstplan KW
// 52/2026 · 21.12.–26.12.2026" and a footer with "Seite 1 von 2" and "Stand:
// 21.12.2026, 06:10". Absences and hours as TAushangWahl allows.
class TUebersichtDruck
{
public:
    static constexpr int ProSeite = 25;

    TUebersichtDruck(
        const TUebersichtBlatt &blatt, const QDateTime &stand, const TAushangWahl &wahl = {});

    int Seiten() const;
    bool Drucken(QPagedPaintDevice &geraet) const;
    void SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const;

private:
    struct Zeile {
        QString name;
        std::array<QStringList, 6> tage;
        std::array<bool, 6> abwesend {};
        std::array<bool, 6> geschlossen {};
        QString stunden;
    };
    QString Kopf;
    QStringList Spalten;
    QString Stand;
    bool MitStunden = false;
    std::vector<Zeile> Zeilen;
};

// A plan per person: one page each, "Dienstplan für Anna Berger – KW
// 52/2026", the days with times and workplaces, his absences and closed
// days, and his hours this week against his target.
class TPersonenDruck
{
public:
    // Only the rows of these employees, or all when null.
    TPersonenDruck(const TUebersichtBlatt &blatt, const TMitarbeiter *nur, const QDateTime &stand);

    int Seiten() const { return static_cast<int>(Personen.size()); }
    bool Drucken(QPagedPaintDevice &geraet) const;
    void SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const;

private:
    struct Person {
        QString kopf;
        std::array<QString, 6> tage;
        std::array<QStringList, 6> zeilen;
        QString stunden;
    };
    QString Stand;
    std::vector<Person> Personen;
};

// "Änderungen seit dem Aushang": the lines of AenderungsZeilen under the
// header "Änderungen seit dem Aushang vom 21.12.2026, 06:10 – KW 52/2026",
// as many pages as they need, each with "Stand: …" and "Seite 1 von 1";
// "Keine Änderungen" when there are none.
class TAenderungsDruck
{
public:
    TAenderungsDruck(const TUebersichtBlatt &blatt, const QString &ausgehaengt,
        const QStringList &zeilen, const QDateTime &stand);

    int Seiten() const;
    bool Drucken(QPagedPaintDevice &geraet) const;
    void SeiteZeichnen(QPainter &maler, int seite, const QRectF &flaeche) const;

    static constexpr int ProSeite = 30;

private:
    QString Kopf;
    QStringList Zeilen;
    QString Stand;
};
