/*
 * Loads the policy details screen, fills and re-reads its code lists, and stores or reads its
 * declaration-page text. CompletePolicyDetails works on the shared gstrPolDet globals without a
 * screen: it defaults blank codes, settles the submission and sub-offices and reads the
 * descriptions. The form load calls it first and then shows the globals in the controls, so a
 * global must have its final value before its list is selected. List items hold a padded
 * description followed by the code, and selections are made by that code. Commands sent on
 * giDBConn have their results flushed before the next one goes out.
 */
#include "newbusiness/PolicyDetail_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/policylookup.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/policy_defaults.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

namespace koru::PolicyDetail_cr {

namespace {

constexpr qint32 kMsgNoSubmission = 12042;
constexpr qint32 kMsgBadEffectiveTime = 1427;
constexpr qint16 kProgramTypeWidth = 50;

bool blank(const QString& v) { return TrimBlanks(v).isEmpty(); }
QString mode2() { return gstrAppMode.left(2); }
// An empty mode gives a null QChar, which equals none of the letters tested later. Only this
// helper raises the case: "ns" counts as 'N' here, but newOrRenewal, which compares exactly, does
// not accept it.
QChar mode1() { return gstrAppMode.isEmpty() ? QChar() : gstrAppMode.at(0).toUpper(); }
bool newOrRenewal() { return gstrAppMode == u"NS" || gstrAppMode == u"RS"; }

void fill(QWidget* list, const char* codeList, qint16 width = kDescWidth) {
    FillRefTableList(QString::fromLatin1(codeList), list, width, QStringLiteral("Y"));
}
void select(QWidget* list, const QString& code, qint16 width = kDescWidth) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, width));
}

// Null when the screen is not loaded or is of another class, so callers test the pointer before
// they use it.
frmGInfoML* generalInformation() {
    return qobject_cast<frmGInfoML*>(forms::loadedScreen(QStringLiteral("frmGInfoML")));
}

// The code list, and the policy-detail value it shows, of each list with the standard drop-down.
struct CodeList {
    // A pointer to a member, not to a widget: the table is built once and is applied to whichever
    // screen is passed in as s.*list.
    forms::DropDownCombo* Ui_frmPolicyDetail::*list;
    const char* name;
    // Points at the global itself, so the code is read when the list drops down and not when the
    // table is built. Null means that no global holds the choice and the list's own selection is
    // kept instead.
    QString* value;
    // Goes to both the fill and the select of the drop-down, so that the code is looked for at the
    // position the fill used.
    qint16 width;
};

// frmPolicyDetail_CodeList_DropDown_Core searches this table by widget. A list that is not here,
// such as cmbBranch or cmbProdSource, passes through that method untouched. Each list appears
// once, so the order of the rows has no effect.
const CodeList kStandardLists[] = {
    {&frmPolicyDetail::cmbCountry, "COUNTRY-CODE", &gstrPolDetCountryCd, kDescWidth},
    {&frmPolicyDetail::cmbDeptCd, "DEPARTMENT-CODE", &gstrPolDetDeptCd, kDescWidth},
    {&frmPolicyDetail::cmbIssueOffice, "POLICY-ISSUING-OFFICE-CODE", &gstrPolDetIssueOfficeCd, kDescWidth},
    {&frmPolicyDetail::cmbIssueCompany, "ISSUING-COMPANY-CODE", &gstrPolDetIssueCompanyCd, kDescWidth},
    {&frmPolicyDetail::cmbManagerCd, "MANAGER-CODE", &gstrPolDetManagerCd, kDescWidth},
    {&frmPolicyDetail::cmbNoticesTo, "NOTICES-TO-CODE", &gstrPolDetNoticesToCd, kDescWidth},
    {&frmPolicyDetail::cmbReportOffice, "REPORTING-ISSUING-OFFICE-CODE", &gstrPolDetReportOfficeCd, kDescWidth},
    {&frmPolicyDetail::cmbServiceBureauCd, "SERVICE-BUREAU-CODE", &gstrPolDetServiceBureauCd, kDescWidth},
    {&frmPolicyDetail::cmbDistrChannelCd, "DISTR-CHANNEL-CODE", &gstrPolDetDistrChannelCd, kDescWidth},
    {&frmPolicyDetail::cmbAuditFrequency, "PREMIUM-AUDIT-CODE", &gstrPolDetAuditFrequencyCd, kDescWidth},
    {&frmPolicyDetail::cmbCurrencyCd, "CURRENCY-CODE", &gstrPolDetCurrencyCd, kDescWidth},
    {&frmPolicyDetail::cmbProgramType, "PROGRAM-TYPE-CODE", &gstrPolDetProgramTypeCd, kProgramTypeWidth},
    {&frmPolicyDetail::cmbRenewal, "RENEWAL-CODE", &gstrPolDetRenewalCd, kDescWidth},
    {&frmPolicyDetail::cmbRiskType, "CL-RISK-TYPE-CODE", nullptr, kDescWidth},
};

// --- Defaults -----------------------------------------------------------------------------------------

void defaultWhenBlank(QString& value, const QString& def) {
    // A value of nothing but blanks counts as missing. With an empty default this turns "   " into
    // an empty string and leaves "12" as it is.
    if (blank(value)) value = def;
}

}  // namespace

