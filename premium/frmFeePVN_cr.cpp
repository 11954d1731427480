/*
 * Loads the fees into the grid, lets one value at a time be edited in place, stores it and has the
 * charges recalculated. The load fills the grid, a click lays txtGrEdit over a value cell and
 * records the row, charge type and key in the form, and the commit reads those back, writes in one
 * transaction and reloads. The grid doubles as the working store: two very narrow columns keep the
 * charge code and row key that later steps read. A display-currency conversion, when asked for,
 * follows the load and ends editing.
 */
#include "premium/frmFeePVN_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "premium/frmFeePVN.h"
#include "worksheet/grid_errors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace koru::frmFeePVN_cr {

namespace {

constexpr qint32 kMsgNotANumber = 602;
constexpr qint32 kMsgNoResult = 1649;
constexpr qint32 kMsgNotSent = 1650;
// Grid columns count from 0, while data rows count from 1 because row 0 holds the headers.
constexpr int kColLocation = 1, kColType = 5, kColValue = 6, kColCode = 7, kColKey = 8;

// Result columns count from 1 here, so n must be at least 1; a row that is too short gives empty
// text instead of an access past its end.
QString frmFeePVNCol(const QStringList& row, int n) { return n - 1 < row.size() ? RTrimBlanks(row[n - 1]) : QString(); }

// For the endorsement case the first letter of the mode decides, in either case, together with the
// endorsement type.
bool viewOnlyMode() {
    return gstrAppMode == u"QS" ||
           (gstrAppMode.left(1).toUpper() == u"E" && (gstrEndtTypeCd.trimmed() == u"80" || gstrEndtTypeCd.trimmed() == u"81"));
}

// A value from the server the "Standard" way; empty for no number.
QString standard(const QString& text) {
    const std::optional<Currency> v = ServerAmountOf(text);
    return v ? StandardText(*v) : QString();
}

// Runs a trapped routine: an error is reported under its name and ends the routine.
template <class Body>
bool trapped(const char* routine, Body&& body) {
    try {
        return body();
    } catch (const RuntimeError& e) {
        ReportInternalError(QString::fromLatin1(routine), qint16(e.number()), e.description());
    } catch (const std::exception& e) {
        ReportInternalError(QString::fromLatin1(routine), 1000, QString::fromUtf8(e.what()));
    }
    return false;
}

// One command of the commit; false after the commit's box.
bool commitStep(const QString& text) {
    // Cleared first because any number found after the command counts as its failure; one left by
    // an earlier command would fail a good one.
    glLastSqlMessageNo = 0;
    qint32 failed = 0;
    if (ExecuteSQLCommand(text) != dbclient::SUCCEED)
        failed = kMsgNotSent;
    else if (SqlResults(giDBConn) == dbclient::FAIL || glLastSqlMessageNo != 0)
        failed = kMsgNoResult;
    // Runs after a failure as well, so no pending result is left on the shared connection for the
    // next command.
    SQL_FlushResults(giDBConn);
    if (!failed) return true;
    forms::MsgBox(GetMessageText(failed) + text + u'\'', forms::vbCritical | forms::vbOKOnly,
                  TranslateLabel(QStringLiteral("Internal Error")));
    return false;
}

// The editor's text as an amount: the workstation's separators, a blank as 0.
std::optional<Currency> typedValue(const QString& text) {
    // Emptying the editor and pressing Enter therefore stores 0 and is not refused as text that is
    // no number.
    const QString t = text.trimmed();
    if (t.isEmpty()) return Currency();
    return Currency::parse(t, DecimalMark(), ThousandsMark());
}

// The grid cell is not touched, so Escape leaves the value that was there before the edit.
void closeEditor(frmFeePVN& s) {
    s.txtGrEdit->clear();
    s.txtGrEdit->hide();
}

}  // namespace

// Cuts the key between its four letters: in L1S2R3C4 they stand at 0, 2, 4 and 6, which gives 1,
// 2, 3 and 4. A part may be empty, as in LSRC. If S, R or C is missing or out of order, the result
// is an empty key.
FeeRowKey SplitFeeRowKey(const QString& key) {
    const int sAt = key.indexOf(u'S'), rAt = key.indexOf(u'R'), cAt = key.indexOf(u'C');
    if (sAt < 0 || rAt < sAt || cAt < rAt) return {};
    return {key.mid(1, sAt - 1), key.mid(sAt + 1, rAt - sAt - 1), key.mid(rAt + 1, cAt - rAt - 1), key.mid(cAt + 1)};
}

