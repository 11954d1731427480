/*
 * Runs the shared life of the casualty screens: opening, code lists, loading, OK, Cancel and
 * saving. The functions reach a screen only through CasualtyScreen, whose hooks supply what
 * differs by kind. Data goes from the stored procedures' rows into gobjCasSect and from there to
 * the controls; a save takes the controls' choices back into that object and writes it out. The
 * gcolCas lists turn codes into drop-down positions and back, so they must be filled before a
 * section is shown or saved. SaveCasualtyUnit wraps the writes in one transaction and hands out
 * new row ids only after the commit.
 */
#include "sections/casualty/modCHNCasualtyDtls_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/casualty/casualty_section.h"
#include "worksheet/gridstore.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace koru::modCHNCasualtyDtls_cr {

namespace {

constexpr qint32 kMsgNoBusiness = 12125;
constexpr qint32 kMsgNoProductType = 12105;
constexpr qint32 kMsgNoLimit = 12156;
constexpr qint32 kMsgSaved = 12104;
constexpr qint32 kMsgLeave = 12099;
// Yellow when the low byte is red; read as red-green-blue, the same value would be cyan.
constexpr qint32 kYellow = 0x00FFFF;
constexpr qint32 kScreenCodeFailed = 1000;
const QString kDefaultPlace = QStringLiteral("006");

using Kind = CasualtyScreen::Kind;

QString text(const QString& v) { return SQL_FormatValue(TrimBlanks(v), 1); }
QString number(qint64 n) { return QString::number(n); }
QString amount(Currency c) { return SQL_FormatValue(NormalizeNumberText(c), 3); }
// A never-set date goes as a blank literal: the server keeps no date.
QString dateLiteral(const QDateTime& d) { return SQL_FormatValue(d.isValid() ? DateToText(d) : QString(), 4); }

// A stored number column: a blank reads 0; any other text that is no number is a type mismatch.
Currency amountColumn(const QString& column) {
    const QString t = TrimBlanks(column);
    if (t.isEmpty()) return Currency();
    if (const auto a = ServerAmountOf(t)) return *a;
    throw RuntimeError(13, QStringLiteral("Type mismatch: \"%1\" is not a number.").arg(t));
}
// A blank id becomes -1, which keeps it apart from a stored 0. Halves round to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4.
qint32 idColumn(const QString& column) {
    return TrimBlanks(column).isEmpty() ? -1 : qint32(amountColumn(column).round(0, Rounding::HalfToEven).toShortText().toLong());
}
// Unlike idColumn, a blank gives 0 here. QString::toShort also gives 0 for text outside -32768 to
// 32767.
qint16 wholeColumn(const QString& column) {
    return qint16(amountColumn(column).round(0, Rounding::HalfToEven).toShortText().toShort());
}

// The policy key the reads and writes share after the WIP: office, policy, certificate, renewal,
// endorsement.
QStringList policyKey() {
    return {text(gstrPolicyIssOffCd), text(gstrPolicyNo), number(glCertNo), text(gstrRenewalCertNo), number(glEndorNo)};
}

// The reads' ten arguments: the WIP and iteration with all their characters, the policy key, the
// location and section, the enquiry flag.
QString readCall(const CasualtyScreen& s, const char* procedure) {
    return QStringLiteral("EXEC %1 ").arg(QLatin1String(procedure)) +
           (QStringList{QuotedText(gstrRefNo), QuotedText(gstrWipIterNo)} + policyKey() +
            QStringList{number(s.mRow.LocNo), number(s.mRow.SectNo), CasReadsIssuedCopy() ? QStringLiteral("1") : QStringLiteral("0")})
               .join(QStringLiteral(", "));
}

// The writes' nine key arguments.
QStringList writeKey(const CasualtyScreen& s) {
    // The arguments are positional and shared by the section, detail and occupation writes, so a
    // change here alters all three calls. The two delete calls build their own shorter key.
    return QStringList{text(gstrRefNo), text(gstrWipIterNo)} + policyKey() +
           QStringList{number(s.mRow.LocNo), number(s.mRow.SectNo)};
}

QString call(const char* procedure, const QStringList& args) {
    return QStringLiteral("EXEC %1 ").arg(QLatin1String(procedure)) + args.join(QStringLiteral(", "));
}

// Goes at the end of the detail and occupation writes, but before the liability limit code in the
// section write.
QStringList audit() { return {text(gstrSrcSysID), text(gstrEnsureUserID)}; }

// Shows a stored code: a blank one is the blank item (no choice where there is none), a listed
// one its item; an unlisted one leaves the choice as it was.
void showCode(QComboBox* combo, const RefTabPairs& pairs, const QString& code, bool blankFirst) {
    if (!combo) return;
    const int index = CasComboIndex(pairs, code, blankFirst);
    // CasComboIndex gives -1 both for an unlisted code and for a blank code in a list without a
    // blank item. The second test tells them apart: the blank code clears the choice, the unlisted
    // one is ignored.
    if (index >= 0 || TrimBlanks(code).isEmpty()) forms::setListIndex(combo, index);
}

// The code of a choice for the save: the drop-down's code, or what the section held while it has
// no choice. A blank item stands for no code.
QString chosenOr(const QComboBox* combo, const RefTabPairs& pairs, bool blankFirst, const QString& held) {
    if (!combo || combo->currentIndex() < 0) return held;
    return CasComboCode(combo, pairs, blankFirst);
}

// Selects the entry of code "006" in the drop-down, if the list has it.
void selectDefaultPlace(QComboBox* combo, const RefTabPairs& pairs, bool blankFirst) {
    // A blank first item pushes each entry down by one, so pair 4 is item 5. The loop runs to the
    // end, so if the code were listed twice the later entry would stay selected.
    for (int i = 0; i < pairs.size(); ++i)
        if (TrimBlanks(pairs[i].dataElementCode).toUpper() == kDefaultPlace)
            forms::setListIndex(combo, blankFirst ? i + 1 : i);
}

// Asks the server which screen belongs to the section. The section code goes out with at least two
// digits, 7 as "07". No rows gives an empty string, which matches neither title in CasScreenLoad;
// a failed read throws instead.
QString screenCodeOfSection(const CasualtyScreen& s) {
    QVector<QStringList> rows;
    const QString command = QStringLiteral("exec cl_cr_get_section_form ") +
                            QStringList{SQL_FormatValue(gstrRefGroupCd, 1), SQL_FormatValue(gstrProductCd, 1),
                                        SQL_FormatValue(QString::number(s.mRow.SectCd).rightJustified(2, u'0'), 1),
                                        SQL_FormatValue(gvProdEffDt, 1)}
                                .join(u',');
    if (!ReadCommandRows(command, &rows))
        throw RuntimeError(kScreenCodeFailed, QStringLiteral("The section's screen could not be read."));
    return rows.isEmpty() ? QString() : TrimBlanks(rows.last().value(0));
}

// Every control made non-editable and every grid read-only; OK and Cancel only close.
void setViewOnly(CasualtyScreen& s) {
    const CasualtyControls& c = s.casControls();
    for (forms::Grid* g : c.form->findChildren<forms::Grid*>()) g->setOperationMode(forms::Grid::OperationReadOnly);
    SetFormReadOnly(c.form);
    // Enabled again after SetFormReadOnly, so that the user can still close the screen whatever
    // that call did to the buttons.
    c.cmdOK->setEnabled(true);
    c.cmdCancel->setEnabled(true);
}

}  // namespace

