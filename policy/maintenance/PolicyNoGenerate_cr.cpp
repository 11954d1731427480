/*
 * Maintains the ranges of policy and certificate numbers: it loads them into a grid, lets the user
 * add ranges, change their end or mark them for deletion, and writes the result in one
 * transaction. The boxes either take a new range or show the one chosen in the grid. Until OK,
 * changes live only in the grid and in three arrays kept beside it, mRowVersion, mRowChanged and
 * mRowPrefix, which share the grid's row numbers. OK first looks for conflicting ranges and then
 * sends commands just for the rows that need one.
 */
#include "policy/maintenance/PolicyNoGenerate_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "policy/maintenance/frmPolicyNoGenerate.h"
#include "shell/frmMain.h"
#include "shell/startup_steps.h"

#include <QApplication>
#include <QFontMetrics>

#include <limits>

namespace koru::PolicyNoGenerate_cr {

namespace {

// Width of the description in a list item; a blank and the code follow it, so the code starts
// after 51 characters. Filling a list and searching it must use the same width.
constexpr qint16 kListWidth = 50;
constexpr qint32 kMsgNoProduct = 74;
constexpr qint32 kMsgSeqNoZero = 661;
constexpr qint32 kMsgPolicyStartAboveEnd = 734;
constexpr qint32 kMsgCertStartAboveEnd = 735;
constexpr qint32 kMsgRangeUsed = 736;
constexpr qint32 kMsgCurrentAboveEnd = 737;
constexpr qint32 kMsgRangesOverlap = 738;
constexpr qint32 kMsgRangesDuplicate = 739;
constexpr qint32 kMsgNoRangeChosen = 1455;
constexpr qint32 kMsgRangesNotSaved = 21359;

// Grid columns.
enum Col {
    // Columns 3 to 14 mirror fields 2 to 13 of a loaded row, so the load can copy them in a loop.
    // Renumbering one of them would put the server's values under the wrong heading.
    kColRowNo = 0,
    kColCompany = 1,
    kColBranch = 2,
    kColProduct = 3,
    kColSeq = 4,
    kColStartPol = 5,
    kColEndPol = 6,
    kColStartCert = 7,
    kColEndCert = 8,
    kColAuto = 9,
    kColCurrentPol = 10,
    kColCurrentCert = 11,
    // From here on the columns are hidden with width 0. They hold the codes that go to the server
    // and the deletion mark; the descriptions shown in the earlier columns are not sent.
    kColCompanyCd = 12,
    kColBranchCd = 13,
    kColProductCd = 14,
    kColDeleted = 15,
    kCols = 16,
};

void critical(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

QString cell(const frmPolicyNoGenerate& s, int row, int col) { return s.grdPolicyNoGen->TextMatrix(row, col); }
void setCell(frmPolicyNoGenerate& s, int row, int col, const QString& text) {
    s.grdPolicyNoGen->setTextMatrix(row, col, text);
}

// The code of a list item: what follows its padded description and the blank.
QString itemCode(const QString& item) { return ListEntryCode(item, kListWidth); }

// Only the blank row a grid without ranges shows.
bool onlyPlaceholder(const frmPolicyNoGenerate& s) {
    // The two rows are the heading and the blank one. A single range counts as real as soon as it
    // has a branch or a product code.
    return s.grdPolicyNoGen->Rows() == 2 && cell(s, 1, kColBranchCd).trimmed().isEmpty() &&
           cell(s, 1, kColProductCd).trimmed().isEmpty();
}

// The current number a range added here starts with: just below its start, "0" at the least.
QString belowStart(const QString& start) {
    // "1000" gives "999"; "1", "0" and a blank text all give "0", so the result is never negative.
    const qint64 n = NumberValue(start);
    return QString::number(n > 0 ? n - 1 : 0);
}

bool marked(const frmPolicyNoGenerate& s, int row) { return cell(s, row, kColDeleted) == u"Y"; }

// Two ranges a..b and c..d are apart only when one ends before the other starts.
bool overlap(qint64 a, qint64 b, qint64 c, qint64 d) { return !((a < c && b < c) || (c < a && d < a)); }

// The message of a conflict with the two rows, each number in the place of its sign.
void conflict(qint32 message, int i, int j) {
    forms::MsgBox(GetMessageText(message).trimmed() + QStringLiteral("  %1,  %2").arg(i).arg(j), forms::vbCritical,
                  gstrAppTitle);
}

void setRowVersion(frmPolicyNoGenerate& s, int row, qint32 version, const QString& prefix = QString()) {
    // The arrays grow on demand so that the grid row is their index, heading included. Version 0
    // stands for a range not yet stored, and UpdateTpolrnge writes such a row even without a
    // change mark.
    if (s.mRowVersion.size() <= row) s.mRowVersion.resize(row + 1);
    if (s.mRowChanged.size() <= row) s.mRowChanged.resize(row + 1);
    while (s.mRowPrefix.size() <= row) s.mRowPrefix.append(QString());
    s.mRowVersion[row] = version;
    s.mRowChanged[row] = false;
    s.mRowPrefix[row] = prefix;
}

// The prefix a new range of the product numbers under: that of the product's loaded ranges, as
// the server gives it.
QString productPrefix(const frmPolicyNoGenerate& s, const QString& product) {
    // Only rows from the load are searched, and the first prefix that is not blank wins. A product
    // without loaded ranges gets a blank prefix.
    for (int row = 1; row < s.miLoadedRows && row < s.mRowPrefix.size(); ++row)
        if (cell(s, row, kColProductCd).trimmed() == product && !s.mRowPrefix[row].isEmpty()) return s.mRowPrefix[row];
    return QString();
}

// The description of the list's item of that code; blank for a blank code or one not listed.
QString listDescription(const QWidget* list, const QString& code) {
    if (code.trimmed().isEmpty()) return QString();
    const qint16 i = FindListIndexByPaddedCode(list, code, kListWidth);
    return i < 0 ? QString() : forms::List(list, i).left(kListWidth);
}

QString lit(const QString& value) { return QuotedText(value.trimmed()); }

// The key part of a write or delete: group, branch, product, company and sequence.
QString rangeKey(const frmPolicyNoGenerate& s, int row) {
    // The same key serves the write and the delete, so both name a range alike. The sequence goes
    // as a plain number: "007" is sent as 7.
    return lit(gstrRefGroupCd) + ", " + lit(cell(s, row, kColBranchCd)) + ", " + lit(cell(s, row, kColProductCd)) +
           ", " + lit(cell(s, row, kColCompanyCd)) + "," + QString::number(NumberValue(cell(s, row, kColSeq)));
}

QString versionArg(const frmPolicyNoGenerate& s, int row) {
    return QString::number(row < s.mRowVersion.size() ? s.mRowVersion[row] : 0);
}

}  // namespace

qint64 NumberValue(const QString& text) {
    // Reads the leading digits and stops at the first other character: "12A4" gives 12, while "",
    // "A12" and "-5" give 0. Callers therefore cannot tell a blank number from zero and test the
    // text itself where that matters.
    const QString t = text.trimmed();
    qint64 n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') break;
        // Checked before the multiplication: at this limit n * 10 + 9 still fits in 64 bits.
        // Longer digit strings keep the digits read so far.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10) break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

bool Form_Load_Core(frmPolicyNoGenerate& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    if (QWidget* main = MainMenu()) CenterFormOver(main, &s);
    forms::Grid* g = s.grdPolicyNoGen;
    g->setCols(kCols);
    g->setFixedCols(1);
    g->setRows(2);
    g->setFixedRows(1);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.DisplayGridLabel();
    s.mstrDeleteCaption = TranslateLabel(QStringLiteral("Delete"));
    s.mstrUnDeleteCaption = TranslateLabel(QStringLiteral("UnDelete"));
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtIssueCompanyCd, s.txtProductCd, s.txtBranchCd,
                                                      s.txtCurrentPolicyNo, s.txtCurrentCertNo})
        SetControlEditable(w, false);
    s.lblProdName->setText(TranslateLabel(QStringLiteral("Branch Name")));
    s.lblProducerCd->setText(TranslateLabel(QStringLiteral("Branch Cd")));
    s.cmbBranchName->setVisible(true);
    s.txtBranchName->setVisible(false);
    s.txtBranchCd->setVisible(true);
    // Both lists must be filled before the ranges are read, since the rows below get their branch
    // and company names from them.
    FillRefTableList(QStringLiteral("POLICY-ISSUING-OFFICE-CODE"), s.cmbBranchName, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("ISSUING-COMPANY-CODE"), s.cmbIssueCompany, kListWidth, QStringLiteral("Y"));
    // Sixty blanks reach past the 50 of the description, so this item has neither name nor code
    // and lets a range go without a company.
    forms::AddItem(s.cmbIssueCompany, QString(60, u' '));
    forms::setListIndex(s.cmbBranchName, -1);

