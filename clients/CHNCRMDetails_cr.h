#pragma once
// Cores of the CRM screen: the load with the language list, record to screen and back, OK,
// Cancel and leaving a date box.

class QWidget;

namespace koru {
class frmCHNCRMDetails;
struct ClientRecord;
namespace forms {
class DateEdit;
}
}  // namespace koru

namespace koru::CHNCRMDetails_cr {

bool Form_Load_Core(frmCHNCRMDetails& s);
// Enables the frame of the client's kind (organisation and group, or individual) and disables the
// other; the record is not touched.
bool sSetScreenProperties_Core(frmCHNCRMDetails& s, bool pblnSetOrgProp);
bool sLoadCRM_Core(frmCHNCRMDetails& s);
bool sSaveCRM_Core(frmCHNCRMDetails& s);
// Copies the entries into the record, where the other kind's fields are then emptied, and closes.
bool cmdOK_Click_Core(frmCHNCRMDetails& s);
bool cmdCancel_Click_Core(frmCHNCRMDetails& s);
bool txtDate_LostFocus_Core(forms::DateEdit* box);

// Empties the CRM fields that do not belong to the record's kind: an individual's hired date,
// occupation and social security number for a group or organisation; the organisation fields
// (paid-in capital "0") for an individual.
void ClearOtherKindCRMFields(ClientRecord& record);

}  // namespace koru::CHNCRMDetails_cr
