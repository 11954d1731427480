/*
 * Fills and drives the entry screen for one location's additional interests, and defines the
 * fixed-column text that stands for an interest in the list. Filling the form sets the header, the
 * type list and the Add state, then has the form's own method list the interests. The option click
 * afterwards decides m_strAction and the caption of cmdOK, while the save itself is done
 * elsewhere. gstrCurLocNo is the link with the opener: it is read first, narrowed to the location
 * number, and emptied on closing.
 */
#include "sections/locations/AdditionalInterestDetail_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/address_layout.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/locations/frmAdditionalInterestDetail.h"
#include "sections/locations/location_records.h"

#include <QSignalBlocker>

namespace koru::AdditionalInterestDetail_cr {

namespace {

constexpr qint16 kTypeWidth = 65;
constexpr int kCountryCodeAt = 45;  // the country entry's code: characters 46-48

}  // namespace

// --- The list item and the shared rules --------------------------------------------------------------

QString InterestListItem(const QString& status, const QString& name, const QString& typeEntry, const QString& seqNo,
                         const QString& typeCd) {
    // Twenty characters are just enough for "ADDITIONAL INSURED 1", so the comparison below sees
    // the type with its digit and nothing after it.
    QString type = typeEntry.left(20);
    for (const char* n : {"1", "2", "3"})
        if (TrimBlanks(type) == QStringLiteral("ADDITIONAL INSURED ") + QLatin1String(n))
            type = QStringLiteral("ADDN INSURED ") + QLatin1String(n);
    const QString mark = TrimBlanks(status).toUpper() == u"E" ? QStringLiteral("X - ") : QStringLiteral("    ");
    // The widths must add up to the offsets used by the two readers below: 4 for the mark, 15 for
    // the name and 60 for the type make 79, and 3 for the sequence number make 82. Sequence number
    // 7 with type code AB therefore ends the item as "7  AB".
    return mark + TrimBlanks(name.left(14)).leftJustified(15, u' ') + type.leftJustified(60, u' ', true) +
           TrimBlanks(seqNo).leftJustified(3, u' ', true) + TrimBlanks(typeCd);
}

// Offsets count from 0, so 79 is character 80 of the item. An item that ends earlier gives an
// empty string.
QString ListItemSeqNo(const QString& item) { return TrimBlanks(item.mid(79, 3)); }
QString ListItemTypeCd(const QString& item) { return TrimBlanks(item.mid(82)); }

// The result carries no padding: "7" gives "8" and "0" gives "1". InterestListItem pads it to its
// column.
QString NextSeqNo(const QString& lastSeqNo) { return QString::number(ValInt32(TrimBlanks(lastSeqNo)) + 1); }

bool InterestsViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    // Only the first letter of the mode counts, so "Q" and "QS" are treated alike; an endorsement
    // needs its kind as well.
    return letter == u"Q" || letter == u"O" || letter == u"X" ||
           (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

bool InterestsEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

void LockViewOnly(frmAdditionalInterestDetail& s) {
    // The form-wide call comes first so that the exceptions after it have the last word: Close and
    // the list stay usable, and the user can still look through the interests.
    SetFormReadOnly(&s);
    s.cmdOK->setEnabled(false);
    s.cmdCancel->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(s.cmbCountry), static_cast<QWidget*>(s.cmbProvince),
                       static_cast<QWidget*>(s.cmbZip), static_cast<QWidget*>(s.cmbDistrict)})
        w->setEnabled(false);
    s.lstInterest->setEnabled(true);
    s.fraInterest->setEnabled(true);
}

QString SaveCaption(const QString& caption) { return TranslateLabel(caption); }

QString ChosenCountryCd(const frmAdditionalInterestDetail& s) {
    // A text of 45 characters or fewer, such as that of an empty choice, gives an empty code.
    return TrimBlanks(forms::ListText(s.cmbCountry).mid(kCountryCodeAt, 3));
}

void ReturnToHomeCountry(frmAdditionalInterestDetail& s) {
    // Both codes are set before the list is positioned, because SelectCountryInCombo is handed the
    // combo but no code.
    s.m_strCountryCd = gstrCountryCd;
    gstrAddrCountryCd = gstrCountryCd;
    SelectCountryInCombo(s.cmbCountry);
    s.SetAddressControlMode(true);
}

// --- Cores ---------------------------------------------------------------------------------------------

