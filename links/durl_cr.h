#pragma once
// The cores of the older request selection (frmDurl): the list layouts and loaders by sequence,
// the request-kind filter, the searches, the details view, the print and the OK that takes a
// request on.

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

class frmDurl;

namespace durl_cr {

// Grid column of the "Producer" and of the "Policy No." cell of a sequence; -1 for a code that is
// none of the four.
int ProducerColumn(const QString& sequence);
int PolicyColumn(const QString& sequence);
// The request row's value under each grid column of the sequence's layout ("Durl Status" empty);
// empty for a code that is none of the four.
QStringList RowInLayout(const QString& sequence, const QStringList& requestRow);
// The request passes the kind filter of the chosen option (0 "All", 1 "NS", 2 "ES", 3 "RS").
bool PassesFilter(int option, const QString& kind);

bool Form_Load_Core(frmDurl& s);
bool Timer1_Timer_Core(frmDurl& s);
bool SEQ_Click_Core(frmDurl& s, int index);
bool grdDurlsel_Click_Core(frmDurl& s);
bool grdDurlsel_GotFocus_Core(frmDurl& s);
bool txtDurlReqNo_KeyPress_Core(frmDurl& s, qint16& keyAscii);
bool txtReqOffice_KeyPress_Core(frmDurl& s, qint16& keyAscii);
bool cmdOK_Click_Core(frmDurl& s);
bool cmdDetails_Click_Core(frmDurl& s);
bool cmdPrint_Click_Core(frmDurl& s);
bool cmdCancel_Click_Core(frmDurl& s);
bool txtPrdNm_KeyPress_Core(frmDurl& s, qint16& keyAscii);
bool txtprodcode_KeyPress_Core(frmDurl& s, qint16& keyAscii);
bool Opt_Show_click_Core(frmDurl& s, int index);

bool get_Durl_grid_data_Core(frmDurl& s);
bool EndorseReq_Core(frmDurl& s);
QString GetPolicyNo_Core(const frmDurl& s);
bool SetMajorMinorCodes_Core(frmDurl& s);
QString GetDurlPolInceptDate_Core(frmDurl& s);
bool get_producer_Core(frmDurl& s);
bool check_durl_grid_Core(frmDurl& s);

// The layout of the sequence's list; false (nothing laid out) for a code that is none of the four.
bool grid_for_sequence(frmDurl& s, const QString& sequence);
// The request rows into the list of the sequence, through the kind filter.
bool load_for_sequence(frmDurl& s, const QString& sequence, const QVector<QStringList>& rows);
bool grid_durlDetails(frmDurl& s);
bool load_durlDetails(frmDurl& s);

}  // namespace durl_cr
}  // namespace koru