// Decides by the first letter of the mode, in either case. Q and X are view only; E is so only for
// endorsement types 80 and 81, so mode "E" with type "80" locks the screen while "E" with type
// "10" leaves it open.
bool CasViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"X" ||
           (letter == u"E" && (TrimBlanks(gstrEndtTypeCd) == u"80" || TrimBlanks(gstrEndtTypeCd) == u"81"));
}

// Compares the whole mode, not its first letter. A mode that passes here starts with Q and is
// therefore view only as well.
bool CasReadsIssuedCopy() { return gstrAppMode == u"QS"; }

// FindRefTabPosition counts from 1 and gives 0 when the code is not listed, while drop-down items
// count from 0. A code in third place is item 3 behind a blank item and item 2 without one. The
// result -1 means no choice.
int CasComboIndex(const RefTabPairs& pairs, const QString& code, bool blankFirst) {
    if (TrimBlanks(code).isEmpty()) return blankFirst ? 0 : -1;
    const int position = FindRefTabPosition(pairs, code);
    if (position == 0) return -1;
    return blankFirst ? position : position - 1;
}

// The reverse of CasComboIndex. A null drop-down, no choice and the blank item all end with a
// negative entry and give an empty code; with a blank item, index 3 reads pairs[2]. The blankFirst
// passed here must be the one the list was filled with, or the code comes from the neighbouring
// entry.
QString CasComboCode(const QComboBox* combo, const RefTabPairs& pairs, bool blankFirst) {
    const int index = combo ? combo->currentIndex() : -1;
    const int entry = blankFirst ? index - 1 : index;
    return entry >= 0 && entry < pairs.size() ? pairs[entry].dataElementCode : QString();
}

// Entries keep the order of pairs, because CasGridEntryCode and CasShowGridCode find a code by its
// position alone. The grid's blank entry is a single space.
QString CasGridComboList(const RefTabPairs& pairs, bool blankFirst) {
    QStringList items;
    if (blankFirst) items << QStringLiteral(" ");
    for (const clsCHNReftab& p : pairs) items << p.eleValueDescText;
    return items.join(u'\t');
}

// Entries count from 0, with the same shift as in CasComboCode: behind a blank, entry 1 is
// pairs[0] and entry 0 has no code.
QString CasGridEntryCode(const RefTabPairs& pairs, int entry, bool blankFirst) {
    const int index = blankFirst ? entry - 1 : entry;
    return index >= 0 && index < pairs.size() ? pairs[index].dataElementCode : QString();
}

