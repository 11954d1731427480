#include "producers/frmProducerRemarks.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/remarks.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "producers/frmProducerDetailA.h"
#include "producers/producers_constants.h"

namespace koru {

namespace {

constexpr qint32 kLabelProducerRemarks = 14285;

// Enquiries ("Q...") only read the list: the grid's clicks do nothing.
bool enquiry() { return TrimBlanks(gstrAppMode).left(1).toUpper() == u"Q"; }

}  // namespace

frmProducerRemarks::frmProducerRemarks(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [] { RemarkAddClick(); });
    connect(cmdDelete, &QPushButton::clicked, this, [] { RemarkDeleteClick(); });
    connect(grdRemarks, &forms::Grid::Click, this, [this] { grdRemarks_Click(); });
    connect(grdRemarks, &forms::Grid::SelChange, this, [this] { grdRemarks_Click(); });
    connect(grdRemarks, &forms::Grid::DblClick, this, [this] { grdRemarks_DblClick(); });
    // Enter on a remark opens it for update, as a double-click does.
    connect(grdRemarks, &forms::Grid::KeyDown, this, [this](qint16& keyCode, qint16 shift) {
        if (keyCode != 13 || shift != 0) return;
        keyCode = 0;
        grdRemarks_DblClick();
    });

    forms::setMousePointer(forms::vbHourglass);
    WriteTraceLine(windowTitle());
    CenterForm(this);
    try {
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    const ProducerRecord& r = EditedProducer();
    txtPCode->setText(r.ProducerCd.trimmed());
    txtPName->setText(r.FirstName.trimmed() + u' ' + r.LastName.trimmed());
    setWindowTitle(TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Producer Remarks"),
                                  kLabelProducerRemarks));
    RemarksOpen(r.ProducerCd.str(), r.RemarkId, QStringLiteral("P"), this, grdRemarks, txtRemark, cmbRemarkType, cmdAdd,
                cmdDelete);
    const bool viewOnly = ProducerDetailViewOnly();
    if (viewOnly) {
        SetFormReadOnly(this);
        cmdAdd->setEnabled(false);
        cmdDelete->setEnabled(false);
        cmdCancel->setEnabled(true);
    }
    forms::setMousePointer(forms::vbDefault);
    // Rows can still be clicked and read on a locked screen.
    grdRemarks->setEnabled(true);
    cmdOK->setEnabled(!viewOnly);
}

void frmProducerRemarks::cmdOK_Click() {
    if (ProducerDetailViewOnly()) return;
    // An add or update in hand goes into the list first; one that is not valid keeps the screen.
    if (Remarks().state != kRemarksBrowse) {
        RemarkAddClick();
        if (Remarks().state != kRemarksBrowse) return;
    }
    // Kept loaded: the producer's save stores the list.
    hide();
}

bool frmProducerRemarks::cmdCancel_Click() {
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" &&
        forms::MsgBox(GetMessageText(kMsgLeave), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbNo)
        return false;
    forms::Unload(this, forms::vbFormCode);
    return true;
}

void frmProducerRemarks::grdRemarks_Click() {
    if (!enquiry()) RemarkGridClick();
}

void frmProducerRemarks::grdRemarks_DblClick() {
    if (!enquiry() && !ProducerDetailViewOnly()) RemarkGridDblClick();
}

void frmProducerRemarks::QueryUnload(bool& cancel, int unloadMode) {
    // Closing the window asks like Cancel; No keeps it open.
    if (unloadMode != forms::vbFormControlMenu) return;
    cancel = true;
    cmdCancel_Click();
}

void frmProducerRemarks::Unload(bool&) {
    if (Remarks().grid == grdRemarks) RemarksClose();
}

}  // namespace koru
