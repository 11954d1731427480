#include "sections/locations/LocationPVN_ba.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "sections/locations/LocationPVN_cr.h"
#include "sections/locations/frmLocationPVN.h"

#include <QSignalBlocker>

#include <initializer_list>

namespace koru::LocationPVN_ba {

using namespace LocationPVN_cr;

namespace {

QString lit(const QString& value) { return SQL_FormatValue(value, 1); }
QString num(qint64 value) { return QString::number(value); }

bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// Chooses the entry of the code (FindListIndexByPaddedCode), which runs its Click; none when the
// list lacks it, without a Click, so what an earlier choice set (the industry code) stays. True
// when one is chosen.
bool chooseByCode(QComboBox* list, const QString& code, qint16 width) {
    const qint16 at = FindListIndexByPaddedCode(list, code, width);
    if (at >= 0) {
        forms::setListIndex(list, at);
        return true;
    }
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
    return false;
}

// Chooses the province of the code, which loads its cities (and its CRESTA zone into the box).
void chooseProvince(frmLocationPVN& s, const QString& code) {
    if (TrimBlanks(code).isEmpty()) return;
    for (int i = 0; i < s.cmbProvince->count(); ++i)
        if (TrimBlanks(s.cmbProvince->itemData(i).toString()) == TrimBlanks(code)) {
            forms::setListIndex(s.cmbProvince, i);
            return;
        }
}

// The postal code list of the district chosen, with the entry the typed code begins.
void choosePostalCode(frmLocationPVN& s) {
    LoadCHNPostalCodeCombo(s, QString());
    QString zip = s.txtZip->text();
    forms::setListIndex(s.cmbZip, FindListIndexByPrefix(s.cmbZip, zip));
}

}  // namespace

// --- Load and activation -------------------------------------------------------------------------

bool frmLocationPVN_Form_Load_Before(frmLocationPVN& s, bool&, qint16&, QString&) {
    gbLocnActivated = true;
    for (QWidget* required :
         std::initializer_list<QWidget*>{s.txtAddr1, s.cmbCity, s.cmbProvince, s.cmbZip, s.cmbDistrict, s.cmbCountry})
        forms::setMandatory(required, true);
    LoadCHNProvinceCombo(s, gstrCountryCd);
    s.m_strStdIndCd.clear();
    s.m_strICCCd.clear();
    LoadIndustryClassCombo(s.cmbICC);
    s.txtRUTNo->setRawData(gClientRecord.RUTNo.str());
    return true;
}

bool frmLocationPVN_Form_Load_After(frmLocationPVN& s, bool&, qint16&, QString&) {
    // Opened by the rating screen's Add: a new location.
    if (gbAddingRow) forms::setValue(s.optAddModDel[0], 1);
    return true;
}

bool frmLocationPVN_Form_Activate_Before(frmLocationPVN&, QString&, QString&) {
    if (gbLocnActivated) return true;
    gbLocnActivated = true;
    return false;
}

bool frmLocationPVN_Form_Activate_After(frmLocationPVN& s, QString&, QString&) {
    if (gstrAppMode != u"QS" && s.lstLocation->count() == 0) SetLocationFromClientAddress(s);
    return true;
}

bool frmLocationPVN_CleanupFields_Before(frmLocationPVN&) { return true; }
bool frmLocationPVN_CleanupFields_After(frmLocationPVN&) { return true; }

// --- Clearing the details ----------------------------------------------------------------------------

bool frmLocationPVN_ClearLocDetails_Before(frmLocationPVN& s) {
    for (QLineEdit* box : {s.txtAddr1, s.txtAddr2, s.txtAddr3}) box->clear();
    for (QComboBox* list : {s.cmbCity, s.cmbDistrict, s.cmbProvince, s.cmbCity}) forms::setListIndex(list, -1);
    for (QLineEdit* box : {s.txtProvince, s.txtCity, s.txtZip, s.txtDistrict, s.txtFloor, s.txtRoomAptSt})
        box->clear();
    for (QComboBox* list : {s.cmbSIC, s.cmbLocalOccupancy, s.cmbWWOCC}) forms::setListIndex(list, -1);
    forms::setValue(s.chkEngReport, 0);
    s.txtLastSurvey->clear();
    s.chkEngReport->setEnabled(true);
    ClearDateText(s.txtDate);
    for (QLineEdit* box : {s.txtSIC, s.txtLocalOccupancy, s.txtWWOCC}) box->clear();
    return false;
}
bool frmLocationPVN_ClearLocDetails_After(frmLocationPVN&) { return true; }

bool frmLocationPVN_AddModLocationRec_Before(frmLocationPVN&, qint16&, bool&, bool&, qint16&, GridRow&, QString&,
                                             QString&, bool&, QString&) {
    return true;
}
bool frmLocationPVN_AddModLocationRec_After(frmLocationPVN&, qint16&, bool&, bool&, qint16&, GridRow&, QString&,
                                            QString&, bool&, QString&) {
    return true;
}
bool frmLocationPVN_DeleteLocationRec_Before(frmLocationPVN&, QString&) { return true; }
bool frmLocationPVN_DeleteLocationRec_After(frmLocationPVN&, QString&) { return true; }
bool frmLocationPVN_DisplayLocList_Before(frmLocationPVN&, bool&, bool&, QString&) { return true; }
bool frmLocationPVN_DisplayLocList_After(frmLocationPVN&, bool&, bool&, QString&) { return true; }

// --- The mailing address proposed for a first location -------------------------------------------------

bool frmLocationPVN_DisplayMailAddress_Before(frmLocationPVN& s) {
    const QString text =
        enquiry() ? "exec cl_cr_taddrs_addmail_enq_prs " +
                        QStringList{lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo), lit(gstrRenewalCertNo),
                                    num(glEndorNo), lit(gstrRefNo)}
                            .join(u',')
                  : "exec cl_cr_taddrs_mail_prs " + QStringList{lit(gstrRefNo), lit(gstrWipIterNo), lit(gstrRefGroupCd),
                                                                lit(gstrPolicyIssOffCd), lit(QStringLiteral("L"))}
                                                        .join(u',');
    QVector<QStringList> rows;
    if (!ReadCommandRows(text, &rows)) return false;
    for (const QStringList& row : rows) {
        const auto col = [&row](int n) { return RTrimBlanks(row.value(n - 1)); };
        const auto writeLines = [&] {
            s.txtAddr1->setText(col(2));
            s.txtAddr2->setText(col(3));
            s.txtAddr3->setText(col(4));
            s.txtZip->setText(col(13));
        };
        writeLines();
        s.txtFloor->setText(TrimBlanks(col(9)));
        if (s.cmbCountry->count() > 0) {
            const qint16 at = FindListIndexByPaddedCode(s.cmbCountry, col(8), kCountryWidth);
            forms::setListIndex(s.cmbCountry, at < 0 ? 0 : at);
        }
        // Choosing another country blanks the address: it is written again.
        writeLines();
        if (TrimBlanks(col(8)) == TrimBlanks(gstrCountryCd)) {
            // The cities and districts are those of the mailing address's own province.
            chooseProvince(s, col(7));
            SelectCityDistrictByCode(col(14), col(11), s);
            choosePostalCode(s);
        } else {
            s.frmLocationPVN_SetForeignAddressControls();
            s.txtCity->setText(col(11));
            // The district's name, else the comuna's.
            const QString district = TrimBlanks(col(5));
            s.txtDistrict->setText(district.isEmpty() ? TrimBlanks(col(14)) : district);
        }
    }
    return false;
}
bool frmLocationPVN_DisplayMailAddress_After(frmLocationPVN&) { return true; }

