#pragma once

#include "uWochenuebersicht.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A stretch as it is remembered beyond the week in memory (what a calendar
// export wrote, what the notice board showed): by the employee's number and
// names, not by a pointer into a staff list.
struct TGemerkteStrecke {
    std::int32_t PersNr = 0;
    // As the record holds them (Windows-1252).
    std::string Nachname;
    std::string Vorname;
    // Day 1..6.
    int Tag = 0;
    // Minutes from midnight.
    int Beginn = 0;
    int Ende = 0;
    // UTF-8 ("Küche 1").
    std::string Arbeitsplatz;

    bool GleichePerson(const TGemerkteStrecke &andere) const
    {
        return PersNr == andere.PersNr && Nachname == andere.Nachname && Vorname == andere.Vorname;
    }
    bool operator==(const TGemerkteStrecke &) const = default;
};

TGemerkteStrecke GemerkteStrecke(const TStrecke &strecke);
// Every stretch of the overview, row by row and day by day.
std::vector<TGemerkteStrecke> GemerkteStrecken(const TWochenuebersicht &uebersicht);

// Which old stretch became which new one, for the same person on the same
// day: equal ones pair first, then those that overlap most, then the rest
// in order of their start. One side empty: the stretch was removed (no new
// one) or added (no old one). Indices into alt and neu; every stretch of
// both appears exactly once, pairs of equal stretches included.
using TStreckenPaar = std::pair<std::optional<std::size_t>, std::optional<std::size_t>>;
std::vector<TStreckenPaar> StreckenZuordnen(
    const std::vector<TGemerkteStrecke> &alt, const std::vector<TGemerkteStrecke> &neu);

// "7:30–14:00 Küche 1" (UTF-8).
std::string GemerkteStreckeText(const TGemerkteStrecke &strecke);

// A stretch that changed between two states of the week: who, which day,
// what it was and what it is now (std::nullopt: none).
struct TStreckenAenderung {
    TGemerkteStrecke Wer;
    std::optional<TGemerkteStrecke> Vorher;
    std::optional<TGemerkteStrecke> Nachher;
    // Where one side is missing: whether that state had no other stretch of
    // the person on the day either, so that the day was (or is now) free.
    bool TagFrei = true;

    bool operator==(const TStreckenAenderung &) const = default;
};

// The stretches that differ, ordered by person (as they come in neu, then
// those only alt has), day and start: equal pairs are left out.
std::vector<TStreckenAenderung> StreckenAenderungen(
    const std::vector<TGemerkteStrecke> &alt, const std::vector<TGemerkteStrecke> &neu);

// One event of a calendar export as the export remembers it, so that the
// next export of the week updates it in place: the stretch it showed, its
// UID, the file it went into, the stretch's number on that day (given at
// its first export, kept while the stretch exists), its SUMMARY, its
// SEQUENCE and its DTSTAMP (seconds since 1970, the export that last
// changed it). A cancelled one was written once as such and is kept only
// so that its number is not given again.
struct TKalenderEintrag {
    TGemerkteStrecke Strecke;
    std::string Uid;
    std::string Datei;
    int Nummer = 0;
    std::string Titel;
    int Sequenz = 0;
    std::int64_t Stempel = 0;
    bool Abgesagt = false;

    bool operator==(const TKalenderEintrag &) const = default;
};

// The changes as people read them (UTF-8), per person a line with his name
// and number ("Berger, Anna (101)"), then one per changed stretch: the
// day, what it was and what it is ("  Montag, 21.12.: 7:30–13:30 Küche 1 →
// 8:00–13:30 Küche 1"), "frei" for none. `daten` are the week's days
// ("21.12.2026").
std::vector<std::string> AenderungsZeilen(
    const std::vector<TStreckenAenderung> &aenderungen, const std::array<std::string, 6> &daten);
// "2026-12-21T06:10" as "21.12.2026, 06:10"; anything else as it is.
std::string ZeitpunktText(std::string_view iso);
