/*
 * Maintains the additional interests of one location: a list of the stored entries and the fields
 * of the one being added or changed. Loading fills the country and province lists and prepares the
 * add state. Picking an entry reads its details and keeps its type code and sequence number, which
 * together identify it. OK checks the fields, sends one command for whatever action m_strAction
 * holds, reloads the list and returns to adding. Address parts come from linked lists or from
 * plain text boxes, depending on the country and on gbUseLocalAddress.
 */
#include "sections/locations/AdditionalInterestDetail_ba.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/address_layout.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "sections/locations/AdditionalInterestDetail_cr.h"
#include "sections/locations/frmAdditionalInterestDetail.h"
#include "worksheet/grid_errors.h"

#include <QSignalBlocker>

#include <initializer_list>

namespace koru::AdditionalInterestDetail_ba {

using namespace AdditionalInterestDetail_cr;

namespace {

// These widths are the display part of a list entry, with the code kept behind it. Cutting an
// entry to its width gives the name without the code.
constexpr qint16 kCountryWidth = 44;
constexpr qint16 kProvinceWidth = 60;
constexpr qint16 kListWidth = 90;
constexpr qint32 kMsgNoType = 91;
constexpr qint32 kMsgNoName = 92;
constexpr qint32 kMsgNoAddress = 15;
constexpr qint32 kMsgNoProvince = 12053;
constexpr qint32 kMsgNoCity = 162;
constexpr qint32 kMsgNoDistrict = 33;
constexpr qint32 kMsgNoPostalCode = 163;

// For numbers held as text, such as the location and sequence numbers; the overload below takes
// real integers.
QString num(const QString& v) { return SQL_FormatValue(v, 2); }
QString num(qint64 v) { return QString::number(v); }

// The key of the policy in hand and the location, as the list and detail reads take it: the WIP
// in work, the issued policy's office in enquiry.
QStringList locationKey(const frmAdditionalInterestDetail& s) {
    // Enquiry yields six values and the other modes seven, since one office replaces the number
    // and iteration of the work in progress. The callers append further arguments, so the order
    // and count here fix the positions of those as well.
    QStringList key = InterestsEnquiry() ? QStringList{SqlText(gstrPolicyIssOffCd)}
                                         : QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo)};
    key << SqlText(gstrPolicyNo) << num(glCertNo) << SqlText(gstrRenewalCertNo) << num(glEndorNo) << num(s.m_strLocNo);
    return key;
}

// The address of the entry as the save sends it.
struct InterestAddress {
    QString city, cityCd, province, provinceCd, district, districtCd, zip, country;
};

InterestAddress readAddress(const frmAdditionalInterestDetail& s) {
    InterestAddress a;
    // Only the lists carry codes. In the other branch cityCd, provinceCd and districtCd stay empty
    // and are sent that way.
    if (gbUseLocalAddress) {
        a.city = TrimBlanks(forms::ListText(s.cmbCity).left(kListWidth));
        a.cityCd = CascadeCode(s.cmbCity);
        // The province's column holds its whole name: it is sent whole.
        a.province = TrimBlanks(forms::ListText(s.cmbProvince).left(kProvinceWidth));
        a.provinceCd = CascadeCode(s.cmbProvince);
        a.district = TrimBlanks(forms::ListText(s.cmbDistrict).left(kListWidth));
        a.districtCd = CascadeCode(s.cmbDistrict);
        // Taken as it stands, without cutting to a width; entryProblems trims it only for its own
        // check.
        a.zip = s.cmbZip->currentText();
    } else {
        a.city = TrimBlanks(s.txtCity->text());
        a.province = TrimBlanks(s.txtProvince->text());
        a.district = TrimBlanks(s.txtDistrict->text());
        a.zip = s.txtZip->text();
    }
    a.country = TrimBlanks(forms::ListText(s.cmbCountry).left(kCountryWidth));
    return a;
}

