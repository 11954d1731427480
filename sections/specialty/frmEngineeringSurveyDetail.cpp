/*
 * Connects the engineering survey dialog's buttons, date boxes and instruction text to the cores
 * in ENGGSRV_cr, then runs the load core as the constructor's last step. The public methods wrap
 * further cores for filling lists, showing data and converting amounts, all working on the form
 * passed to them.
 */
#include "sections/specialty/frmEngineeringSurveyDetail.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/specialty/ENGGSRV_cr.h"

namespace koru {

using namespace ENGGSRV_cr;

frmEngineeringSurveyDetail::frmEngineeringSurveyDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmEngineeringSurveyDetail_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked,
                [this] { return frmEngineeringSurveyDetail_cmdCancel_Click_Core(*this); });
    // The two dates go to their cores when the box loses focus, so a core gets the date as it was
    // left and not each keystroke.
    forms::onLostFocus(txtDate, [this] {
        forms::RunEvent({}, [this] { return frmEngineeringSurveyDetail_txtDate_LostFocus_Core(*this); });
    });
    forms::onLostFocus(txtDueDt, [this] {
        forms::RunEvent({}, [this] { return frmEngineeringSurveyDetail_txtDueDt_LostFocus_Core(*this); });
    });
    // Qt emits textChanged for text set by code as well as for typing, so filling the instructions
    // can also set this off.
    forms::bind(txtSpecialInstruct, &QPlainTextEdit::textChanged,
                [this] { return frmEngineeringSurveyDetail_txtSpecialInstruct_Change_Core(*this); });
    forms::RunEvent({}, [this] { return frmEngineeringSurveyDetail_Form_Load_Core(*this); });
}

void frmEngineeringSurveyDetail::frmEngineeringSurveyDetail_PopulateLists() {
    forms::RunSteps({}, [this] { return frmEngineeringSurveyDetail_PopulateLists_Core(*this); });
}

void frmEngineeringSurveyDetail::frmEngineeringSurveyDetail_PopulateListsNew(const QString& listName,
                                                                            QComboBox* combo) {
    // The lambda holds its own copies of listName and the combo pointer; the combo box itself is
    // not copied.
    forms::RunSteps({}, [=, this] { return frmEngineeringSurveyDetail_PopulateListsNew_Core(*this, listName, combo); });
}

void frmEngineeringSurveyDetail::frmEngineeringSurveyDetail_DisplayData() {
    forms::RunSteps({}, [this] { return frmEngineeringSurveyDetail_DisplayData_Core(*this); });
}

void frmEngineeringSurveyDetail::SubEngSrvXQ5Conv() {
    forms::RunSteps({}, [this] { return frmEngineeringSurveyDetail_SubEngSrvXQ5Conv_Core(*this); });
}

}  // namespace koru
