/*
 * Lets the user choose how many copies of each policy document to print, and queues the choice on
 * the server. Loading fills the header, settles the mode and major line held in globals, and reads
 * the document grid for the chosen language. OK first fixes the queue's policy and certificate
 * numbers, which the queue commands take from globals, then walks the grid and sends a print
 * request and a recipient command for the copy cells above zero. gstrReturnStatus then decides the
 * ending: "0" takes the queued rows out again and keeps the selection open, anything else accepts
 * the dialog.
 */
#include "documents/PrintDocSelect_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/fixedtext.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "documents/confirm_control.h"
#include "documents/frmPrintDocSelect.h"
#include "documents/print_globals.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

namespace koru::PrintDocSelect_cr {

namespace {

// The text literal of a value (kind 1 of SQL_FormatValue).

// The policy-in-work key of the issued policy: office, policy, certificate, renewal, endorsement.
QString issuedKey() {
    // The certificate and endorsement go in as bare numbers, the other three parts as text
    // literals; the order must match what the issued-policy procedures take.
    return SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " + QString::number(glCertNo) + ", " +
           SqlText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo);
}

void setUpGrid(forms::Grid* g) {
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setMaxCols(kColCode);
    g->setMaxRows(0);
    // The headings stand in column order and are picked by column number less one, so a new column
    // needs its heading at the same place here.
    const char* const headings[] = {"Documents",      "Original Copy",
                                    "File Copy",      "Agent's/Broker's Copy",
                                    "Receiving/Paying Cashier's Copy", "Insured's Copy",
                                    "Duplicate Copy", "Status Code",
                                    "Template ID"};
    for (int c = kColDocument; c <= kColCode; ++c) g->setTextMatrix(0, c, QString::fromUtf8(headings[c - 1]));
    g->setColWidth(0, 300);
    g->setColWidthToFit(kColDocument, 3000);
    for (int c = kColFirstCopy; c <= kColLastCopy; ++c) {
        g->setCellType(-1, c, forms::Grid::CellTypeInteger);
        g->setCellHAlign(-1, c, forms::Grid::HAlignCenter);
        g->setTypeMaxEditLen(-1, c, 3);
        g->setColWidthToFit(c, 900);
    }
    g->setCellType(-1, kColStatus, forms::Grid::CellTypeCheckBox);
    g->setColWidthToFit(kColStatus, 900);
    // Zero width hides the template code, yet it must stay in the grid: QueuePrintRequests reads
    // the document to print from it.
    g->setColWidth(kColCode, 0);
    g->setProtect(true);
}

// The header of the general-information screen in use.
void fillHeader(frmPrintDocSelect& s) {
    GInfoScreen* gi = LoadedGInfoScreen();
    // Without a loaded general-information screen the header fields keep what they had.
    if (!gi) return;
    s.txtClientName->setText(gi->txtInsuredName->text().trimmed());
    // Outside the NBI context the producer is the first row of the full screen's producer grid. In
    // NBI, or when there is no full screen, it comes from the single producer field.
    if (gstrGInfoContext != u"NBI" && gi->fullScreen()) {
        const forms::Grid* producers = gi->fullScreen()->sprProducer;
        s.txtProducerNo->setText(producers->TextMatrix(1, 1).trimmed());
        s.txtProducerName->setText(producers->TextMatrix(1, 2).trimmed());
    } else {
        s.txtProducerNo->setText(gi->txtProducerCd->text().trimmed());
        // The name field is looked up by its object name because not every such screen need have
        // one; when it is absent the producer name is left alone.
        if (const auto* name = gi->widget()->findChild<QLineEdit*>(QStringLiteral("txtProducerName")))
            s.txtProducerName->setText(name->text().trimmed());
    }
    s.txtProduct->setText(GetDelimitedField(forms::ListText(gi->cmbProdList), 1, QStringLiteral("\t")).trimmed());
}

// A copy count of the grid: the cell's whole number, 0 to 255; not a number counts 0.
int copyCount(const forms::Grid* g, int row, int col) {
    // " 4 " gives 4, "300" gives 255, and "-2", "abc" and a blank cell give 0, which
    // QueuePrintRequests takes as no copy wanted.
    bool ok = false;
    const int n = g->TextMatrix(row, col).trimmed().toInt(&ok);
    return ok && n > 0 ? qMin(n, 255) : 0;
}

// The rows of a queue write's answer that refuse it: status and text of each.
QVector<QStringList> refusals(const QString& command) {
    QVector<QStringList> rows, out;
    // The queue's refusals (21760 on) come in the answer rows as well: the screen says them.
    const RefusalsShownByScreen shown(21760, 21769);
    if (!ReadCommandRows(command, &rows)) return out;
    // Anything but a plain "0" in the first field is a refusal, a blank status included.
    for (const QStringList& r : rows)
        if (r.value(0).trimmed() != u"0") out << r;
    return out;
}

void showRefusal(const QStringList& row) {
    forms::MsgBox(row.value(0).trimmed() + row.value(1).trimmed(), forms::vbInformation,
                  QStringLiteral("Print Que Module"));
}

// The key arguments every queue write starts with: WIP, iteration, office, policy, certificate,
// renewal certificate, endorsement.
QString queueKey() {
    // Valid only once cmdOK_Click_Core has set gstrQueuePolicyNo and gstrQueueCertNo, since
    // loading the screen clears the first of them. The certificate is held as text here and turned
    // into a number; blank text becomes 0.
    return SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " +
           SqlText(gstrQueuePolicyNo) + ", " + QString::number(gstrQueueCertNo.trimmed().toInt()) + ", " +
           SqlText(gstrRenewalCertNo) + ", " + QString::number(glEndorNo);
}

// One print request: the first refusal of it is shown.
void InsertPrintRequest(const QString& document, const QString& kind, int column) {
    // The grid column number travels as the last argument, telling the server which kind of copy
    // is asked for. The number of copies is not part of this command; InsertRecipients sends it.
    const auto refused = refusals("exec cl_chn_doc_all_tprint_priu " + queueKey() + ", 0, " + SqlText(document) + ", " +
                                  SqlText(RequestMajorLine()) + ", " + SqlText(QString()) + ", " + SqlText(kind) + ", " +
                                  SqlText(QString()) + ", " + SqlText(gstrEnsureUserID) + ", " + QString::number(column));
    if (!refused.isEmpty()) showRefusal(refused.first());
}

// The recipients of one document copy: each refusing row is shown.
void InsertRecipients(const QString& document, const QString& copy, int count) {
    for (const QStringList& r : refusals("exec cl_chn_doc_all_trecipient_pri " + queueKey() + ", " + SqlText(document) +
                                         ", " + SqlText(RequestMajorLine()) + ", " + SqlText(copy) + ", " +
                                         QString::number(count) + ", " + SqlText(gstrEnsureUserID)))
        showRefusal(r);
}

}  // namespace

