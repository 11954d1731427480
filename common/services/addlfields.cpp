/*
 * Reads and writes four coded choices through stored procedures, keeping shared variables and the
 * screen's option buttons in step with them. Risk type, product type and earthquake accumulation
 * pass through readPolicyField and writePolicyField, keyed by the policy globals; the market
 * segment has its own pair of procedures, keyed by txtClientID. The key globals and gstrAppMode
 * must therefore be set before a load or save. Loads start from a default code that stands when no
 * row arrives.
 */
#include "common/services/addlfields.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/policylookup.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "platform/forms/controls.h"
#include "platform/forms/named.h"
#include "platform/forms/runtime_error.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace koru {

namespace {

const QString kRiskTypeKey = QStringLiteral("CL-RISK-TYPE-CODE");
const QString kProductTypeKey = QStringLiteral("CL-PRODUCT-TYPE-CODE");
const QString kEqAccumulationKey = QStringLiteral("CL-EQ-ACCUMULATION-CODE");
const QString kMarketSegmentKey = QStringLiteral("CL-MARKET-SEGMENTATION-CODE");

// Ties a stored code to the option button that shows it. Loading and saving walk the same table,
// so a new choice needs one entry here.
struct CodeOption {
    const char* code;
    const char* control;
};
constexpr CodeOption kSegmentOptions[] = {{"01COMM", "optMarketSegmCommercial"},
                                          {"02MAJR", "optMarketSegmMajor"},
                                          {"03CAPT", "optMarketSegmCaptive"}};
constexpr CodeOption kEqOptions[] = {{"01PLOC", "optEQAccumulationPerLocation"},
                                     {"02BLNK", "optEQAccumulationBlanket"}};

template <typename T>
T* control(QWidget* screen, const char* name) {
    return forms::RequiredControl<T>(screen, QString::fromLatin1(name));
}

// A line edit gives its text; any other control is read as a list through ListText.
QString controlText(QWidget* screen, const char* name) {
    QWidget* w = control<QWidget>(screen, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return forms::ListText(w);
}

// The value goes as the code it is; the quotes are doubled so that no code can end the text.
QString codeLiteral(const QString& v) { return u'\'' + SQL_EscapeQuotes(v) + u'\''; }

// The procedures take these by position, so the order must stay. There is no trailing comma here,
// while wipKeyArgs ends with one and can be put straight in front.
QString policyKeyArgs() {
    return QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) +
           ", " + QuotedText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo);
}
QString wipKeyArgs() { return QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) + ", "; }

// Enquiries and out-of-sequence views show a policy; they never write its work copy.
bool isViewOnlyMode() {
    // The first letter decides, in either case: "QS" and "qs" are view-only, "XS" is not.
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"O";
}

// Column `column` of the last row, or def when the read failed or gave no row.
QString lastColumn(const QString& command, int column, const QString& def) {
    // Columns count from 1 here and from 0 in the row, so column 11 reads r.value(10). A row too
    // short for it gives an empty string, not def.
    QVector<QStringList> rows;
    QString value = def;
    if (ReadCommandRows(command, &rows))
        for (const QStringList& r : rows) value = r.value(column - 1);
    return value;
}

QString readPolicyField(const QString& key, const QString& def) {
    // Modes "XS" and "QS" read the policy by its own key; the others read the work copy, whose key
    // starts with the reference and iteration numbers.
    const bool permanent = gstrAppMode == u"XS" || gstrAppMode == u"QS";
    const QString command = permanent ? "exec lad_TPolicy_LAD_prs " + policyKeyArgs() + ", 1, " + QuotedText(key) + ", '1'"
                                      : "exec lad_TPolicyw_LAD_prs " + wipKeyArgs() + policyKeyArgs() + ", 1, " +
                                            QuotedText(key) + ", '1'";
    return lastColumn(command, 11, def);
}

bool writePolicyField(QWidget* screen, const QString& key, const QString& value) {
    if (isViewOnlyMode() || TrimBlanks(value).isEmpty()) return false;
    // The endorsement number comes from the screen here, not from glEndorNo as in the reads; a
    // blank box is sent as 0.
    QString endorsement = TrimBlanks(controlText(screen, "txtEndorsement"));
    if (endorsement.isEmpty()) endorsement = QStringLiteral("0");
    return SendCommandAccepted("exec lad_TPolicyw_LAD_pru " + wipKeyArgs() + QuotedText(gstrPolicyIssOffCd) + ", " +
                       QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
                       QuotedText(gstrRenewalCertNo) + ", " + SqlNumber(endorsement) + ", 1, " + QuotedText(key) +
                       ", '1', " + codeLiteral(value) + ", 'CL', " + QuotedText(gstrEnsureUserID));
}

// The read and the save both start with these arguments, so they address the same client field;
// the save then appends the value, its type and the user.
QString clientArgs(QWidget* screen) {
    return QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(TrimBlanks(controlText(screen, "txtClientID"))) +
           ", 1, " + QuotedText(kMarketSegmentKey) + ", '1'";
}

