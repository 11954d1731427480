/*
 * Loads the general information screen for a policy, a work copy (WIP) or an enquiry. The load
 * resets the shared globals, has the server prepare and record the WIP, reads producer changes,
 * and then lets ApplyGenInfoRow spread the record row over controls and globals. Most data passes
 * between steps through globals and gstrAppMode, so the order of steps is part of the logic:
 * producer changes come before the record because their values override its columns. On the full
 * screen the producers wait in three static slots until their names are known and then enter the
 * collection; the quick-quote screen writes straight to its text boxes.
 */
#include "newbusiness/GInfoLoad_cr.h"

#include "clients/client_load.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/numbering.h"
#include "common/services/producer_record.h"
#include "common/services/product_list.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "newbusiness/GInfoCommit_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "newbusiness/warning_box.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "producers/producer_load.h"
#include "shell/defaults.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>

namespace koru::GInfoML_cr {

namespace {

// The low byte is red, so 0x0000FF is pure red and 0xFF0000 pure blue; a colour copied from an RGB
// hex notation has to have its outer bytes swapped first.
constexpr qint32 kRed = 0x0000FF;  // BGR
constexpr qint32 kBlue = 0xFF0000;
constexpr qint32 kBlack = 0x000000;
constexpr qint32 kMsgNameDiffers = 1793;
constexpr qint32 kMsgNoClaims = 772;
constexpr qint32 kMsgCopiedMarkNotWritten = 21425;
constexpr qint32 kMsgEndActionNotWritten = 21426;

QString label(const char* english) {
    return TranslateLabel(QString::fromLatin1(english));
}

// Judged by the first letter, upper-cased, so a mode such as "QS" counts as an enquiry too. The
// answer follows gstrAppMode at the moment of the call.
bool isEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// A commission of the record: the normalised number, 0 when there is none.
Currency amount(const QString& text) { return ValCurrency(NormalizeNumberText(text.trimmed())); }

// A kind other than "P" or "A", blank included, touches neither button. For indexes 0 and 1 the
// percent choice made in step 8 of the load then stands.
void setPercentOrAmount(GInfoScreen& s, int index, const QString& kind) {
    if (kind == u"P") forms::setValue(s.optPct[index], 1);
    else if (kind == u"A") forms::setValue(s.optAmount[index], 1);
}

// Ticks the box for Y in either case; a blank or other text clears it, so a column absent from the
// row leaves the box unticked.
void setYesNoBox(QCheckBox* box, const QString& text) {
    forms::setValue(box, text.trimmed().toUpper() == u"Y" ? 1 : 0);
}

// The three producers the record names, before they go into the collection.
struct Slots {
    // A null slot means that nothing was set for that producer since the last reset.
    ProducerPtr slot[3];
    // Creates the producer on first use, with type and group equal to k and no override. k must be
    // 1 to 3, as it is used unchecked to index slot[k - 1]: at(1) is slot[0], the main producer.
    ProducerPtr& at(int k) {
        ProducerPtr& p = slot[k - 1];
        if (!p) {
            p = std::make_shared<clsCHNProducer>();
            p->setProducerType(k);
            p->setGroup(k);
            p->setOverride(QStringLiteral("N"));
        }
        return p;
    }
};

// The slots of the screen being loaded (the full screen only).
Slots& loadSlots() {
    // The slots outlive a single load, so the load empties them at its start and again once the
    // collection has taken them; otherwise producers of the previous policy would show up in the
    // next one.
    static Slots slots;
    return slots;
}

// The main producer on the screen before a copy-policy reload (the full screen's slot 1, or the
// quick-quote screen's code box); the reload keeps it.
QString& producerOnScreen() {
    // Kept between calls because it is written at the start of the load, before the old producer
    // collection is dropped, and read later when the record row is applied.
    static QString code;
    return code;
}

QLineEdit* codeBox(GInfoScreen& s, int k) {
    return k == 1 ? s.txtProducerCd : k == 2 ? s.txtSubProducerCd : s.txtAddlProducerCd;
}

// On the full screen even a blank code creates the slot, which is why the load filters out
// producers with an empty code before adding them to the collection.
void setProducerCode(GInfoScreen& s, int k, const QString& code) {
    if (s.isFullScreen()) loadSlots().at(k)->setProducerCode(code);
    else codeBox(s, k)->setText(code);
}

// Reads the slot directly instead of going through at(), so that asking for a code does not create
// a producer; an untouched slot gives an empty code.
QString producerCode(GInfoScreen& s, int k) {
    if (s.isFullScreen()) {
        const ProducerPtr& p = loadSlots().slot[k - 1];
        return p ? p->ProducerCode() : QString();
    }
    return codeBox(s, k)->text();
}

// A non-zero replacement wins over the record's text; zero means that there is no replacement.
// With text "12.5", a replacement of 0 gives 12.5 and a replacement of 10 gives 10. A changed
// commission of exactly zero therefore cannot displace the record's figure.
void setCommission(GInfoScreen& s, int k, const QString& text, Currency replacement) {
    if (s.isFullScreen()) {
        loadSlots().at(k)->setCommission(!replacement.isZero() ? replacement : amount(text));
    } else {
        const QString n = NormalizeNumberText(text.trimmed());
        s.txtComm[k - 1]->setText(!replacement.isZero() ? NormalizeNumberText(replacement) : n);
    }
}

// Runs a screen-state step of the event table (the tables of the screen's arrangement).
void arrange(GInfoScreen& s, const char* step) { s.runMethod(QString::fromLatin1(step)); }

// Ends the load early when the WIP could not be copied or its status not recorded (the server
// has said why): there is nothing to work on, so the screen goes back to the main menu.
bool endLoad(GInfoScreen& s) {
    // Undoes what the load switched on at its start, the hourglass and the open flag, before the
    // screen is unloaded. The constant result lets the load write "return endLoad(s)" and leave at
    // once, without touching a control of the closed screen.
    forms::setMousePointer(forms::vbDefault);
    gbGInfoOpen = false;
    forms::Unload(s.widget(), forms::vbFormCode);
    return true;
}

// Step 13: the issued policy copied to work (or read in enquiry) and its producer-change row.
void readProducerChanges() {
    // Set before the early return, so new business and a failed or empty read both end with the
    // main and sub-producer change flags at "0".
    gstrGIProdChgFg = gstrGISubProdChgFg = QStringLiteral("0");
    if (gstrAppMode.left(1).toUpper() == u"N") return;
    QString text;
    // An enquiry is looked up by the policy key, other modes by WIP number and iteration. The last
    // argument of the WIP form tells the server whether the WIP is resumed, as -1 or 0.
    if (isEnquiry()) {
        text = QStringLiteral("Execute CL_CHN_MIDTERM_ENQ_M2W ") + SQL_FormatValue(gstrPolicyNo, 1) + u',' +
               QString::number(glCertNo) + u',' + SQL_FormatValue(gstrRenewalCertNo, 1) + u',' +
               QString::number(glEndorNo);
    } else {
        text = QStringLiteral("Execute CL_CHN_MIDTERM_M2W ") + u' ' + DoubleQuotedText(gstrRefNo.trimmed()) +
               QStringLiteral(",  ") + DoubleQuotedText(gstrWipIterNo.trimmed()) + QStringLiteral(",  ") +
               DoubleQuotedText(gstrTransEffDt.trimmed()) + QStringLiteral(",  ") +
               DoubleQuotedText(gstrAppMode.trimmed()) + QStringLiteral(", ") + (gbResumeWip ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    QVector<QStringList> rows;
    // Without a row the override globals keep what the load's reset left in them. Where there are
    // several rows, the first one counts.
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return;
    TakeProducerChanges(rows.first(), isEnquiry());
    // A renewal drops the three change flags but keeps the codes, names and commissions just
    // taken, so those still override the record's columns in ApplyGenInfoRow.
    if (gstrAppMode.left(1).toUpper() == u"R")
        gstrGIProdChgFg = gstrGISubProdChgFg = gstrGIAddlProdChgFg = QStringLiteral("0");
}

// Step 16-17: the endorsement number kept by a status row, else the next one.
void decideEndorsementNo(GInfoScreen& s) {
    // Asks first whether a status row exists for the WIP and requests a new number when none is
    // found. Pending results are flushed before and after the check, because both commands share
    // the connection giDBConn and unread rows would get in the way of the next command.
    bool wantNew = true;
    SQL_FlushResults(giDBConn);
    // A row counts as found when the command is accepted, a result set is there and the first
    // fetch does not return -2, the end-of-rows value that also stops the loop further down.
    if (ExecuteSQLCommand(QStringLiteral("execute cl_chn_check_status '1', ") + QuotedText(gstrRefNo.trimmed())) == 1 &&
        SqlResults(giDBConn) == 1 && SqlNextRow(giDBConn) != -2)
        wantNew = false;
    SQL_FlushResults(giDBConn);
    // An enquiry leaves here with the number it read from the record, and so does a WIP whose
    // status row already holds one.
    if (isEnquiry() || !wantNew) return;
    const QString text = QStringLiteral("exec cl_chn_Getnext_endors_no ") + QuotedText(gstrRefNo) + u',' +
                         QuotedText(gstrWipIterNo) + u',' + QuotedText(gstrPolicyIssOffCd) + u',' +
                         QuotedText(gstrPolicyNo) + u',' + QString::number(glCertNo) + u',' +
                         QuotedText(gstrRenewalCertNo) + QStringLiteral(",1,") + QuotedText(gstrRefGroupCd);
    if (SQL_Select(giDBConn, text) != 1) return;
    // Zeroed for a resumed WIP outside the OSP style, so that a reply without rows shows 0 and not
    // the number from the record. If several rows come back, the last one wins.
    if (gbResumeWip && !gbOSPStyle) glEndorNo = 0;
    while (SqlNextRow(giDBConn) != -2) glEndorNo = qint32(ValInt32(SqlData(giDBConn, 1).trimmed()));
    s.txtEndorsement->setText(QString::number(glEndorNo));
    SQL_FlushResults(giDBConn);
}

// The client number travels in gstrSelProducerCd, the same global loadProducerNames fills before
// each producer lookup; its meaning depends on which step is running. A blank number or a failed
// lookup leaves country, name and number boxes as they are.
void loadClient(GInfoScreen& s) {
    gstrSelProducerCd = s.txtClientID->text();
    if (gstrSelProducerCd.trimmed().isEmpty() || !LoadClientRecord()) return;
    s.txtCountry->setText(gClientRecord.CountryName);
    // The outer trim matters when one half is blank: an empty first name with "Smith" gives
    // "Smith" and not a name with a leading space.
    s.txtInsuredName->setText((QString(gClientRecord.FirstName).trimmed() + u' ' +
                               QString(gClientRecord.LastName).trimmed())
                                  .trimmed());
    s.txtDBNumber->setText(QString(gClientRecord.DunsNo).trimmed());
}

// Looks up the three producers by the codes ApplyGenInfoRow stored, so it has to run after the
// record is applied and before the slots are handed to the collection. Blank codes are skipped.
void loadProducerNames(GInfoScreen& s) {
    static const char* const modes[] = {"M", "S", "A"};
    for (int k = 1; k <= 3; ++k) {
        const QString code = producerCode(s, k);
        if (code.trimmed().isEmpty()) continue;
        gstrSelProducerCd = code;
        // The mode letter and the record read below must match: M goes with gProducerMain, S with
        // gProducerSub and A with gProducerAddl.
        gstrProducerMode = QString::fromLatin1(modes[k - 1]);
        // Stays empty when the lookup fails and is still written, so a name belonging to another
        // code does not remain beside this one.
        QString name;
        if (LoadProducerRecord()) {
            const ProducerRecord& r = k == 1 ? gProducerMain : k == 2 ? gProducerSub : gProducerAddl;
            name = QString(r.FirstName).trimmed() + u' ' + RTrimBlanks(QString(r.LastName));
        }
        if (s.isFullScreen()) {
            loadSlots().at(k)->setProducerName(name);
            if (k == 3 && !gcurGIAddlProdComm.isZero()) loadSlots().at(3)->setCommission(gcurGIAddlProdComm);
        } else {
            QLineEdit* nameBox = k == 1 ? s.txtProdNo : k == 2 ? s.txtSubProdNo : s.txtAddlProducer;
            nameBox->setText(name);
        }
    }
}

}  // namespace

// The effective time as the record or the user gives it ("12:00AM", "10:30 am"); invalid when it
// is no time.
QTime TimeOfText(const QString& text) {
    // Upper-casing lets "am" match the AP formats. The formats are tried in order: "12:00AM" fits
    // the first and is midnight, "10:30 am" fits the second, and "14:05" falls through to the
    // 24-hour ones.
    const QString t = text.trimmed().toUpper();
    for (const char* f : {"h:mmAP", "h:mm AP", "hh:mmAP", "h:mm:ss AP", "HH:mm", "H:mm"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(f));
        if (time.isValid()) return time;
    }
    return {};
}

// The effective time shown as a medium time; a text that is no time stays as it is.
QString mediumTime(const QString& text) {
    // Examples: "12:00AM" becomes "12:00 AM" and "14:05" becomes "02:05 PM".
    const QTime time = TimeOfText(text);
    return time.isValid() ? time.toString(QStringLiteral("hh:mm AP")) : text.trimmed();
}

// An inception in December belongs to the following underwriting year: 12/15/2023 gives 2024,
// while 11/30/2023 gives 2023. A text that does not come out as a valid date gives an empty
// string.
QString underwritingYear(const QString& inception) {
    const QDate d = QDate::fromString(FormatDateMDY(inception), QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid()) return QString();
    return QString::number(d.year() + (d.month() == 12 ? 1 : 0));
}


// A code's position is its row in the links combo, with the blank entry at 0, so this order and
// the captions in FillLinksCombo must change together. "U" is at 2 and meets "Underlyer"; "Z" is
// at 6 and meets "Loss History".
const QStringList& LinkTypeCodes() {
    static const QStringList codes = {QStringLiteral(" "), QStringLiteral("M"), QStringLiteral("U"), QStringLiteral("E"),
                                      QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("Z")};
    return codes;
}

void FillLinksCombo(GInfoScreen& s) {
    // By number: other labels share these English words (a producer working as "Master") and read otherwise.
    static const struct {
        const char* english;
        qint32 number;
    } captions[] = {{"Master", 130070}, {"Underlyer", 130071}, {"Excess", 130072},
                    {"Sister", 130073}, {"Primary", 130074}, {"Loss History", 130075}};
    // Keeps the combo from signalling while it is emptied and refilled, so handlers do not react
    // to selections the user did not make.
    const QSignalBlocker quiet(s.cmbLinks);
    forms::ClearList(s.cmbLinks);
    forms::AddItem(s.cmbLinks, QStringLiteral("  "));
    for (const auto& c : captions)
        forms::AddItem(s.cmbLinks, TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                                  QString::fromLatin1(c.english), c.number));
    // Nothing is selected until the record row, or a master run, sets the link type.
    s.cmbLinks->setCurrentIndex(-1);
}

// The result is never -1: blank and unknown codes both give the blank entry 0. Blank is tested
// separately because the list holds a single space, which a trimmed code would not equal. For
// example "e " becomes "E" and gives 3.
int LinkTypeIndex(const QString& code) {
    const QString c = code.trimmed().toUpper();
    const int i = c.isEmpty() ? 0 : int(LinkTypeCodes().indexOf(c));
    return i < 0 ? 0 : i;
}

// Expects m_strLinkTypeCd to be set already, as ApplyGenInfoRow does just before the load runs the
// link row step. The master policy status is checked for every link type but "P", and for a blank
// one too.
bool ScreenState_LinkRow_Core(GInfoScreen& s) {
    forms::setListIndex(s.cmbLinks, LinkTypeIndex(s.m_strLinkTypeCd));
    if (s.m_strLinkTypeCd != u"P") s.runMethod(QStringLiteral("CheckMasterPolicyStatus"));
    return true;
}

// Column numbers count from 1, as elsewhere in this code, and the lambdas subtract the 1.
// QStringList::value gives an empty string beyond the end, so a short row yields blank codes
// instead of an index error.
void TakeProducerChanges(const QStringList& row, bool enquiry) {
    const auto col = [&row](int n) { return row.value(n - 1).trimmed(); };
    const auto money = [&row](int n) { return ValCurrency(NormalizeNumberText(row.value(n - 1).trimmed())); };
    gstrGIProdChgFg = col(1);
    gstrGISubProdChgFg = col(10);
    gstrGIProducerName = col(4);
    gstrGISubProducerName = col(8);
    gstrGIProducerCd = col(2);
    gstrGISubProducerCd = col(6);
    gstrGIProdCommTypeCd = col(11);
    gcurGIProdComm = money(12);
    gstrGISubProdCommTypeCd = col(13);
    gcurGISubProdComm = money(14);
    gstrGIProdChgText = col(5);
    gstrGISubProdChgText = col(9);
    gstrGIAddlProdChgFg = col(19);
    gstrGIAddlProducerName = col(17);
    gstrGIAddlProducerCd = col(15);
    gstrGIAddlProdCommTypeCd = col(20);
    gcurGIAddlProdComm = money(21);
    // In an enquiry column 11 serves twice: as the main producer's commission type above and as
    // the enquiry text here.
    if (enquiry) gstrGIEnqProdText = col(11);
}

// Copies one record row into controls and globals. Columns count from 1 and one beyond the row's
// end reads as empty. The order inside matters: several decisions use gstrAppMode as it was before
// column 14 replaces it, and values from a producer change or a copy-policy reload take precedence
// over the row. If the read returns several rows, later ones overwrite earlier ones.
void ApplyGenInfoRow(GInfoScreen& s, const QStringList& row, bool enquiry) {
    const auto raw = [&row](int n) { return row.value(n - 1); };
    const auto col = [&row](int n) { return row.value(n - 1).trimmed(); };
    const auto date = [&row](int n) { return FormatServerDate(row.value(n - 1)); };

    // 1-4: the policy key; a master run's new WIP is a new policy.
    const bool freshMasterWip = gstrAppMode == u"NS" && gstrMasterRunFg == u"1";
    gstrPolicyNo = freshMasterWip ? QString() : col(1);
    glCertNo = freshMasterWip ? 0 : ValInt32(col(2));
    gstrRenewalCertNo = freshMasterWip ? QString() : col(3);
    glEndorNo = freshMasterWip ? 0 : ValInt32(col(4));
    s.txtPolicy->setText(gstrPolicyNo);
    s.txtCertNo->setText(QString::number(glCertNo));
    s.txtRenewalCertNo->setText(gstrRenewalCertNo);
    s.txtEndorsement->setText(QString::number(glEndorNo));

    // 5, 6: what a copy-policy reload already has on the screen stays.
    const QString kept = producerOnScreen().trimmed();
    // Precedence runs from weak to strong: the record's column 5, then the code kept from the
    // screen on a reload, then a producer change. With "A1" in the row, "B2" kept and "C3" from
    // the change, a reload ends with "C3".
    setProducerCode(s, 1, gbCopyPolicyReload && !kept.isEmpty() ? kept : col(5));
    if (!gstrGIProducerCd.trimmed().isEmpty()) setProducerCode(s, 1, gstrGIProducerCd.trimmed());
    if (!gbCopyPolicyReload || s.txtClientID->text().isEmpty()) s.txtClientID->setText(col(6));
    s.m_strLoadedProductCd = col(7);
    setYesNoBox(s.chkMailLocn1, col(9));

    // 10-13: the policy period.
    gvPolInspDt = s.txtInceptDt->text();
    ShowServerDate(s.txtExpDt, raw(11));
    // On a copy-policy reload an inception already entered stays, whereas the expiry above is
    // taken from the row in either case.
    if (!gbCopyPolicyReload || IsDateBlank(s.txtInceptDt->text())) ShowServerDate(s.txtInceptDt, raw(10));
    // Locked first and reopened by the cases below, so a mode that matches none of them leaves the
    // inception read-only.
    s.txtInceptDt->setEnabled(false);
    s.m_bCheckInceptDt = false;
    // An endorsement may change the inception when the product code starts with "C" and the
    // renewal number, just taken from column 3, is zero; "000000" counts as zero. The date shown
    // at this point is kept as the reference.
    if (gstrAppMode == u"ES" && s.m_strLoadedProductCd.left(1) == u"C" && ValText(gstrRenewalCertNo) == 0) {
        s.txtInceptDt->setEnabled(true);
        s.m_bCheckInceptDt = true;
        s.m_strInceptDtRef = s.txtInceptDt->text();
        SetDateYearBefore(s.txtExpDt, s.txtInceptDt);
    }
    // Taken before column 14 can replace gstrAppMode, so the tests on it further down, such as
    // those for the endorsement expiry and the instalment option, follow the mode the row was read
    // with.
    const QString first = gstrAppMode.left(1).toUpper();
    if (first == u"N" || first == u"R") s.txtInceptDt->setEnabled(true);
    // A renewal's six months are measured from the inception it was prepared with.
    if (gstrAppMode == u"RS") s.m_strInceptDtRef = s.txtInceptDt->text();
    ShowServerDate(s.txtEndorEffDt, raw(12));
    ShowServerDate(s.txtEndorExpDt, first == u"E" && gbOSPStyle ? raw(11) : raw(13));
    // m_dtEndorExpDt changes just when there is a real date, while m_strEndorExpDt below follows
    // the box even when it is blank.
    if (!IsDateBlank(s.txtEndorExpDt->text())) s.m_dtEndorExpDt = s.txtEndorExpDt->text();
    s.m_strEndorExpDt = s.txtEndorExpDt->text();

    // 14: the transaction; an underlying policy's "U..." is new business.
    if (!enquiry) {
        // From here on the mode is the one stored with the WIP, and the later steps of the load
        // test that value. An enquiry keeps its own mode.
        gstrAppMode = col(14);
        if (gstrAppMode.startsWith(u'U')) gstrAppMode = QStringLiteral("NS");
    }
    gstrPolDetManagerCd = col(15);
    gstrPolDetProdSourceCd = col(17);
    gstrCurrencyCd = col(18);
    gstrPolDetReportOfficeCd = col(19);
    gstrPolDetIssueOfficeCd = col(20);
    gstrPolDetIssueCompanyCd = col(21);
    gstrPolDetCountryCd = col(22);

    // 23-29, 87-90: the producers and their commission terms; a producer change replaces them.
    setPercentOrAmount(s, 0, gstrGIProdCommTypeCd.trimmed().isEmpty() ? col(24) : gstrGIProdCommTypeCd.trimmed());
    s.m_strProdCommSrc = col(25);
    setCommission(s, 1, raw(23), gcurGIProdComm);
    setCommission(s, 2, raw(26), gcurGISubProdComm);
    setPercentOrAmount(s, 1,
                       gstrGISubProdCommTypeCd.trimmed().isEmpty() ? col(27) : gstrGISubProdCommTypeCd.trimmed());
    s.m_strSubProdCommSrc = col(28);
    setProducerCode(s, 2, gstrGISubProducerCd.trimmed().isEmpty() ? col(29) : gstrGISubProducerCd.trimmed());
    setPercentOrAmount(s, 2,
                       gstrGIAddlProdCommTypeCd.trimmed().isEmpty() ? col(87) : gstrGIAddlProdCommTypeCd.trimmed());
    setProducerCode(s, 3, gstrGIAddlProducerCd.trimmed().isEmpty() ? col(89) : gstrGIAddlProducerCd.trimmed());
    setCommission(s, 3, raw(90), gcurGIAddlProdComm);
    // An enquiry leaves the version as the load cleared it.
    if (!enquiry) gstrGInfoRowVersion = col(91);

    glPolicyRemarksId = ValInt32(col(30));
    gstrPolDetNoticesToCd = col(31);
    ShowServerDate(s.txtProposalDt, raw(32));
    ShowServerDate(s.txtEndAppDt, raw(33));
    gstrPriorPolicyNo = col(34);
    gstrGInfoCol35 = col(35);
    gstrTimesRenewed = col(36);
    ShowServerDate(s.txtInstallDate, raw(37));
    // Enquiry, renewal and new business use the stored option; other modes get "A ". The code is
    // kept two characters wide, so compare it trimmed, as the load does for "V".
    gstrInstallOpt = first == u"Q" || first == u"R" || first == u"N" ? FixedWidth(col(38), 2) : QStringLiteral("A ");
    gstrGInfoCol41 = col(41);
    gstrBranchCd = col(42);
    gstrGInfoCol43 = col(43);
    gstrPolDetBankCd = col(44);
    gstrPolDetBankAcctNo = col(45);
    gstrPolDetDeptCd = col(46);
    // A percentage to a factor, four decimals halves to even; a policy without a stored share is
    // the company's alone (no coinsurance), never a share of nothing.
    gdblCompanyShare = TrimBlanks(raw(47)).isEmpty() ? Currency::fromWhole(1) : amount(raw(47)) / 100;
    gvProdEffDt = s.m_strProdEffDt = date(49);
    // Parked on the widget as a dynamic property; step 30 of the load reads it back to choose the
    // admin option.
    s.widget()->setProperty("koruAdminInd", col(50));

    // 53: the claim indicator.
    const QString claim = col(53);
    const auto claimCaption = [&s](qint32 message, qint32 colour) {
        s.lblClaimInd->setText(GetMessageText(message));
        forms::setForeColor(s.lblClaimInd, colour);
        forms::setForeColor(s.cmdpolexperience, colour);
    };
    // A code outside 1 to 3 that is not blank leaves the caption alone; step 29 of the load then
    // fills it if it is still empty.
    if (claim == u"1") claimCaption(702, kRed);
    else if (claim == u"2") claimCaption(703, kRed);
    else if (claim == u"3") claimCaption(704, kRed);
    else if (claim.isEmpty()) claimCaption(kMsgNoClaims, kBlack);

    gstrGInfoCol57 = col(57);
    gstrPolDetRenewalCd = col(58);
    gstrGInfoCol59 = col(59);
    gvEndorEffDt = date(60);
    gstrGInfoCol61 = col(61);
    gstrGInfoCol65 = gstrPolDetProgramTypeCd = col(65);
    gstrNamedInsuredNo = col(67);
    // On a copy-policy reload both submission numbers stay as they were before the row was read.
    if (!gbCopyPolicyReload) gstrSubmissionNo = gstrPolDetSubmissionNo = FixedWidth(col(66), 12);
    s.txtEffectiveTime->setText(mediumTime(raw(62)));

    // 63: the status; only the exact upper-cased words colour it.
    s.txtPolicyStatus->setText(col(63));
    const QString status = raw(63).toUpper();
    forms::setForeColor(s.txtPolicyStatus, status == u"DECLINE" ? kRed : status == u"REFER" ? kBlue : kBlack);
    // A blank column keeps the style already in force.
    if (!col(64).isEmpty()) gstrEndtStyleCd = col(64);
    gstrAssumedRICo = gstrGInfoCol68 = FixedWidth(col(68), 6);
    // Switches the mode on but not off: another value in column 69 leaves gbGInfoSRMode as it was.
    if (col(69) == u"SR") gbGInfoSRMode = true;
    gstrPolDetAuditFrequencyCd = col(70);
    s.m_strBordereauxFg = col(71);
    // The reverse default of setYesNoBox: a blank or unknown flag ticks both boxes, and just "N"
    // clears them.
    const int bordereaux = s.m_strBordereauxFg == u"N" ? 0 : 1;
    forms::setValue(s.chkBordereaux, bordereaux);
    forms::setValue(s.chkBordereaux2, bordereaux);
    gstrGInfoCol72 = col(72);
    s.widget()->setProperty("koruUnderwriterId", col(73));
    // With at least one master policy counted, the link type of the master run replaces the one
    // stored in column 74.
    s.m_strLinkTypeCd = giMasterPolicyCount < 1 ? col(74) : gstrMasterLinkType;
    gstrPolDetDistrChannelCd = col(75);
    setYesNoBox(s.chkQuilvanto, col(76));
    gstrLTADate = date(77);
    gstrPrimaryExcess = col(78);
    forms::setValue(gstrPrimaryExcess == u"E" ? s.optExcess : s.optPrimary, 1);

    // 79-83: the indication's quote date, premium range, deductible and months (the enquiry row
    // keeps its months at 86); only the quick-quote screen shows them.
    if (!s.isFullScreen()) {
        QWidget* w = s.widget();
        const auto box = [w](const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); };
        // The boxes are found by name and may be absent on a given form, hence the null test
        // before each use. A null date is shown as blank.
        if (QLineEdit* quoted = box("txtActQtDte")) SetDateText(quoted, IsNullDate(date(79)) ? QString() : date(79));
        if (QLineEdit* from = box("txtPremiumFrom")) from->setText(col(80));
        if (QLineEdit* to = box("txtPremiumTo")) to->setText(col(81));
        if (QLineEdit* deductible = box("txtDeductible")) deductible->setText(col(82));
        if (QLineEdit* months = box("txtNoOfMonths")) months->setText(enquiry ? col(86) : col(83));
    }