void CasShowGridCode(forms::Grid* g, int row, int col, const RefTabPairs& pairs, const QString& code, bool blankFirst) {
    if (blankFirst && TrimBlanks(code).isEmpty()) {
        g->setTypeComboBoxCurSel(row, col, 0);
        return;
    }
    // An unlisted code leaves the cell's selection as it was.
    if (const int position = FindRefTabPosition(pairs, code); position > 0)
        g->setTypeComboBoxCurSel(row, col, blankFirst ? position : position - 1);
}

// Returns false without calling remove when the grid is empty or no row is active, so the callback
// can rely on a row number of at least 1.
bool CasDeleteActiveRow(forms::Grid* g, const std::function<void(int)>& remove) {
    if (g->MaxRows() == 0 || g->ActiveRow() < 1) return false;
    const int row = g->ActiveRow();
    // Called while the row is still in the grid, so the callback can read its cells and use its
    // number before later rows move up.
    remove(row);
    g->setRow(row);
    g->setAction(forms::Grid::ActionDeleteRow);
    return true;
}

void CasSetupGrid(forms::Grid* g, std::initializer_list<CasGridColumn> columns) {
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setMaxCols(int(columns.size()));
    // Starts with no rows; they are added one at a time as details are loaded or entered.
    g->setMaxRows(0);
    g->setColWidthInChars(0, 3);
    // Data columns count from 1. Column 0 is the row header and row 0 holds the translated
    // captions, so the list's first entry describes column 1.
    int c = 1;
    for (const CasGridColumn& column : columns) {
        // Widths are rounded to whole characters with halves away from zero, so 12.5 becomes 13.
        g->setColWidthInChars(c, int(std::lround(column.chars)));
        g->setTextMatrix(0, c++,
                         TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(column.caption),
                                        column.label));
    }
}

// --- Opening --------------------------------------------------------------------------------------

