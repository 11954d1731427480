#pragma once
// Cores of the client block of both general-information screens: the client number box, the
// client search from the name box, the copy of the client with its own producers into the screen,
// and the name a group or organisation was booked under.

#include <QString>
#include <QtGlobal>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// Digits, Backspace and Enter (the lookup); nothing in cancellation, enquiry or renewal.
bool frmGInfoML_txtClientId_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii);
// The lookup, while the box can be edited.
bool frmGInfoML_txtClientID_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_txtInsuredName_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii);
bool frmGInfoML_txtInsuredName_KeyDown_Core(GInfoScreen& s, qint16& KeyCode, qint16& Shift);
// False, with message 287 and nothing changed, when the client in work is not the screen's.
bool frmGInfoML_load_client_data_Core(GInfoScreen& s, QString& m_strProdCommSrc, QString& m_strSubProdCommSrc);
bool frmGInfoML_GetBookName_Core(GInfoScreen& s, const QString& EffectiveDate);
bool frmGInfoML_SetBookEffectiveName_Core(GInfoScreen& s, const QString& EffectiveDate);

// The client's additional producer with the policy (boxes, or the grid with its dependants),
// when the client gives it a commission.
void TakeClientAdditionalProducer(GInfoScreen& s);
// The client in work's name as the screens show it.
QString ClientDisplayName();
// After a client load: a "DM" producer keeps its commission box closed.
void ApplyCommissionBoxRule(GInfoScreen& s);
// A client producer's commission as the screens take it ("#0.0000").
QString ClientCommissionText(const QString& stored);

}  // namespace koru::GInfoML_cr
