/*
 * Loads, edits, checks and saves the packages, section values and insured persons of one CBU
 * section. Grid row n and item n of objCBU stand for the same entry, so the add and delete steps
 * change both together and the change handlers copy cells into the object. Loading enters stored
 * rows through the same add buttons the user clicks and falls back to defaults when no package is
 * stored. OK gathers the messages of the checks, moves the boxes into the section object, writes
 * everything in one unit and only then carries the totals into the worksheet.
 */
#include "sections/cbu/CHNCBUDetails_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/cbu/frmCHNCBUDetails.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingscreen.h"

#include <QHash>

namespace koru::CHNCBUDetails_cr {

namespace {

constexpr qint32 kMsgNoConstruction = 12077;
constexpr qint32 kMsgOfRow = 12088;
constexpr qint32 kMsgPersonEmpty = 12114;
constexpr qint32 kMsgTypeTwice = 12136;
constexpr qint32 kMsgNoHazardGrade = 12137;
constexpr qint32 kMsgNoWeeks = 12138;
constexpr qint32 kMsgNoPackageType = 12139;
constexpr qint32 kMsgNoUnits = 12140;
constexpr qint32 kMsgNoMonths = 12141;
constexpr qint32 kMsgNoPerson = 12142;
constexpr qint32 kMsgNoPackage = 12143;
constexpr qint32 kMsgWeeksOverLimit = 12168;
constexpr qint32 kMsgMonthsOverLimit = 12169;
constexpr qint32 kMsgTotalOverLimit = 12170;
constexpr qint32 kMsgCancel = 1752;

constexpr qint32 kYellow = 0x00FFFF;  // red 255, green 255, blue 0
constexpr qint32 kWhite = 0xFFFFFF;
constexpr int kLimitsCol = 6;
const QString kDefaultRelationship = QStringLiteral("001");

using F = frmCHNCBUDetails;

// White in view-only mode, so that nothing is marked as still to be filled in when it cannot be.
qint32 mandatoryColour() { return F::viewOnly() ? kWhite : kYellow; }
QString number(qint64 n) { return QString::number(n); }
// A whole number of a box or cell; 0 for an empty text or one that is no number.
qint16 wholeNumber(const QString& t) { return TrimBlanks(t).toShort(); }

// The grid's lists take their entries separated by tabs. Keeping the order of the pairs lets a
// cell's position serve as the index into them.
QString descriptionsJoined(const RefTabPairs& pairs) {
    QStringList items;
    for (const clsCHNReftab& p : pairs) items << p.eleValueDescText;
    return items.join(u'\t');
}

// The WIP and policy key of every CBU call, then the location and the section's object number.
QStringList policyKey(const F& s) {
    // Nine values in a fixed order: SaveCbuDetails picks the location and section out again as
    // key[7] and key[8], so a change of order here must be followed there.
    return {SqlText(gstrRefNo),        SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
            number(glCertNo),       SqlText(gstrRenewalCertNo), number(glEndorNo),    number(s.mRow.LocNo),
            number(s.mRow.SectNo)};
}

// The last argument is 1 in mode QS and 0 otherwise. The callers take the columns they need by
// position, from 9 on.
QVector<QStringList> readDetail(const F& s, const char* procedure) {
    QVector<QStringList> rows;
    ReadCommandRows(QStringLiteral("exec %1 ").arg(QLatin1String(procedure)) +
                        (policyKey(s) << number(gstrAppMode == u"QS" ? 1 : 0)).join(QStringLiteral(", ")),
                    &rows);
    return rows;
}

// The section's limits by package type; the first row's bounds hold for the section.
struct SectionLimits {
    QHash<QString, clsCHNCBUMap> byType;
    clsCHNCBUMap first;
    // Tells readLimits that first is already taken; without it each further row would replace the
    // section's bounds.
    bool any = false;
};

// A text that is no amount becomes a default Currency, which ValidateForm treats as no bound.
Currency amountOf(const QString& t) { return Currency::parse(TrimBlanks(t)).value_or(Currency()); }

// The limits rows of the section code as "01", of one package type or ('') all.
QVector<QStringList> limitRows(const F& s, const QString& type) {
    // Serves two callers: the OK check reads all types at once, and the save reads the rows of one
    // package's type.
    QVector<QStringList> rows;
    ReadCommandRows(QStringLiteral("exec CL_CHN_CBULOL_PRS ") + SqlText(gstrRefNo) + QStringLiteral(", ") + SqlText(gstrWipIterNo) + QStringLiteral(", ") +
                        SqlText(QString::number(s.section()).rightJustified(2, u'0')) + QStringLiteral(", ") +
                        (type.isEmpty() ? QStringLiteral("''") : SqlText(type)) + QStringLiteral(", ") + number(s.mRow.LocNo),
                    &rows);
    return rows;
}

SectionLimits readLimits(const F& s) {
    SectionLimits limits;
    for (const QStringList& row : limitRows(s, QString())) {
        clsCHNCBUMap map;
        map.lol_per_unit_amt = amountOf(row.value(0));
        map.wkly_lol_per_unit_amt = amountOf(row.value(1));
        map.prem_per_unit_amt = amountOf(row.value(2));
        // Rounded to a whole number first, because toShort gives 0 for a text with decimals such
        // as 52.50; half to even makes that one 52.
        map.indemnity_limit = qint16(amountOf(row.value(3)).round(0, Rounding::HalfToEven).toShortText().toShort());
        map.lol_amt_limit = amountOf(row.value(4));
        if (!limits.any) limits.first = map;
        limits.any = true;
        // A later row of the same type replaces the earlier one, while first keeps the values of
        // the very first row.
        limits.byType.insert(TrimBlanks(row.value(5)), map);
    }
    return limits;
}

// "<message> <row> <message 12088>"
QString rowLine(qint32 message, int row) {
    return GetMessageText(message) + u' ' + QString::number(row) + u' ' + GetMessageText(kMsgOfRow);
}
// "<message> <limit>."
QString limitLine(qint32 message, const QString& limit) { return GetMessageText(message) + u' ' + limit + u'.'; }

void setMandatory(QWidget* control) { forms::setBackColor(control, mandatoryColour()); }

// The combo ends with nothing chosen. ValidateForm relies on that index of -1 to ask for a choice
// the user has not made.
void fillCombo(QComboBox* combo, const RefTabPairs& pairs) {
    forms::ClearList(combo);
    AddRefTabDescriptions(combo, pairs);
    forms::setListIndex(combo, -1);
}

// The package row's type cell shows the package's type (nothing when it has none or it is not listed).
void showPackageType(F& s, int row, const QString& code) {
    // The position found counts from 1 and the cell's entries from 0: the third type shows entry
    // 2, and a code not listed gives -1, which is no choice.
    s.sprdGenDtls->setTypeComboBoxCurSel(row, F::kColPkgType, FindRefTabPosition(s.colPackageType, code) - 1);
}

// The relationship cell's position of a code: the list item k of the code, 0 (the empty item)
// for an empty code or one not listed.
int relationshipPosition(const F& s, const QString& code) {
    // Nothing is subtracted here, unlike in showPackageType, because the blank entry at 0 already
    // shifts the list by one: the second code stands at 2.
    return code.isEmpty() ? 0 : FindRefTabPosition(s.colConstructionOrRelationship, code);
}

// Writes the section total into the section's worksheet line and the weekly total into the line
// of its weekly loss of income risk, and marks the section for rating.
void limitsIntoWorksheet(F& s) {
    // Runs after SaveCbuDetails, which sets the limits of each package. Without a worksheet grid
    // there is no line to update.
    forms::Grid* spread = gobjGridSpread;
    if (!spread) return;
    // The section's own line, which the worksheet opened the screen from.
    const int active = s.mRow.Phys >= 0 ? s.mRow.Phys + 1 : spread->ActiveRow();
    const Currency total = s.objCBU->sumLOL();
    spread->setCol(kLimitsCol);
    spread->setRow(active);
    spread->setText(total.toShortText());
    if (RatingScreen* rate = ratingScreen()) rate->sAddLiabLimit(kLimitsCol, active);
    gGridRow.PerOccLimit = total;
    GridChangeHandler(active, kLimitsCol);
    // Copied because the loop below reads each child into gGridRow, and the section's row is still
    // needed to find its children and to return to it.
    const GridRow section = gGridRow;
    // The details are already committed here; the error leaves cmdOK_Click_Core before it unloads
    // the form.
    if (const qint16 code = GridMarkRiskChanged(section.Row); code != 0)
        throw RuntimeError(code, QStringLiteral("The section could not be marked for rating."));
    qint16 count = 0;
    QVector<qint16> children;
    if (GridGetChildren(section, count, children) == 0) {
        for (qint16 child : children) {
            qint16 at = child;
            // GridGetRow also makes the child the current row. Children that cannot be read or
            // carry another risk are passed over, and the first weekly risk found ends the loop.
            if (GridGetRow(at, gGridRow) != 0 || gGridRow.RiskCd != kWeeklyRiskCd) continue;
            const Currency weekly = s.objCBU->sumWklyLOL();
            gGridRow.PerOccLimit = weekly;
            if (gGridRow.Phys >= 0) {
                const int line = gGridRow.Phys + 1;
                spread->setCol(kLimitsCol);
                spread->setRow(line);
                spread->setText(weekly.toShortText());
                GridChangeHandler(line, kLimitsCol);
            }
            break;
        }
    }
    // The loop may have left a child as the current row; this makes the section current again for
    // the worksheet.
    qint16 back = section.Row;
    GridGetRow(back, gGridRow);
}

}  // namespace

// Only Yes lets the caller close the form; after another answer the pointer is reset and the form
// stays.
bool CancelConfirmed() {
    if (forms::MsgBox(GetMessageText(kMsgCancel), forms::vbQuestion | forms::vbYesNo) == forms::vbYes) return true;
    forms::setMousePointer(forms::vbDefault);
    return false;
}

// --- Opening --------------------------------------------------------------------------------------

bool Form_Load_Core(F& s) {
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    WriteTraceLine(s.windowTitle());
    forms::setMousePointer(forms::vbHourglass);
    s.colConstructionOrRelationship.clear();
    s.colHazardGrade.clear();
    s.colPackageType.clear();
    // Both loads append to this object, so it has to be new and empty before either runs.
    s.objCBU = std::make_unique<clsCHNCBU>();
    // The lists must be read before any row is added, because the add steps build each cell's
    // drop-down from them.
    s.LoadLstOfValues();
    s.SetupGrid();
    if (s.section() == 1) setMandatory(s.txtIndemnityPd);
    if (s.section() == 3) {
        // Set before the load, so that 3 months remain when packages are stored but the stored
        // period is blank.
        s.txtRentalIndemnityPd->setText(QStringLiteral("3"));
        setMandatory(s.txtRentalIndemnityPd);
    }
    if (!s.LoadSavedValues()) s.LoadDefaults();
    // Locked only after the load: the loads click the add buttons, and in Qt a click on a disabled
    // button does nothing.
    if (F::viewOnly()) {
        SetFormReadOnly(&s);
        for (QPushButton* b : {s.cmdGenDtlAdd, s.cmdGenDtlDel, s.cmdSect6DtlAdd, s.cmdSect6DtlDel}) b->setEnabled(false);
        // In Qt a disabled frame disables all its contents, so the frame itself is enabled again
        // while its add and delete buttons stay disabled.
        s.ssFraPersonalAccident->setEnabled(true);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// One list has two uses: relationships in section 6, construction codes in the other sections.
// Code that reads it has to know which section is open.
bool LoadLstOfValues_Core(F& s) {
    ReadRefTabPairsByCode(s.section() == 6 ? QStringLiteral("RELATIONSHIP-INSURED")
                                           : QStringLiteral("BUILDING-CONSTRUCTION-CODE"),
                          s.colConstructionOrRelationship);
    if (s.section() == 1) {
        fillCombo(s.cmbConstruction, s.colConstructionOrRelationship);
        setMandatory(s.cmbConstruction);
        ReadRefTabPairsByCode(QStringLiteral("HAZARD-GRADE-CODE"), s.colHazardGrade);
        fillCombo(s.cmbRskHazardGrade, s.colHazardGrade);
        setMandatory(s.cmbRskHazardGrade);
    }
    ReadRefTabPairsByCode(QStringLiteral("CBU-PACKAGE-TYPE-CODE"), s.colPackageType);
    return true;
}

bool SetupGrid_Core(F& s) {
    const auto heading = [](forms::Grid* g, int col, const char* caption, qint32 label, int chars) {
        g->setTextMatrix(0, col, TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QLatin1String(caption), label));
        g->setColWidthInChars(col, chars);
    };
    for (forms::Grid* g : {s.sprdGenDtls, s.sprdSect6Dtls}) {
        g->setGridStyle(forms::Grid::Spreadsheet);
        // The grids start without rows and the add steps raise MaxRows one at a time, in step with
        // the items of objCBU.
        g->setMaxRows(0);
        g->setColWidthInChars(0, 3);
    }
    s.sprdGenDtls->setMaxCols(2);
    heading(s.sprdGenDtls, F::kColPkgType, "Package Type", 143001, 30);
    heading(s.sprdGenDtls, F::kColUnits, "# of Units", 143002, 12);
    s.sprdSect6Dtls->setMaxCols(8);
    // Listed in column order: entry c heads column c + 1. ValidateForm counts over the same eight
    // columns, so a ninth has to be added there as well.
    const struct {
        const char* caption;
        qint32 label;
        int chars;
    } persons[] = {{"Insured", 143011, 18},
                   {"ID No. of Insured", 143012, 18},
                   {"Age of Assured", 143013, 12},
                   {"Job", 143014, 16},
                   {"Beneficiary", 143015, 18},
                   {"ID No. of Beneficiary", 143016, 20},
                   {"Relationship with Insured", 143017, 22},
                   {"Note", 143018, 24}};
    for (int c = 0; c < 8; ++c)
        heading(s.sprdSect6Dtls, c + 1, persons[c].caption, persons[c].label, persons[c].chars);
    return true;
}

// False means no package was loaded; the section and person rows are then not read and the form
// takes the defaults.
bool LoadSavedValues_Core(F& s) {
    for (const QStringList& row : readDetail(s, "CL_CHN_TPCBUPKGW_PRS")) {
        if (TrimBlanks(row.value(9)) == u"0") continue;
        // The click runs the user's own add step, which appends the grid row and the package
        // together, so the new entry is the last one and n serves both.
        s.cmdGenDtlAdd->click();
        const int n = s.objCBU->getColPkgSize();
        if (n == 0) continue;
        const CbuPkg pkg = s.objCBU->getPkg(n);
        // The stored number is kept because the write and delete calls send it back to name the
        // entry.
        pkg->pkgNo = wholeNumber(row.value(9));
        pkg->pkgTypeCd = TrimBlanks(row.value(10));
        pkg->unitCnt = wholeNumber(row.value(11));
        showPackageType(s, n, pkg->pkgTypeCd);
        s.sprdGenDtls->setTextMatrix(n, F::kColUnits, QString::number(pkg->unitCnt));
    }
    if (s.objCBU->getColPkgSize() == 0) return false;
    if (s.section() == 1 || s.section() == 3) {
        for (const QStringList& row : readDetail(s, "CL_CHN_TPCBUSECTW_PRS")) {
            // A code that is not listed leaves the combo as it was, with nothing chosen. Listed
            // positions count from 1, the combo's from 0.
            if (const int p = FindRefTabPosition(s.colConstructionOrRelationship, TrimBlanks(row.value(9))); p > 0)
                forms::setListIndex(s.cmbConstruction, p - 1);
            if (const int p = FindRefTabPosition(s.colHazardGrade, TrimBlanks(row.value(10))); p > 0)
                forms::setListIndex(s.cmbRskHazardGrade, p - 1);
            // A blank stored period leaves the box as it is instead of turning it into 0.
            if (!TrimBlanks(row.value(11)).isEmpty()) s.txtIndemnityPd->setText(QString::number(wholeNumber(row.value(11))));
            if (!TrimBlanks(row.value(12)).isEmpty())
                s.txtRentalIndemnityPd->setText(QString::number(wholeNumber(row.value(12))));
        }
    }
    if (s.section() == 6) {
        for (const QStringList& row : readDetail(s, "CL_CHN_TPCBUPERW_PRS")) {
            if (TrimBlanks(row.value(9)) == u"0") continue;
            s.cmdSect6DtlAdd->click();
            const int n = s.objCBU->getColPerSize();
            if (n == 0) continue;
            const CbuPer per = s.objCBU->getPer(n);
            per->breakdownNo = wholeNumber(row.value(9));
            per->insuredName = TrimBlanks(row.value(10));
            per->insuredID = TrimBlanks(row.value(11));
            per->assuredAgeCnt = wholeNumber(row.value(12));
            per->jobTxt = TrimBlanks(row.value(13));
            per->beneficiaryName = TrimBlanks(row.value(14));
            per->beneficiaryID = TrimBlanks(row.value(15));
            per->relationshipCd = TrimBlanks(row.value(16));
            per->notesTxt = TrimBlanks(row.value(17));
            forms::Grid* g = s.sprdSect6Dtls;
            g->setTextMatrix(n, F::kColInsured, per->insuredName);
            g->setTextMatrix(n, F::kColInsuredId, per->insuredID);
            g->setTextMatrix(n, F::kColAge, QString::number(per->assuredAgeCnt));
            g->setTextMatrix(n, F::kColJob, per->jobTxt);
            g->setTextMatrix(n, F::kColBeneficiary, per->beneficiaryName);
            g->setTextMatrix(n, F::kColBeneficiaryId, per->beneficiaryID);
            // This replaces the relationship that the add step preset, also when the stored code
            // is blank.
            g->setTypeComboBoxCurSel(n, F::kColRelationship, relationshipPosition(s, per->relationshipCd));
            g->setTextMatrix(n, F::kColNote, per->notesTxt);
        }
    }
    return true;
}

// Section 1 starts with 12 weeks, section 3 with 3 months and section 6 with one person row. Every
// section gets one package row, whose type and units are still to be entered before OK passes.
bool LoadDefaults_Core(F& s) {
    if (s.section() == 1) s.txtIndemnityPd->setText(QStringLiteral("12"));
    if (s.section() == 3) s.txtRentalIndemnityPd->setText(QStringLiteral("3"));
    if (s.section() == 6) s.cmdSect6DtlAdd->click();
    s.cmdGenDtlAdd->click();
    return true;
}

// --- Rows -----------------------------------------------------------------------------------------

bool cmdGenDtlAdd_Click_Core(F& s) {
    s.objCBU->addPkg(std::make_shared<clsCHNCBUPkg>());
    forms::Grid* g = s.sprdGenDtls;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    g->setCellType(row, F::kColPkgType, forms::Grid::CellTypeComboBox);
    g->setTypeComboBoxList(row, F::kColPkgType, descriptionsJoined(s.colPackageType));
    // No type is preset, so the row stays incomplete until the user picks one; ValidateForm
    // reports it by its row number.
    g->setTypeComboBoxCurSel(row, F::kColPkgType, -1);
    g->setCellType(row, F::kColUnits, forms::Grid::CellTypeInteger);
    g->setTypeMaxEditLen(row, F::kColUnits, 5);
    for (int col : {int(F::kColPkgType), int(F::kColUnits)}) g->setCellBackColor(row, col, mandatoryColour());
    return true;
}

bool cmdSect6DtlAdd_Click_Core(F& s) {
    forms::Grid* g = s.sprdSect6Dtls;
    g->setMaxRows(g->MaxRows() + 1);
    const int row = g->MaxRows();
    g->setRow(row);
    auto per = std::make_shared<clsCHNCBUPer>();
    s.objCBU->addPer(per);
    // The free text columns with the longest entry each accepts; age and relationship get other
    // cell types below.
    const struct {
        int col, length;
    } texts[] = {{F::kColInsured, 30},     {F::kColInsuredId, 20},      {F::kColJob, 50},
                 {F::kColBeneficiary, 30}, {F::kColBeneficiaryId, 20}, {F::kColNote, 250}};
    for (const auto& t : texts) {
        g->setCellType(row, t.col, forms::Grid::CellTypeEdit);
        g->setTypeMaxEditLen(row, t.col, t.length);
    }
    g->setCellType(row, F::kColAge, forms::Grid::CellTypeInteger);
    g->setTypeMaxEditLen(row, F::kColAge, 3);
    g->setCellHAlign(row, F::kColAge, forms::Grid::HAlignRight);
    g->setCellType(row, F::kColRelationship, forms::Grid::CellTypeComboBox);
    // The first entry, no relationship, is a blank: the grid's lists keep no empty entry.
    g->setTypeComboBoxList(row, F::kColRelationship,
                           QStringLiteral(" \t") + descriptionsJoined(s.colConstructionOrRelationship));
    // When code 001 is listed, the cell and the object take it together. Otherwise preset is 0,
    // the blank entry, and the object's code is left alone.
    const int preset = FindRefTabPosition(s.colConstructionOrRelationship, kDefaultRelationship);
    if (preset > 0) per->relationshipCd = kDefaultRelationship;
    g->setTypeComboBoxCurSel(row, F::kColRelationship, preset);
    return true;
}

namespace {

// Removes the grid's active row with the object's item at the same position.
template <class Remove>
void deleteActiveRow(forms::Grid* g, Remove remove) {
    if (g->MaxRows() == 0) return;
    const int row = g->ActiveRow();
    // The active row can lie outside the detail rows, for example on the heading; then neither the
    // grid nor the object changes.
    if (row < 1 || row > g->MaxRows()) return;
    g->setRow(row);
    // Both removals use the same position so that the later entries stay paired: after row 2 of 3
    // goes, the old third is number 2 in the grid and in the object.
    remove(row);
    g->RemoveItem(row);
}

}  // namespace

bool cmdGenDtlDel_Click_Core(F& s) {
    // The stored row itself goes at OK, when SaveCbuDetails runs through the deleted packages.
    deleteActiveRow(s.sprdGenDtls, [&s](int row) { s.objCBU->delPkg(row); });
    return true;
}

bool cmdSect6DtlDel_Click_Core(F& s) {
    deleteActiveRow(s.sprdSect6Dtls, [&s](int row) { s.objCBU->delPer(row); });
    return true;
}

bool sprdGenDtls_Change_Core(F& s, int col, int row) {
    // Changes reported for the heading or for a row without a package are passed over, so getPkg
    // is asked only for numbers from 1 to the size.
    if (row < 1 || row > s.objCBU->getColPkgSize()) return true;
    forms::Grid* g = s.sprdGenDtls;
    g->setCol(col);
    g->setRow(row);
    // A shared handle: what is written through it reaches the package held in objCBU.
    const CbuPkg pkg = s.objCBU->getPkg(row);
    if (col == F::kColPkgType) {
        // No choice gives an empty code, which the duplicate check skips, so several rows may be
        // without a type at the same time.
        const int position = g->TypeComboBoxCurSel(row, col);
        const QString code = position >= 0 && position < s.colPackageType.size()
                                 ? s.colPackageType[position].dataElementCode
                                 : QString();
        // Only another package's type is a duplicate; the cell goes back to the package's own.
        for (int n = 1; n <= s.objCBU->getColPkgSize(); ++n) {
            if (n == row || code.isEmpty() || s.objCBU->getPkg(n)->pkgTypeCd != code) continue;
            forms::MsgBox(GetMessageText(kMsgTypeTwice), forms::vbExclamation, gstrDBAppName);
            // The object still holds the old type, since the new code is stored only after the
            // loop; that is what the cell returns to. False reports the refused change.
            showPackageType(s, row, pkg->pkgTypeCd);
            return false;
        }
        pkg->pkgTypeCd = code;
    } else if (col == F::kColUnits) {
        // An emptied cell is no units: OK asks for them.
        pkg->unitCnt = wholeNumber(g->TextMatrix(row, col));
    }
    return true;
}

bool sprdSect6Dtls_Change_Core(F& s, int col, int row) {
    if (row < 1 || row > s.objCBU->getColPerSize()) return true;
    forms::Grid* g = s.sprdSect6Dtls;
    g->setCol(col);
    g->setRow(row);
    const CbuPer per = s.objCBU->getPer(row);
    const QString cell = TrimBlanks(g->TextMatrix(row, col));
    switch (col) {
        case F::kColInsured: per->insuredName = cell; break;
        case F::kColInsuredId: per->insuredID = cell; break;
        case F::kColAge: per->assuredAgeCnt = wholeNumber(cell); break;  // emptied: no age
        case F::kColJob: per->jobTxt = cell; break;
        case F::kColBeneficiary: per->beneficiaryName = cell; break;
        case F::kColBeneficiaryId: per->beneficiaryID = cell; break;
        case F::kColRelationship: {
            // Position 1 is the first code, at index 0. The blank entry at 0 and no choice at all
            // both give an empty code.
            const int position = g->TypeComboBoxCurSel(row, col);
            per->relationshipCd = position >= 1 && position <= s.colConstructionOrRelationship.size()
                                      ? s.colConstructionOrRelationship[position - 1].dataElementCode
                                      : QString();
            break;
        }
        case F::kColNote: per->notesTxt = cell; break;
        default: break;
    }
    return true;
}

// --- OK -------------------------------------------------------------------------------------------

bool ValidateForm_Core(F& s) {
    const qint32 sect = s.section();
    if (sect == 1) {
        if (s.cmbConstruction->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoConstruction));
        if (s.cmbRskHazardGrade->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoHazardGrade));
        if (TrimBlanks(s.txtIndemnityPd->text()).isEmpty()) AddValidationMessage(GetMessageText(kMsgNoWeeks));
    }
    if (sect == 3 && TrimBlanks(s.txtRentalIndemnityPd->text()).isEmpty())
        AddValidationMessage(GetMessageText(kMsgNoMonths));
    if (sect == 6) {
        forms::Grid* g = s.sprdSect6Dtls;
        if (g->MaxRows() == 0) AddValidationMessage(GetMessageText(kMsgNoPerson));
        for (int row = 1; row <= g->MaxRows(); ++row) {
            int empty = 0;
            for (int col = 1; col <= 8; ++col) {
                // The blank entry at position 0 counts as empty, just as no choice does.
                if (col == F::kColRelationship) empty += g->TypeComboBoxCurSel(row, col) <= 0 ? 1 : 0;
                else empty += TrimBlanks(g->TextMatrix(row, col)).isEmpty() ? 1 : 0;
            }
            // One filled cell is enough for a row to pass, and a preset relationship counts as
            // filled. The message names no row, so it is added once and the loop ends.
            if (empty == 8) {
                AddValidationMessage(GetMessageText(kMsgPersonEmpty));
                break;
            }
        }
    }
    // A limit the section has no row for is no bound.
    const SectionLimits limits = readLimits(s);
    const qint16 weeks = wholeNumber(s.txtIndemnityPd->text()), months = wholeNumber(s.txtRentalIndemnityPd->text());
    const qint16 longest = limits.first.indemnity_limit;
    if (longest > 0 && weeks > longest)
        AddValidationMessage(limitLine(kMsgWeeksOverLimit, QString::number(longest)));
    if (longest > 0 && months > longest)
        AddValidationMessage(limitLine(kMsgMonthsOverLimit, QString::number(longest)));
    forms::Grid* g = s.sprdGenDtls;
    Currency total;
    for (int row = 1; row <= g->MaxRows(); ++row) {
        const int position = g->TypeComboBoxCurSel(row, F::kColPkgType);
        if (position < 0) {
            AddValidationMessage(rowLine(kMsgNoPackageType, row));
        } else if (!TrimBlanks(g->TextMatrix(row, F::kColUnits)).isEmpty()) {
            const QString code = s.colPackageType.value(position).dataElementCode;
            // A type without a limits row gives a default amount and so adds nothing to the total.
            const Currency perUnit = limits.byType.value(code).lol_per_unit_amt;
            const qint16 units = wholeNumber(g->TextMatrix(row, F::kColUnits));
            // The same reckoning as in SaveCbuDetails: at 5000 per unit, 4 units make 20000, and
            // in section 3 with 3 months 60000.
            total += sect == 3 ? perUnit * units * months : perUnit * units;
        }
        // No units is no package, typed as 0 or left empty; the server refuses it too.
        if (wholeNumber(g->TextMatrix(row, F::kColUnits)) <= 0) AddValidationMessage(rowLine(kMsgNoUnits, row));
    }
    if (g->MaxRows() == 0) AddValidationMessage(GetMessageText(kMsgNoPackage));
    // A total equal to the limit passes; only a greater one is refused.
    if (limits.first.lol_amt_limit > Currency() && total > limits.first.lol_amt_limit)
        AddValidationMessage(limitLine(kMsgTotalOverLimit, limits.first.lol_amt_limit.toShortText()));
    // True says nothing about the outcome: cmdOK_Click_Core judges by the number of messages in
    // the list.
    return true;
}

