#pragma once
// What the enquiry selection does with a picked row: the row click with what the row allows,
// the double-click and keys, OK, the Enquire menu of a right click, the loss-history request and
// the certificate export.

#include <QString>

#include <functional>
#include <optional>

class QAction;

namespace koru {

class frmEnquiryPolicySelect;

// The loss-history gateway the request goes through. validate sends the check of that kind
// and leaves its rows unread on the main connection (false when it was not sent); issue posts
// the request. Until the loss-history screens land, validate sends cl_cr_durl_validate_request
// and issue says it is not available.
struct DurlGateway {
    std::function<bool(int kind, const QString& policy, qint32 certificate, const QString& renewal,
                       qint32 endorsement)>
        validate;
    std::function<void(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                       const QString& recordType, const QString& inception, bool flag)>
        issue;
};
// Installs a gateway (tests); an empty one puts the default back.
void setDurlGateway(DurlGateway gateway);
bool ValidateDurlRequest(int kind, const QString& policy, qint32 certificate, const QString& renewal,
                         qint32 endorsement);
void IssueDurlRequest(const QString& policy, qint32 certificate, const QString& renewal, qint32 endorsement,
                      const QString& recordType, const QString& inception, bool flag);

// A whole-number cell: blank reads 0, anything else that is no whole number gives nothing.
std::optional<qint32> WholeNumberCell(const QString& text);

namespace EnquiryPolicySelect_cr {

// The selected-policy key from the grid's current row; false (box 23802, key untouched) when its
// certificate or endorsement cell is no whole number.
bool GetPolicyKey(frmEnquiryPolicySelect& s);
bool grdPolicySelect_Click_Core(frmEnquiryPolicySelect& s, int col, int row);
bool grdPolicySelect_DblClick_Core(frmEnquiryPolicySelect& s, int col, int row);
bool grdPolicySelect_KeyPress_Core(frmEnquiryPolicySelect& s, qint16& keyAscii);
bool grdPolicySelect_KeyDown_Core(frmEnquiryPolicySelect& s, qint16& keyCode, qint16 shift);
bool cmdOK_Click_Core(frmEnquiryPolicySelect& s);
// The right click: the row is clicked first, so the menu's items and the key are one row's.
// The menu pops up through popMenu (the screen's exec at the mouse; tests answer it).
bool grdPolicySelect_RightClick_Core(frmEnquiryPolicySelect& s, int col, int row,
                                     const std::function<void()>& popMenu);
// A menu item by its name (mnuGenInfo ... mnuPolicyMaintenance).
bool EnquireMenuItem_Click_Core(frmEnquiryPolicySelect& s, const QString& item);
bool cmdIssueDURLRequest_Click_Core(frmEnquiryPolicySelect& s);
bool cmdMarCert_Click_Core(frmEnquiryPolicySelect& s);

}  // namespace EnquiryPolicySelect_cr
}  // namespace koru