// Fills gaps only: a code already held is never replaced by the assignments below, so a second
// call keeps what the first one set. Where the source of a default is blank too, the value stays
// blank. Later steps of CompletePolicyDetails send these values to the server, so this has to run
// before them.
void ApplyPolicyDetailDefaults() {
    DefaultPolicyDetailOfficeCodes();
    defaultWhenBlank(gstrPolDetBankCd, QString());
    defaultWhenBlank(gstrPolDetBankAcctNo, QString());
    defaultWhenBlank(gstrPolDetServiceBureauCd, gstrGInfoCol43);
    defaultWhenBlank(gstrPolDetManagerCd, gstrManagerCd);
    defaultWhenBlank(gstrRenewalCdCopy, gstrPolDetRenewalCd);
    defaultWhenBlank(gstrRenewalFg, gstrGInfoCol35);
    defaultWhenBlank(gstrPolDetDecPageForms, QString());
    defaultWhenBlank(gstrAssumedRICo, gstrGInfoCol68);
    defaultWhenBlank(gstrPolDetSubmissionNo, gstrSubmissionNo);
    defaultWhenBlank(gstrPolDetAuditFrequencyCd, gstrDefAuditFrequencyCd);
    defaultWhenBlank(gstrPolDetDistrChannelCd, gstrDefDistrChannelCd);
    defaultWhenBlank(gstrLTADate, QString());
    defaultWhenBlank(gstrLeadPolicyRefID, gstrGInfoCol41);
}

void ReadMajorLine(const frmGInfoML* gi) {
    // Without the general information screen, or with no product chosen in it, gstrMajorlineCd
    // keeps its former value.
    if (!gi || blank(forms::ListText(gi->cmbProdList))) return;
    const QString cmd = QStringLiteral("exec cl_cr_tproduct_prs ") + SqlText(gstrRefGroupCd) + QStringLiteral(", ") +
                        SqlText(gstrProductCd) + QStringLiteral(", ") + SqlNumber(gstrLanguageID);
    // The product type frame of the same load asks the same.
    QVector<QStringList> rows;
    // The major line is the first two characters of column 1, so "CA01" gives "CA". Should several
    // rows come back, the last one stands; with none, or a failed read, the former value does.
    if (ReadLookupRows(cmd, &rows))
        for (const QStringList& r : rows) gstrMajorlineCd = r.value(0).left(2);
}

void ReadAnnualRenewalFlag() {
    const QString cmd = QStringLiteral("exec cl_cr_get_annl_renewal_fg ") + SqlText(gstrPolicyIssOffCd) + u',' +
                        SqlText(gstrPolicyNo) + QStringLiteral(" , ") + SqlNumber(QString::number(glCertNo)) +
                        QStringLiteral(" , ") + SqlText(gstrRenewalCertNo) + u',' + SqlNumber(QString::number(glEndorNo));
    // Without a row the flag keeps the value ApplyPolicyDetailDefaults left in it. The flush below
    // runs in either case, so that no unread result stays on the shared connection.
    if (SQL_Select(giDBConn, cmd) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW)
        gstrRenewalFg = TrimBlanks(SqlData(giDBConn, 1));
    SQL_FlushResults(giDBConn);
}

QVector<QStringList> PolicyDetailDescriptionRows() {
    // The procedure takes its arguments by position, so the order of this list is part of the
    // call: a value added, dropped or moved shifts the meaning of those after it. Language and
    // distribution channel follow at the end of the command.
    const QStringList values = {
        SqlText(gstrRefGroupCd),
        SqlText(gstrPolDetBranchCd),
        SqlText(gstrPolDetSubBranchCd),
        SqlText(gstrPolDetNoticesToCd),
        SqlText(gstrPolDetIssueCompanyCd),
        SqlText(gstrPolDetIssueOfficeCd),
        SqlText(gstrPolDetIssueSubOfficeCd),
        SqlText(gstrPolDetProdSourceCd),
        SqlText(gstrPolDetCountryCd),
        SqlText(gstrPolDetReportOfficeCd),
        SqlText(gstrPolDetCurrencyCd),
        SqlText(gstrPolDetServiceBureauCd),
        SqlText(gstrPolDetDeptCd),
        SqlText(gstrPolDetManagerCd),
        SqlText(gstrPolDetBankCd),
        SqlText(gstrPolDetProgramTypeCd),
        SqlText(gstrProductCd),
        SqlText(gstrRefNo),
        SqlText(gstrWipIterNo),
        SqlDateLiteral(gvProdEffDt),
        SqlText(gstrRenewalCdCopy),
        SqlText(gstrRenewalFg),
        SqlNumber(gstrPolDetDecPageTextId),
    };
    const QString cmd = QStringLiteral("exec cl_chn_poldets_prs ") + values.join(u',') + u',' + SqlNumber(gstrLanguageID) +
                        QStringLiteral(", ") + SqlText(gstrPolDetDistrChannelCd);
    QVector<QStringList> rows;
    if (SQL_Select(giDBConn, cmd) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
            QStringList cols;
            // Server columns count from 1 and the string list from 0: column 10 is found at index
            // 9. Readers of these rows must allow for the shift. A failed command gives no rows,
            // and the callers' loops then do nothing.
            for (qint16 c = 1; c <= 23; ++c) cols << SqlData(giDBConn, c);
            rows << cols;
        }
    }
    // The rules the selections raise send their own commands: the results are read first.
    SQL_FlushResults(giDBConn);
    return rows;
}