bool frmFeePVN_Form_Load_Core(frmFeePVN& s) {
    // The trap's result is not used: after a reported error the core still returns true and the
    // steps that had not run are left out.
    trapped("frmFeeGER:Form_Load", [&s] {
        WriteTraceLine(s.windowTitle());
        forms::setMousePointer(forms::vbArrow);
        CenterForm(&s);
        // The login downloads the label file; a program-folder copy stands in only when it exists.
        const QString programLabels = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Labels.Rnd"));
        if (gstrLabelFilename.isEmpty() && QFileInfo::exists(programLabels)) gstrLabelFilename = programLabels;
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        s.DisplayGridLabel();
        s.txtGrEdit->hide();
        s.mbViewOnly = viewOnlyMode();
        if (s.mbViewOnly) {
            // The read-only pass covers the whole form, so OK and the grid are enabled again after
            // it; the other order could undo them.
            SetFormReadOnly(&s);
            s.cmdOK->setEnabled(true);
            s.grdFees->setEnabled(true);
        }
        s.GetFeesData();
        s.txtCurrencyName->setText(gstrPolCurDesc);
        // Must follow GetFeesData, because the conversion reads its amounts from the filled grid.
        if (gbConvertDispCur) s.FeePVNXQ5Conv();
        return true;
    });
    return true;
}

bool frmFeePVN_DisplayGridLabel_Core(frmFeePVN& s) {
    forms::Grid* g = s.grdFees;
    g->setFixedCols(0);
    g->setMaxCols(9);
    const char* headers[] = {"Fee Description", "Location", "Section", "Risk", "Coverage", "Type", "Value", "Extra "};
    for (int c = 0; c < 8; ++c) g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(headers[c])));
    // Wider than the old grid's columns: the descriptions are read, not guessed.
    g->setColWidth(0, 1800);
    for (int c = 1; c <= 4; ++c) g->setColWidth(c, 1700);
    g->setColWidth(kColType, 1500);
    g->setColWidth(kColValue, 1200);
    // The code and the key are kept for the click, commit and conversion cores, not for reading;
    // the key column gets no header.
    g->setColWidth(kColCode, 5);
    g->setColWidth(kColKey, 5);
    return true;
}

bool frmFeePVN_GetFeesData_Core(frmFeePVN& s) {
    // In QS the policy is addressed by office, policy, certificate, renewal and endorsement
    // numbers, with the first two arguments blank; the other modes use the reference and its
    // iteration.
    const QString text =
        gstrAppMode == u"QS"
            ? "EXEC cl_cr_charge_Details " + SQL_FormatValue(QString(), 1) + " , " + SQL_FormatValue(QString(), 1) + "," +
                  SQL_FormatValue(gstrPolicyIssOffCd, 1) + "," + SQL_FormatValue(gstrPolicyNo, 1) + "," +
                  SQL_FormatValue(QString::number(glCertNo), 2) + "," + SQL_FormatValue(gstrRenewalCertNo, 1) + "," +
                  SQL_FormatValue(QString::number(glEndorNo), 2)
            : "EXEC cl_cr_charge_Details " + SQL_FormatValue(gstrRefNo, 1) + " , " + SQL_FormatValue(gstrWipIterNo, 1);
    QVector<QStringList> rows;
    // Every row is read before a level word is translated: a translation sends its own command.
    if (!ReadCommandRows(text, &rows)) return true;
    const QString policyWord = TranslateLabel(QStringLiteral("Policy")),
                  sectionWord = TranslateLabel(QStringLiteral("Section")),
                  coverageWord = TranslateLabel(QStringLiteral("Coverage"));
    forms::Grid* g = s.grdFees;
    g->setMaxRows(int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList& row = rows[r - 1];
        // Clears what an earlier load left, since the description below is written for some rows
        // and skipped for others.
        for (int c = 0; c < 9; ++c) g->setTextMatrix(r, c, QString());
        // The description appears only on rows whose location number is 0; the same column
        // supplies the L part of the key.
        if (frmFeePVNCol(row, 5) == u"0") g->setTextMatrix(r, 0, frmFeePVNCol(row, 2));
        QString location = frmFeePVNCol(row, 7), section = frmFeePVNCol(row, 8), risk = frmFeePVNCol(row, 9), coverage = frmFeePVNCol(row, 10);
        const QString level = frmFeePVNCol(row, 13);
        QString type;
        if (level == u"P")
            type = policyWord;
        else if (level == u"C" && !coverage.trimmed().isEmpty())
            type = coverageWord;
        else if (level == u"S")
            type = sectionWord;
        // Column 3 wins unless it is zero or no number, and then column 4 is shown: 0 and 25 show
        // 25, while 10 and 25 show 10.
        QString value = standard(frmFeePVNCol(row, 3));
        if (AmountOf(value).value_or(Currency()) == Currency()) value = standard(frmFeePVNCol(row, 4));
        const QString code = frmFeePVNCol(row, 1);
        if (code == u"01" || code == u"02")
            type += QStringLiteral("(%)");
        else if (code == u"05" || code == u"06" || code == u"07")
            type += u'(' + gstrCurrencySymbol + u')';
        g->setTextMatrix(r, kColCode, code);
        // Columns 5, 14, 15 and 16 holding 1, 2, 3 and 4 give L1S2R3C4, the form SplitFeeRowKey
        // takes apart at commit.
        g->setTextMatrix(r, kColKey, u'L' + frmFeePVNCol(row, 5).trimmed() + u'S' + frmFeePVNCol(row, 14).trimmed() + u'R' +
                                         frmFeePVNCol(row, 15).trimmed() + u'C' + frmFeePVNCol(row, 16).trimmed());
        // The most specific level's description stands; a location row has no type or value.
        if (!coverage.trimmed().isEmpty()) {
            location.clear(), section.clear(), risk.clear();
        } else if (!risk.trimmed().isEmpty()) {
            location.clear(), section.clear();
        } else if (!section.trimmed().isEmpty()) {
            location.clear();
        } else if (!location.trimmed().isEmpty()) {
            // The location text left in such a row is also what makes the click core refuse to
            // edit it.
            type.clear(), value.clear();
        }
        g->setTextMatrix(r, kColType, type);
        g->setTextMatrix(r, kColValue, value);
        g->setCellHAlign(r, kColValue, forms::Grid::HAlignRight);
        g->setTextMatrix(r, 1, location);
        g->setTextMatrix(r, 2, section);
        g->setTextMatrix(r, 3, risk);
        g->setTextMatrix(r, 4, coverage);
    }
    // Bounds the conversion's loops, so it has to match the rows just placed.
    giFeeRowCount = qint16(rows.size());
    return true;
}