// The messages of the entries left out, in the order the user is told them.
QStringList entryProblems(const frmAdditionalInterestDetail& s, const InterestAddress& a) {
    QList<qint32> numbers;
    if (s.cmbAddlIntType->currentIndex() < 0) numbers << kMsgNoType;
    if (TrimBlanks(s.txtName->text()).isEmpty()) numbers << kMsgNoName;
    // The first address line may be left out when the country entry ends in 999, the "No Address"
    // entry that Form_Load adds.
    if (TrimBlanks(s.txtAddr1->text()).isEmpty() && TrimBlanks(forms::ListText(s.cmbCountry).right(3)) != u"999")
        numbers << kMsgNoAddress;
    // These four are required only when the address comes from the lists. With everything empty
    // and a real country chosen, the result is 91, 92, 15, 12053, 162, 33, 163 in that order.
    if (gbUseLocalAddress) {
        if (a.province.isEmpty()) numbers << kMsgNoProvince;
        if (a.city.isEmpty()) numbers << kMsgNoCity;
        if (a.district.isEmpty()) numbers << kMsgNoDistrict;
        if (TrimBlanks(a.zip).isEmpty()) numbers << kMsgNoPostalCode;
    }
    QStringList out;
    for (qint32 n : numbers) out << GetMessageText(n);
    return out;
}

QString saveCommand(const frmAdditionalInterestDetail& s, const InterestAddress& a, const QString& typeCd,
                    const QString& seqNo, const QString& beneficiary) {
    // Values go by position and must keep the order of the procedure. Name, phone and the first
    // two address lines come from members, so cmdOK_Click has to copy the boxes there first; the
    // third line is read from its box. The same procedure serves each action, told apart by
    // m_strAction.
    const QStringList values{SqlText(gstrRefNo),
                             SqlText(gstrWipIterNo),
                             SqlText(gstrPolicyNo),
                             num(glCertNo),
                             SqlText(gstrRenewalCertNo),
                             num(glEndorNo),
                             num(s.m_strLocNo),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             SqlText(typeCd),
                             num(seqNo),
                             SqlText(s.m_strIntName),
                             SqlText(s.m_strAddr1),
                             SqlText(s.m_strAddr2),
                             SqlText(a.zip),
                             SqlText(s.m_strPhone),
                             SqlText(s.m_strFax),
                             SqlText(s.m_strAcctNo),
                             SqlText(gstrEnsureUserID),
                             SqlText(s.m_strAction),
                             SqlText(gstrRefGroupCd),
                             SqlText(gstrSrcSysID),
                             SqlText(gstrPolicyIssOffCd),
                             SqlText(TrimBlanks(gstrNewChangeInd)),
                             SqlText(beneficiary),
                             SqlText(gstrAppMode),
                             SqlText(TrimBlanks(s.txtAddr3->text())),
                             SqlText(a.city),
                             SqlText(a.province),
                             SqlText(a.district),
                             SqlText(a.country),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             SqlText(a.cityCd),
                             SqlText(a.provinceCd),
                             SqlText(TrimBlanks(s.txtIntrstMortgage->text())),
                             SqlText(a.districtCd)};
    return "exec cl_chn_taddintw_priud " + values.join(QStringLiteral(", "));
}

// Chooses the entry of the code (as FindListIndexByPaddedCode finds it at that width); a code the
// list lacks leaves it unchosen. Choosing raises the list's Click.
void chooseByCode(QComboBox* list, const QString& code, qint16 width) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, width));
}

}  // namespace