bool CasScreenLoad(CasualtyScreen& s) {
    // The steps below depend on one another: the section object and row key come first, then the
    // header, code lists and grid, then the stored values or defaults, and the view-only lock at
    // the end.
    const CasualtyControls& c = s.casControls();
    // A fresh object, so that nothing held for a previously opened section can show up here or be
    // saved with this one.
    gobjCasSect = std::make_unique<clsCHNCasSect>();
    // The screen keeps its own copy of the worksheet row. The reads and writes take the location
    // and section numbers from it, so it must be set before LoadHeader.
    s.mRow = gGridRow;
    WriteTraceLine(c.form->windowTitle());
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(c.form);
    TranslateFormLabels(c.form, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // Only this kind serves two section types with one form, so the title depends on the screen
    // code. With any other code the form's own title stays.
    if (s.casualtyKind() == Kind::PublicLiab) {
        const QString code = screenCodeOfSection(s);
        if (code == u"FRMCHNCPPL")
            c.form->setWindowTitle(
                TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Public Liability Details"), 142000));
        else if (code == u"FRMCHNCPTL")
            c.form->setWindowTitle(
                TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Tenant Liability Details"), 142025));
    }
    // Code lists must be filled before LoadSavedValues, which looks up stored codes in them, and
    // the grid must have its columns before details add rows to it.
    s.LoadHeader();
    s.LoadLstOfValues();
    for (QWidget* w : {static_cast<QWidget*>(c.cmbProdType), static_cast<QWidget*>(c.cmbBusiness),
                       static_cast<QWidget*>(c.cmbLiabLimit)})
        forms::setBackColor(w, kYellow);
    s.SetupGrid();
    if (s.casualtyKind() == Kind::EmployeeLiab) s.LoadCoverageType();
    // False means that no stored section was read, and the screen then starts from its defaults.
    if (s.LoadSavedValues()) {
        if (CasViewOnly()) {
            c.cmdAddGenLiab->setEnabled(false);
            c.cmdDelGenLiabRow->setEnabled(false);
        }
    } else {
        s.LoadDefaults();
    }
    SetControlEditable(c.txtTotalPrem, false);
    // Finds controls that CasualtyControls does not carry. A form without a control of that name
    // gives null, and the callers skip it.
    const auto named = [&c](const char* name) { return c.form->findChild<QWidget*>(QString::fromLatin1(name)); };
    if (s.casualtyKind() == Kind::EmployeeLiab) {
        for (const char* name : {"cmbCoverage", "txtbusdesc", "cmbJurisdiction"})
            if (QWidget* w = named(name)) forms::setBackColor(w, kYellow);
        for (const char* name : {"txtTotalEmp", "txtTotalPayroll"})
            if (QWidget* w = named(name)) SetControlEditable(w, false);
        if (CasViewOnly())
            for (const char* name : {"cmdAddCoverage", "cmdDelCovRow"})
                if (QWidget* w = named(name)) w->setEnabled(false);
    } else if (s.casualtyKind() == Kind::GenLiab) {
        for (const char* name : {"cmbBusiness", "cmbJurisdiction", "cmbTerritory", "txtDepAmt", "txtDepFac", "txtMinAmt",
                                 "txtMinFac"})
            if (QWidget* w = named(name)) forms::setBackColor(w, kYellow);
        // The date is asked for when the trigger shown is claims made, stored or chosen.
        gbOneRetroDateRequired = gobjCasSect->polTriggerCd == u"0";
    }
    // Done after the other steps, so that none of them can make a control editable again.
    if (CasViewOnly()) setViewOnly(s);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool LoadCasHeader(CasualtyScreen& s) {
    const CasualtyControls& c = s.casControls();
    for (QLineEdit* box : {c.txtWIP, c.txtInceptDate, c.txtExpiryDate, c.txtLocation, c.txtLocationNo, c.txtProduct})
        SetControlEditable(box, false);
    c.txtWIP->setText(gstrRefNo);
    c.txtInceptDate->setText(gstrConvInceptDt);
    // The expiry date and product name come from the general information screen if it is loaded.
    // Without it both boxes are left alone.
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    if (auto* expiry = ginfo ? ginfo->findChild<QLineEdit*>(QStringLiteral("txtExpDt")) : nullptr)
        c.txtExpiryDate->setText(expiry->text());
    // The two lookups take their keys in different orders: the issued copy has the renewal
    // certificate before the endorsement number, the work copy has it last and starts with the WIP
    // and iteration.
    const QString lookup =
        CasReadsIssuedCopy()
            ? QStringLiteral("exec cl_cr_tlocate_enq_prs ") +
                  QStringList{text(gstrPolicyIssOffCd), text(gstrPolicyNo), number(glCertNo), text(gstrRenewalCertNo),
                              number(glEndorNo)}
                      .join(QStringLiteral(", "))
            : QStringLiteral("exec cl_cr_tlocatew_prs ") +
                  QStringList{QuotedText(RTrimBlanks(gstrRefNo)), QuotedText(RTrimBlanks(gstrWipIterNo)),
                              QuotedText(RTrimBlanks(gstrPolicyNo)), number(glCertNo), number(glEndorNo),
                              QuotedText(RTrimBlanks(gstrRenewalCertNo))}
                      .join(QStringLiteral(", "));
    QVector<QStringList> rows;
    // Column 0 is the location number and column 1 its text. A failed read or a location that is
    // not listed leaves the text unset, and the header still loads.
    if (ReadCommandRows(lookup, &rows))
        for (const QStringList& row : rows)
            if (ValInt32(row.value(0)) == s.mRow.LocNo) c.txtLocation->setText(row.value(1));
    c.txtLocationNo->setText(QString::number(s.mRow.LocNo));
    if (ginfo)
        if (QWidget* products = ginfo->findChild<QWidget*>(QStringLiteral("cmbProdList")))
            c.txtProduct->setText(GetProdListName(products));
    return true;
}

bool LoadCasCodeLists(CasualtyScreen& s) {
    const CasualtyControls& c = s.casControls();
    const Kind kind = s.casualtyKind();
    WriteTraceLine(c.form->windowTitle());
    // Fills one code list and, if there is one, its drop-down. The blank item is added before
    // FillRefTabPairs so that it becomes item 0 and the codes follow it. A null combo loads only
    // the pairs.
    const auto fill = [](const char* list, RefTabPairs& pairs, QComboBox* combo, bool blankFirst) {
        pairs.clear();
        if (combo && blankFirst) forms::AddItem(combo, QString());
        FillRefTabPairs(QString::fromLatin1(list), combo, pairs);
        // A drop-down starts on its blank item, or with no choice where it has none.
        if (combo) forms::setListIndex(combo, blankFirst ? 0 : -1);
    };
    fill("NATURE-OF-BUSINESS-CODE", gcolCasBusinessCodes, c.cmbBusiness, false);
    fill("JURISDICTION", gcolCasJurisdictionCodes, c.cmbJurisdiction, s.jurisdictionHasBlank());
    fill("CASUALTY-TERRITORY-CODE", gcolCasTerritoryCodes, c.cmbTerritory, s.territoryHasBlank());
    // Must follow the fills, which reset the choice. A stored section replaces this default later,
    // unless its code is not in the list.
    selectDefaultPlace(c.cmbJurisdiction, gcolCasJurisdictionCodes, s.jurisdictionHasBlank());
    selectDefaultPlace(c.cmbTerritory, gcolCasTerritoryCodes, s.territoryHasBlank());
    fill("CASUALTY-PRODUCT-TYPE-CODE", gcolCasProdTypeCodes, c.cmbProdType, false);
    // One collection serves two purposes: coverage types on the employee liability screen and
    // deductible types on the others. Code that reads it has to know the screen's kind.
    fill(kind == Kind::EmployeeLiab ? "CASUALTY-COVERAGE-TYPE" : "CASUALTY-DEDUCTIBLE-TYPE-CODE", gcolCasCovOrDedTypes,
         nullptr, false);
    // Emptied rather than skipped, because the collection is shared and could still hold another
    // casualty screen's codes.
    if (kind == Kind::PublicLiab) gcolCasCovOrBasisCodes.clear();
    else
        fill(kind == Kind::EmployeeLiab ? "CASUALTY-COVERAGE-CODE" : "CASUALTY-PREMIUM-BASIS-CODE",
             gcolCasCovOrBasisCodes, nullptr, false);
    if (kind == Kind::EmployeeLiab) fill("CASUALTY-PERIOD-CODE", gcolCasPeriodCodes, nullptr, false);
    fill("VUKE-LIABILITY-LIMIT-CODE", gcolCasLiabLimitCodes, c.cmbLiabLimit, false);
    return true;
}

// --- OK and Cancel --------------------------------------------------------------------------------

bool CasScreenOK(CasualtyScreen& s) {
    // In view-only mode the checks and the save are passed over and OK just closes the form.
    // Otherwise a false result means the form is still open.
    const CasualtyControls& c = s.casControls();
    WriteTraceLine(c.form->windowTitle());
    if (!CasViewOnly()) {
        // The screen's own checks run first and the three shared ones after them. Messages are
        // gathered rather than shown one by one, so the user sees them together.
        s.ValidateMandatoryFlds();
        if (c.cmbBusiness->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoBusiness));
        if (c.cmbProdType->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoProductType));
        if (c.cmbLiabLimit->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoLimit));
        if (LoadValidForm()->lstValid->count() > 0) {
            ShowValidationList();
            return false;
        }
        // A save the server refused has said why; the screen stays with what was typed.
        if (!s.SaveData()) return false;
        forms::MsgBox(GetMessageText(kMsgSaved), forms::vbInformation | forms::vbOKOnly, gstrDBAppName);
        // Runs after the commit. A code other than 0 throws before the form is unloaded, so the
        // screen stays open although its data is already stored.
        if (const qint16 code = GridMarkRiskChanged(s.mRow.Row); code != 0)
            throw RuntimeError(code, QStringLiteral("The section could not be marked for rating."));
    }
    forms::Unload(c.form);
    return true;
}

bool CasScreenCancel(CasualtyScreen& s) {
    const CasualtyControls& c = s.casControls();
    WriteTraceLine(c.form->windowTitle());
    // A view-only screen has no entries to lose, so it closes without asking. Otherwise any answer
    // but Yes keeps the form open.
    if (!CasViewOnly() &&
        forms::MsgBox(GetMessageText(kMsgLeave), forms::vbYesNo | forms::vbQuestion, gstrDBAppName) != forms::vbYes)
        return false;
    forms::Unload(c.form);
    return true;
}

// --- Load and save --------------------------------------------------------------------------------

bool LoadCasSection(CasualtyScreen& s) {
    // Reads the section into gobjCasSect, shows it in the controls, then reads the details. It
    // fills the detail objects but not their grid cells, which the screen shows afterwards from
    // those objects.
    const CasualtyControls& c = s.casControls();
    QVector<QStringList> rows;
    SQL_FlushResults(giDBConn);
    if (!ReadCommandRows(readCall(s, "CL_CHN_TPCASLTYSECTW_PRS"), &rows)) return false;
    bool found = false;
    for (const QStringList& row : rows) {
        // Lets the code use column numbers that count from 1: col(10) is row.value(9).
        const auto col = [&row](int n) { return TrimBlanks(row.value(n - 1)); };
        // A row with a blank first column and a zero or blank third one is not a stored section.
        // If no other row comes, the function returns false and the defaults apply.
        if (col(1).isEmpty() && amountColumn(col(3)).isZero()) continue;
        found = true;
        // Built apart and moved into gobjCasSect only when each column has been read. If a column
        // throws a type mismatch, the object held before is untouched.
        auto sect = std::make_unique<clsCHNCasSect>();
        sect->liabTypeCd = col(10);
        sect->natureOfBusiness = col(11);
        sect->covTypeCd = col(12);
        sect->businessTxt = col(13);
        sect->jurisdictionCd = col(14);
        sect->territoryCd = col(15);
        sect->prodTypeCd = col(16);
        sect->polTriggerCd = col(17);
        sect->depPremFactorPct = amountColumn(col(18));
        sect->minPremFactorPct = amountColumn(col(19));
        const QString retro = FormatServerDate(col(20));
        // A null date leaves the field unset, and dateLiteral later writes such a field back as
        // blank.
        if (!IsNullDate(retro)) sect->oneRetroDt = ParseDateText(retro).value_or(QDateTime());
        sect->totDepPremAmt = amountColumn(col(21));
        sect->totMinPremAmt = amountColumn(col(22));
        sect->remarksTxt = col(23);
        sect->genAggLmtAmt = amountColumn(col(25));
        sect->compOpAggLmtAmt = amountColumn(col(26));
        sect->personalAdvLmtAmt = amountColumn(col(27));
        sect->eachOccLmtAmt = amountColumn(col(28));
        sect->fireDmgLmtAmt = amountColumn(col(29));
        sect->medicalExpLmtAmt = amountColumn(col(30));
        sect->liabLimitCd = col(34);
        // If several rows pass the test, the last one is kept.
        gobjCasSect = std::move(sect);
    }
    if (!found) return false;

    const clsCHNCasSect& sect = *gobjCasSect;
    showCode(c.cmbBusiness, gcolCasBusinessCodes, sect.natureOfBusiness, false);
    c.txtbusdesc->setText(sect.businessTxt);
    showCode(c.cmbJurisdiction, gcolCasJurisdictionCodes, sect.jurisdictionCd, s.jurisdictionHasBlank());
    showCode(c.cmbTerritory, gcolCasTerritoryCodes, sect.territoryCd, s.territoryHasBlank());
    showCode(c.cmbProdType, gcolCasProdTypeCodes, sect.prodTypeCd, false);
    showCode(c.cmbLiabLimit, gcolCasLiabLimitCodes, sect.liabLimitCd, false);
    c.txtRemarks->setText(sect.remarksTxt);

    rows.clear();
    SQL_FlushResults(giDBConn);
    // The section itself was found, so a failed detail read still reports success. Returning false
    // would make the caller put defaults over the values just shown.
    if (!ReadCommandRows(readCall(s, "CL_CHN_TPCASLTYDTLW_PRS"), &rows)) return true;
    for (const QStringList& row : rows) {
        const auto col = [&row](int n) { return TrimBlanks(row.value(n - 1)); };
        if (col(1).isEmpty() && col(3).isEmpty()) continue;
        // AddDetailRow may decline to add. Comparing the counts shows whether it did, and without
        // that check the values would be written over the previous detail.
        const int before = gobjCasSect->detailObjCount();
        s.AddDetailRow();
        if (gobjCasSect->detailObjCount() == before) continue;  // a hook stopped the add
        // Details count from 1, so the object at the current count is the one just added. Writing
        // through this handle changes the object in the section's list.
        const CasDtl d = gobjCasSect->getDtlObjAt(gobjCasSect->detailObjCount());
        // The id has to survive the load, because the save sends it back to name the row being
        // written.
        d->detailID = idColumn(col(10));
        d->coverageCd = col(11);
        d->periodCd = col(12);
        d->periodNo = amountColumn(col(13));
        d->occLiabAmt = amountColumn(col(14));
        d->aggLiabAmt = amountColumn(col(15));
        d->wagePct = amountColumn(col(16));
        d->pdLmtAmt = amountColumn(col(17));
        d->pdMaxNo = wholeColumn(col(18));
        d->prodTxt = col(19);
        d->operTxt = col(20);
        d->premRtPct = amountColumn(col(21));
        d->dedAmt = amountColumn(col(22));
        d->premBasisCd = col(23);
        d->valueAmt = amountColumn(col(24));
        d->premAmt = amountColumn(col(25));
        d->dedTypeCd = col(26);
        d->excessAmt = amountColumn(col(27));
    }
    return true;
}

namespace {

// The ids the detail and occupation inserts gave, by row, kept until the unit is committed.
QVector<std::pair<CasDtl, qint32>> gGivenDetailIds;
QVector<std::pair<CasOcc, qint32>> gGivenOccupationIds;

}  // namespace

bool SaveCasSection(CasualtyScreen& s) {
    // Meant to run inside the transaction that SaveCasualtyUnit opens. Controls are copied into
    // the section object first, so after a refused save that object already holds what was typed.
    const CasualtyControls& c = s.casControls();
    clsCHNCasSect& sect = *gobjCasSect;
    // These two kinds read jurisdiction as a list with a blank item. That must agree with
    // jurisdictionHasBlank(), which decided how the list was filled, or the code would be taken
    // one entry off.
    const bool blankItems = s.casualtyKind() == Kind::PublicLiab || s.casualtyKind() == Kind::ExcessCasLiab;
    // With no choice made, the held code is kept. A stored code missing from the list therefore
    // survives a save instead of being blanked.
    sect.natureOfBusiness = chosenOr(c.cmbBusiness, gcolCasBusinessCodes, false, sect.natureOfBusiness);
    sect.businessTxt = c.txtbusdesc->text();
    sect.jurisdictionCd =
        blankItems ? CasComboCode(c.cmbJurisdiction, gcolCasJurisdictionCodes, true)
                   : chosenOr(c.cmbJurisdiction, gcolCasJurisdictionCodes, false, sect.jurisdictionCd);
    sect.territoryCd = s.territoryHasBlank() ? CasComboCode(c.cmbTerritory, gcolCasTerritoryCodes, true)
                                             : chosenOr(c.cmbTerritory, gcolCasTerritoryCodes, false, sect.territoryCd);
    sect.prodTypeCd = chosenOr(c.cmbProdType, gcolCasProdTypeCodes, false, sect.prodTypeCd);
    sect.liabLimitCd = chosenOr(c.cmbLiabLimit, gcolCasLiabLimitCodes, false, sect.liabLimitCd);
    sect.remarksTxt = c.txtRemarks->text();

    const QStringList key = writeKey(s);
    // Arguments are positional: nine keys, the section's values, the two audit values and last the
    // liability limit code.
    if (!RunSaveStep(call("CL_CHN_TPCASLTYSECTW_PRI",
                          key + QStringList{text(sect.liabTypeCd), text(sect.natureOfBusiness), text(sect.covTypeCd),
                                            text(sect.businessTxt), text(sect.jurisdictionCd), text(sect.territoryCd),
                                            text(sect.prodTypeCd), text(sect.polTriggerCd),
                                            amount(sect.depPremFactorPct), amount(sect.minPremFactorPct),
                                            dateLiteral(sect.oneRetroDt), amount(sect.totDepPremAmt),
                                            amount(sect.totMinPremAmt), text(sect.remarksTxt),
                                            amount(sect.genAggLmtAmt), amount(sect.compOpAggLmtAmt),
                                            amount(sect.personalAdvLmtAmt), amount(sect.eachOccLmtAmt),
                                            amount(sect.fireDmgLmtAmt), amount(sect.medicalExpLmtAmt)} +
                              audit() + QStringList{text(sect.liabLimitCd)})))
        return false;
    // Removed details are deleted before the remaining ones are written. The first refusal ends
    // the save, and the caller then leaves without committing.
    for (int n = 1; n <= sect.deletedDtlObjCount(); ++n)
        if (!DeleteCasDtlRow(s, s.mRow.LocNo, s.mRow.SectNo, sect.getDeletedDtlObjAt(n)->detailID)) return false;
    for (int n = 1; n <= sect.detailObjCount(); ++n) {
        const CasDtl d = sect.getDtlObjAt(n);
        QVector<QStringList> rows;
        if (!RunSaveStep(call("CL_CHN_TPCASLTYDTLW_PRI",
                              key + QStringList{number(d->detailID), text(d->coverageCd), text(d->periodCd),
                                                amount(d->periodNo), amount(d->occLiabAmt), amount(d->aggLiabAmt),
                                                amount(d->wagePct), amount(d->pdLmtAmt), number(d->pdMaxNo),
                                                text(d->prodTxt), text(d->operTxt), amount(d->premRtPct),
                                                amount(d->dedAmt), text(d->premBasisCd), amount(d->valueAmt),
                                                amount(d->premAmt), text(d->dedTypeCd), amount(d->excessAmt)} +
                                  audit()),
                         &rows))
            return false;
        // The id is set aside, not stored in the detail yet. If a later step failed, the object
        // would otherwise carry the id of a row that was never committed.
        if (!rows.isEmpty()) gGivenDetailIds.push_back({d, ValInt32(rows.last().value(0))});
    }
    return true;
}

bool DeleteCasDtlRow(CasualtyScreen& s, qint32 locNo, qint32 sectNo, qint32 detailId) {
    (void)s;
    // Location and section come in as arguments rather than from mRow. The key has no policy part,
    // but the application mode is sent along.
    return RunSaveStep(call("CL_CHN_TPCASLTYDTLW_PRD", {text(gstrRefNo), text(gstrWipIterNo), number(locNo),
                                                        number(sectNo), number(detailId), text(gstrAppMode)}));
}

bool DeleteCasOccRow(CasualtyScreen& s, qint32 locNo, qint32 sectNo, qint32 occupationId) {
    (void)s;
    // The same argument order as the detail delete, with the occupation id in place of the detail
    // id.
    return RunSaveStep(call("CL_CHN_TPCASLTYOCCW_PRD", {text(gstrRefNo), text(gstrWipIterNo), number(locNo),
                                                        number(sectNo), number(occupationId), text(gstrAppMode)}));
}

// Returns plain values and leaves gobjCasSect alone, so the caller decides where they go. A failed
// read gives an empty list, just as a section without occupations does.
QVector<clsCHNCasOcc> ReadCasOccupations(CasualtyScreen& s) {
    QVector<QStringList> rows;
    QVector<clsCHNCasOcc> out;
    SQL_FlushResults(giDBConn);
    if (!ReadCommandRows(readCall(s, "CL_CHN_TPCASLTYOCCW_PRS"), &rows)) return out;
    for (const QStringList& row : rows) {
        const auto col = [&row](int n) { return TrimBlanks(row.value(n - 1)); };
        // Rows with blank first and third columns are skipped, the same test as for details.
        if (col(1).isEmpty() && col(3).isEmpty()) continue;
        clsCHNCasOcc o;
        o.occupationID = idColumn(col(10));
        o.Occupation = col(11);
        o.nationality = col(12);
        o.empCnt = amountColumn(col(13)).toShortText().toDouble();
        o.payrollAmt = amountColumn(col(14));
        o.premRatePct = amountColumn(col(15));
        o.premAmt = amountColumn(col(16));
        o.hospIncomePremRt = amountColumn(col(17));
        o.hospIncomePremAmt = amountColumn(col(18));
        out.push_back(o);
    }
    return out;
}

bool SaveCasOccupation(CasualtyScreen& s, const CasOcc& o) {
    // Call this from the ownStep given to SaveCasualtyUnit: that function clears the list of given
    // ids beforehand and applies it after the commit. The employee count is cut to a whole number,
    // so 12.7 is sent as 12.
    QVector<QStringList> rows;
    if (!RunSaveStep(call("CL_CHN_TPCASLTYOCCW_PRI",
                          writeKey(s) + QStringList{number(o->occupationID), text(o->Occupation), text(o->nationality),
                                                    number(qint64(o->empCnt)), amount(o->payrollAmt),
                                                    amount(o->premRatePct), amount(o->premAmt),
                                                    amount(o->hospIncomePremRt), amount(o->hospIncomePremAmt)} +
                              audit()),
                     &rows))
        return false;
    if (!rows.isEmpty()) gGivenOccupationIds.push_back({o, ValInt32(rows.last().value(0))});
    return true;
}

bool LoadCasProdType(CasualtyScreen& s) {
    // Preselects product type and business from what the server holds for the WIP. A failed read
    // leaves the choices as they are and still counts as success.
    const CasualtyControls& c = s.casControls();
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("EXEC CL_CHN_SELECT_CASPRODTYPE ") + QuotedText(gstrRefNo) +
                             QStringLiteral(", ") + QuotedText(gstrWipIterNo),
                         &rows))
        return true;
    // Uses the pair's index directly as the item index, which holds because both drop-downs are
    // filled without a blank item. Case is ignored, the first match wins, and an unlisted code
    // changes nothing.
    const auto select = [](QComboBox* combo, const RefTabPairs& pairs, const QString& code) {
        for (int i = 0; i < pairs.size(); ++i)
            if (pairs[i].dataElementCode.toUpper() == code.toUpper()) {
                forms::setListIndex(combo, i);
                return;
            }
    };
    // Rows are applied in turn, so a later row with listed codes replaces an earlier choice.
    for (const QStringList& row : rows) {
        if (TrimBlanks(row.value(0)).isEmpty()) continue;
        select(c.cmbProdType, gcolCasProdTypeCodes, TrimBlanks(row.value(0)));
        select(c.cmbBusiness, gcolCasBusinessCodes, TrimBlanks(row.value(1)));
    }
    return true;
}