    // Back to the heading alone, so that the first range read becomes row 1. Row 0 gets a slot in
    // the arrays too, which keeps index and grid row equal.
    g->setRows(1);
    s.mRowVersion.clear();
    s.mRowChanged.clear();
    s.mRowPrefix.clear();
    setRowVersion(s, 0, 0);
    QVector<QStringList> rows;
    if (ReadCommandRows("EXECUTE cl_cr_select_tpolrnge " + QuotedText(gstrRefGroupCd.trimmed()), &rows)) {
        for (const QStringList& r : rows) {
            const int row = g->Rows();
            g->setRows(row + 1);
            setCell(s, row, kColRowNo, QString::number(row));
            // Column c takes field c - 1: the sequence in column 4 comes from field 3. Fields 0
            // and 1 are the row's version and prefix, so columns 1 and 2 are filled from the code
            // lists instead.
            for (int c = kColProduct; c <= kColProductCd; ++c) setCell(s, row, c, r.value(c - 1).trimmed());
            setCell(s, row, kColDeleted, QString());
            setCell(s, row, kColBranch, listDescription(s.cmbBranchName, r.value(kColBranchCd - 1)));
            setCell(s, row, kColCompany, listDescription(s.cmbIssueCompany, r.value(kColCompanyCd - 1)));
            setRowVersion(s, row, r.value(0).toInt(), r.value(1).trimmed());
        }
        // Without ranges a blank row stands below the heading, the one onlyPlaceholder recognizes.
        if (g->Rows() == 1) {
            g->setRows(2);
            setRowVersion(s, 1, 0);
        }
        s.empty_fields();
    }
    // The heading is counted: after three loaded ranges this is 4, and the first range added gets
    // row 4.
    s.miLoadedRows = g->Rows();
    g->setRow(0);
    g->setCol(0);
    return true;
}

bool DisplayGridLabel_Core(frmPolicyNoGenerate& s) {
    forms::Grid* g = s.grdPolicyNoGen;
    const int numberWidth = QFontMetrics(s.font()).horizontalAdvance(QStringLiteral("8888888888")) * 15 + 120;
    const struct {
        const char* heading;
        int width;
    } cols[kCols] = {
        {"", 600},
        {"Issuing Company", 1500},
        {"Branch Name", 1650},
        {"Product", 1700},
        {"Seq. No.", 900},
        {"Start Pol. No.", numberWidth},
        {"End Pol. No.", numberWidth},
        {"Start Cert. No.", 800},
        {"End Cert. No.", 800},
        {"Auto", 500},
        {"Current Pol No", 1000},
        {"Current Cert No", 1000},
        {"", 0},
        {"", 0},
        {"", 0},
        {"", 0},
    };
    for (int c = 0; c < kCols; ++c) {
        const QString heading = QString::fromLatin1(cols[c].heading);
        g->setTextMatrix(0, c, heading.isEmpty() ? QString() : TranslateLabel(heading));
        // A translated heading is never cut; the hidden code columns stay hidden.
        if (cols[c].width > 0 && c > 0) g->setColWidthToFit(c, cols[c].width);
        else g->setColWidth(c, cols[c].width);
    }
    return true;
}

bool empty_fields_Core(frmPolicyNoGenerate& s) {
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{
             s.txtIssueCompany, s.txtIssueCompanyCd, s.txtProductName, s.txtProductCd, s.txtSeqNo, s.txtStartPolicyNo,
             s.txtEndPolicyNo, s.txtStartCertNo, s.txtEndCertNo, s.txtCurrentPolicyNo, s.txtCurrentCertNo})
        box->clear();
    forms::setListIndex(s.cmbIssueCompany, -1);
    forms::ClearList(s.cmbProductName);
    s.cmbIssueCompany->setVisible(true);
    s.txtIssueCompany->setVisible(false);
    s.cmbProductName->setVisible(true);
    s.txtProductName->setVisible(false);
    s.chkGenerateAuto->setChecked(true);
    return true;
}

