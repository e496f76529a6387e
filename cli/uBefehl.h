#pragma once

#include "uKalenderwoche.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct TOption;

// How the command line is built: each command is one class on TBefehl in
// cli/befehle (uXxxBefehl.h/.cpp). It names the options only it reads
// (Optionen(); those several commands read are the parser's own table in
// uArgumente), says whether a parsed command line is meant for it
// (Gewaehlt()), may refuse a mix of options (Widerspruch(), asked in list
// order after the rule that the modes go one at a time), may add lines to
// the usage and the help (after today's, before the exit status line), and
// runs (Ausfuehren()). The list in uBefehle.cpp holds them in precedence
// order: the first one chosen runs, the one that plans stays last. A new
// command: its file pair, its include and one line in that list, one line
// in cli/CMakeLists.txt; an option needing no field of TAuftrag is read
// from TAuftrag::gegeben. Tables and CSV are printed with uTabelle, helpers
// several commands share are in uGemeinsam.

constexpr int AlleBesetzt = 0;
constexpr int NichtAlleBesetzt = 1;
constexpr int Fehler = 2;

// The parsed command line.
struct TAuftrag {
    bool csv = false;
    bool pruefen = false;
    bool hilfe = false;
    bool optimieren = false;
    std::optional<double> zeit;
    bool ausgleichen = false;
    std::string datei = "mit.dat";
    bool dateiGenannt = false;
    std::optional<TKalenderwoche> woche;
    std::optional<std::string> plaene;
    bool uebersicht = false;
    std::optional<std::string> ics;
    bool halten = false;
    bool stunden = false;
    std::optional<int> feiertage;
    // "BY", or empty for "keins".
    std::optional<std::string> land;
    std::optional<std::string> einlesen;
    bool abwesenheiten = false;
    // Every option given, by its first name, with its values in the order
    // given (a switch: one empty value each time). A command whose option
    // needs no field of its own reads it here.
    std::map<std::string, std::vector<std::string>> gegeben;

    bool Hat(const std::string &option) const;
    const std::vector<std::string> &Werte(const std::string &option) const;
};

class TBefehl
{
public:
    virtual ~TBefehl() = default;

    // The options only this command reads; those several read are the
    // parser's own.
    virtual std::vector<TOption> Optionen() const;
    // Whether this command runs for the command line (when no earlier one
    // in the list does).
    virtual bool Gewaehlt(const TAuftrag &auftrag) const = 0;
    // A mix of options this command refuses, as the message after
    // "personalplan: " without the line end; empty when all is well.
    virtual std::string Widerspruch(const TAuftrag &auftrag) const;
    // Lines of their own for the usage and for the help, each ending in
    // '\n'; they follow the lines already there.
    virtual std::string Aufruf() const;
    virtual std::string Hilfe() const;
    // The exit status: AlleBesetzt, NichtAlleBesetzt or Fehler. What it
    // throws is printed as the error.
    virtual int Ausfuehren(
        const TAuftrag &auftrag, std::ostream &aus, std::ostream &fehler) const = 0;
};
