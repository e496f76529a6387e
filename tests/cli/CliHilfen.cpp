/*
 * Runs the command line program as a child process and turns what it wrote into strings, lines and
 * table cells that a test can compare. A test writes a staff file with Allrounder, calls Starte
 * and hands the captured output to TabelleLesen or Zeilen; Eintrag and CsvDatum build texts to
 * expect in it. Before main, a static initializer sets one day both in the environment, which the
 * child inherits, and in the test process, so that both agree on the current week.
 */
#include "CliHilfen.h"

#include "uKalenderwoche.h"

#include "TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace
{

// The program plans the current week without --woche, and a public holiday
// in it is closed now: the tests and the program they start share one fixed
// Monday of a week without holidays, so their plans do not depend on the
// day they run.
const bool HeuteFest = [] {
    ::setenv("PERSONALPLAN_HEUTE", "2026-12-14", 1);
    SetzeHeute(std::chrono::year { 2026 } / 12 / 14);
    return true;
}();

} // namespace

// In alphabetical order, so sorting by name and by staff number gives the same order. Index i
// belongs to staff number i + 1.
const char *const Nachnamen[10]
    = { "Albers", "Brandt", "Conrad", "Dietz", "Ebert", "Frank", "Graf", "Haas", "Imhof", "Jung" };

void Allrounder(const std::string &datei, int anzahl)
{
    Belegschaft b;
    // anzahl may be 10 at most: Nachnamen[i] is read without a check.
    for (int i = 0; i < anzahl; ++i)
        b.Neu(Nachnamen[i], "Eva", i + 1);
    b.Speichern(datei);
}

std::string CsvDatum(int tag)
{
    return IsoDatum(DatumVon(KalenderwocheVon(Heute()), tag)) + ';';
}

std::string Eintrag(int i)
{
    return std::string(Nachnamen[i]) + ", Eva (" + std::to_string(i + 1) + ")";
}

namespace
{

// Closes the file, so it can be called once per file. The child wrote through a duplicate of this
// descriptor and moved the shared position to the end; without the rewind nothing would be read.
std::string Inhalt(std::FILE *datei)
{
    std::string text;
    std::rewind(datei);
    char puffer[4096];
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0)
        text.append(puffer, gelesen);
    std::fclose(datei);
    return text;
}

std::vector<std::string> Zellen(const std::string &zeile)
{
    // Cells are apart by two blanks or more; blanks at the end make no cell.
    std::vector<std::string> zellen;
    // "Mo  Eva Berger   7" is cut at 2 and at 14 and gives "Mo", "Eva Berger" and "7". A line that
    // begins with two blanks gets an empty first cell, so an empty first column still counts.
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t trenner = zeile.find("  ", anfang);
        if (trenner == std::string::npos)
            break;
        zellen.push_back(zeile.substr(anfang, trenner - anfang));
        anfang = zeile.find_first_not_of(' ', trenner);
        if (anfang == std::string::npos)
            return zellen;
    }
    // With no gap left, the rest is the last cell. An empty line gives one empty cell, not none.
    if (anfang < zeile.size() || zellen.empty())
        zellen.push_back(zeile.substr(anfang));
    return zellen;
}

} // namespace