namespace {

void setEntryState(frmPolicyNoGenerate& s, bool entry) {
    // Entry shows the lists, viewing shows text boxes in their place, and one of each pair is
    // visible. cmdAddPolicyNoRnge_Click_Core reads the state from the product list being hidden.
    s.cmbIssueCompany->setVisible(entry);
    s.cmbBranchName->setVisible(entry);
    s.cmbProductName->setVisible(entry);
    s.txtIssueCompany->setVisible(!entry);
    s.txtBranchName->setVisible(!entry);
    s.txtProductName->setVisible(!entry);
    for (QWidget* w :
         std::initializer_list<QWidget*>{s.cmbIssueCompany, s.cmbBranchName, s.cmbProductName, s.txtSeqNo,
                                         s.txtStartPolicyNo, s.txtStartCertNo, s.txtEndCertNo, s.chkGenerateAuto})
        SetControlEditable(w, entry);
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtIssueCompany, s.txtBranchName, s.txtProductName})
        SetControlEditable(w, false);
    // The end number stays open in both states because it is the one value cmdModify can change in
    // a range already in the grid.
    SetControlEditable(s.txtEndPolicyNo, true);
}

}  // namespace

bool EnableAllFields_Core(frmPolicyNoGenerate& s) {
    setEntryState(s, true);
    return true;
}

