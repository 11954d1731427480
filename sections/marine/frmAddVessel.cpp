/*
 * Collects one new vessel, sends it to the server as a single insert command and, once that is
 * accepted, refills the name list of the maintenance screen. OK runs the entry checks, the send
 * and the refill in that order, and a step that fails before the refill leaves the screen open
 * with its entries. The constructor connects the buttons and then loads the form.
 */
#include "sections/marine/frmAddVessel.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/marine/frmVesselMaint.h"
#include "sections/marine/vessel_entries.h"

#include <QDate>

namespace koru {

namespace V = VesselEntries;

frmAddVessel::frmAddVessel(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmAddVessel::Form_Load() {
    CenterForm(this);
    WriteTraceLine(windowTitle());
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    txtUserId->setText(gstrLoginID);
    txtUserId->setEnabled(false);
    sidtEditMaintenanceDate->setText(DateToText(QDate::currentDate()));
    sidtEditMaintenanceDate->setEnabled(false);
}

void frmAddVessel::cmdOK_Click() {
    if (txtVesselName->text().trimmed().isEmpty()) {
        forms::MsgBox(GetMessageText(V::kMsgNameRequired), forms::vbExclamation, gstrAppTitle);
        txtVesselName->setFocus();
        return;
    }
    if (!V::EntriesHold(txtYearBuilt, sidtEditRegistryDate)) return;
    // Declared outside the block so that the hourglass is gone before a message box can open.
    bool saved = false;
    {
        forms::HourglassPointer hourglass;
        saved = SendCommandAccepted("exec cl_chl_insert_tvessel_chl" + V::Literal(txtRegistryNo->text()) + "," +
                                    V::DateLiteral(sidtEditRegistryDate) + "," + V::Literal(txtVesselName->text()) +
                                    "," + V::Literal(txtYearBuilt->text()) + "," + V::Literal(txtVesselKind->text()) +
                                    "," + V::Literal(txtUserId->text()));
        SQL_FlushResults(giDBConn);
    }
    if (!saved) {
        // Nothing was written: the entries stay for another try.
        forms::MsgBox(GetMessageText(V::kMsgNotSaved), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
        return;
    }
    // The cast gives null when the maintenance screen is not loaded; the refill is then skipped,
    // though the vessel is already stored.
    if (auto* maint = qobject_cast<frmVesselMaint*>(forms::loadedScreen(QStringLiteral("frmVesselMaint"))))
        V::FillVesselNames(maint->cboVesselName);
    forms::Unload(this);
}

// Reached by the button and, through reject(), by Esc, so both ways out reset the pointer and
// unload the screen.
void frmAddVessel::cmdCancel_Click() {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(this);
}

}  // namespace koru
