#pragma once
// The cores of the engineering survey screen (frmCHNEngrSurveyDetail).

#include <QString>

class QComboBox;

namespace koru {
class frmCHNEngrSurveyDetail;
}

namespace koru::modCHNEngrSurveyDetail_cr {

// The action that asks for the prior survey's date.
inline constexpr char kActionPriorSurvey[] = "01";

// View-only: an enquiry, a cancellation, or an endorsement of change code 80 or 81. The screen is
// locked, stores nothing and asks nothing on closing.
bool SurveyViewOnly();
// The number of the current location (the last four characters of gstrCurLocNo), empty when
// there is none.
QString SurveyLocationNo();

bool Form_Load_Core(frmCHNEngrSurveyDetail& s);
bool sLabelTranslate_Core(frmCHNEngrSurveyDetail& s);
bool sPopulateBIType_Core(QComboBox* combo);
bool sPopulateData_Core(frmCHNEngrSurveyDetail& s);
bool sSaveData_Core(frmCHNEngrSurveyDetail& s);
bool fValidateFields_Core(frmCHNEngrSurveyDetail& s);
bool cmdOK_Click_Core(frmCHNEngrSurveyDetail& s);
bool cmdCancel_Click_Core(frmCHNEngrSurveyDetail& s);
bool cmbAction_Click_Core(frmCHNEngrSurveyDetail& s);
bool Form_Unload_Core(frmCHNEngrSurveyDetail& s, bool& cancel);

}  // namespace koru::modCHNEngrSurveyDetail_cr