namespace {

// The descriptions of the current codes, each list given the item of its value.
void readDescriptions(frmPolicyDetail& s, const QVector<QStringList>& rows) {
    for (const QStringList& col : rows) {
        // Lets the code below use the server's column numbers: c(5) reads index 4. A column beyond
        // the end of the row gives an empty string.
        const auto c = [&col](int n) { return col.value(n - 1); };
        const auto add = [](QWidget* list, const QString& desc, const QString& code) {
            // The item pairs the server's description with the code held in the global, so the
            // globals must be settled before this runs. CompletePolicyDetails has done that by the
            // time the load gets here.
            forms::setShownWidth(list, forms::AddItem(list, DescriptionItem(desc, code)), kDescWidth);
        };
        // The branch of a policy is its issuing office.
        add(s.cmbBranch, c(5), gstrPolDetIssueOfficeCd);
        add(s.cmbNoticesTo, c(3), gstrPolDetNoticesToCd);
        add(s.cmbIssueCompany, c(4), gstrPolDetIssueCompanyCd);
        add(s.cmbIssueOffice, c(5), gstrPolDetIssueOfficeCd);
        s.txtProdSource->setText(gstrPolDetProdSourceCd);
        add(s.cmbCountry, c(8), gstrPolDetCountryCd);
        add(s.cmbReportOffice, c(9), gstrPolDetReportOfficeCd);
        add(s.cmbCurrencyCd, c(10), gstrPolDetCurrencyCd);
        add(s.cmbServiceBureauCd, c(11), gstrPolDetServiceBureauCd);
        add(s.cmbDeptCd, c(12), gstrPolDetDeptCd);
        add(s.cmbManagerCd, c(13), gstrPolDetManagerCd);
        frmPolicyDetail_cmbBankCd_DropDown_Core(s);
        add(s.cmbRenewal, c(15), TrimBlanks(c(16)));
        s.cstEffectiveTime->setText(TrimBlanks(c(23)));
        // Column 18 holds the chosen declaration-page codes, parted by semicolons. "a1; B2;" gives
        // A1 and B2, and the empty piece after the last semicolon is skipped. lstDec must be
        // filled beforehand, or there is nothing to mark.
        for (const QString& part : c(18).split(u';')) {
            const QString code = TrimBlanks(part).toUpper();
            if (code.isEmpty()) continue;
            for (int i = 0; i < s.lstDec->count(); ++i) {
                // In a lstDec item the code is looked for in the 15 characters from index 60. Both
                // sides are trimmed and upper-cased, and the first match ends the search.
                if (TrimBlanks(s.lstDec->item(i)->text().mid(60, 15)).toUpper() != code) continue;
                s.lstDec->item(i)->setSelected(true);
                break;
            }
        }
        const QString annual = TrimBlanks(c(17)).toUpper();
        // A value other than Y or N leaves the box as the load set it.
        if (annual == u"Y") forms::setValue(s.chkRenewalFg, 1);
        else if (annual == u"N") forms::setValue(s.chkRenewalFg, 0);
        for (QWidget* list : {static_cast<QWidget*>(s.cmbBranch), static_cast<QWidget*>(s.cmbNoticesTo),
                              static_cast<QWidget*>(s.cmbIssueCompany), static_cast<QWidget*>(s.cmbIssueOffice)})
            forms::setListIndex(list, 0);
        frmPolicyDetail_LoadProdSource_Core(s);
        // A lone production source is chosen at once; with several the choice stays open.
        if (s.cmbProdSource->count() == 1) forms::setListIndex(s.cmbProdSource, 0);
        for (QWidget* list : {static_cast<QWidget*>(s.cmbCountry), static_cast<QWidget*>(s.cmbReportOffice),
                              static_cast<QWidget*>(s.cmbCurrencyCd), static_cast<QWidget*>(s.cmbServiceBureauCd),
                              static_cast<QWidget*>(s.cmbDeptCd), static_cast<QWidget*>(s.cmbManagerCd),
                              static_cast<QWidget*>(s.cmbRenewal)})
            forms::setListIndex(list, 0);
    }
}

// The index picks one of the optAdmin buttons. With no general information screen loaded the
// answer is false, the same as for a button that is not checked.
bool adminOption(int i) {
    frmGInfoML* gi = generalInformation();
    return gi && gi->optAdmin[i]->isChecked();
}

}  // namespace

// Gives the numbers to offer and, through returned, how many of them the server supplied. The
// blank entry is not counted: with admin option 1 checked and two rows read, three entries are
// offered and returned is 2. Outside NS and RS nothing is asked, the held number is the one entry,
// even if blank, and returned stays 0.
QStringList OfferedSubmissionNumbers(int* returned) {
    // Results still pending from an earlier command are dropped first, so that the rows read below
    // belong to this one.
    SQL_FlushResults(giDBConn);
    *returned = 0;
    QStringList offered;
    if (newOrRenewal()) {
        if (adminOption(1)) offered << QString(10, u' ');
        const QString cmd = QStringLiteral("EXEC CL_CHN_SELECT_SUBMISSION_NO ") + SqlText(gClientRecord.ClientId.str()) +
                            QStringLiteral(", ") + SqlText(gstrProductCd) + QStringLiteral(", ") +
                            SqlText(TrimBlanks(gstrRefNo)) + QStringLiteral(", ") + SqlText(gstrAppMode);
        // No client chosen yet (the checks load the screen before they ask for one): a blank client
        // number would be offered the gateway's submissions of clients the office does not know,
        // and a single one would be taken unseen.
        if (!blank(gClientRecord.ClientId.str()) && ExecuteSQLCommand(cmd) == 1 &&
            SqlResults(giDBConn) == dbclient::SUCCEED) {
            while (SqlNextRow(giDBConn) == dbclient::REG_ROW) {
                ++*returned;
                offered << TrimBlanks(SqlData(giDBConn, 3));
            }
        }
        SQL_FlushResults(giDBConn);
    } else {
        offered << TrimBlanks(gstrPolDetSubmissionNo);
    }
    return offered;
}

// Settles the globals before a list shows them. Held "S7" stays and, in NS or RS, is copied to
// gstrSubmissionNo. With none held and offered {"S1"} with returned 1, both globals become "S1".
// Quote option 2 stops a number from being taken this way, and two or more returned leave the
// choice to the user.
void TakeHeldOrOnlySubmission(const QStringList& offered, int returned) {
    const QString held = TrimBlanks(gstrPolDetSubmissionNo);
    if (!held.isEmpty()) {
        if (newOrRenewal()) gstrSubmissionNo = held;
    } else if (returned == 1 && giQuoteOption != 2) {
        gstrPolDetSubmissionNo = gstrSubmissionNo = TrimBlanks(offered.value(0));
    }
}

