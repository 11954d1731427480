/*
 * Ties the manuscript endorsement dialog to the functions of the manuscripts namespace, which get
 * the form as their argument and do the work. Construction builds the controls, connects the
 * handlers and runs Form_Load last, so the load finds the controls and their handlers in place.
 */
#include "policy/endorsements/FrmMansendt.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "policy/endorsements/manuscript_screen.h"

#include <QEvent>

namespace koru {

FrmMansendt::FrmMansendt(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(CmdNew, &QPushButton::clicked, [this] { return manuscripts::CmdNew_Click(*this); });
    forms::bind(cmdOk, &QPushButton::clicked, [this] { return manuscripts::cmdOK_Click(*this); });
    forms::bind(CmdCancel, &QPushButton::clicked, [this] { return manuscripts::cmdCancel_Click(*this); });
    forms::bind(cmddelete, &QPushButton::clicked, [this] { return manuscripts::cmdDelete_Click(*this); });
    forms::bind(cmdreturn, &QPushButton::clicked, [this] { return manuscripts::cmdreturn_Click(*this); });
    forms::bind(cmdedit, &QPushButton::clicked, [this] { return manuscripts::cmdedit_Click(*this); });
    forms::bind(CmdView, &QPushButton::clicked, [this] { return manuscripts::cmdView_Click(*this); });
    forms::bind(cmdprint, &QPushButton::clicked, [this] { return manuscripts::cmdPrint_Click(*this); });
    // A double click on the grid does the same as CmdView.
    forms::bind(spmansedt, &forms::Grid::DblClick, [this] { return manuscripts::cmdView_Click(*this); });
    // The click brings its column and row, so it is connected by hand and the cell is captured by
    // value for RunEvent.
    connect(spmansedt, &forms::Grid::Click, this, [this](int col, int row) {
        forms::RunEvent({}, [this, col, row] { return manuscripts::spmansedt_Click(*this, col, row); });
    });
    forms::RunEvent({}, [this] { return manuscripts::Form_Load(*this); });
}

bool FrmMansendt::event(QEvent* e) {
    // Runs on each activation of the window, not just the first, and ahead of the dialog's own
    // handling.
    if (e->type() == QEvent::WindowActivate) forms::RunEvent({}, [this] { return manuscripts::Form_Activate(*this); });
    return QDialog::event(e);
}

}  // namespace koru
