/*
 * Connects the contact dialog's signals to the step functions of Contact_cr and Contact_ba,
 * handing each the dialog itself. The constructor wires the grid, buttons and text boxes first and
 * runs the load steps last, so the handlers are in place while the load fills the controls.
 * Activation steps follow when the program shows the dialog. Code that needs the grid laid out or
 * filled again comes in through the two frmCntact_ methods.
 */
#include "clients/frmContact.h"

#include "clients/Contact_ba.h"
#include "clients/Contact_cr.h"
#include "common/services/codelists.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <QHeaderView>
#include <QShowEvent>

namespace koru {

frmContact::frmContact(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdContact->setFixedCols(0);
    ShowCodesAligned(cmbCTitle);
    forms::markLoaded(this);
    using namespace Contact_cr;
    // The grid's data rows count from 1 after the heading row; a click on the headings is row 0.
    connect(grdContact, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Qt counts the data rows from 0 and the core from 1, so a click on Qt's row 2 is passed
        // on as 3.
        forms::RunEvent({}, [=, this] { return grdContact_Click_Core(*this, row + 1); });
    });
    connect(grdContact->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { forms::RunEvent({}, [this] { return grdContact_Click_Core(*this, 0); }); });
    // A row reached with the keys is shown as a click shows it.
    connect(grdContact, &forms::Grid::RowColChange, this, [this] {
        // Leaves mouse moves to the cellClicked handler above, so that one click does not run the
        // core twice.
        if (grdContact->MovedByKeys())
            forms::RunEvent({}, [this] { return grdContact_Click_Core(*this, grdContact->ActiveRow()); });
    });
    forms::bind(cmdAdd, &QPushButton::clicked, [this] { return cmdAdd_Click_Core(*this); });
    forms::bind(cmdModify, &QPushButton::clicked, [this] { return cmdModify_Click_Core(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::onKeyPress(txtFirstName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtFirstName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtLastName, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtLastName_KeyPress_Core(*this, key); });
    });
    forms::onKeyPress(txtComments, [this](qint16& key) {
        forms::RunEvent({}, [&] { return txtComments_KeyPress_Core(*this, key); });
    });
    forms::RunEvent([this] { return Contact_ba::Form_Load_Before(*this); }, [this] { return Form_Load_Core(*this); });
}

void frmContact::frmCntact_SetupGridContacts() {
    forms::RunSteps({}, [this] { return Contact_cr::SetupGridContacts_Core(*this); });
}

void frmContact::frmCntact_read_contacts(const QString& rem_type_cd) {
    forms::RunSteps({}, [&] { return Contact_cr::read_contacts_Core(*this, rem_type_cd); });
}

// The comma makes the step itself yield true whatever Leave_Steps answers; a refusal to leave
// travels only through cancel, which keeps the window open.
void frmContact::QueryUnload(bool& cancel, int unloadMode) {
    // The close button leaves as OK does; OK itself unloads by code.
    if (unloadMode == forms::vbFormControlMenu)
        forms::RunEvent({}, [&] { return cancel = !Contact_cr::Leave_Steps(*this), true; });
}

void frmContact::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; they must not run the activation again.
    if (!event->spontaneous()) forms::RunEvent({}, [this] { return Contact_cr::Form_Activate_Core(*this); });
}

}  // namespace koru