namespace {

// The submissions of the client and product offered, and the held or only one chosen.
void loadSubmissionNumbers(frmPolicyDetail& s, const PolicyDetailCompletion& done) {
    // Uses the numbers CompletePolicyDetails has already read, so the server is not asked a second
    // time and the list matches the globals settled from the same answer.
    const QStringList& offered = done.offeredSubmissions;
    const int returned = done.returnedSubmissions;
    for (const QString& number : offered) forms::AddItem(s.cmbSubmissionNo, number);
    // The box takes a typed number too: nothing is chosen until the held or only one is.
    s.cmbSubmissionNo->setCurrentIndex(-1);
    bool placed = false;
    const QString held = TrimBlanks(gstrPolDetSubmissionNo);
    if (!held.isEmpty()) {
        if (newOrRenewal()) {
            // A held number the list does not offer (one the submission gateway handed out)
            // stays in the box as it was.
            if (const int i = s.cmbSubmissionNo->findText(held); i >= 0) s.cmbSubmissionNo->setCurrentIndex(i);
            else s.cmbSubmissionNo->setEditText(held);
        } else {
            // Outside NS and RS the list was given just the held number, so the first entry is the
            // right one.
            s.cmbSubmissionNo->setCurrentIndex(s.cmbSubmissionNo->count() > 0 ? 0 : -1);
        }
        placed = true;
    }
    if (!placed && returned == 1 && giQuoteOption != 2) s.cmbSubmissionNo->setCurrentIndex(0);
    // The message needs each of these conditions: nothing offered, mode NS or RS, quote option
    // other than 2, admin option 0 checked and m_bSubmission set.
    if (s.cmbSubmissionNo->count() == 0 && newOrRenewal() && giQuoteOption != 2 && adminOption(0) && s.m_bSubmission)
        forms::MsgBox(GetMessageText(kMsgNoSubmission), forms::vbOKOnly | forms::vbInformation, gstrAppTitle);
}

// The result goes to setBackColor, which takes colours as BGR numbers, while the palette gives a
// QColor.
qint32 windowColour(const QWidget* w) { return forms::BgrFromColor(w->palette().color(QPalette::Window)); }

void enableSubmissionList(frmPolicyDetail& s) {
    QComboBox* list = s.cmbSubmissionNo;
    // Starts out closed and grey, and the branches below loosen that. QS and XS stay so. Other
    // modes besides NS and RS get the window's colour but remain disabled.
    list->setEnabled(false);
    forms::setBackColor(list, forms::kColorGrey);
    if (newOrRenewal()) {
        forms::setBackColor(list, windowColour(&s));
        // For NS and RS the list opens only outside the NBI context and with a quote option other
        // than 1 or 2. Once open, yellow marks it as required under admin option 0.
        if (gstrGInfoContext == u"NBI" || giQuoteOption == 1 || giQuoteOption == 2) return;
        forms::setBackColor(list, adminOption(0) ? forms::kColorYellow : windowColour(&s));
        list->setEnabled(true);
    } else if (gstrAppMode != u"QS" && gstrAppMode != u"XS") {
        forms::setBackColor(list, windowColour(&s));
    }
}

// Column 3 and column 5 of the user's restriction data.
std::pair<QString, QString> userRestriction() {
    const QString cmd =
        QStringLiteral("EXECUTE CL_CHN_GET_USER_RESTRICT_DATA ") + SqlText(gstrLoginID) + u',' + SqlText(QStringLiteral("1"));
    // Both parts stay empty when the command fails or gives no row, and applyModes then sees a
    // user without restriction.
    std::pair<QString, QString> out;
    if (SQL_Select(giDBConn, cmd) == dbclient::SUCCEED && SqlNextRow(giDBConn) == dbclient::REG_ROW)
        out = {TrimBlanks(SqlData(giDBConn, 3)), TrimBlanks(SqlData(giDBConn, 5))};
    SQL_FlushResults(giDBConn);
    return out;
}

// Narrows the screen to what the mode allows. It reads txtAssumedRICo from the screen, so the load
// must fill that box before it calls this.
void applyModes(frmPolicyDetail& s) {
    const auto [tiedSubOffice, anySubOffice] = userRestriction();
    const QChar first = mode1();
    // A mode starting with R always closes the sub-office. One starting with N closes it only when
    // column 3 is filled and column 5 is blank: ("05", "") closes it, ("05", "Y") and ("", "") do
    // not.
    if (first == u'R' || (first == u'N' && !tiedSubOffice.isEmpty() && anySubOffice.isEmpty()))
        s.cmbIssueSubOffice->setEnabled(false);
    if (first == u'E' || first == u'X' || first == u'O' || first == u'Q') {
        // The whole form is closed first and the buttons that only leave or open other information
        // are enabled after it; in the reverse order they would end up closed as well.
        SetFormReadOnly(&s);
        for (QWidget* w : {s.cmdCancel, s.cmdAddlInsu, s.cmdIntlBusInfo, s.cmdRenewalInfo}) w->setEnabled(true);
        // A view-only screen confirms nothing: its OK would store text and links.
        s.cmdOK->setEnabled(false);
    }
    if (first == u'E') {
        for (QWidget* w :
             std::initializer_list<QWidget*>{s.cmbIssueCompany, s.cmbIssueOffice, s.cmbIssueSubOffice, s.cmbManagerCd,
                                             s.cmbReportOffice, s.cmbBranch, s.cmbSubBranch, s.cmbDeptCd,
                                             s.cmbProdSource, s.txtProdSource, s.cmbCountry, s.cmbAuditFrequency})
            w->setEnabled(false);
        // In a mode starting with E an empty assumed field cannot be filled in later, so both its
        // controls are closed.
        if (blank(s.txtAssumedRICo->text())) {
            s.cmbAssumedRICo->setEnabled(false);
            s.txtAssumedRICo->setEnabled(false);
        }
    }
}

bool internationalManager() {
    const QString m = TrimBlanks(gstrPolDetManagerCd);
    return m == u"B" || m == u"C" || m == u"P";
}

}  // namespace

