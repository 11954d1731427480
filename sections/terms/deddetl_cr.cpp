/*
 * Loads, checks and saves the deductible terms of one worksheet row. Form_Load reads the row's key
 * from the grid store into the form, fills three like groups of controls and the remarks grid from
 * the server, then lays the worksheet cell's figures on top. OK checks the numbers, writes
 * everything through saveTerms and only then rewrites the cell, so the sheet never shows terms
 * that were not stored. Remarks take another path: Add, Modify and Delete write at their click.
 * The cores share mbRowRead, the row key, giDetailsMenuRow and gstrAppMode, and the load has to
 * run before the others.
 */
#include "sections/terms/deddetl_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "sections/terms/frmDeductDet.h"
#include "sections/terms/terms_calls.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <array>
#include <exception>

namespace koru::deddetl_cr {

namespace {

// Message numbers for GetMessageText: the range message belongs to PercentageBox_Change_Core, the
// cancel question to CancelConfirmed, and the three "not number" messages to validNumbers.
constexpr qint32 kMsgPercentRange = 592;
constexpr qint32 kDeddetlMsgCancel = 1752;
constexpr qint32 kMsgPercentNotNumber = 1780;
constexpr qint32 kMsgAmountNotNumber = 1781;
constexpr qint32 kMsgAggregateNotNumber = 1782;

// Lists are filled, searched and decoded with this one width, so a list filled with another width
// would give wrong codes. With 60, typeCodeOf takes the single character at index 61.
constexpr qint16 kItemWidth = 60;
// The worksheet column of the deductible text; the load reads it and OK writes it back in the same
// "A-…/P-…" form.
constexpr int kDeductibleCol = 8;
// This type stands for no deductible terms: OK then deletes the stored detail, sets the day counts
// to 0 and empties the worksheet cell.
const QString kDefaultType = QStringLiteral("A");
const QString kTypeList = QStringLiteral("DEDUCTIBLE-TYPE-CODE");

// The controls of one group of terms, in the order the reads and the write take its fields.
struct Group {
    QComboBox* type;
    QLineEdit* percentage;
    QLineEdit* amount;
    QLineEdit* aggregate;
    // Stored as one flag: "1" when this button is checked, otherwise "2", so a group with neither
    // button checked is written as "2". The load checks nonRanking for every value but "1".
    QRadioButton* zubHandling;
    QRadioButton* nonRanking;
    QLineEdit* comments;
    QComboBox* territory;
};
// The order of the three groups is a contract with the server: the load finds group i at column i
// * 7 and detailCall sends the groups in the same sequence. Reordering them would mix up stored
// terms without any error.
std::array<Group, 3> groups(frmDeductDet& s) {
    return {Group{s.cboDedType, s.txtDedPercentage, s.txtDedAmount, s.txtDedAggregate, s.optDedZUBHandling,
                  s.optDedNonRanking, s.txtDedComments, s.cboDedTerritory},
            Group{s.cboSIRType, s.txtSIRPercentage, s.txtSirAmount, s.txtSIRAggregate, s.optSIRZUBHandling,
                  s.optSIRNonRanking, s.txtSIRComments, s.cboSIRTerritory},
            Group{s.cboOtherType, s.txtOtherPercentage, s.txtOtherAmount, s.txtOtherAggregate, s.optOtherZUBHandling,
                  s.optOtherNonRanking, s.txtOtherComments, s.cboOtherTerritory}};
}

// Four decimals with the user's decimal mark and no thousands mark, so 12.5 shows as 12.5000 or
// 12,5000.
QString percentText(Currency pct) { return pct.toText(4, DecimalMark(), QChar()); }

// The type code: the character where the code starts in the list's text.
QString typeCodeOf(const QComboBox* list) { return forms::ListText(list).mid(kItemWidth + 1, 1); }
// Without a selection the code is empty; the index is tested first so that no text is decoded for
// an unselected list.
QString codeOfList(const QComboBox* list) {
    return forms::ListIndex(list) < 0 ? QString() : ListEntryCode(forms::ListText(list), kItemWidth);
}
void selectCode(QComboBox* list, const QString& code) {
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code, kItemWidth));
}