bool frmFeePVN_grdFees_Click_Core(frmFeePVN& s, qint16& editRow, QString& editChargeType, QString& editRowKey) {
    if (s.mbViewOnly) return true;
    forms::Grid* g = s.grdFees;
    // Taken before the commit below, which reloads the grid when it succeeds.
    const int row = g->Row(), column = g->Col();
    // Clicking elsewhere commits the open edit first. If that is refused, the click ends here and
    // the edit keeps its own row, type and key; taking the new ones would store the typed value
    // under another fee.
    if (s.txtGrEdit->isVisible() && !s.CommitChange()) return true;
    if (column != kColValue || row < 1 || row > g->MaxRows()) return true;
    if (!g->TextMatrix(row, kColLocation).isEmpty()) return true;  // location rows are not edited
    editRowKey = g->TextMatrix(row, kColKey).trimmed();
    // A row filled by the load has at least the four letters as its key, so an empty one means
    // there is no fee to edit.
    if (editRowKey.isEmpty()) {
        closeEditor(s);
        return true;
    }
    editChargeType = g->TextMatrix(row, kColCode);
    // The model does not count the header: grid row 1 is model row 0.
    const QRect cell = g->visualRect(g->model()->index(row - 1, column));
    // The cell's place is relative to the scrolled viewport and is mapped to the dialog's
    // coordinates for the editor. The editor is one pixel smaller on each side, so a cell 80 wide
    // gets an editor 78 wide.
    const QPoint at = g->viewport()->mapTo(&s, cell.topLeft());
    s.txtGrEdit->setGeometry(at.x() + 1, at.y() + 1, cell.width() - 2, cell.height() - 2);
    s.txtGrEdit->setText(g->TextMatrix(row, kColValue));
    s.txtGrEdit->show();
    s.txtGrEdit->raise();
    editRow = qint16(row);
    s.txtGrEdit->setFocus();
    s.txtGrEdit->setSelection(0, int(s.txtGrEdit->text().size()));
    return true;
}

bool frmFeePVN_txtGrEdit_KeyDown_Core(frmFeePVN& s, qint16& keyCode, qint16) {
    // The result of the commit can be ignored here, since a refused one leaves the editor open by
    // itself.
    if (keyCode == 13) {
        s.CommitChange();
    } else if (keyCode == 27) {
        closeEditor(s);
    }
    return true;
}

bool frmFeePVN_txtGrEdit_KeyPress_Core(frmFeePVN&, qint16& keyAscii) {
    const QChar c(keyAscii);
    // Backspace (8) and minus (45) pass besides digits and separators. Characters are checked one
    // at a time, so whether the whole text is a number is settled at commit.
    const bool passes = (c >= u'0' && c <= u'9') || keyAscii == 8 || keyAscii == 45 || c == DecimalMark() ||
                        (!ThousandsMark().isNull() && c == ThousandsMark());
    if (!passes) {
        keyAscii = 0;
        QApplication::beep();
    }
    return true;
}