// Swaps the language letter, the second character: "AE12" gives "AC12" and "AC12" gives "AE12".
// The result is built from the first character, the new letter and the last two, so it fits codes
// of four characters. A second character other than E turns into E.
QString OtherLanguageCode(const QString& code) {
    if (code.isEmpty()) return code;
    const QChar language = code.size() > 1 && code.at(1) == u'E' ? u'C' : u'E';
    return code.left(1) + language + code.right(2);
}

// These texts are sent to the server as the copy's name and differ from the grid headings
// ("Cashier's Copy" against "Receiving/Paying Cashier's Copy"), so the two lists cannot stand in
// for each other. The case numbers are grid columns and must move with them.
QString CopyDescription(int column) {
    switch (column) {
        case 2: return QStringLiteral("Original Copy");
        case 3: return QStringLiteral("File Copy");
        case 4: return QStringLiteral("Agent/Broker's Copy");
        case 5: return QStringLiteral("Cashier's Copy");
        case 6: return QStringLiteral("Insured's Copy");
        case 7: return QStringLiteral("Duplicate Copy");
        default: return QString();
    }
}

// Just 03, 06 and 13 are passed on; for other lines the queue commands get an empty text.
QString RequestMajorLine() {
    const QString line = gstrMajorlineCd.trimmed();
    return line == u"03" || line == u"06" || line == u"13" ? line : QString();
}

