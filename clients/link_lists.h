#pragma once
// What the two link lists share: their four-column grid and the whole-row choice in it.

#include <QString>

namespace koru {

namespace forms {
class Grid;
}

struct LinkListHeading {
    const char* caption;
    qint32 label;
};

// Four columns (1900, 1900, 1000 and 1900 twips) under one heading row, one empty data row.
void SetUpLinkGrid(forms::Grid* grid, const LinkListHeading (&headings)[4]);
// The columns widened where a heading or a text would be cut.
void FitLinkColumns(forms::Grid* grid);
// A click on the grid: from the heading row to row 1, and the current rows chosen whole.
void ChooseLinkRows(forms::Grid* grid);

}  // namespace koru
