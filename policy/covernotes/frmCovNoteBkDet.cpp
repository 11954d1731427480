/*
 * Connects the note grid and the buttons of one book's screen to their core functions. Clicks and
 * changes in the grid go through RunEvent, the buttons through bind, and the load core runs after
 * all of these are connected. The two public operations run their cores through RunSteps.
 */
#include "policy/covernotes/frmCovNoteBkDet.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/covernotes/CovNoteBkDet_cr.h"

namespace koru {

using namespace CovNoteBkDet_cr;

frmCovNoteBkDet::frmCovNoteBkDet(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The grid's signal gives the column before the row, while its text functions take the row
    // first.
    connect(spdCovNote, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [=, this] { return spdCovNote_Click_Core(*this, col, row); });
    });
    // The core is not told which cell changed, so it can only treat the change as one to the
    // screen as a whole.
    connect(spdCovNote, &forms::Grid::Change, this,
            [this](int, int) { forms::RunEvent({}, [this] { return spdCovNote_Change_Core(*this); }); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

bool frmCovNoteBkDet::BuildCovNote() {
    return forms::RunSteps({}, [this] { return BuildCovNote_Core(*this); });
}
bool frmCovNoteBkDet::GetCovNoteInfo() {
    return forms::RunSteps({}, [this] { return GetCovNoteInfo_Core(*this); });
}

// Escape and the close box leave as Cancel does.
void frmCovNoteBkDet::reject() { cmdCancel->click(); }

}  // namespace koru
