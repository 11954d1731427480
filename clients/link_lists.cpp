#include "clients/link_lists.h"

#include "common/globals.h"
#include "common/text/translate.h"
#include "platform/forms/grid.h"

namespace koru {

void SetUpLinkGrid(forms::Grid* g, const LinkListHeading (&headings)[4]) {
    static const int widths[4] = {1900, 1900, 1000, 1900};
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setCols(4);
    g->setRows(2);
    for (int c = 0; c < 4; ++c) {
        g->setColWidth(c, widths[c]);
        g->setTextMatrix(0, c, TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                              QLatin1String(headings[c].caption), headings[c].label));
    }
}

void ChooseLinkRows(forms::Grid* g) {
    if (g->Rows() <= 1) return;
    if (g->Row() == 0) g->setRow(1);
    const int first = qMax(1, g->SelStartRow()), last = qMax(first, g->SelEndRow());
    g->SetSelection(first, 0, last, 3);
}

}  // namespace koru
