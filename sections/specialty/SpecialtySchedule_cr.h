#pragma once
// The cores of the specialty screens with a country schedule (special services, kidnap and
// ransom): loading the section's rows and the schedule, the schedule's editing (a country first,
// on line 1 or below a line that has one; numbers in the entry box; locked lines left alone;
// whole lines inserted and deleted), validation, and OK's save of every line to be written in one
// transaction with the deletes the user made. Each takes the screen first and returns True unless
// it says otherwise.

#include <QtGlobal>

namespace koru {

class SpecialtyScheduleForm;

namespace SpecialtySchedule_cr {

bool Form_Load_Core(SpecialtyScheduleForm& s);
bool InitGrid_Core(SpecialtyScheduleForm& s);
bool DisplayGridLabels_Core(SpecialtyScheduleForm& s);
bool LoadCountries_Core(SpecialtyScheduleForm& s);
// The insured's name and every header list.
bool LoadCommon_Core(SpecialtyScheduleForm& s);
bool loadDefault_Core(SpecialtyScheduleForm& s);
bool RefreshGrid_Core(SpecialtyScheduleForm& s);
bool DeleteRow_Core(SpecialtyScheduleForm& s);
bool EscapeRoutine_Core(SpecialtyScheduleForm& s);
// result 1 when every header list shows an entry; else 0 after the validation list.
bool CheckValid_Core(SpecialtyScheduleForm& s, qint16& result);
// Checks every line to be written, then writes them with the pending deletes in one
// transaction; result False (nothing written, nothing marked) when a check or a write failed.
bool Insert_Core(SpecialtyScheduleForm& s, bool& result);

bool cmdOK_Click_Core(SpecialtyScheduleForm& s);
bool cmdCancel_Click_Core(SpecialtyScheduleForm& s);
bool cmdX_Click_Core(SpecialtyScheduleForm& s);
bool cmdY_Click_Core(SpecialtyScheduleForm& s);
bool HeaderList_Click_Core(SpecialtyScheduleForm& s);
bool cmbGridOption_Click_Core(SpecialtyScheduleForm& s);
bool cmbGridOption_LostFocus_Core(SpecialtyScheduleForm& s);
bool txtEntry_GotFocus_Core(SpecialtyScheduleForm& s);
bool txtEntry_KeyPress_Core(SpecialtyScheduleForm& s, qint16& keyAscii);
bool txtEntry_LostFocus_Core(SpecialtyScheduleForm& s);
bool grid_Click_Core(SpecialtyScheduleForm& s);
bool grid_DblClick_Core(SpecialtyScheduleForm& s);
bool grid_KeyDown_Core(SpecialtyScheduleForm& s, qint16& keyCode, qint16 shift);
bool grid_KeyPress_Core(SpecialtyScheduleForm& s, qint16& keyAscii);
bool grid_SelChange_Core(SpecialtyScheduleForm& s);

}  // namespace SpecialtySchedule_cr
}  // namespace koru
