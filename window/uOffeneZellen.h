#pragma once

class QTableWidget;

// Gives every open block ("??") of the plan grid, from column ersteSpalte on,
// the light red background, and every other cell there its plain one again,
// so a block staffed by a later plan does not stay red.
void OffeneZellenMarkieren(QTableWidget &gitter, int ersteSpalte);