// Brings the globals to their final state and returns what was read on the way, so that the form
// load need not ask again. It takes no screen and can run without one. With readSubmissions false
// the submission step is left out and submissionsRead keeps its initial value, which tells the
// load not to touch that list.
PolicyDetailCompletion CompletePolicyDetails(bool readSubmissions) {
    PolicyDetailCompletion done;
    GetDefaultProdSrc();
    // The list text is parted by tabs and field 2 becomes the product's effective date.
    // PolicyDetailDescriptionRows sends it, so it must be set before that call. Without the
    // general information screen the date already held is used.
    if (GInfoScreen* gi = LoadedGInfoScreen())
        gvProdEffDt = GetDelimitedField(forms::ListText(gi->cmbProdList), 2, QStringLiteral("\t"));
    ApplyPolicyDetailDefaults();
    ReadMajorLine(generalInformation());
    if (gstrGInfoContext != u"NBI" && readSubmissions) {
        done.submissionsRead = true;
        done.offeredSubmissions = OfferedSubmissionNumbers(&done.returnedSubmissions);
        TakeHeldOrOnlySubmission(done.offeredSubmissions, done.returnedSubmissions);
    }
    done.productType = GetProductType();
    // Program type 99 stands in for a blank one only when the product type is neither CAS nor CRI.
    // For those two it stays blank, and the load opens the list and paints it yellow.
    if (done.productType != u"CAS" && done.productType != u"CRI" && blank(gstrPolDetProgramTypeCd))
        gstrPolDetProgramTypeCd = QStringLiteral("99");
    // Must follow the defaults, because the server's flag replaces the defaulted one, and must
    // precede the description rows, because the flag is one of their arguments.
    if (mode1() == u'Q') ReadAnnualRenewalFlag();

    // The sub-branch and sub-office: the code held when the list has it, else the only one.
    const QStringList subOffices = RefTableEntries(QStringLiteral("POLICY-ISSUING-OFFICE-SUB-CODE"), kDescWidth);
    // Compares without regard to case or outer blanks and stores the code as the list spells it.
    // With entries 01 and 02, a held "02" stays and "09" or a blank becomes empty; with 01 as the
    // single entry, any of these ends as 01.
    const auto settle = [&subOffices](QString& code) {
        const QString wanted = TrimBlanks(code).toUpper();
        QString found;
        for (const QString& item : subOffices)
            if (!wanted.isEmpty() && TrimBlanks(item.mid(kDescWidth + 1)).toUpper() == wanted) {
                found = item.mid(kDescWidth + 1);
                break;
            }
        if (found.isEmpty() && subOffices.size() == 1) found = subOffices.first().mid(kDescWidth + 1);
        code = found;
    };
    settle(gstrPolDetSubBranchCd);
    settle(gstrPolDetIssueSubOfficeCd);

    // The bank is taken from the issuing office only if neither code nor account is held, so that
    // a held account number is not paired with another bank. It runs before the description rows,
    // which send the bank code.
    if (blank(gstrPolDetBankCd) && blank(gstrPolDetBankAcctNo)) TakeIssuingOfficeBank();
    done.descriptions = PolicyDetailDescriptionRows();
    for (const QStringList& col : done.descriptions) {
        // The branch of a policy is its issuing office; the server's department replaces the one held.
        gstrPolDetBranchCd = gstrPolDetIssueOfficeCd;
        gstrPolDetCurrencyDesc = TrimBlanks(col.value(9));
        // Indexes count from 0 here: 9 is the server's column 10 and 20 its column 21. With no
        // rows the held currency description, branch and department remain.
        gstrPolDetDeptCd = TrimBlanks(col.value(20));
    }
    // The last resort, after the default from gstrGInfoCol43. The description rows were asked for
    // with the blank code, so "4" may have no description; DescriptionItem then shows the code in
    // its place.
    if (blank(gstrPolDetServiceBureauCd)) gstrPolDetServiceBureauCd = QStringLiteral("4");
    return done;
}

// The code starts one character after the description's kDescWidth. Nothing chosen, or an item
// that ends before that position, gives an empty string. The result is not trimmed, so callers
// that compare it have to do that.
QString SelectedCode(const QWidget* list) {
    return forms::ListIndex(list) < 0 ? QString() : forms::ListText(list).mid(kDescWidth + 1);
}

// Builds the layout SelectedCode takes apart. Description blank and code "4" gives "4" padded to
// kDescWidth, a space and "4" again. A blank code leaves the description alone, and two blanks
// give an empty item.
QString DescriptionItem(const QString& description, const QString& code) {
    const QString desc = TrimBlanks(description).isEmpty() ? TrimBlanks(code) : TrimBlanks(description);
    return RTrimBlanks(PadToWidth(desc, kDescWidth) + u' ' + TrimBlanks(code));
}

