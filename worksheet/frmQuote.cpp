/*
 * Builds the quote history dialog, loads it at the end of the constructor once the signals are
 * connected, and sends a line chosen by click or by keys to the same handler in Quote_cr.
 */
#include "worksheet/frmQuote.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "worksheet/Quote_cr.h"

namespace koru {

frmQuote::frmQuote(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdQuoteGrid->setFixedCols(0);
    forms::markLoaded(this);
    using namespace Quote_cr;
    // Lines count from 1 after the heading line.
    connect(grdQuoteGrid, &QTableWidget::cellClicked, this, [this](int row, int) {
        // cellClicked counts the first line as 0, which goes on as 1.
        forms::RunEvent({}, [=, this] { return frmQuote_grdQuoteGrid_Click_Core(*this, row + 1); });
    });
    // A line reached with the keys is shown as a click shows it.
    connect(grdQuoteGrid, &forms::Grid::RowColChange, this, [this] {
        // Moves not made with the keys are left to cellClicked, so a click runs the handler once.
        if (grdQuoteGrid->MovedByKeys())
            forms::RunEvent({}, [this] { return frmQuote_grdQuoteGrid_Click_Core(*this, grdQuoteGrid->ActiveRow()); });
    });
    forms::bind(cmdUpdate, &QPushButton::clicked, [this] { return frmQuote_cmdUpdate_Click_Core(*this); });
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return frmQuote_cmdClose_Click_Core(*this); });
    forms::RunEvent({}, [this] { return frmQuote_Form_Load_Core(*this); });
}

}  // namespace koru