bool DisableAllFields_Core(frmPolicyNoGenerate& s) {
    setEntryState(s, false);
    return true;
}

bool refresh_fields_Core(frmPolicyNoGenerate& s) {
    // The row must be a range: both callers here check for a row above 0, since row 0 would copy
    // the headings into the boxes.
    const int row = s.grdPolicyNoGen->Row();
    s.txtIssueCompany->setText(cell(s, row, kColCompany));
    s.txtIssueCompanyCd->setText(cell(s, row, kColCompanyCd));
    s.txtBranchName->setText(cell(s, row, kColBranch));
    s.txtBranchCd->setText(cell(s, row, kColBranchCd));
    s.txtProductName->setText(cell(s, row, kColProduct));
    s.txtProductCd->setText(cell(s, row, kColProductCd));
    s.txtSeqNo->setText(cell(s, row, kColSeq));
    s.txtStartPolicyNo->setText(cell(s, row, kColStartPol));
    s.txtEndPolicyNo->setText(cell(s, row, kColEndPol));
    s.txtStartCertNo->setText(cell(s, row, kColStartCert));
    s.txtEndCertNo->setText(cell(s, row, kColEndCert));
    s.chkGenerateAuto->setChecked(cell(s, row, kColAuto) == u"Y");
    s.txtCurrentPolicyNo->setText(cell(s, row, kColCurrentPol));
    s.txtCurrentCertNo->setText(cell(s, row, kColCurrentCert));
    s.cmbIssueCompany->setVisible(false);
    s.cmbBranchName->setVisible(false);
    s.cmbProductName->setVisible(false);
    s.txtIssueCompany->setVisible(true);
    s.txtBranchName->setVisible(true);
    s.txtProductName->setVisible(true);
    return true;
}