bool frmAdditionalInterestDetail_Form_Load_Before(frmAdditionalInterestDetail& s) {
    RunGridRoutine(QStringLiteral("frmAddInt:Form_Load"), false, false, [&s] {
        forms::HourglassPointer hourglass;
        s.cmbAddIntName->hide();
        s.frmAdditionalInterestDetail_clearall();
        // Yellow marks the country and the fields that entryProblems can ask for.
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmbAddlIntType, s.txtName, s.cmbCountry, s.cmbProvince,
                                                           s.cmbCity, s.cmbDistrict, s.cmbZip, s.txtAddr1})
            forms::setBackColor(w, forms::kColorYellow);
        {
            // Filling the list is no choice of a country.
            const QSignalBlocker quiet(s.cmbCountry);
            FillRefTableList(QStringLiteral("COUNTRY-CODE"), s.cmbCountry, kCountryWidth, QStringLiteral("Y"));
            const QString none = TranslateLabel(QStringLiteral("No Address"));
            // The entry must stand first: lstInterest_Click falls back to index 0 when a stored
            // country is not found. It is padded like the other entries, so its code 999 sits
            // behind the name.
            s.cmbCountry->insertItem(0, PadToWidth(none, kCountryWidth) + QStringLiteral("999"));
            s.cmbCountry->setCurrentIndex(-1);
        }
        // Set before the call below, which is given the list but no country code.
        gstrAddrCountryCd = gstrCountryCd;
        SelectCountryInCombo(s.cmbCountry);
        LoadCHNProvinceCombo(s, gstrCountryCd);

        WriteTraceLine(s.windowTitle());
        CenterForm(&s);
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        // The form starts out adding; the caption is put back in the same way after each accepted
        // save.
        s.cmdOK->setText(SaveCaption(QStringLiteral("&Add")));
        s.frmAdditionalInterestDetail_FillupForm();
        // Locking comes after the form has been filled, so a view-only user sees the data but
        // cannot change it.
        if (InterestsViewOnly()) LockViewOnly(s);
        s.SetAddressControlMode(true);
        s.cmdAddlInsu->hide();
        return false;
    });
    return false;
}

bool frmAdditionalInterestDetail_Form_Activate_After(frmAdditionalInterestDetail& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.lblDistrictNo, s.txtDistrictNo, s.lblState, s.txtState})
        w->hide();
    return true;
}

bool frmAdditionalInterestDetail_cmdOK_Click_Before(frmAdditionalInterestDetail& s) {
    RunGridRoutine(QStringLiteral("frmAddInt:cmdOk_Click"), false, false, [&s] {
        // Nothing is saved in this mode; OK simply closes the form.
        if (gstrAppMode == u"QS") {
            forms::Unload(&s);
            return false;
        }
        // saveCommand reads these members and not the boxes, so they are refreshed before the
        // command is built.
        s.m_strIntName = TrimBlanks(s.txtName->text());
        s.m_strAddr1 = TrimBlanks(s.txtAddr1->text());
        s.m_strAddr2 = TrimBlanks(s.txtAddr2->text());
        s.m_strPhone = TrimBlanks(s.txtPhone->text());
        s.m_strFax = TrimBlanks(s.txtFax->text());
        s.m_strAcctNo = TrimBlanks(s.txtAcctNo->text());
        // The type code is the last two characters of the chosen entry; without a choice it is
        // empty, and entryProblems reports that.
        const QString typeCandidate = forms::ListText(s.cmbAddlIntType).right(2);
        const InterestAddress address = readAddress(s);

        ClearValidationList();
        const QStringList problems = entryProblems(s, address);
        // All problems are shown together, and the entries stay in place for correction.
        if (!problems.isEmpty()) {
            for (const QString& line : problems) AddValidationMessage(line);
            ShowValidationList();
            return false;
        }
        const QString beneficiary = s.chkBeneficiary->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
        // A new entry takes its type from the type list and the number that follows the last one
        // known.
        QString typeCd = typeCandidate, seqNo = NextSeqNo(s.m_strLastSeqNo);
        // For an existing entry, type and number come from the picked list item, so the command
        // addresses the stored row even if another type has been chosen in the type list
        // meanwhile.
        if (s.m_strAction != u"A") {
            const QString picked = forms::ListText(s.lstInterest);
            typeCd = ListItemTypeCd(picked);
            seqNo = ListItemSeqNo(picked);
        }
        s.m_strIntTypeCd = typeCd;
        s.m_strIntSeqNo = seqNo;
        // Must precede the save, because saveCommand sends this indicator.
        if (gstrAppMode.left(1).toUpper() == u"E") gstrNewChangeInd = QStringLiteral("C");

        {
            forms::HourglassPointer hourglass;
            // A refused save keeps the entries and the mode; the server's message has told why.
            if (!SendCommandAccepted(saveCommand(s, address, typeCd, seqNo, beneficiary))) return false;
        }
        // Advanced only after the server has accepted the entry, so a refused addition is tried
        // again with the same number.
        if (s.m_strAction == u"A") s.m_strLastSeqNo = seqNo;
        {
            // Emptying the list must not count as picking an entry: its Click handler would clear
            // the fields and change the option buttons.
            const QSignalBlocker quiet(s.lstInterest);
            s.lstInterest->clear();
        }
        // Fills the emptied list again from the server, so it shows what was really stored, and
        // takes the last sequence number from there.
        s.frmAdditionalInterestDetail_GetAddIntData();
        s.frmAdditionalInterestDetail_clearall();
        // Changing and deleting need a picked entry, and there is none after the reload, so only
        // adding stays open.
        s.optAddModDel[1]->setEnabled(false);
        s.optAddModDel[2]->setEnabled(false);
        forms::setValue(s.optAddModDel[0], 1);
        // Returns the country to the home one for the next addition. It is skipped when already
        // chosen, and if no entry has the code the choice stays as it is.
        if (ChosenCountryCd(s) != TrimBlanks(gstrCountryCd))
            for (int i = 0; i < s.cmbCountry->count(); ++i)
                if (TrimBlanks(forms::List(s.cmbCountry, i).mid(45, 3)) == TrimBlanks(gstrCountryCd)) {
                    forms::setListIndex(s.cmbCountry, i);
                    break;
                }
        s.cmdOK->setText(SaveCaption(QStringLiteral("&Add")));
        s.cmdOK->setEnabled(true);
        forms::setValue(s.chkBeneficiary, 0);
        s.txtAcctNo->clear();
        s.txtIntrstMortgage->clear();
        s.SetAddressControlMode(true);
        return false;
    });
    return false;
}