// Writes the removed and current packages, then the section row for sections 1 and 3, then the
// persons for section 6. The first refused step ends the save without a commit. The periods must
// already be in the section object, as the package limits are multiplied by them.
bool SaveCbuDetails(F& s) {
    clsCHNCBU& cbu = *s.objCBU;
    const clsCHNCBUSect& sect = cbu.getSectObj();
    const qint32 code = s.section();
    // What a refused save must not leave behind: the numbers the writes gave.
    QVector<qint16> pkgNumbers, perNumbers;
    for (int n = 1; n <= cbu.getColPkgSize(); ++n) pkgNumbers << cbu.getPkg(n)->pkgNo;
    for (int n = 1; n <= cbu.getColPerSize(); ++n) perNumbers << cbu.getPer(n)->breakdownNo;
    // Returns false so that a refused step can leave in one statement. A new package that was
    // given number 7 gets its earlier number back, and the next OK sends it as before.
    const auto restore = [&] {
        for (int n = 1; n <= cbu.getColPkgSize(); ++n) cbu.getPkg(n)->pkgNo = pkgNumbers[n - 1];
        for (int n = 1; n <= cbu.getColPerSize(); ++n) cbu.getPer(n)->breakdownNo = perNumbers[n - 1];
        return false;
    };
    const QStringList key = policyKey(s);
    // Two arguments or more joined into one string, as in audit below, fill several places of a
    // call although they are one list item.
    const QString place = (QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), key[7], key[8]}).join(u", ");
    const QString audit = SqlText(gstrSrcSysID) + QStringLiteral(", ") + SqlText(gstrEnsureUserID);
    const auto call = [](const char* procedure, const QStringList& args) {
        return QStringLiteral("exec %1 ").arg(QLatin1String(procedure)) + args.join(QStringLiteral(", "));
    };

    SaveTransaction unit;
    // Nothing has been written or renumbered yet, so there is nothing to restore.
    if (!unit.begun()) return false;
    for (int n = 1; n <= cbu.getDelColPkgSize(); ++n)
        if (!RunSaveStep(call("CL_CHN_TPCBUPKGW_PRD", {place, number(cbu.getDelPkg(n)->pkgNo), SqlText(gstrAppMode)})))
            return restore();
    for (int n = 1; n <= cbu.getColPkgSize(); ++n) {
        const CbuPkg pkg = cbu.getPkg(n);
        QVector<QStringList> rows;
        if (!RunSaveStep(call("CL_CHN_TPCBUPKGW_PRI", key + QStringList{number(pkg->pkgNo), SqlText(pkg->pkgTypeCd),
                                                                        number(pkg->unitCnt), audit}),
                         &rows))
            return restore();
        // The first column of the last returned row is taken as the package's number; when no row
        // comes back, the number sent is kept.
        if (!rows.isEmpty()) pkg->pkgNo = wholeNumber(rows.last().value(0));
        pkg->LOL = Currency();
        pkg->wklyLOL = Currency();
        // With several rows the last one decides, except that a blank weekly limit does not
        // replace an earlier one. Without rows both amounts stay at their reset value.
        for (const QStringList& row : limitRows(s, pkg->pkgTypeCd)) {
            pkg->LOL = amountOf(row.value(0));
            if (!TrimBlanks(row.value(1)).isEmpty()) pkg->wklyLOL = amountOf(row.value(1));
        }
        pkg->LOL = pkg->LOL * pkg->unitCnt;
        // Only section 1 has a weekly limit: 1000 per unit and week, 3 units and 12 weeks make
        // 36000.
        if (code == 1) pkg->wklyLOL = pkg->wklyLOL * pkg->unitCnt * sect.wklyIndemnityPd;
        else pkg->wklyLOL = Currency();
        if (code == 3) pkg->LOL = pkg->LOL * sect.rentalIndemnityPd;
    }
    // Both sections share one procedure, so each also sends the period and codes that belong to
    // the other, as the section object holds them.
    if ((code == 1 || code == 3) &&
        !RunSaveStep(call("CL_CHN_TPCBUSECTW_PRI", key + QStringList{SqlText(sect.constructionCd), SqlText(sect.hazardGradeCd),
                                                                     number(sect.wklyIndemnityPd),
                                                                     number(sect.rentalIndemnityPd), audit})))
        return restore();
    if (code == 6) {
        for (int n = 1; n <= cbu.getDelColPerSize(); ++n)
            if (!RunSaveStep(
                    call("CL_CHN_TPCBUPERW_PRD", {place, number(cbu.getDelPer(n)->breakdownNo), SqlText(gstrAppMode)})))
                return restore();
        for (int n = 1; n <= cbu.getColPerSize(); ++n) {
            const CbuPer per = cbu.getPer(n);
            QVector<QStringList> rows;
            if (!RunSaveStep(call("CL_CHN_TPCBUPERW_PRI",
                                  key + QStringList{number(per->breakdownNo), SqlText(per->insuredName),
                                                    SqlText(per->insuredID), number(per->assuredAgeCnt),
                                                    SqlText(per->jobTxt), SqlText(per->beneficiaryName),
                                                    SqlText(per->beneficiaryID), SqlText(per->relationshipCd),
                                                    SqlText(per->notesTxt), audit}),
                             &rows))
                return restore();
            // As with the packages, the number returned is kept in the object, and restore takes
            // it back if a later step is refused.
            if (!rows.isEmpty()) per->breakdownNo = wholeNumber(rows.last().value(0));
        }
    }
    // A failed commit counts as a refused save, so the numbers go back here too.
    if (!unit.commit()) return restore();
    return true;
}