bool frmPolicyDetail_Form_Load_Core(frmPolicyDetail& s) {
    gbBankListSelected = false;
    s.cmdClmade->hide();
    // readDescriptions marks codes in lstDec and needs it filled by then. QS is left out here
    // because Selecttext fills the list from the stored text further down.
    if (mode2() != u"QS") frmPolicyDetail_lstDec_GotFocus_Core(s);
    WriteTraceLine(s.windowTitle());
    s.clear_form();

    forms::setMousePointer(forms::vbHourglass);
    if (GInfoScreen* gi = LoadedGInfoScreen()) PlaceFormAtBottomOf(gi->widget(), &s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.lstDec->hide();
    s.lblDec->hide();
    // Taken before the completion runs: a list that already has entries is not read again, so its
    // entries are not added twice.
    const bool listEmpty = s.cmbSubmissionNo->count() == 0;
    const PolicyDetailCompletion done = CompletePolicyDetails(listEmpty);
    if (done.submissionsRead) loadSubmissionNumbers(s, done);

    if (done.productType == u"CAS" || done.productType == u"CRI") {
        s.cmbProgramType->setEnabled(true);
        forms::setBackColor(s.cmbProgramType, forms::kColorYellow);
    } else {
        s.cmbProgramType->setEnabled(false);
        forms::setBackColor(s.cmbProgramType, windowColour(&s));
    }
    if (mode2() == u"QS") s.Selecttext();
    // Sets the box from the flag CompletePolicyDetails has just read. readDescriptions runs later
    // and replaces this when its column 17 is Y or N.
    if (mode1() == u'Q') forms::setValue(s.chkRenewalFg, TrimBlanks(gstrRenewalFg).toUpper() == u"Y" ? 1 : 0);

    fill(s.cmbProgramType, "PROGRAM-TYPE-CODE");
    select(s.cmbProgramType, gstrPolDetProgramTypeCd);
    fill(s.cmbDistrChannelCd, "DISTR-CHANNEL-CODE");
    select(s.cmbDistrChannelCd, gstrPolDetDistrChannelCd);

    // The sub-branch and sub-office the completion settled on, shown; the sub-office's choice
    // raises its rule as the user's would.
    fill(s.cmbSubBranch, "POLICY-ISSUING-OFFICE-SUB-CODE");
    select(s.cmbSubBranch, gstrPolDetSubBranchCd);
    fill(s.cmbIssueSubOffice, "POLICY-ISSUING-OFFICE-SUB-CODE");
    select(s.cmbIssueSubOffice, gstrPolDetIssueSubOfficeCd);

    readDescriptions(s, done.descriptions);
    // readDescriptions leaves at most the current currency in a fresh list. This brings in the
    // rest and keeps the one selected.
    frmPolicyDetail_CodeList_DropDown_Core(s, s.cmbCurrencyCd);

    s.Populate_AssumedRICo();
    forms::setListIndex(s.cmbAssumedRICo, FindListIndexByPaddedCode(s.cmbAssumedRICo, gstrAssumedRICo, 79));
    // The box shows the last three characters: "00123" appears as "123", and a shorter value
    // appears whole. The test below, and later applyModes, go by this text, so it is set before
    // them.
    s.txtAssumedRICo->setText(gstrAssumedRICo.right(3));
    if (!blank(s.txtAssumedRICo->text())) {
        s.txtLeadPolicyRefID->setText(gstrLeadPolicyRefID);
        s.txtLeadPolicyRefID->show();
        s.lblLeadPolicyRefID->show();
    }

    forms::ClearList(s.cmbAuditFrequency);
    fill(s.cmbAuditFrequency, "PREMIUM-AUDIT-CODE");
    select(s.cmbAuditFrequency, gstrPolDetAuditFrequencyCd);
    // The list may still hold the single item readDescriptions added, so it is emptied before the
    // full fill and the code is then selected anew.
    forms::ClearList(s.cmbServiceBureauCd);
    fill(s.cmbServiceBureauCd, "SERVICE-BUREAU-CODE");
    select(s.cmbServiceBureauCd, gstrPolDetServiceBureauCd);

    s.txtPriorPolicyNo->setText(TrimBlanks(gstrPriorPolicyNo));
    s.txtBankAcctNo->setText(TrimBlanks(gstrPolDetBankAcctNo));
    // Zero or blank shows as an empty box, "2" as 2.
    s.txtTimesRenewed->setText(ValInt32(gstrTimesRenewed) > 0 ? TrimBlanks(gstrTimesRenewed) : QString());
    // The bare input mask counts as no date; otherwise the box would be ticked for a date nobody
    // entered.
    if (!blank(gstrLTADate) && gstrLTADate != u"__/__/____") {
        forms::setValue(s.chkLTA, 1);
        SetDateText(s.txtLTADate, gstrLTADate);
    }
    // The producer fields of another edition are never filled: they go with their labels.
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtProdNo, s.txtMstAgentNo, s.txtProdComm, s.txtMstAgentComm,
                                                      s.lblProdNo, s.lblMstAgentNo, s.lblProdComm, s.lblMstAgentComm})
        w->hide();

    applyModes(s);
    // applyModes enables this button in view-only modes. The manager code has the last word, so
    // this line has to come after that call.
    s.cmdIntlBusInfo->setEnabled(internationalManager());
    s.cstEffectiveTime->setEnabled(false);
    // Replaces the time readDescriptions took from column 23 when the general information is
    // loaded; without that screen the server's time stays.
    if (GInfoScreen* g = LoadedGInfoScreen()) s.cstEffectiveTime->setText(g->txtEffectiveTime->text());
    enableSubmissionList(s);
    forms::setMousePointer(forms::vbArrow);
    s.cmbCurrencyCd->setEnabled(gstrAppMode == u"NS" || gstrAppMode == u"RS");
    const QString product2 = gstrProductCd.left(2);
    // Hidden at the start of the load, the button comes back for product codes that begin with 23,
    // 03 or 13: "0310" shows it, "1010" does not.
    s.cmdClmade->setVisible(product2 == u"23" || product2 == u"03" || product2 == u"13");
    // Out of the tab order; its label's key still reaches it.
    s.cmbBankCd->setFocusPolicy(Qt::ClickFocus);
    s.txtBankAcctNo->setFocusPolicy(Qt::ClickFocus);

    forms::ClearList(s.cmbRiskType);
    fill(s.cmbRiskType, "CL-RISK-TYPE-CODE");
    if (!blank(gstrRiskTypeCd)) select(s.cmbRiskType, gstrRiskTypeCd);
    else forms::setListIndex(s.cmbRiskType, -1);
    s.cmdIntlBusInfo->setEnabled(internationalManager());
    return true;
}

void frmPolicyDetail_Form_Load_Tail(frmPolicyDetail& s) {
    // The load may have left the renewal list with its current item alone. This fills it, puts the
    // blank entry on top and selects gstrPolDetRenewalCd again.
    frmPolicyDetail_CodeList_DropDown_Core(s, s.cmbRenewal);
    frmPolicyDetail_cmbManagerCd_Click_Core(s);
    // Opening the sub-branch list changes nothing; the bank of the value is selected.
    SelectBank(s, gstrPolDetBankCd);
}

