/*
 * Edits a producer's commission rates, authority limits and quotas as rows of an in-memory model,
 * with the grid as a view of it. Loading fills the model from the edited producer record; adding,
 * replacing or deleting changes the model and then redraws through showRows, so grid row n stands
 * for model row n. Picking a product looks up its default rates in the database. When amounts are
 * shown in the display currency, the converted figures live beside the model and the buttons that
 * change it are disabled. An entry typed but not added is tracked by pendingEntry and offered on
 * leaving.
 */
#include "producers/frmProducerLimitDetail.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/services/producer_record.h"
#include "common/services/product_list.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"
#include "producers/frmProducerDetailA.h"

#include <QEvent>

namespace koru {

namespace {

constexpr int kProductWidth = 60;
constexpr int kColumns = 8;
constexpr qint32 kMsgNoRow = 1, kMsgAddPending = 64, kMsgDeleteRow = 65, kMsgCommRange = 66, kMsgReplace = 68,
                 kMsgNoComm = 69, kMsgNoProduct = 70, kMsgAbove100 = 597;
constexpr int kBatch = 30;
const Currency kHundred = Currency::fromWhole(100);

struct FrmProducerLimitDetailDefaultPointerOnExit {
    ~FrmProducerLimitDetailDefaultPointerOnExit() { forms::setMousePointer(forms::vbDefault); }
};

// A box's value: its text read as a number from the start; empty or not a number is 0.
Currency valueOf(const QLineEdit* box) { return ValCurrency(NormalizeNumberText(box->text().trimmed())); }

// A stored rate without its trailing zeros; empty stays empty.
QString rate(const QString& stored) {
    const QString t = NormalizeNumberText(stored.trimmed());
    return t.isEmpty() ? t : ValCurrency(t).toShortText();
}

// A list entry keeps the product code behind a 60-character text and one separator, so the code
// starts at index 61. An entry of 65 characters gives a code of 4; one of 61 or fewer gives an
// empty string.
QString chosenProductCd(QComboBox* list) { return forms::ListText(list).mid(kProductWidth + 1); }

QString workingAsLetter(const frmProducerLimitDetail& s) {
    // The Ui qualifier is needed because the class has accessor methods with the same names, which
    // hide the control pointers.
    if (s.Ui::frmProducerLimitDetail::optMaster->isChecked()) return QStringLiteral("M");
    if (s.Ui::frmProducerLimitDetail::optSub->isChecked()) return QStringLiteral("S");
    if (s.Ui::frmProducerLimitDetail::optAll->isChecked()) return QStringLiteral("A");
    return {};
}

void frmProducerLimitDetailSetOption(QAbstractButton* option) {
    option->setChecked(true);
}

void errorBox(const QString& text) { forms::MsgBox(text, forms::vbCritical, gstrAppTitle); }
bool askYes(const QString& text) {
    return forms::MsgBox(text, forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

// A commission box outside 0 to under 100 (under 0 only, with Amount): message 66, the box 0.
bool commissionRefused(frmProducerLimitDetail& s, QLineEdit* box) {
    const Currency v = valueOf(box);
    // With Percent chosen 99.99 passes and 100 is refused; with Amount 150 passes, and a negative
    // value is refused either way. An empty box reads as 0 and passes, so a missing commission has
    // to be caught separately.
    if (v >= Currency() && !(s.Ui::frmProducerLimitDetail::optPercent->isChecked() && v >= kHundred)) return false;
    errorBox(GetMessageText(kMsgCommRange));
    box->setText(QStringLiteral("0"));
    box->setCursorPosition(1);
    return true;
}

// Resetting the list does not look up rates, because that is bound to activated, which Qt raises
// only for a choice by the user. The role and type options keep their state.
void clearEntry(frmProducerLimitDetail& s) {
    forms::setListIndex(s.Ui::frmProducerLimitDetail::cmbProduct, -1);
    for (QLineEdit* box : {static_cast<QLineEdit*>(s.Ui::frmProducerLimitDetail::txtComm),
                           static_cast<QLineEdit*>(s.Ui::frmProducerLimitDetail::txtRenewalComm),
                           static_cast<QLineEdit*>(s.Ui::frmProducerLimitDetail::txtQuota),
                           static_cast<QLineEdit*>(s.Ui::frmProducerLimitDetail::txtAuthLimit)})
        box->clear();
}

// One lookup of the default rate; the rate and type of the chosen role, or nothing.
bool defaultRate(frmProducerLimitDetail& s, const QString& productCd, const QString& kind, QString& rate,
                 QString& type) {
    const QString code = SQL_FormatValue(s.Ui::frmProducerLimitDetail::txtPCode->text().trimmed(), 1);
    const QStringList args{SQL_FormatValue(gstrPolicyIssOffCd, 1), code, code, SQL_FormatValue(productCd, 1),
                           SQL_FormatValue(kind, 1), SQL_FormatValue(gstrRefGroupCd, 1)};
    const QString command = QStringLiteral("exec cl_cr_prod_sub_comm_calc ") + args.join(QStringLiteral(", "));
    bool found = false;
    if (SQL_Select(giDBConn, command) != 0 && SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
        // Columns 1 and 2 give the rate and type for optMaster or optAll, columns 4 and 5 those
        // for optSub. With no option chosen the column stays 0 and the lookup counts as not found.
        int rateCol = 0, typeCol = 0;
        if (s.Ui::frmProducerLimitDetail::optMaster->isChecked() || s.Ui::frmProducerLimitDetail::optAll->isChecked())
            rateCol = 1, typeCol = 2;
        else if (s.Ui::frmProducerLimitDetail::optSub->isChecked())
            rateCol = 4, typeCol = 5;
        if (rateCol) {
            rate = SqlData(giDBConn, qint16(rateCol)).trimmed();
            type = SqlData(giDBConn, qint16(typeCol)).trimmed().toUpper();
            found = true;
        }
    }
    // What is left of the result is dropped even after a row was read, because the next command
    // uses the same connection and load_commis_Core can run two lookups in a row.
    SQL_FlushResults(giDBConn);
    return found;
}

}  // namespace

frmProducerLimitDetail* LoadedLimitScreen() {
    return qobject_cast<frmProducerLimitDetail*>(forms::loadedScreen(QStringLiteral("frmProducerLimitDetail")));
}

qint32 ConvertToDisplayInBatches(const std::vector<Currency>& amounts, std::vector<Currency>& converted) {
    // Results gather in a local vector and reach converted only after the last batch, so a failure
    // leaves the caller's figures as they were. 70 amounts go as batches of 30, 30 and 10; an
    // empty input makes no call and empties converted.
    std::vector<Currency> result(amounts.size(), Currency());
    for (size_t start = 0; start < amounts.size(); start += kBatch) {
        const size_t count = qMin<size_t>(kBatch, amounts.size() - start);
        std::vector<Currency> in(amounts.begin() + qsizetype(start), amounts.begin() + qsizetype(start + count));
        std::vector<Currency> out(count, Currency());
        const qint32 rc = ConvertToDisplayCurrency(qint32(count), in, out);
        if (rc != 0) return rc;
        std::copy(out.begin(), out.end(), result.begin() + qsizetype(start));
    }
    converted = std::move(result);
    return 0;
}

namespace limit_cr {

bool Form_Load_Core(frmProducerLimitDetail& s) {
    WriteTraceLine(s.windowTitle());
    s.Ui::frmProducerLimitDetail::optAmount->setEnabled(false);
    if (QWidget* detail = ProducerDetailForm()) PlaceFormAtBottomOf(detail, &s);
    CopyProductList(s.Ui::frmProducerLimitDetail::cmbProduct);
    forms::setListIndex(s.Ui::frmProducerLimitDetail::cmbProduct, -1);
    forms::Grid* g = s.grdSummary;
    g->setCols(kColumns);
    g->setFixedRows(1);
    g->setRows(2);
    // Column 0 is a narrow strip that the headings and showRows leave without text; the data
    // starts in column 1.
    const int widths[kColumns] = {10, 2805, 700, 700, 1100, 1100, 1400, 1400};
    for (int c = 0; c < kColumns; ++c) g->setColWidth(c, widths[c]);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    if (gstrProducerMode == u"M" || gstrProducerMode == u"S") {
        const ProducerRecord& r = EditedProducer();
        s.Ui::frmProducerLimitDetail::txtPName->setText(r.FirstName.trimmed() + u' ' + r.LastName.trimmed());
        s.Ui::frmProducerLimitDetail::txtPCode->setText(r.ProducerCd.trimmed());
        LoadProducerCommissionRates(r, s.rates);
    }
    // Locked exactly when the producer is open for viewing or the right is missing.
    s.editable = gbRightCreateProdLimit && !ProducerDetailViewOnly();
    if (!s.editable) {
        // Locking takes the whole form, so the grid and Cancel are enabled again: a viewer must
        // still be able to read the rows and leave.
        SetFormReadOnly(&s);
        s.grdSummary->setEnabled(true);
        s.Ui::frmProducerLimitDetail::cmdCancel->setEnabled(true);
        s.Ui::frmProducerLimitDetail::cmdAdd->setEnabled(false);
        s.Ui::frmProducerLimitDetail::cmdDelete->setEnabled(false);
    }
    s.frmProducerLimitDetail_SetGridColNames();
    // The rows are shown before the conversion, so a failed conversion leaves the policy-currency
    // figures on the screen.
    s.showRows();
    if (gbConvertDispCur) s.SubLimitXQ5Conv();
    // Set after the conversion because it reads isConverted: OK must stay disabled while converted
    // figures are shown.
    s.Ui::frmProducerLimitDetail::cmdOK->setEnabled(s.editable && !s.isConverted);
    return true;
}

bool SetGridColNames_Core(frmProducerLimitDetail& s) {
    static const char* const headings[] = {"Product", "M/S", "%/Amt", "Commission", "Ren Comm", "Auth Limits",
                                           "Prod Quota"};
    for (int c = 1; c < kColumns; ++c)
        s.grdSummary->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(headings[c - 1])));
    return true;
}

bool load_commis_Core(frmProducerLimitDetail& s) {
    const QString productCd = chosenProductCd(s.Ui::frmProducerLimitDetail::cmbProduct).trimmed();
    // Both boxes are emptied first, so rates of the product chosen before cannot stay behind when
    // a lookup finds nothing.
    s.Ui::frmProducerLimitDetail::txtComm->clear();
    s.Ui::frmProducerLimitDetail::txtRenewalComm->clear();
    if (productCd.isEmpty()) return true;
    QString rate, type;
    if (defaultRate(s, productCd, QStringLiteral("NB"), rate, type)) {
        // setChecked raises toggled but not clicked, so the range check of optPercent_Click_Core
        // does not run here. A type other than P leaves the options as they are.
        if (type == u"P") frmProducerLimitDetailSetOption(s.Ui::frmProducerLimitDetail::optPercent);
        s.Ui::frmProducerLimitDetail::txtComm->setText(rate);
    }
    if (defaultRate(s, productCd, QStringLiteral("RS"), rate, type)) {
        // One pair of options covers both rates, so a percentage renewal rate is not put beside an
        // amount: with commission 500 under Amount and a renewal of 5 with type P, the renewal box
        // stays empty.
        if (type == u"P" && !s.Ui::frmProducerLimitDetail::txtComm->text().trimmed().isEmpty() &&
            s.Ui::frmProducerLimitDetail::optAmount->isChecked())
            return true;
        s.Ui::frmProducerLimitDetail::txtRenewalComm->setText(rate);
    }
    return true;
}

bool cmdAdd_Click_Core(frmProducerLimitDetail& s) {
    // The range checks run before pendingEntry is cleared, so a pending entry with a refused
    // commission stays pending.
    if (commissionRefused(s, s.Ui::frmProducerLimitDetail::txtComm)) return true;
    if (commissionRefused(s, s.Ui::frmProducerLimitDetail::txtRenewalComm)) return true;
    forms::setMousePointer(forms::vbHourglass);
    const FrmProducerLimitDetailDefaultPointerOnExit pointer;
    s.pendingEntry = false;
    const QString role = workingAsLetter(s);
    const QString productCd = chosenProductCd(s.Ui::frmProducerLimitDetail::cmbProduct);
    QString errors;
    if (productCd.isEmpty()) errors += GetMessageText(kMsgNoProduct) + u'\n';
    if (s.Ui::frmProducerLimitDetail::txtComm->text().trimmed().isEmpty()) errors += GetMessageText(kMsgNoComm);
    if (!errors.isEmpty()) {
        // The hourglass is removed before the modal box, not left to the guard, which acts only
        // when the handler returns.
        forms::setMousePointer(forms::vbDefault);
        errorBox(errors);
        return true;
    }
    const QString code = productCd.trimmed();
    for (int n = 1; n <= s.rates.rowCount(); ++n) {
        const ProducerCommissionRow& r = s.rates.row(n);
        // A row is the same entry when product and role both match: one product under M and under
        // S makes two rows. Rows without a product code never match.
        if (r.productCd.trimmed().isEmpty() || r.productCd.trimmed() != code || r.workingAs.trimmed() != role) continue;
        forms::setMousePointer(forms::vbDefault);
        // Whether the user agrees or not, the handler ends here, so a matching entry is never
        // added as a second row.
        if (askYes(GetMessageText(kMsgReplace)) && SetProducerLimitGridRow(s, s.rates, n)) s.showRows();
        return true;
    }
    const int last = s.rates.rowCount();
    // A blank last row is filled before a new one is added: with one blank row the target is 1,
    // with three filled rows it is 4. This relies on the model holding at least one row.
    const int target = s.rates.row(last).isBlank() ? last : last + 1;
    if (SetProducerLimitGridRow(s, s.rates, target)) s.showRows();
    return true;
}

bool cmdDelete_Click_Core(frmProducerLimitDetail& s) {
    const int row = s.grdSummary->Row();
    if (row < 1 || row > s.rates.rowCount()) {
        forms::MsgBox(GetMessageText(kMsgNoRow), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    QStringList cells;
    for (int c = 1; c < kColumns; ++c) cells << s.grdSummary->TextMatrix(row, c).trimmed();
    const QString question = QStringLiteral(" \"") + cells.join(QStringLiteral(",  ")) + QStringLiteral("\" \r\n") +
                             GetMessageText(kMsgDeleteRow);
    if (!askYes(question)) return true;
    DeleteProducerLimitGridRow(s.rates, row);
    s.showRows();
    return true;
}

// Cancel and OK: a pending entry is offered first.
void offerPending(frmProducerLimitDetail& s) {
    // This must come before clearEntry, which empties the boxes that the add reads. On a locked
    // screen cmdAdd is disabled, and click on a disabled button does nothing.
    if (s.pendingEntry && askYes(GetMessageText(kMsgAddPending))) s.Ui::frmProducerLimitDetail::cmdAdd->click();
}

// Cancel takes nothing back: rows already added, replaced or deleted stay changed in s.rates.
bool cmdCancel_Click_Core(frmProducerLimitDetail& s) {
    offerPending(s);
    s.pendingEntry = false;
    clearEntry(s);
    s.hide();
    return true;
}

bool cmdOK_Click_Core(frmProducerLimitDetail& s) {
    offerPending(s);
    clearEntry(s);
    s.hide();
    return true;
}

bool grdSummary_Click_Core(frmProducerLimitDetail& s) {
    if (!s.editable) return true;
    const int row = s.grdSummary->Row();
    if (row < 1) {
        s.Ui::frmProducerLimitDetail::cmbProduct->setFocus();
        return true;
    }
    s.grdSummary->SetSelection(row, 0, row, kColumns - 1);
    s.grdSummary->setCol(0);
    return true;
}

bool grdSummary_DblClick_Core(frmProducerLimitDetail& s) {
    if (gstrAppMode == u"QS" || giProducerDetailMode == 0) return true;
    const int row = s.grdSummary->Row();
    if (row < 1) return true;  // the heading row holds no entry
    // The list's signals are blocked while the row is copied to the boxes, so a default-rate
    // lookup cannot replace the row's own rates.
    QSignalBlocker quiet(s.Ui::frmProducerLimitDetail::cmbProduct);
    GetProducerLimitGridRow(s, s.rates, row);
    return true;
}

bool optPercent_Click_Core(frmProducerLimitDetail& s) {
    if (!s.Ui::frmProducerLimitDetail::optPercent->isChecked()) return true;
    const auto outside = [](Currency v) { return v < Currency() || v >= kHundred; };
    if (outside(valueOf(s.Ui::frmProducerLimitDetail::txtComm)) &&
        outside(valueOf(s.Ui::frmProducerLimitDetail::txtRenewalComm))) {
        errorBox(GetMessageText(kMsgCommRange));
        s.Ui::frmProducerLimitDetail::optAmount->setChecked(true);
    }
    return true;
}

bool txtAuthLimit_Change_Core(frmProducerLimitDetail& s) {
    // An entry counts as pending once product, commission, quota and limit are all filled; the
    // renewal commission may be empty. The flag is raised only here.
    if (!forms::ListText(s.Ui::frmProducerLimitDetail::cmbProduct).isEmpty() &&
        !s.Ui::frmProducerLimitDetail::txtComm->text().isEmpty() &&
        !s.Ui::frmProducerLimitDetail::txtQuota->text().isEmpty() &&
        !s.Ui::frmProducerLimitDetail::txtAuthLimit->text().isEmpty())
        s.pendingEntry = true;
    return true;
}

// Percentages only are bounded by 100; a quota is an amount.
bool upperBound_Core(frmProducerLimitDetail& s, QLineEdit* box) {
    if (!s.Ui::frmProducerLimitDetail::optPercent->isChecked() || valueOf(box) <= kHundred) return true;
    errorBox(GetMessageText(kMsgAbove100));
    box->clear();
    box->setFocus();
    return true;
}

bool SubLimitXQ5Conv_Core(frmProducerLimitDetail& s) {
    // Only rows counted in loadedRows are converted; taking the smaller count keeps the loop
    // within the model if it now holds fewer rows than were loaded.
    const int loaded = qMin(s.rates.loadedRows, s.rates.rowCount());
    s.amounts.assign(size_t(2 * loaded), Currency());
    for (int r = 1; r <= loaded; ++r) {
        // Each row takes two places, limit then quota: row 3 uses places 4 and 5. showRows reads
        // converted by the same rule, so both must change together.
        s.amounts[size_t(2 * (r - 1))] = ValCurrency(s.rates.row(r).authLimit);
        s.amounts[size_t(2 * (r - 1) + 1)] = ValCurrency(s.rates.row(r).quota);
    }
    if (const qint32 rc = ConvertToDisplayInBatches(s.amounts, s.converted)) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    // Must be set before showRows, which shows the converted figures only when this flag is on.
    s.isConverted = true;
    s.showRows();
    // converted is matched to rows by number, so a deletion would pair the later figures with the
    // wrong rows; changes are therefore barred from here on.
    for (QWidget* b : {static_cast<QWidget*>(s.Ui::frmProducerLimitDetail::cmdOK),
                       static_cast<QWidget*>(s.Ui::frmProducerLimitDetail::cmdAdd),
                       static_cast<QWidget*>(s.Ui::frmProducerLimitDetail::cmdDelete)})
        b->setEnabled(false);
    return true;
}

}  // namespace limit_cr

frmProducerLimitDetail::frmProducerLimitDetail(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Ui::frmProducerLimitDetail::cmbProduct->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Ui::frmProducerLimitDetail::cmbProduct->setMinimumContentsLength(40);
    forms::markLoaded(this);
    using namespace limit_cr;
    auto& ui = static_cast<Ui::frmProducerLimitDetail&>(*this);
    forms::bind(ui.cmbProduct, &QComboBox::activated, [this] {
        frmProducerLimitDetail_load_commis();
        return true;
    });
    forms::bind(ui.cmdAdd, &QPushButton::clicked, [this] { return cmdAdd_Click_Core(*this); });
    forms::bind(ui.cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click_Core(*this); });
    forms::bind(ui.cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    forms::bind(ui.cmdOK, &QPushButton::clicked, [this] { return cmdOK_Click_Core(*this); });
    forms::bind(grdSummary, &forms::Grid::Click, [this] { return grdSummary_Click_Core(*this); });
    forms::bind(grdSummary, &forms::Grid::DblClick, [this] { return grdSummary_DblClick_Core(*this); });
    connect(grdSummary, &forms::Grid::KeyPress, this, [this](qint16& key) {
        if (key == 13) forms::RunEvent({}, [this] { return grdSummary_DblClick_Core(*this); });
    });
    forms::bind(ui.optPercent, &QRadioButton::clicked, [this] { return optPercent_Click_Core(*this); });
    forms::bind(ui.txtAuthLimit, &QLineEdit::textChanged, [this] { return txtAuthLimit_Change_Core(*this); });
    forms::onGotFocus(ui.txtAuthLimit, [&ui] { ui.txtAuthLimit->setCursorPosition(0); });
    for (QLineEdit* box : {static_cast<QLineEdit*>(ui.txtComm), static_cast<QLineEdit*>(ui.txtRenewalComm)})
        forms::onLostFocus(box, [this, box] { forms::RunEvent({}, [this, box] { return upperBound_Core(*this, box); }); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

void frmProducerLimitDetail::frmProducerLimitDetail_load_commis() {
    forms::RunSteps({}, [this] { return limit_cr::load_commis_Core(*this); });
}

void frmProducerLimitDetail::frmProducerLimitDetail_SetGridColNames() {
    forms::RunSteps({}, [this] { return limit_cr::SetGridColNames_Core(*this); });
}

void frmProducerLimitDetail::SubLimitXQ5Conv() {
    forms::RunSteps({}, [this] { return limit_cr::SubLimitXQ5Conv_Core(*this); });
}

void frmProducerLimitDetail::showRows() {
    forms::Grid* g = grdSummary;
    // One more than the model for the heading row, so model row n is grid row n.
    g->setRows(rates.rowCount() + 1);
    for (int n = 1; n <= rates.rowCount(); ++n) {
        const ProducerCommissionRow& r = rates.row(n);
        QString limit = FormatLimitAmount(r.authLimit), quota = FormatLimitAmount(r.quota);
        // Converted figures are shown only; the rows keep the policy currency's.
        if (isConverted && n <= rates.loadedRows && size_t(2 * n) <= converted.size()) {
            // A blank figure stays blank instead of turning into a converted zero. Row 2 reads
            // places 2 and 3, which the size test covers by asking for at least 4.
            if (!limit.isEmpty()) limit = converted[size_t(2 * (n - 1))].toText(2);
            if (!quota.isEmpty()) quota = converted[size_t(2 * (n - 1) + 1)].toText(2);
        }
        const QString cells[kColumns] = {QString(), r.stored ? r.productText.trimmed() : r.productText, r.workingAs,
                                         r.commType, rate(r.commission), rate(r.renewalComm), limit, quota};
        // Blank rows are written as empty cells, which also clears text left by a row that stood
        // there before.
        for (int c = 0; c < kColumns; ++c) g->setTextMatrix(n, c, r.isBlank() ? QString() : cells[c]);
    }
}

void frmProducerLimitDetail::QueryUnload(bool& cancel, int unloadMode) {
    // Closing the window is Cancel: the screen stays loaded with its rows.
    if (unloadMode != forms::vbFormControlMenu) return;
    // The window has to stay loaded because its rates member holds the rows that the producer
    // routines fetch through LoadedLimitScreen.
    cancel = true;
    Ui::frmProducerLimitDetail::cmdCancel->click();
}

void frmProducerLimitDetail::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The detail window may have been moved meanwhile, so the screen is placed against it again
    // each time it becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::RunEvent({}, [this] {
            if (QWidget* detail = ProducerDetailForm()) PlaceFormAtBottomOf(detail, this);
            return true;
        });
}

}  // namespace koru
