#include "worksheet/Quote_cr.h"

#include "common/globals.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "worksheet/frmQuote.h"
#include "worksheet/quote.h"

#include <QApplication>

namespace koru::Quote_cr {

namespace {

// Remarks are kept while the WIP is quoted in new business or renewal.
bool remarksKept() { return gstrAppMode == u"NS" || gstrAppMode == u"RS"; }

void enableLineButtons(frmQuote& s, bool on) {
    s.cmdUpdate->setEnabled(on);
    s.cmdPrint->setEnabled(on);
}

}  // namespace

bool frmQuote_Form_Load_Core(frmQuote& s) {
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (!remarksKept()) {
        enableLineButtons(s, false);
        forms::setLocked(s.txtQuote, true);
    }
    s.lblDisplayWIPNo->setText(gstrRefNo);
    LoadQuoteHistory(s);
    // The first line as a click shows it; an empty history has none to show, and no beep.
    if (TrimBlanks(s.grdQuoteGrid->TextMatrix(1, 0)).isEmpty()) {
        enableLineButtons(s, false);
        s.lblDisplayWIPIterationNO->clear();
    } else {
        frmQuote_grdQuoteGrid_Click_Core(s, 1);
    }
    return true;
}

bool frmQuote_grdQuoteGrid_Click_Core(frmQuote& s, int line) {
    forms::Grid* g = s.grdQuoteGrid;
    if (line < 1 || line > g->MaxRows()) return true;
    g->setRow(line);
    g->setCol(0);
    const QString iteration = TrimBlanks(g->TextMatrix(line, 0));
    if (iteration.isEmpty()) {
        QApplication::beep();
        enableLineButtons(s, false);
        s.lblDisplayWIPIterationNO->clear();
        return true;
    }
    s.txtQuote->setText(g->TextMatrix(line, 1));
    enableLineButtons(s, gstrAppMode != u"QS");
    // The line's quoted iteration: the key its remarks are saved under.
    s.lblDisplayWIPIterationNO->setText(iteration);
    return true;
}

bool frmQuote_cmdUpdate_Click_Core(frmQuote& s) {
    UpdateQuoteRemarks(s);
    return true;
}

bool frmQuote_cmdClose_Click_Core(frmQuote& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::Quote_cr
