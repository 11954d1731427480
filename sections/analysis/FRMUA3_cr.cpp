/*
 * Runs the underwriter analysis three screen: one analysis row shown in boxes and its competitors
 * shown in an editable grid. Loading sets up the grid, reads either the work copy or the issued
 * copy through the same routine, and then locks the fields for view-only use or converts amounts
 * to the display currency. The section and risk codes are taken at load because the read and save
 * commands are keyed by them. Grid events pass through the shared edit-grid helpers, which work on
 * the controls, state and column definitions held by the form. OK validates the boxes, then saves
 * the analysis row and the filled grid rows in one transaction.
 */
#include "sections/analysis/FRMUA3_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "sections/analysis/analysis_rules.h"
#include "sections/analysis/frmua3.h"

#include <QVector>

namespace koru::FRMUA3_cr {

namespace {

// Key codes as the handlers receive them: 8, 13 and 27 are compared with typed characters, 46 with
// the key code of a key-down event.
constexpr qint16 kFRMUA3KeyBackspace = 8;
constexpr qint16 kFRMUA3KeyEnter = 13;
constexpr qint16 kFRMUA3KeyEscape = 27;
constexpr qint16 kKeyDelete = 46;
// Row 0 holds the headings, so a fresh grid offers rows 1 to 14 for competitors.
constexpr int kGridRows = 15;
constexpr int kCols = 8;
// Grid column c is read from column c + 1 of a stored competitor, so the insurer in column 1 comes
// from stored column 2. The headings and the save buffer use the same order, so a change here must
// be carried into load, DispLabels and competitorCommand together.
enum Col { kSerialCol = 0, kInsurerCol, kLloydsCol, kLimitCol, kDeductCol, kPremiumCol, kProducerCol, kCommissionCol };

constexpr qint32 kMsgDeleteRow = 65, kMsgCommissionCell = 66, kMsgCommissionBox = 542, kMsgDeductibleBox = 1690;
// One message for each required box; ValidateUa3 pairs them with the boxes.
constexpr qint32 kMsgInsurer = 466, kMsgLimit = 467, kMsgDeductible = 468, kMsgPremium = 469, kMsgProducer = 470,
                 kMsgCommission = 471;
// Both cases are listed because IsValidKey compares characters case-sensitively.
const QString kYesNo = QStringLiteral("YNyn");

QString frmua3Amount(const QString& v) { return SQL_FormatValue(v, 3); }
QString frmua3Number(qint64 v) { return QString::number(v); }

bool locked() { return AnalysisViewOnly(); }

// Stored in lower case; load compares in upper case, so y and Y both tick the box again.
QString flag(const QCheckBox* box) { return forms::Value(box) != 0 ? QStringLiteral("y") : QStringLiteral("n"); }

// The serial number does not count, because selecting a row can write one into an otherwise blank
// row. A row with just a serial is therefore neither saved nor converted.
bool rowFilled(const forms::Grid* g, int row) {
    for (int c = kInsurerCol; c <= kCommissionCol; ++c)
        if (!g->TextMatrix(row, c).trimmed().isEmpty()) return true;
    return false;
}

// Work-copy text that cannot be read as an amount is shown trimmed as it was stored, so the user
// sees it instead of an empty cell.
QString gridAmount(const QString& stored, bool enquiry) {
    if (enquiry) return AnalysisStandardAmount(stored);
    const std::optional<Currency> v = ServerAmountOf(NormalizeNumberText(stored.trimmed()));
    return v ? FormatNumberPattern(*v, QStringLiteral("###,###.00")) : stored.trimmed();
}

// The analysis row and the competitors, from the work copy or the issued one; the grid grows for
// every stored competitor.
void load(frmua3& s, const QString& coverCommand, const QString& competitorsCommand, bool enquiry) {
    QVector<QStringList> rows;
    // A failed read leaves the boxes as they are and the competitors are still read. Should
    // several rows come back, each overwrites the boxes and the last one stays.
    if (ReadCommandRows(coverCommand, &rows))
        for (const QStringList& r : rows) {
            // The issued copy and the work copy show their amounts in different forms, so the
            // choice is made once here for the four amount boxes.
            const auto shown = [enquiry](const QString& v) {
                return enquiry ? AnalysisStandardAmount(v) : AnalysisPlainAmount(v);
            };
            s.txtInsurer->setText(AnalysisColumn(r, 1).trimmed());
            forms::setValue(s.chkLloyds, AnalysisColumn(r, 2).trimmed().toUpper() == u"Y" ? 1 : 0);
            s.txtLimit->setText(shown(AnalysisColumn(r, 3)));
            s.txtDeduct->setText(shown(AnalysisColumn(r, 4)));
            s.txtPremium->setText(shown(AnalysisColumn(r, 5)));
            s.txtProducer->setText(AnalysisColumn(r, 6).trimmed());
            s.txtCommision->setText(shown(AnalysisColumn(r, 7)));
            forms::setValue(s.chkClaims, AnalysisColumn(r, 8).trimmed().toUpper() == u"Y" ? 1 : 0);
        }
    // The list is used for both reads, so the analysis rows are dropped before the competitors are
    // fetched.
    rows.clear();
    if (!ReadCommandRows(competitorsCommand, &rows) || rows.isEmpty()) return;
    forms::Grid* g = s.grdCompetDtls;
    // Leaves room for the headings, the competitors and one blank row for a new entry. With 15
    // rows, 13 competitors still fit (14 is below 15), while 14 make the grid grow to 16. The grid
    // is never shrunk here.
    if (rows.size() + 1 >= g->Rows()) g->setRows(int(rows.size()) + 2);
    int at = 0;
    for (const QStringList& r : rows) {
        ++at;
        // Text columns are copied trimmed; the amount columns below go through gridAmount for
        // their display form.
        for (int c : {kSerialCol, kInsurerCol, kLloydsCol, kProducerCol}) g->setTextMatrix(at, c, AnalysisColumn(r, c + 1).trimmed());
        for (int c : {kLimitCol, kDeductCol, kPremiumCol, kCommissionCol})
            g->setTextMatrix(at, c, gridAmount(AnalysisColumn(r, c + 1), enquiry));
    }
}

// Key of the work copy, in the order both work reads take it: reference, iteration, section,
// location, risk.
QString workKey(const frmua3& s) {
    return SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," + SqlNumber(s.mstrSectCd) + "," +
           SqlNumber(AnalysisLocation()) + "," + SqlNumber(s.mstrRiskCd);
}

// Key of the issued copy, built from policy, certificate, renewal and endorsement numbers instead
// of the reference and iteration. It carries no location, and the analysis read adds the issuing
// office after it.
QString frmua3IssuedKey(const frmua3& s) {
    return SqlText(gstrPolicyNo) + "," + frmua3Number(glCertNo) + "," + SqlText(gstrRenewalCertNo) + "," + frmua3Number(glEndorNo) +
           "," + SqlNumber(s.mstrSectCd) + "," + SqlNumber(s.mstrRiskCd);
}

QString coverCommand(const frmua3& s) {
    // The values are positional, so their order is part of the procedure's interface. The location
    // goes last here, whereas competitorCommand passes it between section and risk.
    const QStringList values{SqlText(gstrPolicyIssOffCd),     SqlText(gstrRefNo),          SqlText(gstrWipIterNo),
                             SqlNumber(s.mstrSectCd),         SqlNumber(s.mstrRiskCd),     SqlText(s.txtInsurer->text()),
                             SqlText(flag(s.chkLloyds)),      SqlText(flag(s.chkClaims)),  frmua3Amount(s.txtLimit->text()),
                             frmua3Amount(s.txtDeduct->text()),  frmua3Amount(s.txtPremium->text()), SqlText(s.txtProducer->text()),
                             frmua3Amount(s.txtCommision->text()), SqlText(gstrSrcSysID),     SqlText(gstrEnsureUserID),
                             SqlText(gstrAppMode),            SqlText(gstrRefGroupCd),     frmua3Number(glPolicyRemarksId),
                             SqlNumber(AnalysisLocation())};
    return "EXEC cl_cr_tflliabw_ua3_pri " + values.join(u',');
}

// Takes a row of the save buffer, not of the grid: it must have all eight columns, with the serial
// number already reassigned by fillSaveBuffer.
QString competitorCommand(const frmua3& s, const QStringList& r) {
    const QStringList values{SqlText(gstrPolicyIssOffCd), SqlText(gstrRefNo),          SqlText(gstrWipIterNo),
                             SqlNumber(s.mstrSectCd),     SqlNumber(AnalysisLocation()), SqlNumber(s.mstrRiskCd),
                             SqlNumber(r[kSerialCol]),    SqlText(r[kInsurerCol]),     SqlText(r[kLloydsCol]),
                             frmua3Amount(r[kLimitCol]),     frmua3Amount(r[kDeductCol]),    frmua3Amount(r[kPremiumCol]),
                             SqlText(r[kProducerCol]),    frmua3Amount(r[kCommissionCol]), SqlText(gstrSrcSysID),
                             SqlText(gstrEnsureUserID),   SqlText(gstrAppMode)};
    return "EXEC cl_cr_tflcmpetw_ua3_pri " + values.join(u',');
}

// Every filled grid row in grid order, numbered 1..n whatever blank rows lie between.
void fillSaveBuffer(frmua3& s) {
    // Cleared first, so a second attempt after a refused save does not send the earlier rows
    // again.
    s.mSaveBuffer.clear();
    const forms::Grid* g = s.grdCompetDtls;
    for (int r = 1; r < g->Rows(); ++r) {
        if (!rowFilled(g, r)) continue;
        QStringList row;
        for (int c = 0; c < kCols; ++c) row << g->TextMatrix(r, c).trimmed();
        // The serial shown in the grid is replaced. With rows 1 and 3 filled and row 2 blank, the
        // buffer size is 0 and then 1, so they are saved as 1 and 2.
        row[kSerialCol] = QString::number(s.mSaveBuffer.size() + 1);
        s.mSaveBuffer << row;
    }
}

// The analysis row and its competitors, all or nothing: false leaves the stored ones as they were.
bool frmua3Save(frmua3& s) {
    SaveTransaction unit;
    // The analysis row goes first, and no competitor is sent if it is refused. Each early return
    // leaves without reaching commit.
    if (!unit.begun() || !RunSaveStep(coverCommand(s))) return false;
    fillSaveBuffer(s);
    for (const QStringList& r : s.mSaveBuffer)
        if (!RunSaveStep(competitorCommand(s, r))) return false;
    return unit.commit();
}

// Shared by the commission and deductible boxes as their text changes. The message comes before
// the reset, so the user still sees the refused entry while reading it; afterwards the box has the
// focus and holds 0.
void checkBox(QLineEdit* box, qint32 message) {
    if (!AnalysisPercentOutOfRange(box->text())) return;
    forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle);
    box->setFocus();
    box->setText(QStringLiteral("0"));
}

}  // namespace