bool frmPolicyDetail_Form_KeyDown_Core(frmPolicyDetail& s, qint16& KeyCode, qint16 Shift) {
    constexpr qint16 kCtrl = 2;
    // Shift is a set of bits, so Ctrl is tested with &: a value of 3 passes, since 3 & 2 is 2,
    // while 1 does not. Other keys leave KeyCode unchanged.
    if ((KeyCode != 8 && KeyCode != 192) || !(Shift & kCtrl)) return true;
    if (giListLangToggle == 0) giListLangToggle = 1;
    else if (giListLangToggle == 1) giListLangToggle = 0;
    s.ChangeListLang();
    // KeyCode is a reference, so the zero reaches the caller and the key does not act a second
    // time.
    KeyCode = 0;
    return true;
}

bool frmPolicyDetail_Form_Unload_Core(frmPolicyDetail&) {
    // The general information does not reload its client when it is active again.
    gbReloadClientData = false;
    return true;
}

bool frmPolicyDetail_CodeList_DropDown_Core(frmPolicyDetail& s, QWidget* list) {
    for (const CodeList& c : kStandardLists) {
        // The member pointer is resolved on this screen and compared with the list that was
        // opened.
        if (s.*c.list != list) continue;
        // The risk type keeps the item chosen before the fill.
        const QString before = c.value ? QString() : SelectedCode(list);
        // A currency already chosen on the screen wins over gstrPolDetCurrencyCd, which may still
        // hold an earlier one. The code is kept rather than the index, because the fill changes
        // positions.
        const bool keepCurrency = list == s.cmbCurrencyCd && forms::ListIndex(list) >= 0;
        const QString currencyBefore = keepCurrency ? SelectedCode(list) : QString();
        bool filled = false;
        // Fewer than two entries means the list is empty or holds just the item the load placed
        // there. A full list is not read again, but a code table with a single entry is read on
        // every opening.
        if (forms::ListCount(list) < 2) {
            fill(list, c.name, c.width);
            // With nothing read there is no code to select, and the blank renewal entry is not
            // added to an empty list.
            if (forms::ListCount(list) == 0) return true;
            if (list == s.cmbRenewal) forms::AddItem(list, QString(10, u' '), 0);
            filled = true;
        }
        if (keepCurrency) select(list, currencyBefore, c.width);
        else select(list, c.value ? *c.value : before, c.width);
        // The fill closed the audit list as it dropped: it opens again with its entries (its own
        // drop-down then finds the list full).
        if (filled && list == s.cmbAuditFrequency && forms::ListCount(list) > 1 && s.cmbAuditFrequency->isVisible())
            s.cmbAuditFrequency->showPopup();
        return true;
    }
    return true;
}

bool frmPolicyDetail_ChangeListLang_Core(frmPolicyDetail& s) {
    forms::setMousePointer(forms::vbHourglass);
    const std::pair<QWidget*, const char*> lists[] = {
        {s.cmbCurrencyCd, "CURRENCY-CODE"},
        {s.cmbNoticesTo, "NOTICES-TO-CODE"},
        {s.cmbIssueOffice, "POLICY-ISSUING-OFFICE-CODE"},
        {s.cmbIssueSubOffice, "POLICY-ISSUING-OFFICE-SUB-CODE"},
        {s.cmbIssueCompany, "ISSUING-COMPANY-CODE"},
        {s.cmbReportOffice, "REPORTING-ISSUING-OFFICE-CODE"},
        {s.cmbManagerCd, "MANAGER-CODE"},
        {s.cmbRenewal, "RENEWAL-CODE"},
        {s.cmbBranch, "POLICY-ISSUING-OFFICE-CODE"},
        {s.cmbSubBranch, "POLICY-ISSUING-OFFICE-SUB-CODE"},
        {s.cmbDeptCd, "DEPARTMENT-CODE"},
        {s.cmbCountry, "COUNTRY-CODE"},
        {s.cmbProdSource, "PRODUCTION-SOURCE-CODE"},
        {s.cmbServiceBureauCd, "SERVICE-BUREAU-CODE"},
        {s.cmbRiskType, "CL-RISK-TYPE-CODE"},
    };
    for (const auto& [list, name] : lists) {
        const bool source = list == s.cmbProdSource;
        const QString item = forms::ListIndex(list) < 0 ? QString() : forms::ListText(list);
        // The code is read before the fill, because afterwards the old text may be gone. Texts and
        // positions can differ between languages, so the item is found again by code. Production
        // source items carry theirs in the last two characters, the others after kDescWidth.
        const QString code = TrimBlanks(source ? item.right(2) : item.mid(kDescWidth + 1));
        fill(list, name);
        // A list without a choice before the switch has none after it.
        if (code.isEmpty()) forms::setListIndex(list, -1);
        else if (source) forms::setListIndex(list, FindListIndexByPaddedCode(list, code, kDescWidth));
        else select(list, code);
    }
    forms::setMousePointer(forms::vbArrow);
    return true;
}

bool frmPolicyDetail_cstEffectiveTime_Invalid_Core(frmPolicyDetail&) {
    forms::MsgBox(GetMessageText(kMsgBadEffectiveTime), forms::vbOKOnly);
    return true;
}

bool frmPolicyDetail_clear_form_Core(frmPolicyDetail& s) {
    // Takes away the selections only; the entries stay in the lists.
    for (QWidget* w : std::initializer_list<QWidget*>{
             s.cmbBankCd, s.cmbBranch, s.cmbCountry, s.cmbCurrencyCd, s.cmbDeptCd, s.cmbIssueCompany, s.cmbIssueOffice,
             s.cmbIssueSubOffice, s.cmbManagerCd, s.cmbNoticesTo, s.cmbProdSource, s.cmbReportOffice,
             s.cmbServiceBureauCd, s.cmbSubBranch, s.cmbAuditFrequency, s.cmbDistrChannelCd})
        forms::setListIndex(w, -1);
    return true;
}

