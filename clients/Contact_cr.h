#pragma once
// Cores of the contact screen: the load with the title list and the client's contacts, showing a
// clicked contact, Add, Modify, Delete, OK and the length limits of the name boxes.

#include "common/services/client_contacts.h"

#include <QString>
#include <QVector>

namespace koru {
class frmContact;
}

namespace koru::Contact_cr {

bool Form_Load_Core(frmContact& s);
bool Form_Activate_Core(frmContact& s);
bool SetupGridContacts_Core(frmContact& s);
// The list of kind ("C" client) into the grid: the stored rows, or for a client without a list
// the rows waiting to be saved with it.
bool read_contacts_Core(frmContact& s, const QString& kind);
// row counts from 1; 0 is the heading row.
bool grdContact_Click_Core(frmContact& s, int row);
bool cmdAdd_Click_Core(frmContact& s);
bool cmdModify_Click_Core(frmContact& s);
bool cmdDelete_Click_Core(frmContact& s);
bool cmdOK_Click_Core(frmContact& s);
// The question before the screen goes while an entry box holds text; false when the user stays.
bool Leave_Steps(frmContact& s);
bool txtFirstName_KeyPress_Core(frmContact& s, qint16& keyAscii);
bool txtLastName_KeyPress_Core(frmContact& s, qint16& keyAscii);
bool txtComments_KeyPress_Core(frmContact& s, qint16& keyAscii);

// The contacts the grid lists, in order, up to the first row without a last name.
QVector<ContactRow> GridContacts(const frmContact& s);

}  // namespace koru::Contact_cr
