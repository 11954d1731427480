/*
 * Loads and runs the screens that the report selection opens. They share the report's title and
 * path, which were set in globals before the screen opened, and each OK checks its input, builds
 * the literals in the order the procedure takes them and hands over to RunReportToViewer. The
 * criteria screen builds its boxes from the report definition, while the others have fixed boxes.
 * The confirmation screen also keeps the server's rows beside its grid, prints the chosen one and
 * then has the server mark it as printed.
 */
#include "reports/report_screens_cr.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/reports/selection_formula.h"
#include "reports/frmConfirm.h"
#include "reports/frmCriteria.h"
#include "reports/frmPFolio.h"
#include "reports/frmReport.h"
#include "reports/report_file.h"

#include <QHeaderView>
#include <QLabel>

namespace koru::ReportScreens_cr {

namespace {

// The same number as kMsgReportNotRun in report_file.cpp, which is local to that file; the two
// have to be changed together.
constexpr qint32 kReportScreensMsgReportNotRun = 3904;
constexpr qint32 kMsgEnterProducer = 3907;
constexpr qint32 kMsgChooseSheet = 3908;

// A null box leaves the focus where it is, for an error that belongs to no single box.
bool refuse(qint32 message, QWidget* box) {
    forms::MsgBox(GetMessageText(message), forms::vbExclamation);
    if (box) box->setFocus();
    return false;
}

// The report's title as its screens head it.
QString reportTitle() { return gvReportTitle.trimmed().toUpper(); }

// Gives an empty literal for a text that is no date and drops the message, so the period must have
// been checked before the call.
QString dateLiteral(const QString& typed) {
    QString literal;
    qint32 message = 0;
    CriterionLiteral(reports::FieldKind::Date, typed, &literal, &message);
    return literal;
}

void fillSheets(frmConfirm& s) {
    QVector<QStringList> rows;
    // A list the server refused (it said why) shows no sheet.
    if (!ReadCommandRows("exec koru_confirm_control_prs " + QuotedText(s.txtPolicyNo->text().trimmed()), &rows))
        rows.clear();
    // The rows are kept in grid order, so grid row r is mRows[r]; Reprint relies on this, and
    // sorting the grid by itself would break it. They stay untrimmed, unlike the cells.
    s.mRows = rows;
    s.grdControl->clearContents();
    s.grdControl->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < s.grdControl->columnCount(); ++c) {
            // The grid owns the item. A row with fewer values than there are columns gives empty
            // cells.
            s.grdControl->setItem(r, c, new QTableWidgetItem(rows[r].value(c).trimmed()));
        }
    if (!rows.isEmpty()) s.grdControl->selectRow(0);
}

}  // namespace

bool frmCriteria_Form_Load_Core(frmCriteria& s) {
    LoadReportScreen(s, QStringLiteral("Commercial Lines Reports"));
    s.lblTitle->setText(reportTitle());
    QString why;
    if (!reports::LoadReportDefinition(gvReportPath, &s.mDefinition, &why)) {
        // The screen still opens, but OK is off because there is no definition to run.
        s.cmdOK->setEnabled(false);
        forms::MsgBox(GetMessageText(kReportScreensMsgReportNotRun) + u' ' + why, forms::vbExclamation);
        return true;
    }
    for (const reports::ReportCriterion& c : s.mDefinition.criteria) {
        // The dialog is the parent and deletes the box; mCriteriaBoxes just points to it.
        auto* box = new QLineEdit(&s);
        box->setObjectName("txt" + c.name);
        // The office asked for is the user's own unless they change it.
        if (c.name.compare(u"office", Qt::CaseInsensitive) == 0) box->setText(gstrPolicyIssOffCd.trimmed());
        auto* label = new QLabel(TranslateLabel(c.label), &s);
        label->setBuddy(box);
        s.layCriteria->addRow(label, box);
        // Appended once per criterion, so box i belongs to criterion i, which is how OK pairs
        // them.
        s.mCriteriaBoxes << box;
    }
    // A report without criteria hides the frame and can be run with OK straight away.
    s.fraCriteria->setVisible(!s.mCriteriaBoxes.isEmpty());
    if (!s.mCriteriaBoxes.isEmpty()) s.mCriteriaBoxes.first()->setFocus();
    return true;
}

bool frmCriteria_cmdOK_Click_Core(frmCriteria& s) {
    QStringList literals;
    QString from, to;
    for (int i = 0; i < s.mDefinition.criteria.size() && i < s.mCriteriaBoxes.size(); ++i) {
        const reports::ReportCriterion& c = s.mDefinition.criteria[i];
        QLineEdit* box = s.mCriteriaBoxes[i];
        QString literal;
        qint32 message = 0;
        // Stops at the first value that does not fit its kind and puts the user back in that box.
        if (!CriterionLiteral(c.kind, box->text(), &literal, &message)) return refuse(message, box);
        literals << literal;
        // The names from and to, in any case, mark the ends of a period, so criteria with these
        // names have to hold dates. A report with just one of them gets no period check.
        if (c.name.compare(u"from", Qt::CaseInsensitive) == 0) from = box->text();
        if (c.name.compare(u"to", Qt::CaseInsensitive) == 0) to = box->text();
    }
    qint32 message = 0;
    if (!from.isEmpty() && !to.isEmpty() && !CheckPeriod(from, to, &message)) return refuse(message, nullptr);
    // The result is not needed: a failure has been shown already, and the form stays open either
    // way for another try.
    RunReportToViewer(gvReportPath, reportTitle(), literals);
    return true;
}