bool frmua3_Form_Load_Core(frmua3& s) {
    WriteTraceLine(s.windowTitle());
    // Needed before anything is loaded, since the read keys are built from these two codes.
    s.mstrSectCd = AnalysisSection();
    s.mstrRiskCd = AnalysisRisk();
    {
        forms::HourglassPointer hourglass;
        CenterForm(&s);
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdX, s.cmdY, s.txtEntryBar}) w->hide();
        // The grid needs its columns and rows before DispLabels can write headings and widths into
        // them.
        s.InitGrid();
        s.ClearGrid();
        s.DispLabels();
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        s.adjustSize();
        // The fields are filled first and locked afterwards, in both the enquiry and the work
        // case.
        if (AnalysisEnquiry()) s.LoadEnqDetails();
        else s.DispDefData();
        if (AnalysisViewOnly()) s.Enablefield();
    }
    // Runs after the loaded amounts are on the screen, because it converts what the boxes and
    // cells show. It also stands outside the hourglass block, as it may have to show a message.
    if (gbConvertDispCur) s.SubUa3XQ5Conv();
    return true;
}

bool frmua3_InitGrid_Core(frmua3& s) {
    // Gives the edit-grid helpers the grid, its entry bar and the two buttons beside it. The later
    // grid and entry handlers pass this same set on, so it must be filled before the first of them
    // runs.
    s.mControls = {nullptr, s.grdCompetDtls, s.txtEntryBar, s.cmdX, s.cmdY};
    s.mGridState = EditGridState{};
    s.mGridState.InsertAllowed = -1;
    s.mGridState.DeleteAllowed = -1;
    s.mGridState.MoveMode = 1;
    // Cleared so that running the set-up again does not add to earlier definitions.
    s.mColumns.clear();
    const QString entry = QStringLiteral("0.00"), cell = QStringLiteral("###,##0.00");
    // The serial number is not edited by hand; it is filled in by SelChange and reassigned on
    // saving.
    EditGridDefineColumn(s.mColumns, kSerialCol, kEditNotInPlace, kDataNumber, 0, {}, {}, 0);
    EditGridDefineColumn(s.mColumns, kInsurerCol, kEditInTextBox, kDataText, 30, {}, {}, 0);
    EditGridDefineColumn(s.mColumns, kLloydsCol, kEditInTextBox, kDataText, 2, {}, {}, 0);
    // The four amount columns share one definition, with a plain pattern for entry and a grouped
    // one for the cell.
    for (int c : {kLimitCol, kDeductCol, kPremiumCol, kCommissionCol})
        EditGridDefineColumn(s.mColumns, qint16(c), kEditInTextBox, kDataNumber, 9, entry, cell, 0);
    EditGridDefineColumn(s.mColumns, kProducerCol, kEditInTextBox, kDataText, 50, {}, {}, 0);
    forms::Grid* g = s.grdCompetDtls;
    g->setCols(kCols);
    g->setRows(kGridRows);
    // Row 0 is kept for headings, which is why the row loops start at 1 and the handlers turn away
    // rows below 1.
    g->setFixedRows(1);
    g->setFixedCols(0);
    return true;
}