bool frmPolicyDetail_lstDec_GotFocus_Core(frmPolicyDetail& s) {
    // Also called by the form load, not just on focus. A list with two or more entries is kept as
    // it is, together with the codes marked in it.
    if (s.lstDec->count() < 2) fill(s.lstDec, "DEC-PAGE-FORMS");
    return true;
}

bool frmPolicyDetail_list_read_Core(frmPolicyDetail&) {
    const QString cmd =
        QStringLiteral("Execute cl_cr_select_dept_tuserid ") + SqlText(gstrRefGroupCd) + u',' + SqlText(gstrEnsureUserID);
    // The last row read sets the department. No row, or a failed command, leaves the one held.
    if (SQL_Select(giDBConn, cmd) == dbclient::SUCCEED)
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) gstrPolDetDeptCd = TrimBlanks(SqlData(giDBConn, 1));
    SQL_FlushResults(giDBConn);
    return true;
}

bool frmPolicyDetail_locate_rec_in_list_poldets_Core(frmPolicyDetail&, QWidget* comb, const QString& match_code,
                                                     int& index) {
    // Stays -1 when nothing matches. Trailing blanks are ignored on both sides, but case and
    // leading blanks count: "AB " finds "AB", not "ab" or " AB". Of equal entries the first is
    // given.
    index = -1;
    const QString wanted = RTrimBlanks(match_code);
    for (int i = 0; i < forms::ListCount(comb); ++i) {
        if (RTrimBlanks(forms::List(comb, i)) != wanted) continue;
        index = i;
        break;
    }
    return true;
}

bool frmPolicyDetail_ProcessFetchResults_Core(frmPolicyDetail&, QWidget* list_name) {
    forms::ClearList(list_name);
    // The cell of the result handle: this edition keeps none, says so once and gives nothing,
    // which ends the fill.
    for (qint32 row = 1;; ++row) {
        const QString cell = SqlNotSupportedData(giDBConn, row, 1);
        if (cell.isEmpty()) break;
        forms::AddItem(list_name, cell);
    }
    return true;
}

// --- Declaration-page text ----------------------------------------------------------------------------

bool frmPolicyDetail_Inserttext_Core(frmPolicyDetail& s) {
    const QString cmd = QStringLiteral("exec  cl_cr_insert_ttext_1 ") + SqlText(QStringLiteral("C")) +
                        QStringLiteral(" , ") + SqlText(gstrPolicyIssOffCd) + QStringLiteral(", ") + SqlText(gstrRefGroupCd) +
                        QStringLiteral(", ") + SqlNumber(QStringLiteral("1")) + QStringLiteral(", ") +
                        SqlText(gstrEnsureUserID) + QStringLiteral(" , ") + SqlText(QStringLiteral("01/01/1900")) +
                        QStringLiteral(" , ") + SqlText(s.m_strDecPageText) + QStringLiteral(" , ") +
                        SqlText(QStringLiteral("07")) + QStringLiteral(" , ") + SqlText(gstrSrcSysID) + u',' +
                        SqlText(QStringLiteral("01/01/1900"));
    // Not stored, the codes stay on the screen and the OK goes no further.
    QVector<QStringList> rows;
    if (!RunSaveStep(cmd, &rows)) {
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    // The new text's number is kept because Updatetext and Selecttext use it to find the text
    // again. A save that returns no row leaves it empty.
    gstrPolDetDecPageTextId = rows.isEmpty() ? QString() : TrimBlanks(rows.first().value(0));
    return true;
}

bool frmPolicyDetail_Updatetext_Core(frmPolicyDetail& s) {
    // Rewrites the text whose number is in gstrPolDetDecPageTextId, so that number must be set
    // first, as Inserttext does. The arguments go by position, and their order differs from the
    // insert's.
    const QString cmd = QStringLiteral("exec  cl_cr_update_ttext ") + SqlText(QStringLiteral("C")) +
                        QStringLiteral(" , ") + SqlText(gstrPolicyIssOffCd) + QStringLiteral(", ") + SqlText(gstrRefGroupCd) +
                        QStringLiteral(", ") + SqlNumber(gstrPolDetDecPageTextId) + QStringLiteral(", ") +
                        SqlNumber(QStringLiteral("1")) + QStringLiteral(", ") + SqlText(gstrEnsureUserID) +
                        QStringLiteral(" , ") + SqlText(QStringLiteral("01/01/00")) + QStringLiteral(" , ") +
                        SqlText(s.m_strDecPageText) + QStringLiteral(" , ") + SqlText(QStringLiteral("07")) +
                        QStringLiteral(" , ") + SqlText(gstrSrcSysID);
    // False tells the caller that the text was not stored; the pointer is put back first, so that
    // the screen does not stay on the hourglass.
    if (RunSaveStep(cmd)) return true;
    forms::setMousePointer(forms::vbDefault);
    return false;
}

bool frmPolicyDetail_Selecttext_Core(frmPolicyDetail& s) {
    // Adds the stored text's entries to lstDec without emptying it. The form load calls this in QS
    // mode, before readDescriptions looks for codes in the list.
    const QString cmd = QStringLiteral("exec  cl_cr_select_dec_enq ") + SqlText(gstrPolicyIssOffCd) +
                        QStringLiteral(" , ") + SqlText(gstrRefGroupCd) + QStringLiteral(", ") +
                        SqlNumber(QString::number(GetListLanguageId())) + QStringLiteral(", ") +
                        SqlNumber(gstrPolDetDecPageTextId);
    // A failed read only resets the pointer: the method still returns true, and the load goes on
    // with no entries added.
    if (ExecuteSQLCommand(cmd) != 1) {
        forms::setMousePointer(forms::vbDefault);
    } else if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) == dbclient::REG_ROW) s.lstDec->addItem(TrimBlanks(SqlData(giDBConn, 1)));
    }
    SQL_FlushResults(giDBConn);
    return true;
}

}  // namespace koru::PolicyDetail_cr