bool PopulateProdCombo_Core(frmPolicyNoGenerate& s) {
    forms::ClearList(s.cmbProductName);
    s.txtProductCd->setText(QStringLiteral(" "));
    QVector<QStringList> rows;
    ReadCommandRows("Execute cl_cr_select_product 'N' ," + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrLoginID),
                    &rows);
    for (const QStringList& r : rows) {
        QString description = r.value(1);
        while (description.endsWith(u' ')) description.chop(1);
        // Description padded to 50, a blank, then the code: the layout that itemCode takes apart
        // again.
        forms::AddItem(s.cmbProductName, PadToWidth(description, kListWidth) + u' ' + r.value(0).trimmed());
    }
    return cmbProductName_Click_Core(s);
}

// The sign-on's default branch stays: the range screen only names the branch of a range.
bool cmbBranchName_Click_Core(frmPolicyNoGenerate& s) {
    const QString item = forms::ListText(s.cmbBranchName);
    s.txtBranchCd->setText(itemCode(item));
    // The name box is filled even while hidden, because adding a range takes the branch name from
    // it.
    s.txtBranchName->setText(item.left(kListWidth).trimmed());
    return true;
}

bool cmbIssueCompany_Click_Core(frmPolicyNoGenerate& s) {
    s.txtIssueCompanyCd->setText(itemCode(forms::ListText(s.cmbIssueCompany)));
    return true;
}

bool cmbProductName_Click_Core(frmPolicyNoGenerate& s) {
    s.txtProductCd->setText(itemCode(forms::ListText(s.cmbProductName)));
    return true;
}

bool cmbProductName_DropDown_Core(frmPolicyNoGenerate& s) { return s.PopulateProdCombo(); }

bool txtIssueCompanyCd_LostFocus_Core(frmPolicyNoGenerate& s) {
    const qint16 i = FindListIndexByPaddedCode(s.cmbIssueCompany, s.txtIssueCompanyCd->text().trimmed(), kListWidth);
    if (i < 0) {
        s.txtIssueCompanyCd->setFocus();
        return true;
    }
    forms::setListIndex(s.cmbIssueCompany, i);
    return true;
}

bool txtEndPolicyNo_LostFocus_Core(frmPolicyNoGenerate& s) {
    const QString current = s.txtCurrentPolicyNo->text().trimmed();
    const qint64 end = NumberValue(s.txtEndPolicyNo->text());
    qint32 message = 0;
    // The current number is tested first, and only when there is one. With start 100, current 150
    // and end 120 the message is 737; with start 100, no current number and end 90 it is 734.
    if (!current.isEmpty() && NumberValue(current) > end) message = kMsgCurrentAboveEnd;
    else if (NumberValue(s.txtStartPolicyNo->text()) > end) message = kMsgPolicyStartAboveEnd;
    if (message) {
        critical(message);
        s.txtEndPolicyNo->setFocus();
    }
    return true;
}

bool NumberBox_KeyPress_Core(frmPolicyNoGenerate&, QLineEdit* box, qint16& key, bool digitsOnly, qint16 full,
                             QWidget* next) {
    // Backspace (8) and Enter (13) pass the digit test; a refused key becomes 0, so nothing is
    // typed.
    if (digitsOnly && key != 8 && key != 13 && (key < '0' || key > '9')) {
        QApplication::beep();
        key = 0;
        return true;
    }
    if (key != 13) key = AutoTabOnMaxLength(box, key, full, next);
    return true;
}