bool cmdOK_Click_Core(F& s) {
    // In view-only mode OK just closes the form, with no checks, no write and no change to the
    // worksheet.
    if (F::viewOnly()) {
        forms::Unload(&s);
        return true;
    }
    // The count below decides whether the save goes on, so messages left from an earlier attempt
    // would block an entry since corrected.
    ClearValidationList();
    LoadValidForm()->cmdSave->setVisible(false);
    s.ValidateForm();
    if (LoadValidForm()->lstValid->count() > 0) {
        ShowValidationList();
        return false;
    }
    // The boxes reach the object only after the checks have passed, and before the save, which
    // reads the codes and periods from it.
    clsCHNCBUSect& sect = s.objCBU->getSectObj();
    if (s.section() == 1) {
        const clsCHNReftab* construction = ChosenRefTab(s.cmbConstruction, s.colConstructionOrRelationship);
        const clsCHNReftab* hazard = ChosenRefTab(s.cmbRskHazardGrade, s.colHazardGrade);
        sect.constructionCd = construction ? construction->dataElementCode : QString();
        sect.hazardGradeCd = hazard ? hazard->dataElementCode : QString();
        sect.wklyIndemnityPd = wholeNumber(s.txtIndemnityPd->text());
    }
    if (s.section() == 3) sect.rentalIndemnityPd = wholeNumber(s.txtRentalIndemnityPd->text());
    // A refused save leaves the form open with its entries, and the worksheet keeps its totals.
    if (!SaveCbuDetails(s)) return false;
    // Comes after the commit, so that only saved totals reach the worksheet, and before the
    // unload, because it reads objCBU and the form's row.
    limitsIntoWorksheet(s);
    forms::Unload(&s);
    return true;
}

// True is returned whether or not the form closes. Confirmed edits are simply dropped, as the
// changes are held in objCBU until OK writes them.
bool cmdCancel_Click_Core(F& s) {
    if (CancelConfirmed()) forms::Unload(&s);
    return true;
}

}  // namespace koru::CHNCBUDetails_cr
