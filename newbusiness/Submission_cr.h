#pragma once
// The cores of the submission selection (frmSubmission).

#include "common/globals.h"

#include <QString>

#include <memory>

class QWidget;

namespace koru {

class clsLabelSource;
class clsMessageSource;
class frmSubmission;

namespace Submission_cr {

// The label of a control whose tag is "#<number>#"; an empty text for any other tag.
QString GetLabel(const QWidget* control, const clsLabelSource& objLabel);
// Captions from the labels, the screen centred, the status list, number mode.
void SetUp(frmSubmission& s, const clsMessageSource& objMessage, const clsLabelSource& objLabel,
           gateways::SubmissionGateway* objConnection);
// SetUp, then the screen modally. The held
// submission when OK took one, else none; a set-up failure shows its box and gives none.
std::shared_ptr<clsOrvaneSubmission> Display(frmSubmission& s, const clsMessageSource& objMessage,
                                             const clsLabelSource& objLabel,
                                             gateways::SubmissionGateway* objConnection);
// Number mode: the criteria put away, OK and the number open.
void SelectSubmissionNum(frmSubmission& s);

bool cmdOK_Click(frmSubmission& s);
bool cmdCancel_Click(frmSubmission& s);
bool cmdClear_Click(frmSubmission& s);
bool optSubNum_Click(frmSubmission& s);
// Criteria mode: reachable only while its option is enabled, which the screen never does.
bool optSubCrit_Click(frmSubmission& s);

}  // namespace Submission_cr
}  // namespace koru