bool frmAdditionalInterestDetail_lstInterest_Click_Before(frmAdditionalInterestDetail& s) {
    // Cleared before anything is read, so a failed read leaves empty fields and not the data of
    // the entry shown before. It also empties the type code and sequence number, which is why they
    // are set afterwards.
    s.frmAdditionalInterestDetail_clearall();
    if (s.lstInterest->count() == 0) return false;
    // With entries present but none picked there is nothing to change or delete.
    if (s.lstInterest->currentRow() < 0) {
        s.optAddModDel[1]->setEnabled(false);
        s.optAddModDel[2]->setEnabled(false);
        return false;
    }
    const QString picked = forms::ListText(s.lstInterest);
    s.m_strIntTypeCd = ListItemTypeCd(picked);
    s.m_strIntSeqNo = ListItemSeqNo(picked);
    forms::HourglassPointer hourglass;

    QString text;
    if (!InterestsEnquiry()) {
        s.optAddModDel[1]->setEnabled(true);
        s.optAddModDel[2]->setEnabled(true);
        // Picking an entry outside enquiry switches from adding to changing it.
        forms::setValue(s.optAddModDel[1], 1);
        // The key of the list read is extended by the type and number of the entry, which narrows
        // the answer to one interest. Enquiry sends the number as text, this branch as a number.
        text = "exec cl_chn_taddintw_prs " + locationKey(s).join(QStringLiteral(", ")) + ", 0, 0, " +
               SqlText(s.m_strIntTypeCd) + ", " + num(s.m_strIntSeqNo) + ", " + SqlText(gstrRefGroupCd);
    } else {
        text = "exec cl_chn_enq_taddint_prs " + locationKey(s).join(QStringLiteral(", ")) + ", " +
               SqlText(s.m_strIntTypeCd) + ", " + SqlText(s.m_strIntSeqNo) + ", '', " + SqlText(gstrRefGroupCd);
    }
    QVector<QStringList> rows;
    // The fields stay empty on failure; only the first row is used otherwise.
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return false;
    const QStringList row = rows[0];
    // Counts columns from 1, and a missing column reads as empty.
    const auto col = [&row](int n) { return row.value(n - 1); };

    s.txtIntrstMortgage->setText(TrimBlanks(col(1)));
    s.txtAcctNo->setText(TrimBlanks(col(2)));
    s.m_strIntName = col(3);
    s.m_strAddr1 = col(4);
    s.m_strAddr2 = col(5);
    s.m_strZip = col(6);
    s.m_strPhone = col(7);
    s.m_strFax = col(8);
    s.m_strAcctNo = col(9);
    // Only Y, in either case, ticks the box; an empty column or another letter clears it.
    forms::setValue(s.chkBeneficiary, TrimBlanks(col(10)).toUpper() == u"Y" ? 1 : 0);

    // The country by its code, at the width the list was built with; none found: "No Address".
    const QString country = TrimBlanks(col(15));
    if (s.cmbCountry->count() > 0) {
        const qint16 at = FindListIndexByPaddedCode(s.cmbCountry, country, kCountryWidth);
        // The country comes before the address fields, because its Click empties the address boxes
        // when the code differs from the one last remembered. Chosen later, it would wipe what had
        // just been loaded.
        forms::setListIndex(s.cmbCountry, at < 0 ? 0 : at);
    }
    s.m_nCodeWidth = 60;
    // Goes by the country now chosen in the list, so a stored code that was not found is treated
    // as "No Address".
    s.SetAddressControlMode(IsHomeCountry(ChosenCountryCd(s)));
    if (IsHomeCountry(country)) {
        // Chosen from the largest area to the smallest, as each choice raises the Click of its
        // list. The widths are one less than kProvinceWidth and kListWidth.
        chooseByCode(s.cmbProvince, col(17), 59);
        chooseByCode(s.cmbCity, col(18), 89);
        chooseByCode(s.cmbDistrict, col(16), 89);
    } else {
        // An address abroad has no codes to look up, so its parts are shown as plain text.
        s.txtDistrict->setText(col(14));
        s.txtCity->setText(col(13));
        s.txtProvince->setText(TrimBlanks(col(11)));
    }
    s.txtZip->setText(col(6));

    s.cmbAddIntName->hide();
    s.txtName->show();
    s.txtName->setText(s.m_strIntName);
    // Focus is moved only when the box can take it, which it cannot while disabled or hidden.
    if (s.txtName->isEnabled() && s.txtName->isVisible()) s.txtName->setFocus();
    s.frmAdditionalInterestDetail_ProtectAddressDetail(false);

    // The postal codes are loaded after province, city and district have been chosen, and only
    // then can the stored code be looked up among them.
    LoadCHNPostalCodeCombo(s, QString());
    QString zip = TrimBlanks(col(6));
    forms::setListIndex(s.cmbZip, FindListIndexByPrefix(s.cmbZip, zip));

    if (s.cmbAddlIntType->count() > 0) {
        const qint16 at = FindListIndexByPaddedCode(s.cmbAddlIntType, s.m_strIntTypeCd, s.m_nCodeWidth);
        // An unknown type falls back to the first entry of the list and not to an empty choice.
        forms::setListIndex(s.cmbAddlIntType, at < 0 ? 0 : at);
    }
    s.txtAddr1->setText(TrimBlanks(col(4)));
    s.txtAddr2->setText(TrimBlanks(col(5)));
    s.txtAddr3->setText(TrimBlanks(col(12)));
    s.txtPhone->setText(TrimBlanks(col(7)));
    s.txtFax->setText(TrimBlanks(col(8)));
    s.txtAcctNo->setText(TrimBlanks(col(9)));
    // Comes last, after the steps that enable controls or fill them.
    if (InterestsViewOnly()) LockViewOnly(s);
    return false;
}

