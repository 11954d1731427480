/*
 * Sets up and fills a queue grid from one table, which ties each grid column to its title, its
 * width and the listing column it shows. LayOutQueueGrid comes first, as it makes the columns that
 * FillQueueGridRow writes to and FitQueueGridColumns measures.
 */
#include "common/ui/queue_grid.h"

#include "common/text/translate.h"
#include "platform/forms/grid.h"

#include <QFontMetrics>

namespace koru {

namespace {

struct Heading {
    const char* text;
    int ws;         // width: the width of this many capital W's
    int resultCol;  // column of the queue listing, from 1
};
constexpr Heading kHeadings[kQueueGridColumns] = {
    {"WIP No.", 7, 1},        {"Iterat No.", 4, 2},  {"Policy No.", 7, 12},  {"Remarks", 30, 19},
    {"Endors No.", 7, 14},    {"Renew No.", 7, 15},  {"Stat Cd.", 4, 11},    {"Bind Cd.", 4, 5},
    {"Cert No.", 7, 13},      {"User Id", 7, 10},    {"Req Posted", 10, 20}, {"Process Starts", 10, 21},
    {"Process Ends", 10, 22}, {"Serv Cd.", 5, 3}};

}  // namespace

void FitQueueGridColumns(forms::Grid* g) {
    const QFontMetrics fm = g->fontMetrics();
    // The font gives pixels; 15 twips to the pixel make the grid's width.
    for (int c = 0; c < kQueueGridColumns; ++c)
        g->setColWidthToFit(c, fm.horizontalAdvance(QString(kHeadings[c].ws, u'W')) * 15);
}

void LayOutQueueGrid(forms::Grid* g) {
    g->setCols(kQueueGridColumns);
    for (int c = 0; c < kQueueGridColumns; ++c)
        g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(kHeadings[c].text)));
    FitQueueGridColumns(g);
}

void FillQueueGridRow(forms::Grid* g, int row, const QStringList& listingRow) {
    for (int c = 0; c < kQueueGridColumns; ++c) {
        // resultCol counts from 1, the list from 0: Remarks, 19, reads item 18. A row too short
        // gives an empty text.
        const QString v = listingRow.value(kHeadings[c].resultCol - 1);
        g->setTextMatrix(row, c, c == kQueueService ? v.trimmed() : v);
    }
}

}  // namespace koru