bool frmFeePVN_CommitChange_Core(frmFeePVN& s, qint16& editRow, QString& editChargeType, QString& editRowKey) {
    forms::Grid* g = s.grdFees;
    // Kept so that a failed save can put the cell back.
    const QString stored = g->TextMatrix(editRow, kColValue);
    const std::optional<Currency> value = typedValue(s.txtGrEdit->text());
    if (!value) {
        forms::MsgBox(GetMessageText(kMsgNotANumber), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
        s.txtGrEdit->setFocus();
        return false;
    }
    const FeeRowKey key = SplitFeeRowKey(editRowKey);
    // A blank level goes to the server as 0, so a key of LSRC sends four zeros.
    const auto num = [](const QString& n) { return SQL_FormatValue(n.trimmed().isEmpty() ? QStringLiteral("0") : n, 2); };
    const QString update = "exec cl_cr_update_charges" + SQL_FormatValue(gstrRefNo, 1) + "," +
                           SQL_FormatValue(gstrWipIterNo, 1) + "," + SQL_FormatValue(editChargeType, 1) + "," +
                           num(key.location) + "," + num(key.section) + "," + num(key.risk) + "," + num(key.coverage) +
                           "," + SQL_FormatValue(value->toText(2), 3);
    const QString calc = "exec cl_cr_calc_charges" + SQL_FormatValue(gstrRefNo, 1) + "," + SQL_FormatValue(gstrWipIterNo, 1);
    // The fee and the charges worked out from it are kept together or not at all.
    bool kept = false;
    {
        SaveTransaction unit;
        // Each step runs only if the one before it succeeded: the charges are not calculated after
        // a failed update, and nothing is committed unless both commands went through.
        kept = unit.begun() && commitStep(update) && commitStep(calc) && unit.commit();
    }
    // The editor stays open with the typed text, so the user can try again or leave with Escape.
    if (!kept) {
        g->setTextMatrix(editRow, kColValue, stored);
        s.txtGrEdit->setFocus();
        return false;
    }
    closeEditor(s);
    // The calculation may have changed other fees too, so the whole grid is read again and not
    // just the edited row.
    s.GetFeesData();
    return true;
}

bool frmFeePVN_cmdOK_Click_Core(frmFeePVN& s) {
    return trapped("frmFeeGER:cmdOK_Click", [&s] {
        // Tested before the open edit, so these cases close without storing anything.
        if ((gstrAppMode == u"NS" && gbConvertDispCur) || s.mbViewOnly) {
            forms::Unload(&s);
            return true;
        }
        // A refused commit keeps the screen open instead of dropping the typed value.
        if (s.txtGrEdit->isVisible() && !s.CommitChange()) return false;
        forms::setMousePointer(forms::vbArrow);
        forms::Unload(&s);
        return true;
    });
}

bool frmFeePVN_FeePVNXQ5Conv_Core(frmFeePVN& s) {
    forms::Grid* g = s.grdFees;
    // An amount row is one whose charge carries the currency mark; a percentage goes as 0.
    const auto amountRow = [g](int r) {
        const QString code = g->TextMatrix(r, kColCode).trimmed();
        return code == u"05" || code == u"06" || code == u"07";
    };
    // One entry per row, percentages included, keeps positions aligned: rows of 100, 5 percent and
    // 40 go as 100, 0 and 40, and row 3 finds its result at index 2.
    std::vector<Currency> amounts;
    for (int r = 1; r <= giFeeRowCount; ++r)
        amounts.push_back(amountRow(r) ? ShownAmountOf(g->TextMatrix(r, kColValue)) : Currency());
    std::vector<Currency> converted;
    // On failure the grid, the caption and the view-only flag stay as they were, so the amounts
    // remain in the policy currency.
    if (const qint32 rc = ConvertToDisplayCurrencyInBlocks(amounts, converted); rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    for (int r = 1; r <= giFeeRowCount; ++r)
        if (amountRow(r) && !g->TextMatrix(r, kColValue).trimmed().isEmpty())
            g->setTextMatrix(r, kColValue, converted[size_t(r - 1)].toText(2, DecimalMark(), QChar()));
    // Converted amounts are for looking only: no fee may be typed over them and saved as if it
    // were in the policy currency; OK still closes.
    SetFormReadOnly(&s);
    // The click core checks this flag, so the grid can be enabled again without opening an editor,
    // and OK closes without a commit.
    s.mbViewOnly = true;
    s.cmdOK->setEnabled(true);
    s.grdFees->setEnabled(true);
    return true;
}

}  // namespace koru::frmFeePVN_cr