bool cmdAddPolicyNoRnge_Click_Core(frmPolicyNoGenerate& s) {
    // A hidden product list means the boxes show a range from the grid, so entry is switched on
    // and cleared first.
    if (s.cmbProductName->isHidden()) {
        s.EnableAllFields();
        s.empty_fields();
    }
    if (forms::ListText(s.cmbProductName).trimmed().isEmpty() || s.txtProductCd->text().trimmed().isEmpty()) {
        critical(kMsgNoProduct);
        s.cmbProductName->setFocus();
        return true;
    }
    // A text that is blank or has no leading digits also counts as 0. The sequence is part of the
    // key a range is written under.
    if (NumberValue(s.txtSeqNo->text()) == 0) {
        critical(kMsgSeqNoZero);
        s.txtSeqNo->setFocus();
        return true;
    }
    if (NumberValue(s.txtStartPolicyNo->text()) > NumberValue(s.txtEndPolicyNo->text())) {
        critical(kMsgPolicyStartAboveEnd);
        s.txtEndPolicyNo->setFocus();
        return true;
    }
    if (NumberValue(s.txtStartCertNo->text()) > NumberValue(s.txtEndCertNo->text())) {
        critical(kMsgCertStartAboveEnd);
        s.txtEndCertNo->setFocus();
        return true;
    }
    forms::Grid* g = s.grdPolicyNoGen;
    if (onlyPlaceholder(s)) g->setRows(1);
    const int row = g->Rows();
    g->setRows(row + 1);
    // Version 0 marks the row as new for UpdateTpolrnge; the prefix lets PolNoGenDuplicatesML
    // compare it with the loaded ranges.
    setRowVersion(s, row, 0, productPrefix(s, s.txtProductCd->text().trimmed()));
    const bool own = s.chkGenerateAuto->isChecked();
    const QString product = forms::ListText(s.cmbProductName);
    setCell(s, row, kColRowNo, QString::number(row));
    setCell(s, row, kColCompany, forms::ListText(s.cmbIssueCompany).left(kListWidth));
    setCell(s, row, kColBranch, s.txtBranchName->text());
    setCell(s, row, kColProduct, product.left(kListWidth).trimmed());
    setCell(s, row, kColSeq, s.txtSeqNo->text().trimmed());
    setCell(s, row, kColStartPol, s.txtStartPolicyNo->text().trimmed());
    setCell(s, row, kColEndPol, s.txtEndPolicyNo->text().trimmed());
    setCell(s, row, kColStartCert, s.txtStartCertNo->text().trimmed());
    setCell(s, row, kColEndCert, s.txtEndCertNo->text().trimmed());
    setCell(s, row, kColAuto, own ? QStringLiteral("Y") : QStringLiteral("N"));
    // An automatic range starting at 1000 gets the current number 999, which the deletion test
    // reads as unused. Without automatic numbering the current number stays blank, and the checks
    // against it are skipped.
    setCell(s, row, kColCurrentPol, own ? belowStart(s.txtStartPolicyNo->text()) : QString());
    setCell(s, row, kColCurrentCert, own ? belowStart(s.txtStartCertNo->text()) : QString());
    setCell(s, row, kColCompanyCd, s.txtIssueCompanyCd->text().trimmed());
    setCell(s, row, kColBranchCd, s.txtBranchCd->text().trimmed());
    setCell(s, row, kColProductCd, s.txtProductCd->text().trimmed());
    setCell(s, row, kColDeleted, QString());
    g->setRow(row);
    g->setFocus();
    return true;
}

bool grdPolicyNoGen_Click_Core(frmPolicyNoGenerate& s) {
    forms::Grid* g = s.grdPolicyNoGen;
    const int row = g->Row();
    if (row > 0) {
        g->SetSelection(row, 1, row, kCols - 1);
        s.cmdDelPolicyNoRnge->setText(marked(s, row) ? s.mstrUnDeleteCaption : s.mstrDeleteCaption);
        s.cmdDelPolicyNoRnge->setEnabled(true);
        s.refresh_fields();
        s.DisableAllFields();
    } else {
        s.empty_fields();
    }
    return true;
}

