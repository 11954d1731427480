/*
 * Corrects the registry data of an existing vessel. Choosing a name reads its row into the boxes
 * and keeps its id in mlVesselId; OK then updates by that id, not by the name. Without an id, or
 * with entries that do not pass the check, nothing is sent. Saving leaves the screen open, and
 * Cancel closes it.
 */
#include "sections/marine/frmVesselMaint.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/marine/vessel_entries.h"

#include <QDate>

namespace koru {

namespace V = VesselEntries;

frmVesselMaint::frmVesselMaint(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cboVesselName, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) cboVesselName_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAddVessel, &QPushButton::clicked, this, [this] { cmdAddVessel_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmVesselMaint::Form_Load() {
    CenterForm(this);
    WriteTraceLine(windowTitle());
    // Modify's caption is a label of its own, so the translation keeps it.
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The user and today's date are shown for information; cmdOK_Click sends neither of them.
    txtUserId->setText(gstrLoginID);
    txtUserId->setEnabled(false);
    sidtEditMaintDate->setText(DateToText(QDate::currentDate()));
    sidtEditMaintDate->setEnabled(false);
    V::FillVesselNames(cboVesselName);
}

void frmVesselMaint::cboVesselName_Click() {
    QVector<QStringList> rows;
    // A name without a row leaves the boxes and the kept id as they were.
    if (!ReadCommandRows("exec cl_chl_select_tvessel" + V::Literal(cboVesselName->currentText()), &rows)) return;
    for (const QStringList& r : rows) {  // the last row wins
        // Columns arrive as registry, registry date, year built, kind and id. frmTotalLiab reads
        // year and kind from the same procedure by the same positions.
        txtRegistry->setText(r.value(0).trimmed());
        ShowServerDate(sidtEditRegistryDate, r.value(1));
        txtYearBuilt->setText(r.value(2).trimmed());
        txtVesselKind->setText(r.value(3).trimmed());
        // Text that is no number gives 0, which cmdOK_Click treats as no vessel chosen.
        mlVesselId = r.value(4).trimmed().toInt();
    }
}

void frmVesselMaint::cmdOK_Click() {
    // Stops an update that would name no vessel and puts the user back on the list.
    if (mlVesselId == 0) {
        forms::MsgBox(GetMessageText(V::kMsgChooseVessel), forms::vbExclamation, gstrAppTitle);
        cboVesselName->setFocus();
        return;
    }
    // Checked before the server is called; on a failure the boxes keep what was typed.
    if (!V::EntriesHold(txtYearBuilt, sidtEditRegistryDate)) return;
    bool saved = false;
    {
        forms::HourglassPointer hourglass;
        // The values go by position, with the id last to tell the procedure which vessel to
        // change.
        saved = SendCommandAccepted("exec cl_chl_update_tvessel_chl" + V::Literal(txtRegistry->text()) + "," +
                                    V::DateLiteral(sidtEditRegistryDate) + "," + V::Literal(txtYearBuilt->text()) +
                                    "," + V::Literal(txtVesselKind->text()) + "," +
                                    V::Literal(QString::number(mlVesselId)));
        SQL_FlushResults(giDBConn);
    }
    // Only a failure is reported. The message waits until the scope above has ended, so the
    // hourglass is gone when it appears.
    if (!saved) forms::MsgBox(GetMessageText(V::kMsgNotSaved), forms::vbOKOnly | forms::vbCritical, gstrAppTitle);
}

void frmVesselMaint::cmdAddVessel_Click() { ShowModalScreen(QStringLiteral("frmAddVessel")); }

// Escape and the window's close box come here too, through reject.
void frmVesselMaint::cmdCancel_Click() {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(this);
}

}  // namespace koru
