#pragma once
// The cores of the specialty screens of one row (sabotage and terrorism, product tampering):
// loading the lists and the section's row, the row state a pick changes, the limit of a list of
// several choices, validation, and OK's save, which marks the worksheet row only once the server
// took the row. Each takes the screen first and returns True unless it says otherwise.

#include <QtGlobal>

namespace koru {

class SpecialtyCodesForm;
struct SpecialtyChoices;

namespace SpecialtyCodes_cr {

bool Form_Load_Core(SpecialtyCodesForm& s);
// The insured's name, the estimated revenue and the nature of business.
bool LoadCommon_Core(SpecialtyCodesForm& s);
// The screen's other lists.
bool LoadSpecific_Core(SpecialtyCodesForm& s);
bool loadDefault_Core(SpecialtyCodesForm& s);
// result 1 when every drop-down list shows an entry; else 0 after the validation list.
bool CheckValid_Core(SpecialtyCodesForm& s, qint16& result);
// result False (nothing marked) when the server did not take the row.
bool Insert_Core(SpecialtyCodesForm& s, bool& result);

bool List_Click_Core(SpecialtyCodesForm& s);
// The pick, and the user's last choice undone past the list's limit.
bool SeveralChoices_Click_Core(SpecialtyCodesForm& s, const SpecialtyChoices& list);
bool cmdOK_Click_Core(SpecialtyCodesForm& s);
bool cmdCancel_Click_Core(SpecialtyCodesForm& s);

}  // namespace SpecialtyCodes_cr
}  // namespace koru