// Narrower than ViewOnly: "X" modes are also read-only, but they read through the same
// work-in-progress calls as the editing modes. Only "Q" reads with the issued policy's key.
bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

forms::Grid* remarks(frmDeductDet& s) { return s.grdRemarks; }

// With no worksheet grid the text is empty, which the load treats just like an empty cell.
QString deductibleCell() {
    return gobjGridSpread ? gobjGridSpread->GetText(kDeductibleCol, giDetailsMenuRow) : QString();
}

// The arguments are positional, so their order must stay. The values come from the load's grid row
// and mean nothing while mbRowRead is false.
QStringList rowKeyArgs(const frmDeductDet& s) {
    return {QString::number(s.mlLocNo), QString::number(s.miSectCd), QString::number(s.miRiskCd),
            QString::number(s.miCovCd)};
}
QStringList wipKeyArgs(const frmDeductDet& s) {
    return QStringList{terms::WipArg(), terms::IterationArg()} + rowKeyArgs(s);
}
// The row's numbers, as opposed to the codes in rowKeyArgs; the insert calls take them as their
// last three arguments.
QStringList objectArgs(const frmDeductDet& s) {
    return {QString::number(s.miSectNo), QString::number(s.miRiskNo), QString::number(s.miCovNo)};
}

int dayCount(const QLineEdit* box) { return ValInt32(TrimBlanks(box->text())); }

// The day-count row's call: the row key, the two counts, a blank remark.
QString dayCountCall(const frmDeductDet& s, int days, int workingDays) {
    using namespace terms;
    // This is the procedure cmdAdd uses for a remark. On reading, the load tells the day-count row
    // from the remarks by its item number 0.
    return ProcedureCall("CL_CHN_INSERT_TDEDUCTDETW_CHN",
                         wipKeyArgs(s) + QStringList{QString::number(days), QString::number(workingDays), TextArg(QString()),
                                                     TextArg(gstrSrcSysID), TextArg(gstrEnsureUserID)} +
                             objectArgs(s));
}

// A number of a box as the write sends it: thousands marks dropped, a blank 0; a text that is no
// number has been refused before.
QString numberArg(const QLineEdit* box) { return SQL_FormatValue(NormalizeNumberText(TrimBlanks(box->text())), 2); }

// After the key and the user come seven arguments for each group, 21 in all, then the row's
// numbers. Each position matches a column the load reads: type, percentage, amount, aggregate,
// handling, comments, territory.
QString detailCall(frmDeductDet& s) {
    using namespace terms;
    QStringList args = wipKeyArgs(s);
    args << TextArg(gstrEnsureUserID);
    for (const Group& g : groups(s))
        args << TextArg(typeCodeOf(g.type)) << numberArg(g.percentage) << numberArg(g.amount) << numberArg(g.aggregate)
             << TextArg(g.zubHandling->isChecked() ? QStringLiteral("1") : QStringLiteral("2")) << TextArg(g.comments->text())
             << TextArg(codeOfList(g.territory).left(3));
    return ProcedureCall("cl_cr_tdeductdetw_pri", args + objectArgs(s));
}

// The deductible amount in US dollars (0 when the server gives none).
bool amountInDollars(Currency amount, Currency* dollars) {
    QVector<QStringList> rows;
    // The amount goes into command text, so it always has a point as decimal mark, whatever the
    // user's own mark is.
    if (!ReadCommandRows(terms::ProcedureCall("CL_CHN_CONV_AMT_TO_US", {terms::WipArg(), terms::IterationArg(),
                                                                        amount.toText(4, u'.', QChar())}),
                         &rows))
        return false;
    *dollars = rows.isEmpty() ? Currency() : ServerAmountOf(TrimBlanks(rows.last().value(0))).value_or(Currency());
    return true;
}

