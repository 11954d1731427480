/*
 * Connects the two document lists and their move buttons to PrintDocs_cr, and offers the steps of
 * the OK work as public methods that forward to functions there. The constructor makes the arrow
 * pictures and connects the handlers before Form_Load_Core runs. RunBind is the one forwarding
 * method that goes through forms::RunEvent; the others call their core directly and return its
 * answer.
 */
#include "documents/frmPrintDocs.h"

#include "documents/PrintDocs_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmPrintDocs::frmPrintDocs(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace PrintDocs_cr;
    // The first argument of MoveArrow picks right over left, the second grey over normal. The
    // pictures are made before Form_Load_Core, so they are ready for it.
    picRightN = MoveArrow(true, false);
    picRightG = MoveArrow(true, true);
    picLeftN = MoveArrow(false, false);
    picLeftG = MoveArrow(false, true);
    forms::bind(lstDocTypes, &QListWidget::itemClicked, [this] { return lstDocTypes_Click_Core(*this); });
    forms::bind(lstSelDocs, &QListWidget::itemClicked, [this] { return lstSelDocs_Click_Core(*this); });
    forms::bind(cmdAdd, &QPushButton::clicked, [this] { return cmdAdd_Click_Core(*this); });
    forms::bind(cmdRemove, &QPushButton::clicked, [this] { return cmdRemove_Click_Core(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

bool frmPrintDocs::RunBind() {
    // The result starts as false, so RunBind answers false when RunBind_Core ends without
    // returning a value.
    bool result = false;
    forms::RunEvent({}, [&] { return result = PrintDocs_cr::RunBind_Core(*this); });
    return result;
}

qint16 frmPrintDocs::Bind_Status() { return PrintDocs_cr::Bind_Status_Core(*this); }

bool frmPrintDocs::ValidEndEffDt() { return PrintDocs_cr::ValidEndEffDt_Core(*this); }

QString frmPrintDocs::chkpolno() { return PrintDocs_cr::chkpolno_Core(*this); }

bool frmPrintDocs::RecordTypeCdUpdate(const QString& recordTypeCd) {
    return PrintDocs_cr::RecordTypeCdUpdate_Core(*this, recordTypeCd);
}

bool frmPrintDocs::UpdatePolNo() { return PrintDocs_cr::UpdatePolNo_Core(*this); }

}  // namespace koru