// Only the end number of a range changes; it must still hold the numbers given and its start.
bool cmdModify_Click_Core(frmPolicyNoGenerate& s) {
    const int row = s.grdPolicyNoGen->Row();
    if (row <= 0) {
        forms::MsgBox(GetMessageText(kMsgNoRangeChosen), forms::vbOKOnly, gstrAppTitle);
        return true;
    }
    const QString end = s.txtEndPolicyNo->text().trimmed();
    // Start and current number come from the grid, not the boxes, so what is checked is the range
    // the new end is written to.
    const QString current = cell(s, row, kColCurrentPol).trimmed();
    qint32 message = 0;
    if (!current.isEmpty() && NumberValue(current) > NumberValue(end)) message = kMsgCurrentAboveEnd;
    else if (NumberValue(cell(s, row, kColStartPol)) > NumberValue(end)) message = kMsgPolicyStartAboveEnd;
    if (message) {
        critical(message);
        s.txtEndPolicyNo->setFocus();
        return true;
    }
    // Only a different text counts as a change, so "0500" against "500" does. UpdateTpolrnge skips
    // loaded rows without this mark.
    if (cell(s, row, kColEndPol) != end) {
        setCell(s, row, kColEndPol, end);
        if (row < s.mRowChanged.size()) s.mRowChanged[row] = true;
    }
    s.DisableAllFields();
    s.txtEndPolicyNo->setFocus();
    return true;
}

bool cmdDelPolicyNoRnge_Click_Core(frmPolicyNoGenerate& s) {
    forms::Grid* g = s.grdPolicyNoGen;
    const int row = g->Row();
    if (row <= 0) return true;  // no range chosen
    if (marked(s, row)) {
        setCell(s, row, kColDeleted, QString());
        s.cmdDelPolicyNoRnge->setText(s.mstrDeleteCaption);
        g->setCellPicture(row, kColRowNo, s.imgVoid->pixmap());
    } else {
        const QString currentText = cell(s, row, kColCurrentPol).trimmed();
        const qint64 start = NumberValue(cell(s, row, kColStartPol)), current = NumberValue(currentText);
        // Unused means no number given yet. Start 1000 with current 999 is unused, with current
        // 1000 it is used; a blank current number, or 0 for both, also counts as unused.
        const bool unused = currentText.isEmpty() || (start > 0 && start > current) || (start == 0 && current == 0);
        if (!unused) {
            critical(kMsgRangeUsed);
            s.refresh_fields();
            g->setFocus();
            return true;
        }
        // The row is only marked and stays in the grid, so the rows keep their numbers and their
        // places in the arrays.
        setCell(s, row, kColDeleted, QStringLiteral("Y"));
        s.cmdDelPolicyNoRnge->setText(s.mstrUnDeleteCaption);
        g->setCellPicture(row, kColRowNo, s.imgCut->pixmap());
    }
    g->setFocus();
    return true;
}

// Returns true for a conflict, which stops the save, and false when the ranges may be written.
bool PolNoGenDuplicatesML_Core(frmPolicyNoGenerate& s) {
    forms::Grid* g = s.grdPolicyNoGen;
    const int last = g->Rows() - 1;
    if (last < 1 || onlyPlaceholder(s)) return false;
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j) {
            // Ranges of different branches may overlap, and so may ranges under different prefixes,
            // whose policy numbers never meet. The whole branch code is compared: one of three
            // characters cut to two would match no branch at all.
            if (cell(s, i, kColBranchCd).trimmed() != cell(s, j, kColBranchCd).trimmed() ||
                s.mRowPrefix.value(i).compare(s.mRowPrefix.value(j), Qt::CaseInsensitive) != 0)
                continue;
            // A range marked for deletion conflicts with none, so its numbers can go to another
            // range in the same save.
            const bool eitherMarked = marked(s, i) || marked(s, j);
            auto n = [&](int row, int col) { return NumberValue(cell(s, row, col)); };
            // 1000 to 1999 and 2000 to 2999 are apart; with 1999 as the second start they share
            // one number and conflict.
            if (overlap(n(i, kColStartPol), n(i, kColEndPol), n(j, kColStartPol), n(j, kColEndPol)) && !eitherMarked) {
                conflict(kMsgRangesOverlap, i, j);
                g->SetSelection(i, 1, j, kCols - 1);
                return true;
            }
            // Ranges without certificate numbers read as 0 to 0 and would overlap each other, so
            // the test needs at least one number that is not 0.
            const bool certs = n(i, kColStartCert) || n(i, kColEndCert) || n(j, kColStartCert) || n(j, kColEndCert);
            if (certs && overlap(n(i, kColStartCert), n(i, kColEndCert), n(j, kColStartCert), n(j, kColEndCert)) &&
                !eitherMarked) {
                conflict(kMsgRangesOverlap, i, j);
                return true;
            }
            auto same = [&](int col) {
                return cell(s, i, col).trimmed().compare(cell(s, j, col).trimmed(), Qt::CaseInsensitive) == 0;
            };
            // Ranges with separate numbers can still share the key they are stored under. The
            // sequence is compared as a number, so "01" equals "1".
            if (same(kColBranchCd) && same(kColProductCd) && same(kColCompanyCd) && n(i, kColSeq) == n(j, kColSeq) &&
                !eitherMarked) {
                conflict(kMsgRangesDuplicate, i, j);
                return true;
            }
        }
    return false;
}

