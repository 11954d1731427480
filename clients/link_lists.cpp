/*
 * Sets up a four-column link grid with translated headings and widens its selection to whole rows,
 * keeping the heading row out of it.
 */
#include "clients/link_lists.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "platform/forms/grid.h"

namespace koru {

namespace {
constexpr int kWidths[4] = {1900, 1900, 1000, 1900};
constexpr int kMostWidth = 4500;
}  // namespace

void FitLinkColumns(forms::Grid* g) {
    for (int c = 0; c < 4; ++c) g->setColWidthToFit(c, kWidths[c], kMostWidth);
}

void SetUpLinkGrid(forms::Grid* g, const LinkListHeading (&headings)[4]) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setCols(4);
    g->setRows(2);
    for (int c = 0; c < 4; ++c) {
        g->setTextMatrix(0, c, TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                              QLatin1String(headings[c].caption), headings[c].label));
    }
    // Fitted last, once the translated headings are in their cells.
    FitLinkColumns(g);
}

void ChooseLinkRows(forms::Grid* g) {
    if (g->Rows() <= 1) return;
    if (g->Row() == 0) g->setRow(1);
    // The range is held to data rows: a selection from 0 to 3 becomes 1 to 3, and one ending above
    // its start becomes a single row.
    const int first = qMax(1, g->SelStartRow()), last = qMax(first, g->SelEndRow());
    g->SetSelection(first, 0, last, 3);
}

}  // namespace koru