// 3 asks for both languages, 1 for English and 2 for Chinese, which is also the result when no
// option is checked.
int LanguageCode(const frmPrintDocSelect& s) {
    if (s.optDoc_0->isChecked()) return 3;
    if (s.optDoc_1->isChecked()) return 1;
    return 2;
}

void PopulateDocGrid(frmPrintDocSelect& s) {
    forms::Grid* g = s.vsprdPrintDocs;
    const QString language = QString::number(LanguageCode(s));
    // QS reads the documents by the issued policy's key; the other modes read them by reference
    // and iteration number.
    const QString command =
        gstrAppMode != u"QS"
            ? "exec cl_chn_doc_populate_docgrid_w " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                  SqlText(gstrRIAttachFlag) + ", " + language + ", " + SqlText(gstrReviewlist)
            : "exec cl_chn_doc_populate_docgrid " + issuedKey() + ", " + language;
    QVector<QStringList> rows;
    // After a failed read the grid keeps its earlier rows.
    if (!ReadCommandRows(command, &rows)) return;
    // A refill starts from an empty grid: a shorter list leaves no rows of the last one.
    g->setMaxRows(0);
    g->setMaxRows(int(rows.size()));
    for (int n = 1; n <= rows.size(); ++n) {
        const QStringList& r = rows[n - 1];
        for (int c = kColDocument; c <= kColCode; ++c) {
            const QString value = r.value(c - 1).trimmed().toUpper();
            // The status box is checked for a stored N and clear for anything else.
            // QueuePrintRequests later turns a checked box into kind "S" and a clear one into "B".
            g->setTextMatrix(n, c, c == kColStatus ? (value == u"N" ? QStringLiteral("1") : QStringLiteral("0")) : value);
            if (c >= kColFirstCopy && c <= kColLastCopy) g->setCellHAlign(n, c, forms::Grid::HAlignCenter);
        }
        // The eleventh field is not shown in a column: N fixes the copy counts of the row. The
        // block is unlocked explicitly otherwise, and the double-click handler relies on this lock
        // to leave fixed rows alone.
        const bool fixed = r.value(10).trimmed().toUpper() == u"N";
        g->LockBlock(n, kColFirstCopy, n, kColLastCopy, fixed);
        g->setCellLocked(n, kColDocument, true);
    }
}

void ManuscriptCheck(frmPrintDocSelect& s) {
    const QString command = gstrAppMode != u"QS"
                                ? "exec cl_chn_doc_all_tmansendtw_prs " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) +
                                      ", " + SQL_FormatValue(QStringLiteral("0"), 2) + ", " + SqlText(QStringLiteral("Y"))
                                : "exec cl_chn_doc_all_tmansendt_prs " + issuedKey();
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return;
    QPalette palette = s.cmdmansedt->palette();
    // Red text on the button tells that manuscript rows exist. With none, the form's own colour is
    // put back, so the red goes once the last row has been removed.
    palette.setColor(QPalette::ButtonText, rows.isEmpty() ? s.palette().color(QPalette::ButtonText) : QColor(Qt::red));
    s.cmdmansedt->setPalette(palette);
}