// The class of a line "06" product, stored beside the section's other further details.
bool saveClassCode(frmDeductDet& s, const QString& typeCode) {
    // A blank or unreadable amount counts as 0 here, which leads to one of the classes without an
    // amount.
    const Currency amount = AmountOf(TrimBlanks(s.txtDedAmount->text())).value_or(Currency());
    const int days = dayCount(s.intNoOfDays), working = dayCount(s.intNoOfWorkingDays);
    Currency dollars;
    // The class depends on dollars only for an amount without days on a type other than "A", so
    // the server is asked only then; amountInDollars stands last in the chain for that reason. An
    // amount of 5,000 with 3 days skips the conversion and gives "09".
    if (typeCode != kDefaultType && amount != Currency() && days == 0 && working == 0 &&
        !amountInDollars(amount, &dollars))
        return false;
    using namespace terms;
    return RunSaveStep(ProcedureCall(
        "CL_CHN_INS_TPPRPTYW_ADTNL_CHN",
        {WipArg(), IterationArg(), QString::number(s.mlLocNo), QString::number(s.miSectNo), TextArg(gstrProductCd),
         TextArg(kTypeList), QStringLiteral("NULL"),
         TextArg(DeductibleClassCode(typeCode, amount, dollars, days, working)), TextArg(gstrSrcSysID),
         TextArg(gstrEnsureUserID), TextArg(gstrAppMode)}));
}

// Detail, day counts and class, all or nothing.
bool saveTerms(frmDeductDet& s, const QString& typeCode) {
    // Every failing step returns before commit(), so a later failure, even in the class code,
    // leaves none of the earlier steps committed. New writes that belong to OK go between begun()
    // and commit().
    SaveTransaction unit;
    if (!unit.begun()) return false;
    if (typeCode != kDefaultType) {
        if (!s.cboDedType->currentText().isEmpty() && !RunSaveStep(detailCall(s))) return false;
        const int days = dayCount(s.intNoOfDays), working = dayCount(s.intNoOfWorkingDays);
        // The day-count row is sent when either count is not 0 or the first remark row has text;
        // terms with neither make no such call.
        if ((days != 0 || working != 0 || !TrimBlanks(remarks(s)->TextMatrix(1, 1)).isEmpty()) &&
            !RunSaveStep(dayCountCall(s, days, working)))
            return false;
    } else {
        // Type "A" keeps no terms: the detail is deleted and both counts are written as 0,
        // whatever the boxes still show.
        if (!RunSaveStep(terms::ProcedureCall("CL_CHN_TDEDUCTDETW_PRD", wipKeyArgs(s)))) return false;
        if (!RunSaveStep(dayCountCall(s, 0, 0))) return false;
    }
    if (TrimBlanks(gstrMajorlineCd) == u"06" && !saveClassCode(s, typeCode)) return false;
    return unit.commit();
}

// Must run before saveTerms, because numberArg formats the boxes without testing them. A blank box
// passes. The first bad box ends the check with its own message, so the user sees one message at a
// time, in the order amount, percentage, aggregate of each group.
bool validNumbers(frmDeductDet& s) {
    for (const Group& g : groups(s)) {
        const std::pair<QLineEdit*, qint32> boxes[] = {
            {g.amount, kMsgAmountNotNumber}, {g.percentage, kMsgPercentNotNumber}, {g.aggregate, kMsgAggregateNotNumber}};
        for (const auto& [box, message] : boxes)
            if (!TrimBlanks(box->text()).isEmpty() && !AmountOf(TrimBlanks(box->text()))) {
                forms::MsgBox(GetMessageText(message), forms::vbOKOnly);
                return false;
            }
    }
    return true;
}

// The part of the cell after "A-" or "P-" up to the next "/".
QString cellPart(const QString& cell, const QString& mark) {
    // In "A-5,000/P-10" the mark "A-" gives "5,000" and "P-" gives "10"; without a following slash
    // the length is -1, which takes the rest of the text. A missing mark gives an empty string.
    const qsizetype at = cell.indexOf(mark);
    if (at < 0) return QString();
    const qsizetype from = at + mark.size();
    const qsizetype slash = cell.indexOf(u'/', from);
    return cell.mid(from, slash < 0 ? -1 : slash - from);
}

