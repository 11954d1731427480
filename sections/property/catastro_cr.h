#pragma once
// The cores of the catastrophe details screen: its load, its fill from the held values, OK (the
// choice held for the location's save, 532 without a CRESTA zone), Cancel and the typing limits of
// its lists.

#include <QString>

class QWidget;

namespace koru {

class frmCatastropheDetail;

// The flood, windstorm and earthquake-susceptibility codes of the location in hand; only this
// screen keeps them, from one opening to the next. They start empty.
inline QString gstrEQSusceptCd;
inline QString gstrWindZoneCd;
inline QString gstrWSSusceptCd;
inline QString gstrFloodZoneCd;
inline QString gstrFloodSubZoneCd;
inline QString gstrFDSusceptCd;

namespace catastro_cr {

// Every list's items are the description in 50 characters, a blank, then the code.
inline constexpr qint16 kCodeWidth = 50;

bool frmCatastropheDetail_Form_Load_Core(frmCatastropheDetail& s);
// Fills the lists and, for the tag "Property", chooses the held values; view-only transactions
// lock everything but OK and Cancel.
bool frmCatastropheDetail_Form_Activate_Core(frmCatastropheDetail& s);
// Holds the chosen codes whole and closes; without a CRESTA zone (while the list has some) the
// validation list says 532 and the screen stays with the user's choice.
bool frmCatastropheDetail_cmdOK_Click_Core(frmCatastropheDetail& s);
bool frmCatastropheDetail_cmdCancel_Click_Core(frmCatastropheDetail& s);
// Entering a list outside the view-only transactions limits its typing.
bool frmCatastropheDetail_List_GotFocus_Core(frmCatastropheDetail& s, QWidget* list, int limit);
bool frmCatastropheDetail_TextLimit_Core(frmCatastropheDetail& s, int length, QWidget* control);

}  // namespace catastro_cr
}  // namespace koru
