/*
 * Loads, edits and saves the adjustment factors of the worksheet row in gGridRow. The load finds
 * the row's level and reads its factors: types D and S go to the two boxes, the others to grid
 * rows. OK turns the grid rows and the discount back into store commands, then marks the worksheet
 * row dirty and drops the rating results. The OK button and the Rate command's hidden screen share
 * that path, and both read gGridRow again at the save, so it must still be the row the screen was
 * loaded for.
 */
#include "sections/terms/frmDiscSurchgWarranty_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/terms/frmDiscSurchgWarranty.h"
#include "worksheet/adjfactor_screen.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QPointer>

#include <optional>

namespace koru::frmDiscSurchgWarranty_cr {

namespace {

constexpr qint32 kMsgFactorRange = 1835;
constexpr qint32 kFrmDiscSurchgWarrantyMsgCancel = 1752;
constexpr qint32 kBlue = 0xFF0000;  // BGR
const QString kFactorFormat = QStringLiteral("#0.0000");
const Currency kMostFactor = Currency::fromWhole(10);

// A number as the workstation writes it, exact; none for a blank text or no number.
std::optional<Currency> frmDiscSurchgWarrantyNumberOf(const QString& t) {
    QString n = NormalizeNumberText(t.trimmed());
    n.remove(u',');
    if (n.isEmpty()) return std::nullopt;
    return Currency::fromWire(n);
}
// A blank or unreadable text becomes zero here instead of an error, and 0.95 is written as 0.9500.
QString factorText(const QString& t) { return FormatNumberPattern(frmDiscSurchgWarrantyNumberOf(t).value_or(Currency()), kFactorFormat); }

// The arguments every call of the row in hand begins with, up to its location.
QString rowKey() { return SqlText(gstrProductCd) + ", " + SqlText(gstrRefGroupCd); }
// The location is taken from gGridRow, while the other three codes are passed in, so the policy's
// discount can be stored under codes other than the row's own.
QString elementCodes(qint32 sect, qint32 risk, qint32 cov) {
    return SqlNumber(gGridRow.LocNo) + ", " + SqlNumber(sect) + ", " + SqlNumber(risk) + ", " + SqlNumber(cov);
}

// The arguments go by position, so their order must stay as the procedure expects it. A blank or
// unreadable value is sent as zero.
QString storeCommand(const QString& code, const QString& type, const QString& value, const QString& level, qint32 sect,
                     qint32 risk, qint32 cov) {
    // The value goes with its four decimals: an amount's two would round a factor.
    return "exec cl_cr_adjfact_priu " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + rowKey() + ", " +
           SqlDateLiteral(gvProdEffDt) + ", " + elementCodes(sect, risk, cov) + ", " + SqlText(code) + ", " + SqlText(type) +
           ", " + frmDiscSurchgWarrantyNumberOf(value).value_or(Currency()).toText(4) + ", " + SqlText(level) + ", " + SqlText(gstrAppMode) +
           ", " + SqlText(gstrEnsureUserID) + ", " + SqlText(gstrSrcSysID);
}

// The box is enabled so that its blue, bold text is not greyed out, and read-only so that the name
// can't be typed over.
void emphasise(QLineEdit* box, const QString& name) {
    box->setEnabled(true);
    forms::setForeColor(box, kBlue);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    box->setReadOnly(true);
    box->setText(name);
}

// The names of the row's ancestors, nearest first.
QStringList ancestorNames(const GridRow& row) {
    QStringList names;
    qint16 parent = row.Parent;
    // Four steps reach from a coverage through risk, section and location to the policy. The cap
    // also ends the walk if parent links ever formed a loop, and a row that can't be read ends the
    // list early.
    for (int depth = 0; depth < 4 && parent > 0; ++depth) {
        GridRow up;
        qint16 n = parent;
        if (GridGetRow(n, up) != 0) break;
        names << up.Name;
        parent = up.Parent;
    }
    return names;
}

// The loaded, unseen screen the Rate command saves with; unloaded when the Rate is done with it.
class HiddenFactorScreen : public AdjustmentFactorScreen {
public:
    // Building the screen also loads it, so gGridRow must be set to the wanted row before this
    // object is made.
    HiddenFactorScreen() : screen_(new frmDiscSurchgWarranty) {}
    ~HiddenFactorScreen() override {
        // A successful OK has already unloaded the screen, so this acts only when it is still
        // loaded, for example after a refused save.
        if (screen_ && forms::isLoaded(screen_.data())) forms::Unload(screen_.data());
    }
    QString txtDiscountPercent() const override { return screen_ ? screen_->txtDiscountPercent->text() : QString(); }
    bool cmdOK_Click_Before() override { return screen_ && screen_->cmdOK_Click_Before(); }
    bool cmdOK_Click_Core() override { return screen_ && screen_->cmdOK_Click_Core(); }
    bool cmdOK_Click_After() override { return screen_ && screen_->cmdOK_Click_After(); }

private:
    // Turns null by itself when the screen is deleted; the calls above then give an empty text or
    // false instead of touching a dead object.
    QPointer<frmDiscSurchgWarranty> screen_;
};

}  // namespace

// QS and XS are view only by their first letter; ES is only so with endorsement type 80 or 81, and
// NS and RS are not.
bool ViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"X" || (first == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

// Only registers the factory. Each call of it builds a new screen, owned by whoever receives the
// pointer.
void InstallRateLoader() {
    setAdjustmentFactorScreenLoader([] { return std::make_unique<HiddenFactorScreen>(); });
}

bool frmDiscSurchgWarranty_Form_Load_Core(frmDiscSurchgWarranty& s) {
    WriteTraceLine(s.windowTitle());
    if (QWidget* worksheet = forms::loadedScreen(QStringLiteral("frmNewRate"))) PlaceFormAtBottomOf(worksheet, &s);
    // The order matters: GridLabels sets up the columns and DisplayAttachmentLvl the level letter,
    // and PopulateForm uses both.
    s.GridLabels();
    s.DisplayAttachmentLvl();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    for (int i = 0; i < s.SSTab->count(); ++i) s.SSTab->setTabText(i, TranslateLabel(s.SSTab->tabText(i)));
    s.PopulateForm();
    if (ViewOnly()) {
        s.cmdResetFactors->setEnabled(false);
        s.grdFactors->setOperationMode(forms::Grid::OperationReadOnly);
        // OK stays usable in a view-only mode because its core then just closes the screen.
        s.cmdOK->setEnabled(true);
        s.cmdCancel->setEnabled(true);
    }
    // The factors are kept out of sight: only the discount is the user's to change.
    s.grdFactors->setVisible(false);
    // Comes after PopulateForm, which may have enabled this box for a policy row, so that the mode
    // has the last word.
    s.txtDiscountPercent->setEnabled(gstrAppMode == u"NS" || gstrAppMode == u"RS");
    s.lblSurchargePercent->setVisible(false);
    s.txtSurchargePercent->setVisible(false);
    s.lblNote->setVisible(false);
    s.cmdResetFactors->setVisible(false);
    // With a display currency on, the screen can only be left, not saved, and Cancel then asks no
    // question.
    if (gbConvertDispCur) {
        s.cmdOK->setEnabled(false);
        s.cmdResetFactors->setEnabled(false);
    }
    return true;
}

bool frmDiscSurchgWarranty_GridLabels_Core(frmDiscSurchgWarranty& s) {
    forms::Grid* g = s.grdFactors;
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setMaxCols(4);
    g->setMaxRows(0);
    // One width for each of columns 0 to 4. Type and code get width 0 but still hold the text that
    // the save reads back.
    const int widths[] = {400, 4805, 1045, 0, 0};
    for (int col = 0; col <= 4; ++col) g->setColWidth(col, widths[col]);
    g->setTextMatrix(0, kColDescription, TranslateLabel(QStringLiteral("Factor")));
    g->setTextMatrix(0, kColValue, TranslateLabel(QStringLiteral("Value")));
    return true;
}

bool frmDiscSurchgWarranty_DisplayAttachmentLvl_Core(frmDiscSurchgWarranty& s, QString& level) {
    level = gGridRow.Level;
    QLineEdit* boxes[] = {s.txtlocation, s.txtSection, s.txtRisk, s.txtCoverage};
    const QString all[] = {TranslateLabel(QStringLiteral("All Locations")),
                           TranslateLabel(QStringLiteral("All Sections")), TranslateLabel(QStringLiteral("All Risks")),
                           TranslateLabel(QStringLiteral("All Coverages"))};
    // Gives the index of the row's own box: L 0, S 1, R 2, C 3, and -1 for P or anything else. The
    // question mark stands in for an empty level, which indexOf would otherwise find at 0.
    const int own = QStringLiteral("LSRC").indexOf(level.size() == 1 ? level : QStringLiteral("?"));
    if (level == u"P") {
        for (int i = 0; i < 4; ++i) boxes[i]->setText(all[i]);
        s.lblPolicy->setVisible(true);
    } else if (own >= 0) {
        const QStringList names = ancestorNames(gGridRow);
        // The names run nearest first and the boxes outermost first, so the index is turned round.
        // For a risk (own 2) the names are section, location, policy: box 0 takes names 1, the
        // location, and box 1 takes names 0, the section. A missing name leaves its box blank.
        for (int i = 0; i < own; ++i) boxes[i]->setText(names.value(own - 1 - i));
        emphasise(boxes[own], gGridRow.Name);
        for (int i = own + 1; i < 4; ++i) boxes[i]->setText(all[i]);
    }
    for (QLineEdit* box : boxes) box->setText(box->text().trimmed());
    return true;
}

bool frmDiscSurchgWarranty_PopulateForm_Core(frmDiscSurchgWarranty& s, const QString& level, QString& discountCd,
                                             QString& surchargeCd, bool& changed) {
    forms::Grid* g = s.grdFactors;
    g->setMaxRows(0);
    s.txtDiscountPercent->setText(factorText(QStringLiteral("0")));
    s.txtSurchargePercent->setText(factorText(QStringLiteral("0")));
    const QString tail = rowKey() + ", " + SqlText(QStringLiteral("P")) + ", " + SqlDateLiteral(gvProdEffDt) + ", " +
                         elementCodes(gGridRow.SectCd, gGridRow.RiskCd, gGridRow.CovCd);
    // Only QS reads the issued policy; XS is view only as well but reads the WIP.
    const QString command =
        gstrAppMode == u"QS"
            ? "exec cl_cr_adjfact_enq " + SqlText(gstrPolicyNo) + ", " + SqlNumber(glCertNo) + ", " +
                  SqlText(gstrRenewalCertNo) + ", " + SqlNumber(glEndorNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " + tail
            : "exec cl_chn_adjfact_prs " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + tail;
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return true;
    for (const QStringList& r : rows) {
        // An answer row holds description, type, code and value at 0 to 3; value() gives a blank
        // for a column that is absent.
        const QString type = r.value(1).trimmed();
        if (type == u"D" || type == u"S") {
            (type == u"D" ? s.txtDiscountPercent : s.txtSurchargePercent)->setText(factorText(r.value(3)));
            (type == u"D" ? discountCd : surchargeCd) = r.value(2).trimmed();
            if (gstrAppMode != u"QS" && level == u"P")
                (type == u"D" ? s.txtDiscountPercent : s.txtSurchargePercent)->setEnabled(true);
            continue;
        }
        // Grid rows count from 1 because row 0 holds the headings. D and S rows never get here, so
        // the save's loop over the grid can't store the discount a second time.
        const int row = g->MaxRows() + 1;
        g->setMaxRows(row);
        g->setTextMatrix(row, 0, QString::number(row));
        g->setCellType(row, kColDescription, forms::Grid::CellTypeStaticText);
        g->setTextMatrix(row, kColDescription, r.value(0).trimmed());
        g->setCellHAlign(row, kColValue, forms::Grid::HAlignRight);
        g->setTextMatrix(row, kColValue, factorText(r.value(3)));
        g->setTextMatrix(row, kColType, type);
        g->setTextMatrix(row, kColCode, r.value(2).trimmed());
    }
    changed = false;
    return true;
}

bool frmDiscSurchgWarranty_cmdOK_Click_Core(frmDiscSurchgWarranty& s, const QString& level, const QString& discountCd,
                                            const QString&, bool&) {
    // Closes without storing and still returns true, so the Rate command takes these cases as
    // done.
    if (ViewOnly() || (gstrAppMode == u"ES" && gbIsCBUProduct)) {
        forms::Unload(&s);
        return true;
    }
    forms::Grid* g = s.grdFactors;
    for (QLineEdit* box :
         {static_cast<QLineEdit*>(s.txtSurchargePercent), static_cast<QLineEdit*>(s.txtDiscountPercent)})
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
    {
        // The factors and the discount are kept together or not at all.
        SaveTransaction unit;
        // Each early return in this block leaves before commit(), and the transaction object then
        // goes out of scope with the steps so far not kept.
        if (!unit.begun()) return false;
        for (int row = 1; row <= g->MaxRows(); ++row)
            if (!RunSaveStep(storeCommand(g->TextMatrix(row, kColCode), g->TextMatrix(row, kColType),
                                          g->TextMatrix(row, kColValue), level, gGridRow.SectCd, gGridRow.RiskCd,
                                          gGridRow.CovCd)))
                return false;
        // The discount belongs to the policy, not to the open row, so it is stored at level P with
        // the fixed codes 1, 0, 0 whatever the row's own level and codes are.
        if (!RunSaveStep(storeCommand(discountCd, QStringLiteral("D"), s.txtDiscountPercent->text(),
                                      QStringLiteral("P"), 1, 0, 0)))
            return false;
        if (!unit.commit()) return false;
    }
    // Reached only after the commit, so a refused save leaves the worksheet row and the rating
    // results as they were.
    GridMarkRowDirty(gGridRow.Row);
    InvalidateRatingResults();
    forms::Unload(&s);
    return true;
}

bool frmDiscSurchgWarranty_cmdCancel_Click_Core(frmDiscSurchgWarranty& s) {
    // True only means the event was handled: answering No returns it too, with the screen still
    // open and its entries kept.
    if (!gbConvertDispCur && gstrAppMode != u"XS" && gstrAppMode != u"QS" &&
        forms::MsgBox(GetMessageText(kFrmDiscSurchgWarrantyMsgCancel), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
        return true;
    forms::Unload(&s);
    return true;
}

// Sets each grid value to 1.0000 and leaves the two percentage boxes alone. Nothing is stored
// until OK.
bool frmDiscSurchgWarranty_cmdResetFactors_Click_Core(frmDiscSurchgWarranty& s, bool& changed) {
    forms::Grid* g = s.grdFactors;
    for (int row = 1; row <= g->MaxRows(); ++row)
        g->setTextMatrix(row, kColValue, factorText(NormalizeNumberText(QStringLiteral("1.0"))));
    changed = true;
    return true;
}

bool frmDiscSurchgWarranty_grdFactors_Change_Core(frmDiscSurchgWarranty& s, int col, int row, bool& changed) {
    changed = true;
    if (col != kColValue) return true;
    forms::Grid* g = s.grdFactors;
    QString t = g->TextMatrix(row, col).trimmed();
    const std::optional<Currency> v = frmDiscSurchgWarrantyNumberOf(t);
    // Both ends are allowed: 0 and 10 pass, while -1, 10.5, a blank or a word bring the message,
    // and the cell goes back to 1.0000 with the focus on it.
    if (!v || *v < Currency() || *v > kMostFactor) {
        forms::MsgBox(GetMessageText(kMsgFactorRange), forms::vbOKOnly);
        t = NormalizeNumberText(QStringLiteral("1.0"));
        g->SetActiveCell(col, row);
        g->setFocus();
    }
    // Also brings an accepted entry to four decimals, so 1.5 becomes 1.5000. What is written is
    // always in range, so a Change raised by it would not bring the message again.
    g->setTextMatrix(row, col, factorText(t));
    return true;
}

bool frmDiscSurchgWarranty_txtDiscountPercent_Change_Core(frmDiscSurchgWarranty&, bool& changed) {
    changed = true;
    return true;
}

bool frmDiscSurchgWarranty_txtSurchargePercent_Change_Core(frmDiscSurchgWarranty&, bool& changed) {
    changed = true;
    return true;
}

}  // namespace koru::frmDiscSurchgWarranty_cr