bool Form_Load_Core(frmPrintDocSelect& s) {
    setUpGrid(s.vsprdPrintDocs);
    s.chkInception->setVisible(gstrAppMode.left(1) == u"Q");
    {
        // The blockers keep the initial choice of language from emitting signals, so it cannot set
        // off a refill before the mode and header are ready; PopulateDocGrid is called directly
        // further down.
        const QSignalBlocker english(s.optDoc_1), chinese(s.optDoc_2);
        (gstrLanguageID == u"1" ? s.optDoc_1 : s.optDoc_2)->setChecked(true);
    }
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    SetTransactionTitle(&s, QStringLiteral("Document Print Selection"), QStringLiteral("Document Print Selection"));
    CenterForm(&s);
    gstrQueuePolicyNo.clear();
    forms::setMousePointer(forms::vbHourglass);

    fillHeader(s);
    s.txtRefText->setText(gstrRefNo.trimmed());
    s.txtPolicy->setText(gstrPolicyNo.trimmed());
    s.txtCertNo->setText(QString::number(glCertNo));
    s.txtRenewalCertNo->setText(gstrRenewalCertNo.trimmed());
    s.txtEndorsement->setText(QString::number(glEndorNo));
    s.txtUserId->setText(gstrLoginID.trimmed());
    ManuscriptCheck(s);
    for (QWidget* w : {static_cast<QWidget*>(s.cmdmansedt), static_cast<QWidget*>(s.cmdOK)}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    s.fraPrintDocs->setVisible(true);

    QVector<QStringList> rows;
    // With several rows the last one counts, and with none the earlier major line stays.
    // RequestMajorLine reads this value when the requests are queued.
    if (ReadCommandRows("select major_line_cd from tproduct where product_cd = " + SqlText(gstrProductCd), &rows))
        for (const QStringList& r : rows) gstrMajorlineCd = FixedWidth(r.value(0), 2);
    // NW is turned into NS for the rest of the session's steps here: cmdmansedt_Click_Core looks
    // for a final S, and cmdOK_Click_Core compares with NS to pick the policy number.
    if (gstrAppMode == u"NW") gstrAppMode = QStringLiteral("NS");
    PopulateDocGrid(s);
    // The policy's own branch for what follows; the session's default branch and sub-branch stay.
    rows.clear();
    if (ReadCommandRows("select branch_cd from tpolicyw where wip_no = " + SqlText(gstrRefNo.trimmed()), &rows))
        for (const QStringList& r : rows) gstrPolDetBranchCd = r.value(0).trimmed();
    // Kept at a fixed width of 10 for cmdOK_Click_Core, which queues under this number in NS mode.
    gstrPrintPolicyNo = FixedWidth(gstrPolicyNo, 10);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// Also called directly after the manuscript screen closes and after a queue removal in NS mode, to
// bring the button's colour up to date.
bool Form_Activate_Core(frmPrintDocSelect& s) {
    ManuscriptCheck(s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    return true;
}

bool optDoc_Click_Core(frmPrintDocSelect& s) {
    // The refill replaces copy counts already typed with those the server gives for the new
    // language.
    PopulateDocGrid(s);
    return true;
}

bool vsprdPrintDocs_DblClick_Core(frmPrintDocSelect& s, int col, int row) {
    forms::Grid* g = s.vsprdPrintDocs;
    if (row < 1 || row > g->MaxRows()) return true;
    if (col == kColDocument) {
        // A double click on the document name sets the row's copy counts to zero, which takes it
        // out of printing. A row with fixed counts is skipped, as its first copy cell is locked
        // while the grid is protected.
        if (g->CellLocked(row, kColFirstCopy) && g->Protect()) return true;
        for (int c = kColFirstCopy; c <= kColLastCopy; ++c) g->setTextMatrix(row, c, QStringLiteral("0"));
    } else if (col == 6) {
        // As the old screen did: the grid's current cell (this row, the column addressed last) is
        // locked on the first row and unlocked on any other.
        g->setRow(row);
        g->setCellLocked(row, g->Col(), row == 1);
    }
    return true;
}

bool cmdmansedt_Click_Core(frmPrintDocSelect& s) {
    // The two flags are always opposites, with -1 for yes: "NS" gives work mode -1 and policy mode
    // 0. They are set before the screen opens, and a copy already loaded is unloaded so that a new
    // one is opened under them.
    const bool work = gstrAppMode.right(1) == u"S";
    gbMansEndtWorkMode = work ? -1 : 0;
    gbMansEndtPolicyMode = work ? 0 : -1;
    if (QWidget* open = forms::loadedScreen(QStringLiteral("FrmMansendt"))) forms::Unload(open);
    ShowModalScreen(QStringLiteral("FrmMansendt"));
    Form_Activate_Core(s);
    return true;
}

// A print request goes out once for each cell above zero, and the count travels with the
// recipients. With both languages chosen, 2 in the File Copy column of "AE12" sends requests for
// "AE12" and "AC12", then recipients for "AC12" and "AE12", 2 copies each.
void QueuePrintRequests(frmPrintDocSelect& s) {
    const forms::Grid* g = s.vsprdPrintDocs;
    const bool both = s.optDoc_0->isChecked();
    for (int row = 1; row <= g->MaxRows(); ++row) {
        const QString document = g->TextMatrix(row, kColCode).trimmed();
        const QString kind = g->TextMatrix(row, kColStatus).trimmed() == u"1" ? QStringLiteral("S") : QStringLiteral("B");
        for (int c = kColFirstCopy; c <= kColLastCopy; ++c) {
            const int count = copyCount(g, row, c);
            if (count == 0) continue;
            InsertPrintRequest(document, kind, c);
            if (both) {
                const QString other = OtherLanguageCode(document);
                InsertPrintRequest(other, kind, c);
                InsertRecipients(other, CopyDescription(c), count);
            }
            if (!document.isEmpty()) InsertRecipients(document, CopyDescription(c), count);
        }
    }
}

bool cmdOK_Click_Core(frmPrintDocSelect& s) {
    // A quote whose inception flag the server refused has said why: nothing is queued, the
    // choice stays for another try.
    if (gstrAppMode.left(1) == u"Q" &&
        !SendCommandAccepted("exec cl_chn_doc_tobeadvised " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                             SqlText(s.chkInception->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))))
        return false;
    forms::setMousePointer(forms::vbHourglass);
    // Both queue globals must be set before QueuePrintRequests, because queueKey reads them for
    // each command.
    gstrQueuePolicyNo = gstrAppMode != u"NS" ? gstrPolicyNo : gstrPrintPolicyNo;
    // The requests carry the policy's own certificate.
    gstrQueueCertNo = QString::number(glCertNo);
    QueuePrintRequests(s);
    s.hide();
    if (gstrReturnStatus == u"0") {
        const QString key = SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo);
        // Rows left in the queue would be printed for a number the user gave up: a refused
        // removal (the server said why) keeps the choice on the screen and marks no sheet.
        const bool requestsGone = SendCommandAccepted("exec Cl_chn_doc_All_tpolprtq_prd " + key);
        // The second removal is tried even when the first was refused, so as little as possible
        // stays queued; the results are judged together afterwards.
        const bool recipientsGone = SendCommandAccepted("exec Cl_chn_doc_All_trecpt_cl_prd " + key);
        if (!requestsGone || !recipientsGone) {
            forms::setMousePointer(forms::vbDefault);
            s.show();
            return false;
        }
        if (gstrAppMode == u"NS") Form_Activate_Core(s);
    }
    UpdateConfirmControl();
    forms::setMousePointer(forms::vbDefault);
    // The general information stays for the issue step that opened the selection: it still reads
    // the screen (the submission's dates) and closes its screens itself.
    if (gstrReturnStatus != u"0") {
        s.done(QDialog::Accepted);
    } else {
        // Status "0" does not end the dialog: the selection comes back with its grid as it was,
        // ready for another choice.
        s.show();
    }
    return true;
}

bool cmdCancel_Click_Core(frmPrintDocSelect& s) {
    // Set before the dialog ends, so that whatever continues after it already finds -1, which
    // differs from the "0" that cmdOK_Click_Core tests for.
    gstrReturnStatus = QStringLiteral("-1");
    s.done(QDialog::Rejected);
    return true;
}

}  // namespace koru::PrintDocSelect_cr