bool frmAdditionalInterestDetail_FillupForm_Core(frmAdditionalInterestDetail& s) {
    s.m_strAction = QStringLiteral("A");
    // The opener hands over the bare location number; the header shows the location's first
    // address line, read for it.
    s.m_strLocNo = TrimBlanks(gstrCurLocNo.right(4));
    if (s.m_strLocNo.isEmpty()) s.m_strLocNo = QStringLiteral("0");
    QString location;
    // This tests the text handed over, not m_strLocNo, which is already "0" for a blank one.
    // Without a location nothing is read and the header stays empty.
    if (!TrimBlanks(gstrCurLocNo).isEmpty()) {
        QVector<QStringList> rows;
        if (ReadCommandRows(LocationReadCommand(s.m_strLocNo), &rows) && !rows.isEmpty())
            location = TrimBlanks(rows[0].value(2));
        // A failed read, no row or a blank address line all end here, and the header then shows
        // the text handed over.
        if (location.isEmpty()) location = TrimBlanks(gstrCurLocNo);
    }
    s.txtLocation->setText(location.left(60));
    // Narrowed only now, since the fallback above still needs the full text.
    gstrCurLocNo = s.m_strLocNo;

    s.txtInsuredNo->setText(TrimBlanks(gClientRecord.ClientId));
    QString name = TrimBlanks(gClientRecord.FirstName) + QStringLiteral(", ") + TrimBlanks(gClientRecord.LastName);
    // A blank first name leaves ", Smith", which becomes "Smith"; with both names blank the result
    // is empty.
    if (name.startsWith(u',')) name = TrimBlanks(name.mid(1));
    s.txtInsLName->setText(name);
    s.txtPolicyNo->setText(TrimBlanks(gstrPolicyNo));

    s.m_nCodeWidth = kTypeWidth;
    FillRefTableList(QStringLiteral("ADDL-INTEREST-CODE "), s.cmbAddlIntType, kTypeWidth, QStringLiteral("Y"));
    forms::setListIndex(s.cmbAddlIntType, -1);
    s.frmAdditionalInterestDetail_GetAddIntData();

    forms::setValue(s.optAddModDel[0], 1);
    // Counted after the interests are listed: Modify and Delete are offered only when there is an
    // entry to work on.
    const bool any = s.lstInterest->count() > 0;
    s.optAddModDel[1]->setEnabled(any);
    s.optAddModDel[2]->setEnabled(any);
    return true;
}

bool frmAdditionalInterestDetail_optAddModDel_Click_Core(frmAdditionalInterestDetail& s, qint16 index) {
    s.cmdOK->setEnabled(true);
    if (index == 1 || index == 2) {
        // The type is fixed while an existing interest is changed or deleted. Returning early also
        // keeps the fields of the picked entry, which the Add path below clears.
        s.cmbAddlIntType->setEnabled(false);
        s.m_strAction = index == 1 ? QStringLiteral("M") : QStringLiteral("D");
        s.cmdOK->setText(SaveCaption(index == 1 ? QStringLiteral("&Save") : QStringLiteral("&Delete")));
        return true;
    }
    s.cmbAddlIntType->setEnabled(true);
    s.m_strAction = QStringLiteral("A");
    s.txtAcctNo->clear();
    s.txtIntrstMortgage->clear();
    forms::setValue(s.chkBeneficiary, 0);
    // Modify and Delete are switched off only together with a dropped pick; without a pick they
    // keep the state they had.
    if (s.lstInterest->currentRow() >= 0) {
        // Dropping the pick is no pick of nothing: the entry is cleared here once.
        const QSignalBlocker quiet(s.lstInterest);
        s.lstInterest->setCurrentRow(-1);
        s.optAddModDel[1]->setEnabled(false);
        s.optAddModDel[2]->setEnabled(false);
    }
    s.frmAdditionalInterestDetail_clearall();
    s.cmdOK->setText(SaveCaption(QStringLiteral("&Add")));
    // Comes after the clearing, so a new entry starts with the home country and the local layout
    // whatever the last pick showed.
    ReturnToHomeCountry(s);
    return true;
}

bool frmAdditionalInterestDetail_cmdCancel_Click_Core(frmAdditionalInterestDetail& s) {
    // The whole mode is compared, and the question is put only when none of the three matches.
    // Answering No leaves the screen open and gstrCurLocNo untouched.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" && gstrAppMode != u"PS" &&
        forms::MsgBox(GetMessageText(1752), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
        return true;
    gstrCurLocNo.clear();
    forms::Unload(&s);
    return true;
}

bool frmAdditionalInterestDetail_cmbAddlIntType_LostFocus_Core(frmAdditionalInterestDetail& s) {
    // The name is typed in txtName, so the list that shares its role is put away whenever the type
    // list is left.
    s.cmbAddIntName->hide();
    s.txtName->show();
    s.frmAdditionalInterestDetail_ProtectAddressDetail(false);
    return true;
}

bool frmAdditionalInterestDetail_cmdAddlInsu_Click_Core(frmAdditionalInterestDetail&) {
    // When LoadScreen gives no screen, nothing is shown and the click still counts as handled.
    if (QWidget* insurance = LoadScreen(QStringLiteral("frmClientAdditionalInsuranceDetail")))
        forms::ShowModal(insurance);
    return true;
}

bool frmAdditionalInterestDetail_cmbAddIntName_Click_Core(frmAdditionalInterestDetail& s) {
    // An index of -1 means no name is chosen, so there is no address to ask for.
    if (s.cmbAddIntName->currentIndex() >= 0) s.frmAdditionalInterestDetail_GetLienHolderAddress();
    return true;
}

bool frmAdditionalInterestDetail_cmbAddIntName_LostFocus_Core(frmAdditionalInterestDetail& s) {
    s.frmAdditionalInterestDetail_GetLienHolderAddress();
    return true;
}

bool frmAdditionalInterestDetail_Form_Activate_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Core(frmAdditionalInterestDetail&) { return true; }

bool frmAdditionalInterestDetail_Form_Load_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmdOK_Click_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_lstInterest_Click_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_cmbCountry_Click_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_clearall_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetAddIntData_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolderAddress_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolders_Core(frmAdditionalInterestDetail&, QWidget*, qint16) { return true; }
bool frmAdditionalInterestDetail_ProtectAddressDetail_Core(frmAdditionalInterestDetail&, bool) { return true; }
bool frmAdditionalInterestDetail_SetLocalAddressControls_Core(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_SetForeignAddressControls_Core(frmAdditionalInterestDetail&) { return true; }

}  // namespace koru::AdditionalInterestDetail_cr
