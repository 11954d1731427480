/*
 * Edits the business details of an organisation or group held in the shared gClientRecord. Loading
 * copies the record into the boxes and fills three dependent lists: industry class, SIC and
 * sub-SIC. Choosing in an upper list reloads those below it. OK reads the boxes back and writes
 * the record only once all checked entries are accepted; Cancel just unloads.
 */
#include "clients/OrgGroupDetail_cr.h"

#include "clients/additional_info.h"
#include "clients/frmOrgGroupDetail.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/countryclient.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"

namespace koru::OrgGroupDetail_cr {

namespace {

// Selects the entry of the code quietly: the lists below are loaded by the caller.
void chooseCode(QComboBox* list, const QString& code) {
    const QString wanted = TrimBlanks(code);
    const QSignalBlocker quiet(list);
    // The lists keep each entry's code, trimmed, as its item data.
    list->setCurrentIndex(wanted.isEmpty() ? -1 : list->findData(wanted));
}

// Offers the SICs of the chosen class with signals blocked, so refilling does not start the SIC
// click core halfway; callers reload the sub-SICs themselves.
void loadSics(frmOrgGroupDetail& s) {
    const QSignalBlocker quiet(s.cmbSIC);
    s.cmbSIC->clear();
    LoadSicSubSicCombo(s.cmbSIC, QString(), CascadeCode(s.cmbIndustryClass), false);
}

void loadSubSics(frmOrgGroupDetail& s) {
    const QSignalBlocker quiet(s.cmbSubSIC);
    s.cmbSubSIC->clear();
    // Without a chosen SIC the sub-SIC list stays empty.
    const QString sic = CascadeCode(s.cmbSIC);
    if (!sic.isEmpty()) LoadSicSubSicCombo(s.cmbSubSIC, sic, CascadeCode(s.cmbIndustryClass), true);
}

}  // namespace

bool Form_Load_Core(frmOrgGroupDetail& s) {
    WriteTraceLine(s.windowTitle());
    ApplyDateEditFormats(&s);
    if (gfrmClientInfo) CenterFormOver(gfrmClientInfo, &s);
    else CenterForm(&s);
    const ClientRecord& r = gClientRecord;
    {
        const QSignalBlocker quiet(s.cmbIndustryClass);
        LoadIndustryClassCombo(s.cmbIndustryClass);
    }
    // The order matters: each list is loaded from the code chosen in the one above, so the class
    // must be selected before the SICs are loaded, and the SIC before the sub-SICs.
    chooseCode(s.cmbIndustryClass, r.IndustryClassCd);
    loadSics(s);
    chooseCode(s.cmbSIC, r.SICCd);
    loadSubSics(s);
    chooseCode(s.cmbSubSIC, r.SubSICCd);
    s.txtDunsNo->setText(TrimBlanks(r.DunsNo));
    const QString employees = TrimBlanks(r.EmployeeCount);
    // A stored count of 0 is shown as an empty box.
    s.txtEmployees->setText(employees == u"0" ? QString() : employees);
    ShowAmountBox(s.txtWages, r.Wages);
    ShowAmountBox(s.txtTotalSales, r.TotalSales);
    SetDateText(s.txtInceptionDate, TrimBlanks(r.InceptionDt));
    s.txtMajorClientGroup->setText(TrimBlanks(r.MajorClientGroupCd));
    s.txtLocationCd->setText(TrimBlanks(r.LocationCd));
    if (ClientAdditionalInfoViewOnly()) LockAdditionalInfo(&s, s.cmdOK, s.cmdCancel);
    return true;
}

bool cmbIndustryClass_Click_Core(frmOrgGroupDetail& s) {
    loadSics(s);
    // Runs after the SICs are refilled, because it reads the SIC selected in the new list.
    loadSubSics(s);
    return true;
}

bool cmbSIC_Click_Core(frmOrgGroupDetail& s) {
    loadSubSics(s);
    return true;
}

bool cmdOK_Click_Core(frmOrgGroupDetail& s) {
    QString employees;
    Currency wages;
    Currency sales;
    QString inception;
    // Values go into locals first, and the first refused box ends the check. A bad date after good
    // wages therefore leaves the whole record unchanged and the screen open.
    if (!ReadWholeNumberBox(s.txtEmployees, &employees) || !ReadAmountBox(s.txtWages, &wages) ||
        !ReadAmountBox(s.txtTotalSales, &sales) || !ReadDateBox(s.txtInceptionDate, &inception))
        return false;
    ClientRecord& r = gClientRecord;
    r.IndustryClassCd = CascadeCode(s.cmbIndustryClass);
    r.SICCd = CascadeCode(s.cmbSIC);
    r.SubSICCd = CascadeCode(s.cmbSubSIC);
    r.DunsNo = TrimBlanks(s.txtDunsNo->text());
    r.EmployeeCount = employees;
    r.Wages = wages;
    r.TotalSales = sales;
    r.InceptionDt = inception;
    r.MajorClientGroupCd = TrimBlanks(s.txtMajorClientGroup->text());
    r.LocationCd = TrimBlanks(s.txtLocationCd->text());
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmOrgGroupDetail& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::OrgGroupDetail_cr