bool frmua3_ClearGrid_Core(frmua3& s) {
    // Empties the save buffer and leaves the cells of the grid alone.
    s.mSaveBuffer.clear();
    return true;
}

bool frmua3_DispLabels_Core(frmua3& s) {
    forms::Grid* g = s.grdCompetDtls;
    // One entry per grid column in the order of Col; the loop below indexes it by column number,
    // so it must keep kCols entries.
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"Serial No", 1000}, {"Insurer Name", 2000}, {"Lloyds Lead", 500}, {"Limit", 1500},
                   {"Deductible", 1500}, {"Premium", 1500},     {"Producer", 1500},   {"Commission", 1500}};
    g->setRowHeight(0, 500);
    for (int c = 0; c < kCols; ++c) {
        g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(columns[c].heading)));
        g->setColWidth(c, columns[c].width);
    }
    return true;
}

bool frmua3_DispDefData_Core(frmua3& s) {
    load(s, "EXEC cl_cr_tflliabw_ua3_prs " + workKey(s), "Execute cl_cr_tflcmpetw_ua3_prs " + workKey(s), false);
    return true;
}

bool frmua3_LoadEnqDetails_Core(frmua3& s) {
    forms::setMousePointer(forms::vbDefault);
    load(s, "EXEC cl_cr_tflliab_enq_ua3" + frmua3IssuedKey(s) + "," + SqlText(gstrPolicyIssOffCd),
         "Execute cl_cr_tflcmpet_enq_ua3" + frmua3IssuedKey(s), true);
    return true;
}