bool frmPFolio_Form_Load_Core(frmPFolio& s) {
    LoadReportScreen(s, QStringLiteral("Producer Portfolio Report"));
    s.lblTitle->setText(reportTitle());
    return true;
}

bool frmPFolio_cmdOK_Click_Core(frmPFolio& s) {
    const QString producer = s.txtProducerCd->text().trimmed();
    if (producer.isEmpty()) return refuse(kMsgEnterProducer, s.txtProducerCd);
    // Producer first and office second, by position; the office is the user's own and is not asked
    // for.
    RunReportToViewer(gvReportPath, reportTitle(), {QuotedText(producer), QuotedText(gstrPolicyIssOffCd.trimmed())});
    return true;
}

bool frmReport_Form_Load_Core(frmReport& s) {
    LoadReportScreen(s, QStringLiteral("Retroactive Reinsurance Activity Report"));
    s.lblTitle->setText(reportTitle());
    return true;
}

bool frmReport_cmdOK_Click_Core(frmReport& s) {
    qint32 message = 0;
    if (!CheckPeriod(s.txtFromDate->text(), s.txtToDate->text(), &message)) {
        // With 10 May to 1 May both dates parse, so the focus goes to the To box; it goes to From
        // only when From itself is no date.
        const bool fromBad = !TypedDate(s.txtFromDate->text());
        return refuse(message, fromBad ? s.txtFromDate : s.txtToDate);
    }
    // Both dates passed CheckPeriod, so neither literal can be empty here.
    RunReportToViewer(gvReportPath, reportTitle(),
                      {dateLiteral(s.txtFromDate->text()), dateLiteral(s.txtToDate->text()),
                       QuotedText(gstrPolicyIssOffCd.trimmed())});
    return true;
}

bool frmConfirm_Form_Load_Core(frmConfirm& s) {
    LoadReportScreen(s, QStringLiteral("Reprint Confirmation Sheet"));
    const QStringList headings{TranslateLabel(QStringLiteral("Office")),         TranslateLabel(QStringLiteral("Policy No.")),
                               TranslateLabel(QStringLiteral("Certificate")),    TranslateLabel(QStringLiteral("Renewal Cert.")),
                               TranslateLabel(QStringLiteral("Endorsement")),    TranslateLabel(QStringLiteral("Transaction")),
                               TranslateLabel(QStringLiteral("Print Required")), TranslateLabel(QStringLiteral("Last Printed By")),
                               TranslateLabel(QStringLiteral("Time Stamp"))};
    s.grdControl->setColumnCount(int(headings.size()));
    s.grdControl->setHorizontalHeaderLabels(headings);
    s.grdControl->verticalHeader()->hide();
    // Needs the column count set above, since the cells are filled up to that count. The policy
    // box's text at this moment decides which sheets are asked for.
    fillSheets(s);
    s.grdControl->resizeColumnsToContents();
    return true;
}

bool frmConfirm_cmdFind_Click_Core(frmConfirm& s) {
    fillSheets(s);
    return true;
}

bool frmConfirm_cmdReprint_Click_Core(frmConfirm& s) {
    const int r = s.grdControl->currentRow();
    // The current row is -1 when no cell is current, and a cell can stay current after its
    // selection is cleared, so both are tested.
    if (r < 0 || r >= s.mRows.size() || s.grdControl->selectedItems().isEmpty()) return refuse(kMsgChooseSheet, s.grdControl);
    // Takes a copy, so the row stays the same while the report runs. Columns 2 and 4 are compared
    // as numbers: 007 becomes 7, and a blank or unreadable value becomes 0.
    const QStringList row = s.mRows[r];
    using reports::FormulaText;
    // The sheet of the row chosen, out of its policy's.
    const QString formula = "{pol_office_cd} = " + FormulaText(row.value(0).trimmed()) +
                            " AND {policy_no} = " + FormulaText(row.value(1).trimmed()) +
                            " AND {certificate_no} = " + QString::number(row.value(2).trimmed().toLongLong()) +
                            " AND {renl_cert_no} = " + FormulaText(row.value(3).trimmed()) +
                            " AND {eff_dt_seq_no} = " + QString::number(row.value(4).trimmed().toLongLong());
    // The procedure gets just the policy number, and the formula then keeps the one sheet. A
    // failed run returns here, before the sheet is marked as printed.
    if (!RunReportToViewer(gvReportPath, reportTitle(), {QuotedText(row.value(1).trimmed())}, formula)) return false;
    // A sheet the server would not mark as printed has said why; the list stays as it was.
    if (!SendCommandAccepted("exec koru_gr_tcontrol_priu " + QuotedText(row.value(0).trimmed()) + ", " +
                             QuotedText(row.value(1).trimmed()) + ", " +
                             QString::number(row.value(2).trimmed().toLongLong()) + ", " +
                             QuotedText(row.value(3).trimmed()) + ", " +
                             QString::number(row.value(4).trimmed().toLongLong()) + ", " +
                             QuotedText(row.value(5).trimmed())))
        return false;
    // Reads the list again so that the new printed by and time stamp show.
    fillSheets(s);
    // The refill selects row 0, so the earlier position is chosen again; if row 4 was printed and
    // 4 rows are left, the selection stays on row 0.
    if (r < s.grdControl->rowCount()) s.grdControl->selectRow(r);
    return true;
}

}  // namespace koru::ReportScreens_cr
