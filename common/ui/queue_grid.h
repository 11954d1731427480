#pragma once
// The grid of the client-server queue's listings (the process status and the successful binds):
// fourteen columns, their translated titles in row 0, widths of a run of W's, and the columns of a
// listing row each goes into.

#include <QStringList>

namespace koru::forms {
class Grid;
}

namespace koru {

inline constexpr int kQueueGridColumns = 14;

// Grid columns the screens read back.
enum QueueGridCol {
    kQueueWip = 0,
    kQueueIteration = 1,
    kQueuePolicy = 2,
    kQueueEndorsement = 4,
    kQueueRenewal = 5,
    kQueueTransType = 6,
    kQueueBind = 7,
    kQueueCertificate = 8,
    kQueueService = 13
};

// Fourteen columns, the titles in row 0 through TranslateLabel, each column at least its run of W's
// wide and wider where its title or a text of its rows would be cut.
void LayOutQueueGrid(forms::Grid* grid);
// Widths only, after the rows changed.
void FitQueueGridColumns(forms::Grid* grid);
// A listing row into grid row `row`: the texts as sent, but the service code trimmed.
void FillQueueGridRow(forms::Grid* grid, int row, const QStringList& listingRow);

}  // namespace koru