// The buttons of the remarks in the modes that may change them.
void enableRemarkEdits(frmDeductDet& s, bool on) {
    s.cmdModify->setEnabled(on);
    s.cmdDelete->setEnabled(on);
}

// Tells whether the selected remark is stored on the server, which is so when column 0 holds a
// number above 0. The blank placeholder row has no number and gives false. Modify and Delete take
// the row and item number from here, and both pointers may be left out.
bool selectedHasItem(frmDeductDet& s, int* row = nullptr, qint16* item = nullptr) {
    forms::Grid* g = remarks(s);
    // Row 0 is the heading, so a selection there, or none, is moved to the first remark row.
    const int r = std::max(1, g->SelStartRow());
    if (row) *row = r;
    if (g->Rows() < 2 || r >= g->Rows()) return false;
    const QString number = TrimBlanks(g->TextMatrix(r, 0));
    bool ok = false;
    const int value = number.toInt(&ok);
    if (item) *item = qint16(value);
    return ok && value > 0;
}

}  // namespace

bool ViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"X";
}

bool CancelConfirmed() {
    // The whole mode is compared here, not its first letter as in ViewOnly.
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS" || gstrAppMode == u"PS") return true;
    return forms::MsgBox(GetMessageText(kDeddetlMsgCancel), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

QString DeductibleClassCode(const QString& typeCode, Currency amount, Currency dollars, int days, int workingDays) {
    if (typeCode == u"A") return QStringLiteral("01");
    const bool counted = days != 0 || workingDays != 0;
    // Only this branch reads dollars; callers may pass 0 in all other cases, as saveClassCode
    // does. The limits are inclusive: exactly 25,000 gives "03" and 25,000.01 gives "04".
    if (amount != Currency() && !counted) {
        if (dollars <= Currency::fromWhole(25000)) return QStringLiteral("03");
        if (dollars <= Currency::fromWhole(100000)) return QStringLiteral("04");
        if (dollars <= Currency::fromWhole(1000000)) return QStringLiteral("05");
        return QStringLiteral("06");
    }
    if (amount != Currency()) return QStringLiteral("09");
    // Either count above 5 is enough: 2 days with 6 working days give "08", 5 with 5 give "07".
    if (counted) return days > 5 || workingDays > 5 ? QStringLiteral("08") : QStringLiteral("07");
    return QStringLiteral("02");
}

// Amount "5,000" and percentage "10.0000" give "A-5,000/P-10.0000"; the slash appears only when
// both parts do. The load splits this text again with cellPart, so marks and separator must stay
// the same in both places.
QString DeductibleText(const QString& typeCode, const QString& amount, const QString& percentage) {
    if (typeCode == u"A") return QString();
    QString text;
    if (!TrimBlanks(amount).isEmpty()) text = QStringLiteral("A-") + TrimBlanks(amount);
    const auto pct = AmountOf(TrimBlanks(percentage));
    // A percentage of 0 is left out in any spelling, since its value is compared; a text that is
    // no number is kept as typed.
    if (!TrimBlanks(percentage).isEmpty() && !(pct && *pct == Currency())) {
        if (!text.isEmpty()) text += u'/';
        text += QStringLiteral("P-") + percentage;
    }
    return text;
}

// Turns an exception into a message and false, the same result a core gives when it refuses, so
// the caller needs no handling of its own. Errors that are not a RuntimeError are shown with
// number 0.
bool TrappedCore(frmDeductDet& s, bool (*core)(frmDeductDet&)) {
    try {
        return core(s);
    } catch (const RuntimeError& e) {
        forms::MsgBox(QStringLiteral("Error Number:%1 - %2").arg(e.number()).arg(e.description()), forms::vbOKOnly);
    } catch (const std::exception& e) {
        forms::MsgBox(QStringLiteral("Error Number:%1 - %2").arg(0).arg(QString::fromUtf8(e.what())), forms::vbOKOnly);
    }
    return false;
}

// --- Opening --------------------------------------------------------------------------------------

bool frmDeductDet_sDisplayGridLabelsRemarks_Core(frmDeductDet& s) {
    forms::Grid* g = remarks(s);
    g->setTextMatrix(0, 0, TranslateLabel(QStringLiteral("Item No")));
    g->setTextMatrix(0, 1, TranslateLabel(QStringLiteral("Remarks")));
    g->setColWidth(0, 1000);
    g->setColWidth(1, 4000);
    g->hide();
    g->show();
    return true;
}

// The order matters: lists are filled before codes are selected in them, the row key is read
// before any server call, the worksheet cell is applied after the stored terms so that it wins,
// and a view-only screen is locked last, once everything is filled.
bool frmDeductDet_Form_Load_Core(frmDeductDet& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    for (QComboBox* list : {s.cboDedTerritory, s.cboSIRTerritory, s.cboOtherTerritory})
        FillRefTableList(QStringLiteral("COUNTRY-CODE"), list, kItemWidth, QStringLiteral("Y"));
    for (QComboBox* list : {s.cboDedType, s.cboSIRType, s.cboOtherType}) {
        FillRefTableList(kTypeList, list, kItemWidth, QStringLiteral("Y"));
        // No entry stays selected after filling; the step that sets the default type further down
        // recognises a row without a stored type by this index below 0.
        forms::setListIndex(list, -1);
    }
    for (QComboBox* list : {s.cboDedTerritory, s.cboSIRTerritory, s.cboOtherTerritory}) forms::setListIndex(list, -1);
    QString typeCode = kDefaultType;
    CenterForm(&s);

    forms::Grid* g = remarks(s);
    g->setGridStyle(forms::Grid::FlexGrid);
    g->setCols(2);
    // Only the heading for now; remarks are appended below it.
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);

    GridRow row;
    GridEmptyRow(row);
    // The grid store counts rows from one less than the worksheet: worksheet row 5 is physical row
    // 4. A result of 0 means the row was read, and the other cores test mbRowRead before they
    // write.
    s.mbRowRead = GridGetPhysicalRow(qint16(giDetailsMenuRow - 1), row) == 0;
    if (s.mbRowRead) {
        s.mlLocNo = row.LocNo;
        s.miSectCd = row.SectCd;
        s.miRiskCd = row.RiskCd;
        s.miCovCd = row.CovCd;
        s.miSectNo = row.SectNo;
        s.miRiskNo = row.RiskNo;
        s.miCovNo = row.CovNo;
    } else {
        // Nothing is written under a row this opening did not read.
        forms::MsgBox(TranslateLabel(QStringLiteral("The worksheet line could not be read; nothing is saved.")),
                      forms::vbExclamation, gstrAppTitle);
        s.cmdOK->setEnabled(false);
        s.txtRemarks->setReadOnly(true);
    }
    s.sDisplayGridLabelsRemarks();

    if (s.mbRowRead) {
        QVector<QStringList> rows;
        // An enquiry reads by the issued policy's key, all other modes by the work-in-progress
        // key. The latter call also says whether the worksheet cell is blank, "Y", or has text,
        // "N".
        const bool read =
            enquiry() ? ReadCommandRows(terms::ProcedureCall("cl_cr_tdeductdet_enq_prs", terms::IssuedKeyArgs() + rowKeyArgs(s)),
                                        &rows)
                      : ReadCommandRows(terms::ProcedureCall(
                                            "cl_cr_tdeductdetw_prs",
                                            wipKeyArgs(s) << terms::TextArg(TrimBlanks(deductibleCell()).isEmpty()
                                                                                ? QStringLiteral("Y")
                                                                                : QStringLiteral("N"))),
                                        &rows);
        // Codes are gathered first and selected after the loop, so each list is set once, from the
        // last row returned.
        std::array<QString, 3> types, territories;
        for (const QStringList& r : read ? rows : QVector<QStringList>{}) {
            const auto all = groups(s);
            for (int i = 0; i < 3; ++i) {
                const Group& grp = all[size_t(i)];
                // Seven columns for each group: the third group starts at column 14 with its type
                // and ends at column 20 with its territory.
                const int at = i * 7;
                types[size_t(i)] = TrimBlanks(r.value(at));
                territories[size_t(i)] = TrimBlanks(r.value(at + 6));
                // A value that does not parse as a server amount is shown as it came instead of
                // being blanked.
                const auto pct = ServerAmountOf(TrimBlanks(r.value(at + 1)));
                grp.percentage->setText(pct ? percentText(*pct) : TrimBlanks(r.value(at + 1)));
                const auto amount = ServerAmountOf(TrimBlanks(r.value(at + 2)));
                grp.amount->setText(amount ? StandardText(*amount) : TrimBlanks(r.value(at + 2)));
                grp.aggregate->setText(NormalizeNumberText(TrimBlanks(r.value(at + 3))));
                (TrimBlanks(r.value(at + 4)) == u"1" ? grp.zubHandling : grp.nonRanking)->setChecked(true);
                grp.comments->setText(TrimBlanks(r.value(at + 5)));
            }
        }
        if (read && !rows.isEmpty()) {
            const auto all = groups(s);
            for (int i = 0; i < 3; ++i) {
                selectCode(all[size_t(i)].type, types[size_t(i)]);
                selectCode(all[size_t(i)].territory, territories[size_t(i)]);
            }
            // The first group's type also serves as the fallback when its list has no selection
            // further down; a blank one becomes the default type.
            typeCode = types[0];
        }

        QVector<QStringList> remarkRows;
        const QString remarkCall =
            enquiry() ? terms::ProcedureCall("CL_CHN_SELECT_TDEDUCTDET_CHN", terms::IssuedKeyArgs() + rowKeyArgs(s))
                      : terms::ProcedureCall("CL_CHN_SELECT_TDEDUCTDETW_CHN", wipKeyArgs(s));
        if (ReadCommandRows(remarkCall, &remarkRows))
            for (const QStringList& r : remarkRows) {
                // Item 0 carries the day counts in columns 0 and 1 and never enters the grid. Any
                // other row is a remark with its number in column 2 and its text in column 3.
                if (TrimBlanks(r.value(2)) == u"0") {
                    s.intNoOfDays->setText(TrimBlanks(r.value(0)));
                    s.intNoOfWorkingDays->setText(TrimBlanks(r.value(1)));
                } else {
                    g->AddItem(TrimBlanks(r.value(2)) + u'\t' + TrimBlanks(r.value(3)));
                }
            }
    }
    // Keeps at least one row below the heading. cmdAdd fills this blank row first, and cmdDelete
    // keeps the same rule by blanking the last remark instead of removing it.
    if (g->Rows() == 1) g->AddItem(QStringLiteral("\t"));
    // A row with no detail takes the default type.
    if (forms::ListIndex(s.cboDedType) < 0) selectCode(s.cboDedType, typeCode.isEmpty() ? kDefaultType : typeCode);

    // The worksheet cell's amount and percentage win over the stored ones.
    const QString cell = TrimBlanks(deductibleCell()).toUpper();
    // Type "A" has no figures, so the cell is ignored for it. The cell was put in upper case
    // above, so "a-500" is found as well.
    if (typeCodeOf(s.cboDedType) != kDefaultType) {
        if (cell.contains(u"A-")) {
            const QString amount = cellPart(cell, QStringLiteral("A-"));
            const auto value = AmountOf(TrimBlanks(amount));
            s.txtDedAmount->setText(value ? StandardText(*value) : amount);
        }
        if (cell.contains(u"P-")) {
            const QString pct = cellPart(cell, QStringLiteral("P-"));
            const auto value = AmountOf(TrimBlanks(pct));
            // Keeps this setText from raising the box's change signals, as
            // PercentageBox_LostFocus_Core does when it reformats.
            const QSignalBlocker quiet(s.txtDedPercentage);
            s.txtDedPercentage->setText(value ? percentText(*value) : pct);
        }
    }
    if (ViewOnly()) SetFormControlsEditable(&s, false);
    return true;
}

// --- Fields ---------------------------------------------------------------------------------------

bool AmountBox_LostFocus_Core(QLineEdit* box) {
    // Text that is no number is left as typed, so the user can correct it; validNumbers refuses it
    // at OK.
    if (const auto amount = AmountOf(TrimBlanks(box->text()))) box->setText(StandardText(*amount));
    return true;
}

bool PercentageBox_LostFocus_Core(QLineEdit* box) {
    if (const auto pct = AmountOf(TrimBlanks(box->text()))) {
        // Reformatting 12.5 to four decimals changes the text without a new entry by the user, so
        // the box raises no signal for it.
        const QSignalBlocker quiet(box);
        box->setText(percentText(*pct));
    }
    return true;
}

bool PercentageBox_Change_Core(QLineEdit* box) {
    const auto pct = AmountOf(TrimBlanks(box->text()));
    // Text that is not a number yet, or blank, passes here and is left to validNumbers. Both 0 and
    // 100 are allowed; 150 brings the message and becomes 0.
    if (!pct || (*pct >= Currency() && *pct <= Currency::fromWhole(100))) return true;
    forms::MsgBox(GetMessageText(kMsgPercentRange), forms::vbCritical, gstrAppTitle);
    box->setFocus(Qt::OtherFocusReason);
    // Set before the text is replaced, so that the correction does not raise a second change
    // signal.
    const QSignalBlocker quiet(box);
    box->setText(QStringLiteral("0"));
    return true;
}

// --- OK and Cancel --------------------------------------------------------------------------------

bool frmDeductDet_cmdOK_Click_Core(frmDeductDet& s) {
    // Without a row key or in a read-only mode OK only closes; nothing is checked or written.
    if (ViewOnly() || !s.mbRowRead) {
        forms::Unload(&s);
        return true;
    }
    if (!validNumbers(s)) return false;
    const QString typeCode = typeCodeOf(s.cboDedType);
    // A failed save returns false with the screen still open and the worksheet cell untouched.
    if (!saveTerms(s, typeCode)) return false;
    const QString text = DeductibleText(typeCode, s.txtDedAmount->text(), s.txtDedPercentage->text());
    if (gobjGridSpread) {
        // Comes after the commit, so the cell follows what was stored. For type "A" the text is
        // empty and clears the cell. The change handler is called explicitly for the new value.
        gobjGridSpread->SetText(kDeductibleCol, giDetailsMenuRow, text);
        GridChangeHandler(giDetailsMenuRow, kDeductibleCol);
    }
    forms::Unload(&s);
    return true;
}

bool frmDeductDet_cmdCancel_Click_Core(frmDeductDet& s) {
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

// --- Remarks --------------------------------------------------------------------------------------

bool frmDeductDet_cmdAdd_Click_Core(frmDeductDet& s) {
    if (!s.mbRowRead || ViewOnly()) return true;
    forms::Grid* g = remarks(s);
    using namespace terms;
    QVector<QStringList> rows;
    const QString call = ProcedureCall(
        "CL_CHN_INSERT_TDEDUCTDETW_CHN",
        wipKeyArgs(s) + QStringList{QString::number(dayCount(s.intNoOfDays)), QString::number(dayCount(s.intNoOfWorkingDays)),
                                    TextArg(s.txtRemarks->text()), TextArg(gstrSrcSysID), TextArg(gstrEnsureUserID)} +
            objectArgs(s));
    // The grid changes only for a remark the server took and numbered.
    if (!RunSaveStep(call, &rows)) return false;
    // The item number must come back from the server: without it the new row could be neither
    // changed nor deleted later, since selectedHasItem would refuse it.
    if (rows.isEmpty() || TrimBlanks(rows.first().value(0)).isEmpty()) {
        forms::MsgBox(TranslateLabel(QStringLiteral("The remark was not stored; please add it again.")), forms::vbExclamation,
                      gstrAppTitle);
        return false;
    }
    // The last row is reused while it has no item number, which is the case for the blank row of
    // an empty grid; otherwise a new row is appended. The number and text shown are the ones the
    // server returned.
    int last = g->Rows() - 1;
    if (!TrimBlanks(g->TextMatrix(last, 0)).isEmpty()) {
        g->AddItem(QStringLiteral("\t"));
        last = g->Rows() - 1;
    }
    g->setTextMatrix(last, 0, TrimBlanks(rows.first().value(0)));
    g->setTextMatrix(last, 1, TrimBlanks(rows.first().value(1)));
    g->setRow(last);
    g->setCol(0);
    enableRemarkEdits(s, true);
    s.txtRemarks->clear();
    return true;
}

bool frmDeductDet_cmdModify_Click_Core(frmDeductDet& s) {
    int row = 0;
    qint16 item = 0;
    // A row without an item number has nothing stored to change.
    if (!s.mbRowRead || ViewOnly() || !selectedHasItem(s, &row, &item)) return true;
    using namespace terms;
    // The server is changed first and the grid after it, so a refused update leaves the old text
    // in view.
    if (!RunSaveStep(ProcedureCall("CL_CHN_UPDATE_TDEDUCTDETW_CHN",
                                   wipKeyArgs(s) + QStringList{QString::number(item), TextArg(s.txtRemarks->text()),
                                                               TextArg(gstrEnsureUserID)})))
        return false;
    remarks(s)->setTextMatrix(row, 1, TrimBlanks(s.txtRemarks->text()));
    s.txtRemarks->clear();
    return true;
}

bool frmDeductDet_cmdDelete_Click_Core(frmDeductDet& s) {
    int row = 0;
    qint16 item = 0;
    if (!s.mbRowRead || ViewOnly() || !selectedHasItem(s, &row, &item)) return true;
    using namespace terms;
    if (!RunSaveStep(ProcedureCall("CL_CHN_DELETE_TDEDUCTDETW_CHN",
                                   wipKeyArgs(s) + QStringList{QString::number(item), TextArg(gstrAppMode)})))
        return false;
    forms::Grid* g = remarks(s);
    // The count includes the heading: with 3 rows one remark remains after the removal, with 2
    // this is the last remark, so its cells are emptied and the row stays for the next Add.
    if (g->Rows() > 2) {
        g->RemoveItem(row);
    } else {
        g->setTextMatrix(row, 0, QString());
        g->setTextMatrix(row, 1, QString());
        enableRemarkEdits(s, false);
    }
    s.txtRemarks->clear();
    return true;
}

bool frmDeductDet_grdRemarks_Click_Core(frmDeductDet& s) {
    forms::Grid* g = remarks(s);
    if (g->Rows() < 2) return true;
    // A click on the heading is taken as one on the first remark.
    const int row = std::max(1, g->SelStartRow());
    s.txtRemarks->setText(g->TextMatrix(row, 1));
    // A blank remark gives nothing to change, so the buttons keep their state.
    if (TrimBlanks(s.txtRemarks->text()).isEmpty()) return true;
    const QString first = gstrAppMode.left(1).toUpper();
    if (first == u"X") {
        s.cmdAdd->setEnabled(false);
        enableRemarkEdits(s, false);
    } else if (first != u"Q" && s.mbRowRead) {
        enableRemarkEdits(s, true);
    }
    return true;
}

// Add needs only some text in the box, while Modify and Delete also need a selected row with an
// item number. An emptied box turns off Add and Modify but leaves Delete as it is, because
// deleting does not use the text.
bool frmDeductDet_txtRemarks_Change_Core(frmDeductDet& s) {
    if (s.txtRemarks->text().isEmpty()) {
        s.cmdAdd->setEnabled(false);
        s.cmdModify->setEnabled(false);
        return true;
    }
    if (ViewOnly() || !s.mbRowRead) return true;
    s.cmdAdd->setEnabled(true);
    if (selectedHasItem(s)) enableRemarkEdits(s, true);
    return true;
}

}  // namespace koru::deddetl_cr