bool frmua3_Enablefield_Core(frmua3& s) {
    // The grid is not in this list: its own handlers test locked() and refuse edits, so the rows
    // can still be looked through.
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtInsurer, s.chkClaims, s.txtLimit, s.txtDeduct, s.txtPremium,
                                                     s.txtProducer, s.txtCommision, s.cmdOk, s.cmdX, s.cmdY,
                                                     s.txtEntryBar, s.chkLloyds})
        w->setEnabled(false);
    return true;
}

bool frmua3_ValidateUa3_Core(frmua3& s, bool& valid) {
    const std::pair<QLineEdit*, qint32> required[] = {{s.txtInsurer, kMsgInsurer},  {s.txtLimit, kMsgLimit},
                                                      {s.txtDeduct, kMsgDeductible}, {s.txtPremium, kMsgPremium},
                                                      {s.txtProducer, kMsgProducer}, {s.txtCommision, kMsgCommission}};
    // Without this, messages from an earlier attempt would be listed again.
    ClearValidationList();
    bool any = false;
    // Goes through all six boxes before showing anything, so the user gets the missing ones in one
    // list. Only blanks are refused; a 0 passes.
    for (const auto& [box, message] : required)
        if (RTrimBlanks(box->text()).isEmpty()) {
            AddValidationMessage(GetMessageText(message));
            any = true;
        }
    valid = !any;
    if (any) ShowValidationList();
    // The return value says that the check ran; its outcome is in valid.
    return true;
}

