#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Why the employee with this personnel number is away on day 1..6, such as
// "Urlaub bis 26.12."; empty when he is not. Absences are kept by date,
// which the caller maps to the week's days.
using TAbwesenheitsFrage = std::function<std::string(std::int32_t persNr, int tag)>;