// --- Showing one location ------------------------------------------------------------------------------

bool frmLocationPVN_DispLocDetails_Before(frmLocationPVN& s, QString& m_strLocNo, QString& m_strLocDesc,
                                          QString& m_strSICCd) {
    const QString item = forms::ListText(s.lstLocation);
    m_strLocNo = ListItemLocationNo(item);
    m_strLocDesc = ListItemLocationText(item);
    QVector<QStringList> rows;
    if (!ReadCommandRows(LocationReadCommand(m_strLocNo), &rows)) return false;
    QString cresta;
    for (const QStringList& row : rows) {
        const auto raw = [&row](int n) { return row.value(n - 1); };
        const auto col = [&row](int n) { return TrimBlanks(row.value(n - 1)); };
        const auto writeLines = [&] {
            s.txtAddr1->setText(RTrimBlanks(raw(3)));
            s.txtAddr2->setText(RTrimBlanks(raw(4)));
            s.txtAddr3->setText(RTrimBlanks(raw(5)));
            s.txtZip->setText(RTrimBlanks(raw(8)));
        };
        writeLines();
        s.txtCity->setText(RTrimBlanks(raw(6)));
        if (!enquiry()) s.txtRoomAptSt->setText(RTrimBlanks(raw(10)));
        s.txtFloor->setText(col(9));

        cresta = col(18).isEmpty() ? QStringLiteral("0") : raw(18);
        forms::setValue(s.chkKeyLoc, col(12) == u"Y" ? 1 : 0);
        s.txtCresta->setText(TrimBlanks(cresta));
        if (gstrAppMode != u"QS") {
            // A filed engineering report stays filed.
            const bool filed = col(13) == u"Y";
            forms::setValue(s.chkEngReport, filed ? 1 : 0);
            s.chkEngReport->setEnabled(!filed);
        }
        if (raw(14).isEmpty() || IsNullDate(raw(14))) ClearDateText(s.txtDate);
        else ShowServerDate(s.txtDate, raw(14));
        s.txtLastSurvey->setText(col(15));

        // A location stored without its codes keeps the industry code of the one shown before.
        if (!col(38).isEmpty() && !col(40).isEmpty()) {
            s.m_strStdIndCd = col(38);
            m_strSICCd = col(38);
        }
        s.m_strICCCd = col(11);

        if (s.cmbCountry->count() > 0) chooseByCode(s.cmbCountry, col(36), kCountryWidth);
        writeLines();
        if (col(36) == TrimBlanks(gstrCountryCd)) {
            // Each choice runs the cascade, which loads the level below (and the province's CRESTA
            // zone into its box; the location's own stays in gstrCrestaCd).
            chooseProvince(s, col(42));
            SelectCityDistrictByCode(col(33), col(43), s);
            choosePostalCode(s);
        } else {
            s.txtDistrict->setText(raw(33));
            s.txtCity->setText(raw(6));
            s.txtProvince->setText(col(7));
        }

        chooseByCode(s.cmbICC, s.m_strICCCd, kIndustryClassCodeWidth);
        // Choosing the occupancy sets the industry code the SIC is then matched with.
        if (!TrimBlanks(s.m_strStdIndCd).isEmpty() &&
            chooseByCode(s.cmbLocalOccupancy, col(40), kLocalOccupancyCodeWidth))
            s.txtLocalOccupancy->setText(col(40));
        if (chooseByCode(s.cmbWWOCC, s.m_strStdIndCd, kSicCodeWidth)) s.txtWWOCC->setText(s.m_strStdIndCd);
        if (chooseByCode(s.cmbSIC, col(41), kSicCodeWidth)) s.txtSIC->setText(col(41));
    }
    gstrCrestaCd = cresta;
    ReadLocationLAD(s);
    return false;
}
bool frmLocationPVN_DispLocDetails_After(frmLocationPVN&, QString&, QString&, QString&) { return true; }

// --- Address layouts -------------------------------------------------------------------------------------

bool frmLocationPVN_SetForeignAddressControls_Before(frmLocationPVN& s, bool&) {
    s.SetAddressControlMode(false);
    SetControlEditable(s.txtDistrict, true);
    return false;
}
bool frmLocationPVN_SetForeignAddressControls_After(frmLocationPVN&, bool&) { return true; }

// Nothing runs it yet; it is the local layout's counterpart of the one above.
bool frmLocationPVN_SetLocalAddressControls_Before(frmLocationPVN& s, bool&) {
    s.SetAddressControlMode(true);
    return false;
}
bool frmLocationPVN_SetLocalAddressControls_After(frmLocationPVN&, bool&) { return true; }

}  // namespace koru::LocationPVN_ba
