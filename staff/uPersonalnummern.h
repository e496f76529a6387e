#pragma once

#include "uMAListe.h"

#include <cstdint>
#include <string>

// Kept weeks, absences and targets name an employee by his personnel
// number alone: two employees with one number would share all of them.
// These name such numbers wherever employees come together.

// The numbers held by more than one employee of the list, with their names:
// "Die Personalnummer 101 ist doppelt vergeben: Meier, Hans und Meier, Hans"
// ("Die Personalnummern 101 (…), 102 (…) sind doppelt vergeben" for
// several). Empty when every number is held once.
std::string DoppeltePersonalnummern(const TMaListe &liste);

// As DoppeltePersonalnummern, for the list as it would be with `dazu`
// appended (loading appends).
std::string DoppeltePersonalnummern(const TMaListe &liste, const TMaListe &dazu);

// The employee of the list, other than `ausser`, who holds `persNr`
// already: "Die Personalnummer 101 hat schon Meier, Hans." Empty when none.
std::string PersonalnummerVergeben(
    const TMaListe &liste, std::int32_t persNr, const TMitarbeiter *ausser = nullptr);

// The same words for the employee `inhaber` who holds the number, without
// the full stop, as a fault among others: "Die Personalnummer 101 hat schon
// Meier, Hans".
std::string PersonalnummerHatSchon(const TMitarbeiter &inhaber);
