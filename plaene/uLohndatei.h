#pragma once

#include "uLohnarten.h"
#include "uMonatskonto.h"

#include <string>

// The month for the payroll office as German spreadsheets open it: UTF-8
// with a byte order mark (without it they take the bytes for Windows-1252),
// fields separated by ';', hours with a decimal comma and two places,
// lines ending in "\r\n".

// "152,00", "-0,50".
std::string LohnZahl(double stunden);

// One row per employee: Personalnummer;Name;Soll;Gearbeitet;Urlaub Tage;
// Urlaub Std.;Krank Tage;Krank Std.;Feiertag Std.;Differenz;Saldo.
std::string LohnCsv(const TMonat &monat);

// The import form, one row per employee, day and wage type with hours:
// Personalnummer;Datum;Lohnart;Stunden;Ausfallschlüssel. Hours worked on a
// public holiday go under the holiday work wage type, the others under
// Arbeit; Urlaub, krank and Feiertag carry their absence codes. Each
// person's rows of a wage type are rounded so that they sum to his month's
// figure in hundredths, as LohnCsv gives it.
std::string LohnTageCsv(const TMonat &monat, const TLohnarten &lohnarten);