bool UpdateTpolrnge_Core(frmPolicyNoGenerate& s) {
    forms::Grid* g = s.grdPolicyNoGen;
    // With only the blank row there is nothing to write; true lets OK close the screen.
    if (onlyPlaceholder(s)) {
        g->setRows(1);
        return true;
    }
    // Commands are gathered in grid order before the transaction starts, so none is opened when
    // there is nothing to send.
    QStringList commands;
    for (int row = 1; row < g->Rows(); ++row) {
        if (marked(s, row)) {
            // A range added since loading and marked again was never stored.
            if (row >= s.miLoadedRows) continue;
            commands << "Execute cl_cr_delete_tpolrnge " + rangeKey(s, row) + ", " + versionArg(s, row);
            continue;
        }
        // A loaded range the screen did not change is not written again.
        const bool added = row >= s.mRowVersion.size() || s.mRowVersion[row] == 0;
        if (!added && !(row < s.mRowChanged.size() && s.mRowChanged[row])) continue;
        // The numbers go as trimmed text and not through NumberValue, so leading zeros reach the
        // command as they stand in the grid.
        commands << "Execute cl_cr_update_tpolrnge " + rangeKey(s, row) + ", " + lit(cell(s, row, kColStartPol)) +
                        ", " + lit(cell(s, row, kColEndPol)) + ", " + lit(cell(s, row, kColStartCert)) + ", " +
                        lit(cell(s, row, kColEndCert)) + ", " + lit(cell(s, row, kColCurrentPol)) + ", " +
                        lit(cell(s, row, kColCurrentCert)) + ", " + lit(cell(s, row, kColAuto)) + ", " +
                        SQL_FormatValue(gstrSrcSysID, 1) + ", " + SQL_FormatValue(gstrEnsureUserID, 1) + ", " +
                        versionArg(s, row);
    }
    if (commands.isEmpty()) return true;
    SaveTransaction unit;
    // A transaction that did not begin runs no step, and the first failed step stops the rest. The
    // commit is tried only after each step has succeeded; whichever fails, the user gets the one
    // message.
    bool saved = unit.begun();
    for (int i = 0; saved && i < commands.size(); ++i) saved = RunSaveStep(commands[i]);
    if (saved) saved = unit.commit();
    if (!saved) critical(kMsgRangesNotSaved);
    return saved;
}

bool cmdOK_Click_Core(frmPolicyNoGenerate& s) {
    forms::setMousePointer(forms::vbHourglass);
    // The conflict check comes before anything is written. A conflict leaves the screen open with
    // its edits, and so does a failed save below.
    if (s.PolNoGenDuplicatesML()) {
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    const bool saved = s.UpdateTpolrnge();
    forms::setMousePointer(forms::vbDefault);
    if (saved) forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmPolicyNoGenerate& s) {
    // Edits live only in the grid and its arrays, so closing drops them without a command to the
    // server.
    forms::Unload(&s);
    return true;
}

}  // namespace koru::PolicyNoGenerate_cr