bool frmAdditionalInterestDetail_cmbCountry_Click_Before(frmAdditionalInterestDetail& s) {
    const QString code = ChosenCountryCd(s);
    s.SetAddressControlMode(IsHomeCountry(code));
    // Compares with the country remembered from the last choice, so choosing the same one again
    // keeps the address. A real change empties it, because the parts of one country's address do
    // not fit another.
    if (code != s.m_strCountryCd)
        for (QLineEdit* box : {s.txtAddr1, s.txtAddr2, s.txtAddr3, s.txtDistrict, s.txtState, s.txtCity, s.txtZip,
                               s.txtProvince, s.txtPhone, s.txtFax})
            box->clear();
    // Remembered after the comparison; set earlier, it would always match and nothing would be
    // cleared.
    s.m_strCountryCd = code;
    return false;
}

bool frmAdditionalInterestDetail_cmbCountry_LostFocus_Before(frmAdditionalInterestDetail&) { return false; }

bool frmAdditionalInterestDetail_clearall_Before(frmAdditionalInterestDetail& s) {
    s.txtName->show();
    s.cmbAddIntName->hide();
    for (QLineEdit* box : {s.txtName, s.txtAddr1, s.txtAddr2, s.txtAddr3}) box->clear();
    forms::setListIndex(s.cmbCity, -1);
    forms::setListIndex(s.cmbDistrict, -1);
    for (QLineEdit* box : {s.txtState, s.txtDistrict, s.txtPhone, s.txtFax, s.txtAcctNo, s.txtCity, s.txtProvince})
        box->clear();
    for (QComboBox* list : {s.cmbCity, s.cmbProvince, s.cmbDistrict}) forms::setListIndex(list, -1);
    s.txtZip->clear();
    forms::setListIndex(s.cmbAddlIntType, -1);
    forms::setListIndex(s.cmbAddIntName, -1);
    // The last sequence number and the action are deliberately absent from what is emptied here:
    // cmdOK_Click needs both for the next save. The country list and its remembered code are left
    // alone too.
    for (QString* member : {&s.m_strIntTypeCd, &s.m_strIntName, &s.m_strIntSeqNo, &s.m_strAddr1, &s.m_strAddr2,
                            &s.m_strZip, &s.m_strPhone, &s.m_strFax, &s.m_strAcctNo})
        member->clear();
    return false;
}