// Returns the key if it may be typed, else 0, and sets keyAscii to 0 as well so the key is
// dropped. With a maximum of 1, n passes in an empty cell, but is refused once the cell holds Y.
// An empty allowed list admits any character.
qint16 frmua3_IsValidKey_Core(const QString& typed, qint16& keyAscii, qint32 maxLength, const QString& allowed) {
    // Tested before the length, or a full field could be neither corrected nor confirmed.
    if (keyAscii == kFRMUA3KeyBackspace || keyAscii == kFRMUA3KeyEnter) return keyAscii;
    if (typed.trimmed().size() >= maxLength) keyAscii = 0;
    else if (!allowed.isEmpty() && !allowed.contains(QChar(ushort(keyAscii)))) keyAscii = 0;
    return keyAscii;
}

bool frmua3_cmdOK_Click_Core(frmua3& s) {
    // In view-only use OK merely closes the screen: nothing is validated or sent.
    if (AnalysisViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    if (!s.ValidateUa3()) return false;
    {
        forms::HourglassPointer hourglass;
        // Refused, nothing of it is kept: the screen stays with the entries.
        if (!frmua3Save(s)) return false;
    }
    forms::Unload(&s);
    return true;
}

bool frmua3_cmdCancel_Click_Core(frmua3& s) {
    forms::Unload(&s);
    return true;
}

bool frmua3_cmdPolicyCmts_Click_Core(frmua3&) {
    ShowAnalysisScreen(QStringLiteral("frmPolicyRemark"));
    return true;
}

bool frmua3_grdCompetDtls_Click_Core(frmua3& s) {
    if (locked()) return true;
    const int col = s.grdCompetDtls->Col();
    // The serial and Lloyds columns take no typing through a click; Lloyds is switched by
    // double-click instead.
    s.txtEntryBar->setVisible(col != kSerialCol && col != kLloydsCol);
    return true;
}

bool frmua3_grdCompetDtls_SelChange_Core(frmua3& s) {
    if (locked()) return true;
    forms::Grid* g = s.grdCompetDtls;
    // Kept so that the selection can be put back at the end, after the helper and the serial
    // numbering have worked on the grid.
    const int row = g->Row(), col = g->Col();
    if (row < 1) return true;
    s.txtEntryBar->setVisible(col > kSerialCol);
    EditGridSelChange(s.mControls, s.mGridState, s.mColumns);
    // A row takes its serial number from a filled, numbered row above it; row 1 is always 1.
    if (row == 1) g->setTextMatrix(1, kSerialCol, QStringLiteral("1"));
    else if (rowFilled(g, row - 1) && !g->TextMatrix(row - 1, kSerialCol).trimmed().isEmpty())
        g->setTextMatrix(row, kSerialCol, QString::number(g->TextMatrix(row - 1, kSerialCol).trimmed().toLongLong() + 1));
    g->setRow(row);
    g->setCol(col);
    return true;
}

bool frmua3_grdCompetDtls_DblClick_Core(frmua3& s) {
    if (locked()) return true;
    forms::Grid* g = s.grdCompetDtls;
    const int row = g->Row(), col = g->Col();
    if (row < 1) return true;
    if (col == kLloydsCol) {
        s.txtEntryBar->hide();
        const QString now = g->TextMatrix(row, col).trimmed();
        // Anything but Y turns into Y, so a blank cell becomes Y on the first double-click and N
        // on the second.
        g->setTextMatrix(row, col, now.compare(u"Y", Qt::CaseInsensitive) == 0 ? QStringLiteral("N") : QStringLiteral("Y"));
    } else if (col == kSerialCol) {
        s.txtEntryBar->hide();
    }
    EditGridShowEditor(s.mControls, s.mGridState, s.mColumns);
    return true;
}

bool frmua3_grdCompetDtls_KeyDown_Core(frmua3& s, qint16& keyCode) {
    if (locked()) return true;
    forms::Grid* g = s.grdCompetDtls;
    if (keyCode == kKeyDelete && g->Row() > 0) {
        // The key counts as handled even if the user then answers no.
        keyCode = 0;
        if (forms::MsgBox(GetMessageText(kMsgDeleteRow), forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return true;
        // At least one data row always stays.
        if (g->Rows() > 2) g->RemoveItem(g->Row());
        else for (int c = 0; c < kCols; ++c) g->setTextMatrix(1, c, QString());
        return true;
    }
    if (g->Col() > kSerialCol) EditGridKeyDown(s.mControls, s.mGridState, s.mColumns, keyCode);
    else s.txtEntryBar->hide();
    return true;
}

bool frmua3_grdCompetDtls_KeyPress_Core(frmua3& s, qint16& keyAscii) {
    if (locked()) {
        // Zeroed so that the key has no further effect in a locked grid.
        keyAscii = 0;
        return true;
    }
    forms::Grid* g = s.grdCompetDtls;
    if (g->Col() <= kSerialCol || g->Row() < 1) {
        s.txtEntryBar->hide();
        return true;
    }
    // The cell takes one character, so a cell already holding a letter refuses another one; a
    // refused key never reaches the edit-grid helper.
    if (g->Col() == kLloydsCol && s.IsValidKey(g->Text(), keyAscii, 1, kYesNo) == 0) return true;
    EditGridKeyPress(s.mControls, s.mGridState, s.mColumns, keyAscii);
    return true;
}

bool frmua3_txtEntryBar_GotFocus_Core(frmua3& s) {
    // The two buttons accompany an entry in progress; both of their click handlers hide them
    // again.
    s.cmdX->show();
    s.cmdY->show();
    return true;
}

bool frmua3_txtEntryBar_KeyPress_Core(frmua3& s, qint16& keyAscii) {
    const int col = s.grdCompetDtls->Col();
    if (col == kSerialCol) return true;
    if (col == kLloydsCol && s.IsValidKey(s.txtEntryBar->text(), keyAscii, 1, kYesNo) == 0) return true;
    // Copied first, so that the test after the helper does not depend on what the helper leaves in
    // keyAscii.
    const qint16 key = keyAscii;
    EditGridEditorKeyPress(s.mControls, s.mGridState, s.mColumns, keyAscii);
    // Enter and Escape both end the entry, so the bar is emptied once the helper has dealt with
    // the key.
    if (key == kFRMUA3KeyEnter || key == kFRMUA3KeyEscape) s.txtEntryBar->clear();
    return true;
}

bool frmua3_txtEntryBar_Change_Core(frmua3& s) {
    // Only a commission being typed is checked; text set while the bar is hidden raises no
    // message.
    if (s.grdCompetDtls->Col() != kCommissionCol || !s.txtEntryBar->isVisible()) return true;
    const Currency v = AnalysisLeadingNumber(s.txtEntryBar->text());
    // Both ends are allowed: 0 and 100 pass, 100.01 is refused and the bar emptied.
    if (v >= Currency() && v <= Currency::fromWhole(100)) return true;
    forms::MsgBox(GetMessageText(kMsgCommissionCell), forms::vbCritical, gstrAppTitle);
    s.txtEntryBar->setFocus();
    s.txtEntryBar->clear();
    return true;
}

// Gives up the entry: the focus returns to the grid, the selection is set up afresh, and the
// helper then cancels the edit.
bool frmua3_cmdX_Click_Core(frmua3& s) {
    s.grdCompetDtls->setFocus();
    s.cmdX->hide();
    s.cmdY->hide();
    frmua3_grdCompetDtls_SelChange_Core(s);
    EditGridCancelEdit(s.mControls, s.mGridState, s.mColumns);
    return true;
}

bool frmua3_cmdY_Click_Core(frmua3& s) {
    // Accepting by button follows the same path as pressing Enter in the entry bar, so both store
    // the entry alike.
    qint16 enter = kFRMUA3KeyEnter;
    frmua3_txtEntryBar_KeyPress_Core(s, enter);
    s.cmdX->hide();
    s.cmdY->hide();
    return true;
}

bool frmua3_txtCommision_Change_Core(frmua3& s) {
    checkBox(s.txtCommision, kMsgCommissionBox);
    return true;
}

bool frmua3_txtCommision_KeyPress_Core(frmua3& s, qint16& keyAscii) {
    if (keyAscii != kFRMUA3KeyEnter) return true;
    // Enter is used up as a move to the next field and does not reach the box as a character.
    keyAscii = 0;
    // As Tab would: the next control of the screen's tab order.
    if (QWidget* next = s.txtCommision->nextInFocusChain()) next->setFocus(Qt::TabFocusReason);
    return true;
}

bool frmua3_txtDeduct_Change_Core(frmua3& s) {
    checkBox(s.txtDeduct, kMsgDeductibleBox);
    return true;
}

// Replaces the shown amounts with display-currency amounts. Both conversions must be accepted
// before anything is written, so the screen never mixes converted and unconverted limits and
// premiums. Deductible and commission are not converted.
bool frmua3_SubUa3XQ5Conv_Core(frmua3& s) {
    forms::Grid* g = s.grdCompetDtls;
    // The rows with any amount of limit, deductible, premium or commission; their limit then premium.
    QVector<int> rows;
    for (int r = 1; r < g->Rows(); ++r)
        if (rowFilled(g, r)) rows << r;
    std::vector<Currency> amounts, converted;
    for (int r : rows) {
        // Two amounts per row, so the row at index i has its limit at 2i and its premium at 2i +
        // 1. With rows 1 and 4 filled, row 4 uses entries 2 and 3; the loop that writes back
        // relies on this.
        amounts.push_back(AnalysisShownAmount(g->TextMatrix(r, kLimitCol)));
        amounts.push_back(AnalysisShownAmount(g->TextMatrix(r, kPremiumCol)));
    }
    // Starts true so that an empty grid does not keep the boxes from being converted.
    bool gridDone = true;
    if (!rows.isEmpty()) {
        const qint32 rc = ConvertToDisplayCurrencyInBlocks(amounts, converted);
        if (rc != 0) {
            forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
            gridDone = false;
        }
    }
    if (gridDone) {
        // Premium is entry 0 and limit entry 1, matched when the results are shown; the third
        // entry is zero and its result is not used.
        s.dUa3FromAmt = {AnalysisShownAmount(s.txtPremium->text()), AnalysisShownAmount(s.txtLimit->text()), Currency()};
        s.dUa3ToAmt.assign(3, Currency());
        // Refused, the amounts stay as they are and the user is told why.
        const qint32 rc = ConvertToDisplayCurrency(3, s.dUa3FromAmt, s.dUa3ToAmt);
        if (rc != 0) {
            forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        } else {
            const auto show = [](QLineEdit* box, Currency v) {
                // An empty box stays empty instead of showing a zero amount; the grid cells below
                // follow the same rule.
                if (!box->text().trimmed().isEmpty()) box->setText(FormatNumberPattern(v, QStringLiteral("#####0.00")));
            };
            show(s.txtPremium, s.dUa3ToAmt[0]);
            show(s.txtLimit, s.dUa3ToAmt[1]);
            for (int i = 0; i < rows.size(); ++i) {
                const auto cell = [g](int r, int c, Currency v) {
                    if (!g->TextMatrix(r, c).trimmed().isEmpty()) g->setTextMatrix(r, c, FormatNumberPattern(v, {}));
                };
                cell(rows[i], kLimitCol, converted[size_t(2 * i)]);
                cell(rows[i], kPremiumCol, converted[size_t(2 * i + 1)]);
            }
        }
    }
    // OK is among the disabled controls, so amounts in the display currency cannot be saved from
    // this screen as if they were entered ones.
    for (QWidget* w : std::initializer_list<QWidget*>{s.chkClaims, s.chkLloyds, s.txtInsurer, s.txtProducer, s.txtLimit,
                                                     s.txtPremium, s.txtCommision, s.txtDeduct, s.cmdX, s.cmdY,
                                                     s.txtEntryBar, s.cmdOk})
        w->setEnabled(false);
    ShowDisplayCurrencyCaption(&s);
    return true;
}

}  // namespace koru::FRMUA3_cr