Lauf Starte(const std::vector<std::string> &argumente, const char *ausgabe)
{
    Lauf lauf;
    // Files and not pipes: the parent reads only after waitpid, and a child that filled a pipe
    // nobody reads would never end.
    std::FILE *aus = std::tmpfile();
    std::FILE *fehler = std::tmpfile();
    if (aus == nullptr || fehler == nullptr) {
        ADD_FAILURE() << "no temporary file for the program's output";
        return lauf;
    }

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // Opened without O_CREAT, so ausgabe must exist. lauf.aus then stays empty, as nothing goes to
    // the temporary file.
    if (ausgabe != nullptr)
        posix_spawn_file_actions_addopen(&aktionen, 1, ausgabe, O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&aktionen, fileno(aus), 1);
    posix_spawn_file_actions_adddup2(&aktionen, fileno(fehler), 2);

    std::vector<std::string> worte { PERSONALPLAN };
    worte.insert(worte.end(), argumente.begin(), argumente.end());
    // argv points into the strings of worte, so worte must not change until the program is
    // started. The list has to end with a null pointer.
    std::vector<char *> argv;
    for (std::string &wort : worte)
        argv.push_back(wort.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int fehlerNr = posix_spawn(&pid, PERSONALPLAN, &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehlerNr != 0) {
        ADD_FAILURE() << "cannot start " << PERSONALPLAN;
        std::fclose(aus);
        std::fclose(fehler);
        return lauf;
    }
    int status = 0;
    // A child ended by a signal leaves status at -1, which no exit status can equal.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        lauf.status = WEXITSTATUS(status);
    lauf.aus = Inhalt(aus);
    lauf.fehler = Inhalt(fehler);
    return lauf;
}

Tabelle TabelleLesen(const std::string &text)
{
    Tabelle tabelle;
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(zeile);

    std::size_t i = 0;
    // A day: its name, the header, a rule and the block rows up to an empty line.
    while (i + 2 < zeilen.size() && !zeilen[i].empty()) {
        TabellenTag tag;
        tag.name = zeilen[i];
        tag.kopf = Zellen(zeilen[i + 1]);
        if (zeilen[i + 2].find_first_not_of("- ") != std::string::npos)
            ADD_FAILURE() << "no rule below the header of " << tag.name;
        // For a day with 26 rows that starts at i = 0, the rows are 3 to 28 and the empty line is
        // 29; the next day or the closing line is at 30.
        i += 3;
        for (; i < zeilen.size() && !zeilen[i].empty(); ++i)
            tag.zeilen.push_back(Zellen(zeilen[i]));
        tabelle.tage.push_back(tag);
        ++i;
        // The last line after the days is no table.
        if (i + 1 == zeilen.size()) {
            tabelle.schluss = zeilen[i];
            ++i;
        }
    }
    if (i != zeilen.size())
        ADD_FAILURE() << "unexpected lines from line " << i + 1;
    return tabelle;
}

std::vector<std::string> Zeilen(const std::string &text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

std::vector<std::string> DateienIn(const std::string &verzeichnis)
{
    std::vector<std::string> namen;
    for (const auto &eintrag : std::filesystem::directory_iterator(verzeichnis))
        namen.push_back(eintrag.path().filename().string());
    // directory_iterator promises no order, so tests can compare with a fixed list only after
    // sorting.
    std::sort(namen.begin(), namen.end());
    return namen;
}

const std::string Aufruf
    = "Aufruf: personalplan [--woche JJJJ-Www [--halten]] [--plaene DATEI] [--csv] [--pruefen] "
      "[--optimieren [--zeit SEKUNDEN] [--ausgleichen]] [--stunden] [--land XX] [--uebersicht] "
      "[--ics ORDNER] [MITARBEITERDATEI]\n"
      "       personalplan --feiertage JAHR [--land XX] [--csv]\n"
      "       personalplan --abwesenheiten-einlesen DATEI.csv | --abwesenheiten "
      "[MITARBEITERDATEI]\n"
      "       personalplan --regeln | --regel NAME=WERT [--regel NAME=WERT ...] [--plaene DATEI] "
      "[MITARBEITERDATEI]\n"
      "       personalplan --feiertag-hinzu TT.MM.[JJJJ[-TT.MM.JJJJ]] NAME | "
      "--feiertag-entfernen TT.MM.[JJJJ] [--plaene DATEI] [MITARBEITERDATEI]\n"
      "       personalplan --mitarbeiter-einlesen DATEI.csv [--plaene DATEI] | "
      "--mitarbeiter-ausgeben [--csv] [MITARBEITERDATEI]\n"
      "       personalplan --urlaub JAHR [--csv] [MITARBEITERDATEI]\n"
      "       personalplan --vertraege [--csv] | --vertraege-einlesen DATEI.csv "
      "[MITARBEITERDATEI]\n"
      "       personalplan --woche JJJJ-Www [--aushang DATEI.pdf [--aushang-urlaub] "
      "[--aushang-stunden]] [--dienstplaene ORDNER] [--aenderungen] "
      "[--plaene DATEI] [MITARBEITERDATEI]\n"
      "       personalplan --zeiten JJJJ-MM [--csv] | --zeiten-einlesen DATEI.csv | "
      "--zeiten-bestaetigen JJJJ-MM-TT|JJJJ-Www|JJJJ-MM | --zeiten-protokoll JJJJ-MM [--csv] "
      "[MITARBEITERDATEI]\n"
      "       personalplan --nachweis JJJJ-MM ORDNER [--plaene DATEI] [MITARBEITERDATEI]\n";