bool frmAdditionalInterestDetail_GetAddIntData_Before(frmAdditionalInterestDetail& s) {
    const QString text = (InterestsEnquiry() ? QStringLiteral("exec CL_CHN_ENQ_TADDINT_PRS ")
                                             : QStringLiteral("exec CL_CHN_TADDINTW_PRS ")) +
                         locationKey(s).join(QStringLiteral(", "));
    QVector<QStringList> rows;
    // On failure the list and the last sequence number stay as they were.
    if (!ReadCommandRows(text, &rows)) return false;
    // Rows are appended, so a caller that reloads must empty the list first, as cmdOK_Click does.
    for (const QStringList& row : rows) {
        s.m_nCodeWidth = 65;
        QString typeEntry;
        if (s.cmbAddlIntType->count() > 0) {
            const qint16 at = FindListIndexByPaddedCode(s.cmbAddlIntType, row.value(4), s.m_nCodeWidth);
            // An entry whose type is not found is shown with the first type of the list; its own
            // code is still passed on below, so the item can be identified.
            typeEntry = forms::List(s.cmbAddlIntType, at < 0 ? 0 : at);
        }
        // Each row overwrites the number, so the last row decides: rows numbered 1, 2, 3 leave
        // "3". The numbering of additions thus depends on the order in which the server returns
        // the rows.
        s.m_strLastSeqNo = TrimBlanks(row.value(5));
        s.lstInterest->addItem(InterestListItem(row.value(6), row.value(2), typeEntry, row.value(3), row.value(4)));
    }
    // With no number known, counting starts from "0", so NextSeqNo has a number to work on for the
    // first entry.
    if (TrimBlanks(s.m_strLastSeqNo).isEmpty() || s.m_strLastSeqNo == u"NULL") s.m_strLastSeqNo = QStringLiteral("0");
    return false;
}

// This function and the four after it touch nothing and only return a fixed answer: false for
// ProtectAddressDetail, true for the others.
bool frmAdditionalInterestDetail_GetLienHolderAddress_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_GetLienHolders_Before(frmAdditionalInterestDetail&, QWidget*, qint16) { return true; }
bool frmAdditionalInterestDetail_ProtectAddressDetail_Before(frmAdditionalInterestDetail&, bool) { return false; }
bool frmAdditionalInterestDetail_SetLocalAddressControls_Before(frmAdditionalInterestDetail&) { return true; }
bool frmAdditionalInterestDetail_SetForeignAddressControls_Before(frmAdditionalInterestDetail&) { return true; }

}  // namespace koru::AdditionalInterestDetail_ba
