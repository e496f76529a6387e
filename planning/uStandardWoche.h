#pragma once

#include "uWoche.h"

#include <memory>

// The week the program plans: every day with the workplaces Büffet 1,
// Büffet 2, Küche 1 and Spüle 1, each with an early shift over blocks 1..13
// and a late one over 14..26. The window and the command line both start
// from it, so they plan the same week from the same staff file.
std::unique_ptr<TWoche> ErzeugeStandardWoche();