template <size_t N>
void tickOption(QWidget* screen, const CodeOption (&options)[N], const QString& value) {
    // A code outside the table ticks nothing and leaves the buttons as they were; "02MAJR " is
    // trimmed and ticks optMarketSegmMajor.
    const QString code = TrimBlanks(value);
    for (const CodeOption& o : options)
        if (code == QLatin1String(o.code)) control<QAbstractButton>(screen, o.control)->setChecked(true);
}

template <size_t N>
QString tickedCode(QWidget* screen, const CodeOption (&options)[N]) {
    // The first ticked button in table order wins. With none ticked the code is empty, which makes
    // the saves send nothing.
    for (const CodeOption& o : options)
        if (control<QAbstractButton>(screen, o.control)->isChecked()) return QString::fromLatin1(o.code);
    return {};
}

}  // namespace

// Reading and ticking are guarded separately: a RuntimeError in the read leaves "01COMM", which is
// still stored and ticked, and one in the ticking does not lose the value read.
QString LoadClientMarketSegment(QWidget* screen) {
    QString value = QStringLiteral("01COMM");
    try {
        value = lastColumn("exec koru_cr_tclntinf_prs " + clientArgs(screen), 6, value);
    } catch (const RuntimeError& e) {
        WriteTraceLine("LoadClientMarketSegment: " + e.description());
    }
    gstrMarketSegmentCd = value;
    try {
        tickOption(screen, kSegmentOptions, value);
    } catch (const RuntimeError& e) {
        WriteTraceLine("LoadClientMarketSegment: " + e.description());
    }
    return value;
}

// Returns the code without storing it in gstrRiskTypeCd, and lets a RuntimeError through to the
// caller, unlike GetEqAccumulationCode.
QString GetPolicyRiskType() { return readPolicyField(kRiskTypeKey, QStringLiteral("01TRAN")); }

QString GetPolicyProductType() { return readPolicyField(kProductTypeKey, QStringLiteral("01NONE")); }

QString GetEqAccumulationCode(QWidget* screen) {
    QString value = QStringLiteral("01PLOC");
    try {
        value = readPolicyField(kEqAccumulationKey, value);
    } catch (const RuntimeError& e) {
        WriteTraceLine("GetEqAccumulationCode: " + e.description());
    }
    gstrEqAccumulationCd = value;
    try {
        tickOption(screen, kEqOptions, value);
    } catch (const RuntimeError& e) {
        WriteTraceLine("GetEqAccumulationCode: " + e.description());
    }
    return value;
}

bool SaveClientMarketSegment(QWidget* screen) {
    const QString code = tickedCode(screen, kSegmentOptions);
    // Set before the checks below, so the variable follows the buttons even when nothing is sent,
    // and becomes empty when none is ticked.
    gstrMarketSegmentCd = code;
    // A segment belongs to a client: without one there is nothing to write it to.
    if (isViewOnlyMode() || code.isEmpty() || TrimBlanks(controlText(screen, "txtClientID")).isEmpty()) return false;
    return SendCommandAccepted("exec koru_cr_tclntinf_pru " + clientArgs(screen) + ", " + codeLiteral(code) + ", 'CL', " +
                       QuotedText(gstrEnsureUserID));
}

// The code comes from the shared variable, not from a control, so the caller must have set it from
// the screen first.
bool SaveRiskTypeCode(QWidget* screen) { return writePolicyField(screen, kRiskTypeKey, gstrRiskTypeCd); }

bool SaveProductTypeCode(QWidget* screen) { return writePolicyField(screen, kProductTypeKey, gstrProductTypeCd); }

bool SaveEqAccumulationCode(QWidget* screen) {
    gstrEqAccumulationCd = tickedCode(screen, kEqOptions);
    return writePolicyField(screen, kEqAccumulationKey, gstrEqAccumulationCd);
}

bool SetProductTypeFrame(QWidget* screen) {
    // Stays empty when no product is chosen, the lookup fails or no row comes; the frame is then
    // disabled as for any line other than "08".
    QString line;
    if (!TrimBlanks(controlText(screen, "cmbProdList")).isEmpty()) {
        QVector<QStringList> rows;
        if (ReadLookupRows("exec cl_cr_tproduct_prs " + QuotedText(gstrRefGroupCd) + ", " +
                               QuotedText(gstrProductCd) + ", " + LanguageIdLiteral(),
                           &rows))
            for (const QStringList& r : rows) line = TrimBlanks(r.value(0));
    }
    QWidget* frame = control<QWidget>(screen, "fraProductType");
    if (line == u"08") {
        frame->setEnabled(true);
        return true;
    }
    frame->setEnabled(false);
    gstrProductTypeCd = QStringLiteral("01NONE");
    QWidget* list = control<QWidget>(screen, "cmbProductType");
    // The list is moved as well, so that the screen shows the same code as the variable just
    // reset.
    forms::setListIndex(list, FindListIndexByPaddedCode(list, gstrProductTypeCd, 60));
    return true;
}

}  // namespace koru
