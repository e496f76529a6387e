#pragma once

#include "uArgumente.h"

// The commands in precedence order: the first one chosen runs.
const TBefehlsliste &Befehle();
// A list of its own, in the same order, e.g. to put another command in.
TBefehlsliste NeueBefehlsliste();
