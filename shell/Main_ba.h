#pragma once
// Hooks of the main menu that do something: the new-business and marine-certificate flags
// before each command, the maintenance marker after endorsement and resume.

namespace koru::Main_ba {

bool frmMain_cmdNewBusiness_Click_Before();
// Before every other command with hooks.
bool frmMain_Command_Click_Before();
// After endorsement and resume.
bool frmMain_ClearPolMaintWipCode_After();

}  // namespace koru::Main_ba
