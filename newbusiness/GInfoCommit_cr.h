#pragma once
// The commit of the general-information screens: Next >> (check, save with everything that goes
// with the record, hand-off to rating, the steps after it), Auto Proposal (the short save that
// opens the rating screen unseen) and Insured Data.
//
// Everything the save writes runs in one transaction: a write the server refuses undoes the
// whole save, its message stands, the screen stays and nothing is handed on. A save the server
// questions (a possible duplicate) is undone before message 802 is asked; Yes saves again, once.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// delMainComm / delSecondComm: the user removed the main / second producer of an existing policy
// (their commission rows go); masterPolicyFg "Y": the chosen master policy's link row is written
// (the flag is " " after it). masterPolicyNo is emptied at the end. Always True.
bool frmGInfoML_cmdGenLnOK_click_Core(GInfoScreen& s, qint16& delMainComm, qint16& delSecondComm,
                                      QString& masterPolicyFg, QString& masterPolicyNo);
// Always True.
bool frmQQInfo_cmdMalAutoApp_Click_Core(GInfoScreen& s);
// The insured data screen for the client on the screen, else message 52. Always True.
bool frmQQInfo_cmdInsData_Click_Core(GInfoScreen& s);

// The Excel item of the general-information screen in use and of the main menu.
void SetExcelMenus(GInfoScreen* s, bool enabled);
// Whether the WIP has its policy record (which the Excel items follow); False when the question
// itself failed, and hasRecord is then left as it was.
bool ReadWipHasPolicyRecord(bool& hasRecord);
// The command that records the transaction in the WIP's status.
QString WipStatusCommand();

}  // namespace koru::GInfoML_cr
