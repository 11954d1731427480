#pragma once
// The load of the general information: the policy in work put together for its transaction (the
// copies, the status, the endorsement number), its record read into the globals, the screen
// state and the controls, and the screen's own methods called on the way. Serves both screens.

#include <QString>
#include <QTime>
#include <QStringList>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_Form_Load_Core(GInfoScreen& s);
// At the end of each record row: the links list shows the row's link type (by its code), and a
// linked policy asks the master-policy processing for its link status.
bool ScreenState_LinkRow_Core(GInfoScreen& s);

// The entries of the links list by position, one per link code: " ", M, U, E, S, P, Z.
const QStringList& LinkTypeCodes();
// Fills cmbLinks with its seven entries (captions through the labels); earlier entries go.
void FillLinksCombo(GInfoScreen& s);
// The position of a link code's entry; 0 (none) for a code the list does not have.
int LinkTypeIndex(const QString& code);

// One general-information row (columns from 1 at index 0) applied to the globals, the screen
// state and the controls; enquiry rows carry the sub-branch, insured name and sub-office one
// column earlier.
void ApplyGenInfoRow(GInfoScreen& s, const QStringList& row, bool enquiry);
// The producer-change row of a mid-term copy into its globals.
void TakeProducerChanges(const QStringList& row, bool enquiry);

// The time of an effective-time text ("12:00AM", "10:30 am", "15:30"); invalid when it is none.
QTime TimeOfText(const QString& text);
// The effective time as a medium time ("09:30 AM"); a text that is no time stays as it is.
QString mediumTime(const QString& text);
// The year of the inception date, the next year for a December inception; empty for no date.
QString underwritingYear(const QString& inception);

}  // namespace koru::GInfoML_cr