    // 83-86: the enquiry row has no number of months there.
    const int shift = enquiry ? 1 : 0;
    gstrSubBranchCd = gstrPolDetSubBranchCd = raw(84 - shift);
    gstrInsuredName = raw(85 - shift);
    if (enquiry) {
        gstrPolDetIssueSubOfficeCd = gstrPolIssOffSubCd = raw(85);
    } else {
        gstrPolDetIssueSubOfficeCd = gstrPolIssOffSubCd = raw(86);
    }
}

// Runs the whole load in a fixed order and returns true on every path, including the early exits,
// so the result does not tell whether a record was loaded. Steps that fail to prepare the WIP end
// the load; other refused commands leave it running with what it has.
bool frmGInfoML_Form_Load_Core(GInfoScreen& s) {
    QWidget* w = s.widget();
    frmGInfoML* full = s.fullScreen();

    // 1. Start.
    gbReloadClientData = false;
    gstrGInfoRowVersion.clear();  // a WIP's version never carries over to the next one
    gstrWorksheetRowVersion.clear();
    TraceRoutine("frmGInfoML:Form_Load", 0);
    forms::setMousePointer(forms::vbHourglass);
    gfrmGInfo.set(w->objectName());
    CenterForm(w);
    gstrInsuredName.clear();
    gstrNamedInsuredNo.clear();
    s.txtPolicy->clear();
    s.txtRenewalCertNo->setText(QStringLiteral("000000"));
    s.txtCertNo->setText(QStringLiteral("0"));
    // An exit before the end of the load must lower this flag again, as endLoad and the failed
    // master request do.
    gbGInfoOpen = true;

    // 2. A fresh producer collection.
    producerOnScreen() = s.txtProducerCd->text();
    if (full) {
        if (full->m_cProducers)
            if (const ProducerPtr main = full->m_cProducers->GetProducerByType(clsCHNProducer::kSlot1))
                producerOnScreen() = main->ProducerCode();
        full->sprProducer->setMaxRows(0);
        full->m_cProducers = std::make_shared<clsCHNProducers>();
    }
    // Drops producers a previous load may have left behind, for instance one that ended early.
    loadSlots() = {};

    // 3. Tabs.
    s.SSTab->setTabText(0, label("C&lient Information"));
    s.SSTab->setTabText(2, label("Prod&ucer Information"));
    s.SSTab->setTabText(1, label("Produc&t && Policy Information"));
    s.SSTab->setCurrentIndex(0);

    // 4. The work globals start again.
    gstrAutoAppForm.clear();
    ClearProducerRecord(gProducerMain);
    ClearProducerRecord(gProducerSub);
    gfrmNext.clear();
    ClearClientRecord();
    ResetGeneralInfoGlobals();
    // A non-blank value here counts as a producer change and overrides the record. New business
    // returns from readProducerChanges before reading a row, so a code left from the previous
    // policy would otherwise replace the new one's producer.
    for (QString* v : {&gstrGIProdChgFg, &gstrGIProducerCd, &gstrGIProducerName, &gstrGIProdChgText,
                       &gstrGIProdCommTypeCd, &gstrGISubProdChgFg, &gstrGISubProducerCd, &gstrGISubProducerName,
                       &gstrGISubProdChgText, &gstrGISubProdCommTypeCd, &gstrGIEnqProdText})
        v->clear();
    gcurGIProdComm = gcurGISubProdComm = Currency();

    // 5. Captions.
    TranslateFormLabels(w, gstrRefGroupCd, gstrLanguageID, giDBConn);
    if (!gbCopyPolicyReload) SetTransactionTitle(w, w->windowTitle(), w->windowTitle());

    // 6. A copied endorsement is marked.
    if (gstrAppMode == u"ES") {
        const QString text = QStringLiteral("Execute CL_CHN_UPD_COPIED_POLICY") + SQL_FormatValue(gstrRefNo, 1) +
                             QStringLiteral(", ") + SQL_FormatValue(gstrWipIterNo, 1) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrPolicyIssOffCd, 1) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrPolicyNo, 1) + QStringLiteral(", ") + QString::number(glCertNo) +
                             QStringLiteral(", ") + SQL_FormatValue(gstrRenewalCertNo, 1) + QStringLiteral(", ") +
                             QString::number(glEndorNo);
        // The load goes on without the mark; the user is told it is missing.
        if (!SendCommandAccepted(text)) sayWarning(kMsgCopiedMarkNotWritten, BoxPointer::Arrow);
    }

    // 7. Defaults.
    s.m_strProdCommSrc = s.m_strSubProdCommSrc = QStringLiteral(" ");
    gvProdEffDt = BlankDateValue();
    ClearDefltData();
    GetDefltData();

    // 8. Menus and lists.
    s.mnuGenInfo->setEnabled(true);
    s.mnuCopyPolicy->setEnabled(false);
    // The link type can be chosen for new business modes and is display only in the others.
    s.cmbLinks->setEnabled(gstrAppMode.left(1).toUpper() == u"N");
    s.txtRefText->setText(gstrRefNo);
    fill_product_list(s.cmbProdList);
    FillLinksCombo(s);
    gstrCurLocNo.clear();
    SetControlEditable(s.txtRefText, false);
    SetControlEditable(s.txtCountry, false);
    // Percent is the starting choice for the main and sub-producer; a record with no commission
    // type leaves it in place.
    forms::setValue(s.optPct[0], 1);
    forms::setValue(s.optPct[1], 1);
    arrange(s, "ScreenState_TableA");
    SetControlEditable(s.txtPolicyStatus, false);
    // The width 60 comes back in the code lookup of step 18, and the product type list does the
    // same; fill and lookup have to use the same width to find a code.
    FillRefTableList(QStringLiteral("INSTALMENT-OPTIONS-CODE"), s.cmbInstallOption, 60, QStringLiteral("Y"));

    // 9-10. A master run: an underlying policy's WIP comes from the master's.
    if (gbResumeWip) gstrMasterRunFg = QStringLiteral(" ");
    if (gstrMasterRunFg == u"1") {
        if (gstrAppMode != u"NS") {
            s.MasterPolicyM2W();
            // A failed request has closed the screen: nothing is left to load.
            if (!forms::isLoaded(s.widget())) {
                gbGInfoOpen = false;
                return true;
            }
            // Shown again because the master request can have changed the WIP number.
            s.txtRefText->setText(gstrRefNo);
        } else {
            // The copy gets a WIP number of its own, and the policy number, renewal number and
            // endorsement are emptied so that it does not carry the master's identity.
            gstrRefNo = GenerateNumber(QStringLiteral("WIP")).trimmed();
            s.txtRefText->setText(gstrRefNo);
            gstrPolicyNo.clear();
            gstrRenewalCertNo.clear();
            glEndorNo = 0;
            forms::setMousePointer(forms::vbHourglass);
            const QString text = QStringLiteral("exec cl_chn_w2w_main ") + SQL_FormatValue(gstrMasterWipNo, 1) +
                                 QStringLiteral(", ") + SQL_FormatValue(gstrMasterWipIterNo, 1) + QStringLiteral(", ") +
                                 SQL_FormatValue(gstrPolicyIssOffCd, 1) + QStringLiteral(", ") +
                                 SQL_FormatValue(gstrRefNo, 1) + QStringLiteral(", ") +
                                 SQL_FormatValue(gstrLoginID, 1) + QStringLiteral(", 0");
            // A refused copy leaves nothing to load under the new number, so the load stops before
            // the flags below declare the WIP copied.
            if (!SendCommandAccepted(text)) return endLoad(s);
        }
        gstrMasterRunStateFg = QStringLiteral("0");
        if (gstrMasterLinkType == u"E") forms::setListIndex(s.cmbLinks, LinkTypeIndex(QStringLiteral("E")));
        else if (gstrMasterLinkType == u"U") forms::setListIndex(s.cmbLinks, LinkTypeIndex(QStringLiteral("U")));
        s.txtMasterPolicy->setEnabled(true);
        gbWipCopied = true;
    }

    // 11-12. The transaction recorded in the WIP's status.
    if (!gbResumeWip) gstrWipIterNo = QStringLiteral("1");
    if (!isEnquiry()) {
        if (!SendCommandAccepted(WipStatusCommand())) return endLoad(s);
    }

    // 13. The issued policy to work and the producer changes.
    readProducerChanges();

    // 14-17. The record.
    const bool enquiry = isEnquiry();
    const QString read =
        enquiry ? QStringLiteral("Exec CL_CHN_ENQUIRY_GINFO_PRS ") + SQL_FormatValue(gstrPolicyNo, 1) + u',' +
                      QString::number(glCertNo) + u',' + SQL_FormatValue(gstrRenewalCertNo, 1) + u',' +
                      QString::number(glEndorNo) + u',' + SQL_FormatValue(gstrPolicyIssOffCd, 1)
                : QStringLiteral("Execute CL_CHN_GENINFO_PRS ") + SQL_FormatValue(gstrRefNo, 1) + u',' +
                      SQL_FormatValue(gstrWipIterNo, 1) + u',' + SQL_FormatValue(gstrEnsureUserID, 1);
    QVector<QStringList> rows;
    if (ReadCommandRows(read, &rows)) {
        bool endActionTold = false;
        for (const QStringList& row : rows) {
            ApplyGenInfoRow(s, row, enquiry);
            arrange(s, "ScreenState_LinkRow");
            // Tests the mode the row has just set through column 14, not the one the load began
            // with.
            if (gstrAppMode == u"ES" && (gstrMasterLinkType == u"U" || gstrMasterLinkType == u"E")) {
                // The command stands first in the condition, so it is sent for each matching row;
                // the flag limits the warning to one, however many are refused.
                if (!SendCommandAccepted(QStringLiteral("EXEC cl_cr_tmultnatw_upd_end_act_cd ") +
                                         QuotedText(gstrRefNo) + QStringLiteral(", ") + QuotedText(gstrWipIterNo)) &&
                    !endActionTold) {
                    sayWarning(kMsgEndActionNotWritten, BoxPointer::Arrow);
                    endActionTold = true;
                }
            }
        }
        if (!IsDateBlank(s.txtInceptDt->text()))
            s.txtUnderwritingYear->setText(underwritingYear(s.txtInceptDt->text()));
        SQL_FlushResults(giDBConn);
        // Lowered after the rows, since ApplyGenInfoRow relies on it to keep the producer, client,
        // inception and submission number already there.
        gbCopyPolicyReload = false;
        // Needs the policy key, endorsement number and mode from the row, so it cannot move ahead
        // of the loop.
        decideEndorsementNo(s);
    }

    // 18. Instalment option.
    forms::setListIndex(s.cmbInstallOption, FindListIndexByPaddedCode(s.cmbInstallOption, gstrInstallOpt, 60));
    s.widget()->setProperty("koruInstallmentFlag", false);

    // 19. Client.
    loadClient(s);

    // 20-21. Product list, product and risk type.
    const QString dept = gstrPolDetDeptCd;
    LoadClientMarketSegment(w);
    s.InitProductList(producerCode(s, 1), s.m_strLoadedProductCd);
    gstrPolDetDeptCd = dept;
    gstrRiskTypeCd = GetPolicyRiskType();
    gstrProductTypeCd = GetPolicyProductType();
    forms::ClearList(s.cmbProductType);
    FillRefTableList(QStringLiteral("CL-PRODUCT-TYPE-CODE"), s.cmbProductType, 60, QStringLiteral("Y"));
    // A blank type selects nothing, instead of searching the list for a blank code.
    forms::setListIndex(s.cmbProductType,
                        gstrProductTypeCd.trimmed().isEmpty()
                            ? -1
                            : FindListIndexByPaddedCode(s.cmbProductType, gstrProductTypeCd, 60));
    SetProductTypeFrame(w);
    if (w->objectName() != u"frmQQInfo" && !gbIsQuickQuote) GetEqAccumulationCode(w);

    // 22-23. Producer names and the collection.
    loadProducerNames(s);
    if (full) {
        if (!full->m_cProducers) full->m_cProducers = std::make_shared<clsCHNProducers>();
        // Applying a record creates all three slots, whether or not it names three producers. One
        // with just a main producer therefore adds one entry and drops the two empty ones.
        for (ProducerPtr& p : loadSlots().slot)
            if (p && !p->ProducerCode().isEmpty()) full->m_cProducers->Add(p);
    }
    // The collection now shares ownership of the producers it took, so emptying the slots does not
    // destroy them.
    loadSlots() = {};

    // 24. The last change of an endorsed policy.
    if (gbResumeWip && gstrAppMode == u"ES") {
        const QString text = QStringLiteral("exec cl_cr_sel_rectyp_pol_chngdt ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) +
                             u',' + SQL_FormatValue(gstrPolicyNo, 1) + u',' + QString::number(glCertNo) + u',' +
                             QString::number(glEndorNo);
        QVector<QStringList> change;
        if (ReadCommandRows(text, &change) && !change.isEmpty()) {
            gstrChangeRecTypeCd = change[0].value(0);
            gstrChangeRecDt = FormatServerDate(change[0].value(1));
        }
    }

    // 25-26.
    arrange(s, "ScreenState_TableB");
    if (gstrAppMode.trimmed().toUpper() != u"QS") {
        bool hasRecord = false;
        // Both parts must hold: a failed request counts like a WIP without a policy record and
        // leaves the Excel menus as they are. Mode QS skips the question.
        if (ReadWipHasPolicyRecord(hasRecord) && hasRecord) SetExcelMenus(&s, true);
    } else {
        s.mnuGenInfo->setEnabled(true);
        SetExcelMenus(&s, true);
    }

    // 27-28.
    if (gstrAppMode != u"NS" && GetProdListCode(s.cmbProdList).trimmed().isEmpty())
        SetControlEditable(s.cmbProdList, false);
    // In this mode the screen stays loaded but hidden behind the rating screen, and the remaining
    // steps still run on it.
    if (gstrAppMode == u"QS" && gstrVireoMode == u"C") {
        w->hide();
        s.ShowRatingScreen();
        forms::setMousePointer(forms::vbDefault);
    }

    // 29-31. Claim caption, admin option, links.
    if (s.lblClaimInd->text().isEmpty()) s.lblClaimInd->setText(GetMessageText(kMsgNoClaims));
    s.AdminIndicator();
    const QString admin = s.widget()->property("koruAdminInd").toString();
    // Blank picks option 0 and locks the group except for new business; N and Y pick options 1 and
    // 2 and unlock it. Another value leaves the group untouched.
    if (admin.isEmpty()) {
        if (gstrAppMode != u"NS") s.fraAdmin->setEnabled(false);
        forms::setValue(s.optAdmin[0], 1);
    } else if (admin == u"N") {
        s.fraAdmin->setEnabled(true);
        forms::setValue(s.optAdmin[1], 1);
    } else if (admin == u"Y") {
        s.fraAdmin->setEnabled(true);
        forms::setValue(s.optAdmin[2], 1);
    }
    arrange(s, "ScreenState_Links");

    // 32. Counts, lists and flags.
    TraceRoutine("frmGInfoML:Form_Load", 1);
    forms::setMousePointer(forms::vbDefault);
    LoadRenewalRules();
    s.lblCount->setText(QString::number(s.Endorsement_Count()));
    arrange(s, "ScreenState_TableD");
    s.m_strExtPolPeriodDt = gdtExtPolPeriodDt;
    // Option V can be changed in new business and renewal and is locked in other modes. Other
    // options do not alter the box here.
    if (gstrInstallOpt.trimmed() == u"V")
        s.cmbInstallOption->setEnabled(gstrAppMode == u"NS" || gstrAppMode == u"RS");
    if (full) full->blnginfo = true;
    for (QWidget* c : std::initializer_list<QWidget*>{s.txtBookName, s.txtEffectiveDate, s.lblBookName, s.lblDateChanged})
        c->hide();
    // Comes after the four controls are hidden, so whatever the call shows is not hidden again. It
    // uses the endorsement date the record put on the screen.
    if (gstrAppMode.left(1).toUpper() != u"N" && gstrAppMode != u"RS") s.GetBookName(s.txtEndorEffDt->text());

    // 33. The name stored with a WIP picked from the selection.
    if (gbCheckWipName) {
        const QString text = QStringLiteral("Execute cl_cr_wipname  ") + QuotedText(gstrRefNo.trimmed()) +
                             QStringLiteral(",  ") + QuotedText(gstrWipIterNo) + QStringLiteral(",  ") +
                             QuotedText(gstrRefGroupCd) + QStringLiteral(",  ") + QuotedText(gstrPolicyIssOffCd) +
                             QStringLiteral(",  ") + SQL_FormatValue(s.txtClientID->text(), 1) + QStringLiteral(",  ") +
                             QuotedText(gstrPolicyNo) + QStringLiteral(", ") + QString::number(glCertNo);
        QVector<QStringList> names;
        // Compares the last row's name with the client's last name, both trimmed and
        // case-sensitive, so "Smith" and "SMITH" give the message. loadClient must have run
        // before. The flag is lowered afterwards in either case, which makes this a one-time
        // check.
        if (ReadCommandRows(text, &names) && !names.isEmpty() &&
            QString(gClientRecord.LastName).trimmed() != names.last().value(0).trimmed())
            forms::MsgBox(GetMessageText(kMsgNameDiffers), forms::vbExclamation, gstrAppTitle);
        gbCheckWipName = false;
    }

    // 34. A renewed policy keeps its period.
    QVector<QStringList> renewed;
    // The request stands first in the condition and is sent in every mode; the answer is used just
    // for resumed new business. The lock overrides the editable inception that ApplyGenInfoRow
    // gives to new business.
    if (ReadCommandRows(QStringLiteral("execute cl_cr_Pol_Renewed_prs ") + SQL_FormatValue(gstrPolicyIssOffCd, 1) +
                            u',' + SQL_FormatValue(gstrPolicyNo, 1) + u',' + QString::number(glCertNo),
                        &renewed) &&
        !renewed.isEmpty() && renewed[0].value(0).trimmed().toUpper() == u"Y" && gstrAppMode == u"NS" && gbResumeWip) {
        s.txtInceptDt->setEnabled(false);
        s.txtExpDt->setEnabled(false);
    }

    // 35. Final settings.
    s.cmdPolicyDetail->setEnabled(forms::ListIndex(s.cmbProdList) >= 0);
    s.m_strScreenCaption = w->windowTitle();
    if (gbConvertDispCur) s.SubMLGINFOXQ5Conv();
    // ApplyGenInfoRow already picks primary for a blank code, so this matters when no row was
    // applied.
    if (gstrPrimaryExcess.isEmpty()) forms::setValue(s.optPrimary, 1);
    // The combo decides for Loss History, so "Z" is recorded whenever that entry is selected, even
    // if m_strLinkTypeCd holds another code.
    gstrLinkTypeLoaded = forms::ListIndex(s.cmbLinks) == LinkTypeIndex(QStringLiteral("Z")) ? QStringLiteral("Z")
                                                                                            : s.m_strLinkTypeCd;
    if (full)
        if (auto* currency = w->findChild<QWidget*>(QStringLiteral("fraCurrency"))) currency->hide();

    // 36. Blank dates of new business: today, and a year's cover from today.
    if (gstrAppMode == u"NS") {
        const QDate today = QDate::currentDate();
        if (IsDateBlank(s.txtProposalDt->text())) s.txtProposalDt->setText(DateToText(today));
        // A blank inception replaces the expiry as well, even one that came with the record, so
        // the two dates stay a year apart. The underwriting year is worked out again because the
        // earlier calculation skips a blank inception: a load on 12/05/2025 gives an expiry of
        // 12/05/2026 and the year 2026.
        if (IsDateBlank(s.txtInceptDt->text())) {
            s.txtInceptDt->setText(DateToText(today));
            s.txtExpDt->setText(DateToText(today.addYears(1)));
            s.txtUnderwritingYear->setText(underwritingYear(s.txtInceptDt->text()));
        }
    }

    // 37-38. An underlyer: the master link written.
    if (forms::ListIndex(s.cmbLinks) == LinkTypeIndex(QStringLiteral("U"))) forms::setValue(s.optAdmin[1], 1);
    if (gstrMasterLinkType == u"U") {
        const QString text = QStringLiteral("execute CL_CHN_TMASTERPOLW_PRI ") + SQL_FormatValue(gstrRefNo, 1) +
                             QStringLiteral(", ") + SQL_FormatValue(gstrWipIterNo, 1) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrPolicyIssOffCd, 1) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrPolicyNo, 1) + QStringLiteral(", ") + QString::number(glCertNo) +
                             QStringLiteral(", ") + SQL_FormatValue(gstrRenewalCertNo, 1) + QStringLiteral(", ") +
                             QString::number(glEndorNo) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrMasterPolicyNo, 1) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrSrcSysID, 1) + QStringLiteral(", ") +
                             SQL_FormatValue(gstrEnsureUserID, 1);
        // The link and the master's flag are kept together or not at all; a refusal is shown by
        // the command layer and the load goes on without the link.
        SaveTransaction unit;
        // The chain stops at the first failure: without a begun transaction neither step runs,
        // without the link the flag is not written, and commit is reached just when both
        // succeeded.
        if (unit.begun() && RunSaveStep(text) &&
            RunSaveStep(QStringLiteral("execute cl_chn_update_master_pol_fg ") + QuotedText(RTrimBlanks(gstrRefNo)) +
                        u',' + QuotedText(gstrWipIterNo)))
            unit.commit();
    }

    // 39. Producer grid headers.
    if (full) {
        const char* const heads[] = {"Producer Cd", "Producer Name", "Override", "Comm %", "Share Prod %"};
        // Row 0 holds the headings and column 0 stays without one, hence c + 1. The loop count
        // must match the number of texts in heads.
        for (int c = 0; c < 5; ++c) full->sprProducer->setTextMatrix(0, c + 1, label(heads[c]));
    }
    return true;
}

}  // namespace koru::GInfoML_cr