bool SaveCasualtyUnit(CasualtyScreen& s, const std::function<bool()>& ownStep) {
    // Cleared at the start as well, so that ids left from a save that ended by an exception cannot
    // reach this one.
    gGivenDetailIds.clear();
    gGivenOccupationIds.clear();
    SaveTransaction unit;
    if (!unit.begun()) return false;
    // The order matters: the screen's own step, then the section with its details, then the
    // commit. The first false result stops the rest, and the ids gathered so far are dropped.
    if (!ownStep() || !SaveCasSection(s) || !unit.commit()) {
        gGivenDetailIds.clear();
        gGivenOccupationIds.clear();
        return false;
    }
    // Stored now: a later save writes the rows again under their ids, and the removed ones are gone.
    for (const auto& [detail, id] : gGivenDetailIds)
        if (id > 0) detail->detailID = id;
    // An id of 0 or less is not taken as an answer, and the occupation keeps the id it had.
    for (const auto& [occupation, id] : gGivenOccupationIds)
        if (id > 0) occupation->occupationID = id;
    gGivenDetailIds.clear();
    gGivenOccupationIds.clear();
    return true;
}

// Both boxes must hold a number from 0 to 100, limits included. The first bad one gets the message
// and the focus, and the check stops there.
bool ReadCasFactors(QLineEdit* depositBox, QLineEdit* minimumBox, Currency& deposit, Currency& minimum) {
    constexpr qint32 kMsgBadFactor = 24607;
    QLineEdit* boxes[2] = {depositBox, minimumBox};
    Currency* factors[2] = {&deposit, &minimum};
    for (int i = 0; i < 2; ++i) {
        // Values are stored as they pass: with "25" and "101", deposit becomes 25, minimum keeps
        // its old value and the result is false. Callers should use the two only after a true
        // result.
        const auto f = AmountOf(TrimBlanks(boxes[i]->text()));
        if (!f || *f < Currency() || *f > Currency::fromWhole(100)) {
            forms::MsgBox(GetMessageText(kMsgBadFactor), forms::vbExclamation, gstrDBAppName);
            boxes[i]->setFocus();
            return false;
        }
        *factors[i] = *f;
    }
    return true;
}

}  // namespace koru::modCHNCasualtyDtls_cr
