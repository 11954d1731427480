/*
 * Connects the submission screen's buttons and options to their cores and passes Display through
 * to its own core. Construction runs no load core: the message, label and gateway objects arrive
 * only with Display, so that call has to come before the screen is used.
 */
#include "newbusiness/frmSubmission.h"

#include "newbusiness/Submission_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmSubmission::frmSubmission(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    using namespace Submission_cr;
    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::RunEvent({}, [this] { return cmdOK_Click(*this); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return cmdCancel_Click(*this); }); });
    connect(cmdClear, &QPushButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return cmdClear_Click(*this); }); });
    // clicked is not emitted when code calls setChecked(), so only the user's choice of an option
    // runs these two handlers.
    connect(optSubNum, &QRadioButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return optSubNum_Click(*this); }); });
    connect(optSubCrit, &QRadioButton::clicked, this,
            [this] { forms::RunEvent({}, [this] { return optSubCrit_Click(*this); }); });
}

std::shared_ptr<clsOrvaneSubmission> frmSubmission::Display(const clsMessageSource& objOrvaneMessage,
                                                            const clsLabelSource& objOrvaneLabel,
                                                            gateways::SubmissionGateway* objOrvaneConnect,
                                                            const QString&) {
    return Submission_cr::Display(*this, objOrvaneMessage, objOrvaneLabel, objOrvaneConnect);
}

// Goes through the button, so a disabled cmdCancel also blocks Esc.
void frmSubmission::reject() { cmdCancel->click(); }

}  // namespace koru
