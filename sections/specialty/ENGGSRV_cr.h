#pragma once
// The cores of the engineering survey screen (frmEngineeringSurveyDetail).

#include <QString>

class QComboBox;

namespace koru {
class frmEngineeringSurveyDetail;
}

namespace koru::ENGGSRV_cr {

// The message of a survey opened with no current location; the screen closes again.
inline constexpr qint32 kMsgNoLocationToSurvey = 23650;

bool frmEngineeringSurveyDetail_Form_Load_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_PopulateLists_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_PopulateListsNew_Core(frmEngineeringSurveyDetail& s, const QString& listName,
                                                      QComboBox* combo);
bool frmEngineeringSurveyDetail_DisplayData_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_cmdOK_Click_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_cmdCancel_Click_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_txtDate_LostFocus_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_txtDueDt_LostFocus_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_txtSpecialInstruct_Change_Core(frmEngineeringSurveyDetail& s);
bool frmEngineeringSurveyDetail_SubEngSrvXQ5Conv_Core(frmEngineeringSurveyDetail& s);

}  // namespace koru::ENGGSRV_cr
