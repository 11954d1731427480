/*
 * Runs the coinsurance screen: it loads the stored coinsurers and terms into the grid, derives
 * amounts from the shares, checks entries and writes everything back on OK. The grid's cells are
 * the working data, and rows count as coinsurers only while they are filled without a gap from row
 * 1. Totals pass from the worksheet into the three QOR boxes, from there into mdblLimit,
 * mdblPremium and mdblEndPremium, and then into the rows, so refigure keeps that order.
 * Clickedinrow carries the row a coinsurer list was opened on from the double click to the list
 * handlers.
 */
#include "sections/terms/Coindet_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/services/numbering.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/terms/frmCoInsureDetail.h"
#include "sections/terms/terms_calls.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidgetItem>

#include <array>
#include <optional>
#include <vector>

namespace koru::Coindet_cr {

namespace {

constexpr qint32 kMsgShareAboveHundred = 541;
constexpr qint32 kMsgCommissionAboveHundred = 542;
constexpr qint32 kMsgMgtFeeAboveHundred = 544;
constexpr qint32 kMsgCoinsurerListed = 562;
constexpr qint32 kMsgRowAboveEmpty = 577;
constexpr qint32 kMsgDeleteRow = 578;
constexpr qint32 kMsgCompanyShareZero = 652;
constexpr qint32 kMsgCancel = 1353;
constexpr qint32 kMsgSharesAboveHundred = 2539;
constexpr qint32 kMsgSharesNotHundred = 2540;
constexpr qint32 kMsgShareMissing = 2541;
constexpr qint32 kMsgWholeShareLevel = 2542;
constexpr qint32 kMsgIndicatorMissing = 2549;

constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyDelete = 46;
constexpr qint16 kKeyD = 68;
constexpr qint16 kKeyS = 83;
constexpr qint16 kShiftCtrl = 2;

constexpr qint16 kRefListWidth = 60;
constexpr int kRowNumberTwips = 500;
constexpr int kRowTwips = 225;

// List codes that steer the calculation: level "05" switches coinsurance off, indicator "01" means
// the worksheet holds the totals, "02" that it holds the company's part alone.
const QString kLevelNone = QStringLiteral("05");
const QString kIndicatorFull = QStringLiteral("01");
const QString kIndicatorOwnPart = QStringLiteral("02");
const QString kShareFormat = QStringLiteral("0.0000");
const Currency kHundred = Currency::fromWhole(100);

struct ColumnLayout {
    const char* heading;
    int share;  // of the grid's width
};
// Indexed by column number, so the order has to follow the kCol constants. The weights add up to
// 78, and the widths are divided by that sum, so one weight can change without adjusting the
// others.
const ColumnLayout kLayout[kGridColumns] = {
    {"", 0},
    {"Coinsurer No.", 9},
    {"Coinsurer Name", 11},
    {"Share", 5},
    {"Liability Amount", 11},
    {"Premium Amount", 11},
    {"End. Premium Amount", 11},
    {"Policy No.", 7},
    {"Mgt Fee%", 7},
    {"Comm%", 6},
};

// --- Reading and writing the screen --------------------------------------------------------------

forms::Grid* gridOf(const frmCoInsureDetail& s) { return s.grdCoInDetail; }
QString cell(const frmCoInsureDetail& s, int row, int col) { return gridOf(s)->TextMatrix(row, col); }
void setCell(frmCoInsureDetail& s, int row, int col, const QString& text) { gridOf(s)->setTextMatrix(row, col, text); }

// A number as the workstation writes it ("1,234.50"), exact; none for a blank text or no number.
std::optional<Currency> numberOf(const QString& text) {
    QString t = NormalizeNumberText(TrimBlanks(text));
    t.remove(u',');
    if (t.isEmpty()) return std::nullopt;
    return Currency::fromWire(t);
}
// Blank and unreadable text both become zero here; code that has to tell a missing figure from a
// zero one asks numberOf instead, as writeDerivedAmounts does.
Currency number(const QString& text) { return numberOf(text).value_or(Currency()); }

// The leading number of a text ("12abc" 12, "abc" 0), as a lenient reading takes it.
Currency leadingNumber(const QString& text) {
    const QString t = NormalizeNumberText(TrimBlanks(text));
    qsizetype end = 0;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !point) || (end == 0 && t[end] == u'-'))) {
        point = point || t[end] == u'.';
        ++end;
    }
    return Currency::fromWire(t.left(end)).value_or(Currency());
}

QString standard(Currency value) { return standardNumber(value); }
QString shareText(Currency value) { return FormatNumberPattern(value, kShareFormat); }

// The number column alone decides: a row with a name or a share but no number counts as empty and
// is neither totalled nor saved.
bool filled(const frmCoInsureDetail& s, int row) { return !TrimBlanks(cell(s, row, kColNumber)).isEmpty(); }

// The filled rows from row 1 down to the first unfilled one.
int filledRows(const frmCoInsureDetail& s) {
    // With rows 1, 2 and 4 filled this gives 2. The totals and the save loop to this count, which
    // is why CoinsuranceValidations refuses a filled row below a gap.
    int n = 0;
    while (n + 1 < gridOf(s)->Rows() && filled(s, n + 1)) ++n;
    return n;
}

QString levelOf(const frmCoInsureDetail& s) { return ListEntryCode(forms::ListText(s.cmbPartLevel), kRefListWidth); }
QString indicatorOf(const frmCoInsureDetail& s) {
    return ListEntryCode(forms::ListText(s.cmbCoinIndicator), kRefListWidth);
}
Currency companyShare(const frmCoInsureDetail& s) { return number(s.txtQORShare->text()); }

// The share the worksheet applies: the company's under indicator "01", the whole under "02"; none
// under any other.
std::optional<Currency> appliedShare(const frmCoInsureDetail& s) {
    const QString indicator = indicatorOf(s);
    if (indicator == kIndicatorFull) return companyShare(s);
    // Under "02" the worksheet figures are already the company's part, so applying the share a
    // second time would reduce them twice.
    if (indicator == kIndicatorOwnPart) return kHundred;
    return std::nullopt;
}

bool showsLeadPolicy(const QString& level) {
    for (const char* l : {"02", "03", "04", "06", "07"})
        if (level == QLatin1String(l)) return true;
    return false;
}
void showLeadPolicy(frmCoInsureDetail& s, const QString& level) {
    s.lblLeadPolicyRefID->setVisible(showsLeadPolicy(level));
    s.txtLeadPolicyRefID->setVisible(showsLeadPolicy(level));
}

void plainBox(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbOKOnly); }
void errorBox(const QString& text) { forms::MsgBox(text, forms::vbCritical | forms::vbOKOnly, gstrAppTitle); }
void errorBox(qint32 message) { errorBox(GetMessageText(message)); }

void renumber(frmCoInsureDetail& s) {
    qint16 counter = 1;
    NumberGridRows(1, counter, gridOf(s));
}

// Takes the row out of the grid; the rows below move up and a blank row closes the grid, which
// keeps its 99 coinsurer rows.
void removeGridRow(frmCoInsureDetail& s, int row) {
    forms::Grid* g = gridOf(s);
    if (row < 1 || row >= g->Rows()) return;
    g->RemoveItem(row);
    g->AddItem(QString());
    g->setRowHeight(g->Rows() - 1, kRowTwips);
    renumber(s);
}

// The three amounts of a row from its share and the totals (mdblLimit ...), to the cent halves
// away from zero as the "Standard" format shows them.
void writeDerivedAmounts(frmCoInsureDetail& s, int row) {
    // A row without a share keeps the amounts it has. Otherwise the share is taken of each total:
    // a premium total of 100.05 at a share of 50 is 50.025 and is shown as 50.03.
    const std::optional<Currency> share = numberOf(cell(s, row, kColShare));
    if (!share) return;
    const std::pair<int, Currency> amounts[] = {
        {kColLiability, s.mdblLimit}, {kColPremium, s.mdblPremium}, {kColEndPremium, s.mdblEndPremium}};
    for (const auto& [col, total] : amounts)
        setCell(s, row, col, standard(PercentOf(total, *share, 2, Rounding::HalfAwayFromZero)));
}

QComboBox* listOf(frmCoInsureDetail& s, bool numberList) { return numberList ? s.cmbCoInsureNo : s.cmbCoInsureName; }

void hideList(QComboBox* list) {
    list->hidePopup();
    list->setVisible(false);
}

// The name of a list item: the tail of a number item, the head of a name item.
QString coinsurerNameOf(const QComboBox* list, bool numberList, int index) {
    const QString item = list->itemText(index);
    return numberList ? TrimBlanks(item.mid(kCoinListWidth)) : TrimBlanks(item.left(kCoinListWidth));
}

// The item a typed or chosen text of the list names: the current one when the text is its head,
// else the first whose head is the text (case aside); -1 when none is.
int itemOfText(const QComboBox* list, const QString& text) {
    const QString wanted = TrimBlanks(text);
    const auto names = [&](int i) {
        const QString item = list->itemText(i);
        return TrimBlanks(item).compare(wanted, Qt::CaseInsensitive) == 0 ||
               TrimBlanks(forms::ShownText(item)).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    // The current item is asked first because two items can show the same text; going straight to
    // the search would swap the chosen one for the first that matches.
    if (list->currentIndex() >= 0 && names(list->currentIndex())) return list->currentIndex();
    for (int i = 0; i < list->count(); ++i)
        if (names(i)) return i;
    return -1;
}

// The row a coinsurer list works on: where it was opened.
int listRow(const frmCoInsureDetail& s) { return s.Clickedinrow > 0 ? s.Clickedinrow : gridOf(s)->Row(); }

void takeCoinsurer(frmCoInsureDetail& s, bool numberList, int index) {
    const int row = listRow(s);
    if (row < 1) return;
    setCell(s, row, kColNumber, CoinsurerCodeOf(s, numberList, index));
    setCell(s, row, kColName, coinsurerNameOf(listOf(s, numberList), numberList, index));
}

// Empties just the number and the name. The share and amounts stay in the row, but without a
// number it is no longer a filled row, so the totals stop above it.
void clearCoinsurer(frmCoInsureDetail& s, int row) {
    if (row < 1) return;
    setCell(s, row, kColNumber, QString());
    setCell(s, row, kColName, QString());
}

// A coinsurer may stand in one row only: the row the list worked on goes when another row has its
// number, with message 562 (before the row goes, or after).
void duplicateCheck(frmCoInsureDetail& s, bool messageFirst) {
    forms::Grid* g = gridOf(s);
    const int row = s.Clickedinrow;
    if (row < 1) return;
    const QString code = TrimBlanks(cell(s, row, kColNumber));
    if (code.isEmpty()) return;
    bool listed = false;
    for (int r = 1; r < g->Rows() && !listed; ++r) listed = r != row && TrimBlanks(cell(s, r, kColNumber)) == code;
    if (!listed) return;
    // Clearing first means that if the check runs again on this row while the message is up, it
    // finds no number and stops.
    clearCoinsurer(s, row);
    if (messageFirst) errorBox(kMsgCoinsurerListed);
    removeGridRow(s, row);
    if (!messageFirst) errorBox(kMsgCoinsurerListed);
    // The removed row may have been the last filled one. With rows 1 to 3 filled and row 3
    // removed, two remain and the cursor goes to row 3, the first empty row; with row 2 removed it
    // stays on 2.
    g->setRow(std::min(row, filledRows(s) + 1));
}

// The grid takes no click or key, and its figures stay as legible as the view-only cells around it.
void disableGrid(forms::Grid* g) {
    QPalette palette = g->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    g->setPalette(palette);
    g->setEnabled(false);
}

bool viewOnlyEndorsement() {
    const QString endt = TrimBlanks(gstrEndtTypeCd);
    return gstrAppMode.left(1).toUpper() == u"E" && (endt == u"80" || endt == u"81");
}

// --- Server calls -------------------------------------------------------------------------------

QString text(const QString& value) { return terms::TextArg(value); }
QString amount(const QString& value) { return SQL_FormatValue(value, 3); }
QString call(const char* procedure, const QStringList& values) { return terms::ProcedureCall(procedure, values); }
QString wipText() { return terms::WipArg(); }
QString iterationText() { return terms::IterationArg(); }
QString languageNumber() { return SQL_FormatValue(gstrLanguageID, 2); }
QString issuedKeyValues() { return terms::IssuedKeyArgs().join(QStringLiteral(", ")); }

// The coinsurers offered, name and number, as the server lists them; none when the call failed.
std::optional<QVector<QStringList>> coinsurersOffered(const QString& pattern) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(call("CL_CHN_TCOINSCO_NAME_PRS", {text(gstrRefGroupCd), text(pattern), languageNumber()}),
                         &rows))
        return std::nullopt;
    return rows;
}

void fillCoinsurerList(QComboBox* list, bool numberList, const QString& pattern) {
    forms::HourglassPointer hourglass;
    const auto rows = coinsurersOffered(pattern);
    // A failed call and an empty answer both leave the list as it was, so a list filled before
    // stays usable.
    if (!rows || rows->isEmpty()) return;
    // Without the blocker, clearing and filling would emit signals, and the click cores behind the
    // lists write a coinsurer into the grid.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const QStringList& r : *rows) {
        const QString name = TrimBlanks(r.value(0)), code = TrimBlanks(r.value(1));
        list->addItem(numberList ? PadToWidth(code, kCoinListWidth) + name : PadToWidth(name, kCoinListWidth) + code,
                      code);
    }
    // The list drops down from a narrow grid cell: it opens as wide as its names, not the cell.
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // QComboBox makes the first item added to an empty list current, which would look like a
    // choice already made.
    list->setCurrentIndex(-1);
}

void fillRefList(const char* listName, QComboBox* list) {
    // Filling must not count as a choice: an indicator selected by signal would run refigure
    // before the stored terms are loaded.
    const QSignalBlocker quiet(list);
    FillRefTableList(QString::fromLatin1(listName), list, kRefListWidth, QStringLiteral("Y"));
    list->setCurrentIndex(-1);
}

// Selects the entry of the code, as a user's click would (its rules run); a code the list lacks
// leaves it without a selection.
void selectCode(QComboBox* list, const QString& code) {
    const int index = FindListIndexByPaddedCode(list, code, kRefListWidth);
    if (index >= 0) forms::setListIndex(list, index);
}

// The derived figures after a change of the company share, the indicator or the load.
void refigure(frmCoInsureDetail& s) {
    // The order matters: SetLimits fills the total boxes, RedistributeCoinsurance reads them and
    // writes the row amounts, and DisplayTotals adds those up. Totals taken earlier would be those
    // of the old amounts.
    s.SetLimits(QStringLiteral("1"));
    s.RedistributeCoinsurance();
    s.DisplayTotals();
}

// The row values of one coinsurer with the terms, in the order the row insert takes them.
QString coinsurerRowCommand(const frmCoInsureDetail& s, int row, const QString& applied) {
    // The values are positional, so their order is part of the procedure's contract. Each row
    // repeats the terms, and the endorsement premium is left out: it is not loaded either, but
    // derived from the share whenever the figures are refreshed.
    return call("CL_CHN_TPOLCOINW_COIN_PRI",
                {wipText(), iterationText(), text(gstrPolicyIssOffCd), text(gstrRefGroupCd),
                 text(cell(s, row, kColNumber)), amount(cell(s, row, kColLiability)), amount(cell(s, row, kColShare)),
                 amount(cell(s, row, kColCommission)), text(gstrSrcSysID), text(gstrEnsureUserID),
                 text(cell(s, row, kColPolicyNo)), amount(cell(s, row, kColMgtFee)), amount(applied),
                 text(gstrAppMode), amount(cell(s, row, kColPremium)), text(levelOf(s)), text(indicatorOf(s)),
                 amount(s.txtQORShare->text()), text(s.txtLeadPolicyRefID->text()), amount(s.txtIssueFee->text())});
}

// Used when no coinsurer row is saved, since the terms otherwise travel with the rows and would be
// lost.
QString termsAloneCommand(const frmCoInsureDetail& s, const QString& applied) {
    return call("CL_CHN_TPOLCOINW_CLEANUP_PRD",
                {wipText(), iterationText(), amount(applied), text(gstrAppMode), text(levelOf(s)), text(indicatorOf(s)),
                 amount(s.txtQORShare->text()), text(s.txtLeadPolicyRefID->text()), amount(s.txtIssueFee->text())});
}

}  // namespace

QString CoinsurerCodeOf(const frmCoInsureDetail& s, bool numberList, int index) {
    const QComboBox* list = numberList ? s.cmbCoInsureNo : s.cmbCoInsureName;
    return index >= 0 && index < list->count() ? TrimBlanks(list->itemData(index).toString()) : QString();
}

// The first match decides. "ES" with change code 80 passes GridViewOnly and so reads the issued
// copy, while a mode starting with "OS" or "X" reads the work copy but may not change it.
CoinsuranceMode ModeOfTransaction() {
    const QString first = gstrAppMode.left(1).toUpper();
    if (GridViewOnly()) return CoinsuranceMode::IssuedViewOnly;
    if (gstrAppMode.startsWith(QLatin1String("OS")) || first == u"X" || viewOnlyEndorsement())
        return CoinsuranceMode::WipViewOnly;
    return CoinsuranceMode::Editable;
}

// The grid handlers ask this because the grid stays enabled in the issued view, where clicks and
// keys still arrive. In the other view-only mode the load disables the grid itself, so no test for
// it is needed here.
bool GridViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || viewOnlyEndorsement() || (first == u"E" && gbOSPStyle);
}

// --- Opening and loading -------------------------------------------------------------------------

bool frmCoInsureDetail_Form_Load_Core(frmCoInsureDetail& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
    s.txtEntry->setVisible(false);
    s.Clickedincol = s.Clickedinrow = 0;
    s.imgDelFlag->setPixmap(DeletionMarkPicture(12));
    s.InitGrid();
    forms::Grid* g = gridOf(s);
    g->setColWidth(kColRowNo, kRowNumberTwips);
    for (int r = 0; r < g->Rows(); ++r) g->setRowHeight(r, kRowTwips);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.DisplayGridLabels();

    s.txtQORLimit->setText(standard(s.GetLiability()));
    s.txtQORPremium->setText(standard(s.GetPremium()));
    s.txtQOREndPremium->setText(standard(s.GetEndPremium()));
    fillRefList("COINSURANCE-CODE", s.cmbPartLevel);
    fillRefList("COINSURANCE-INDICATOR", s.cmbCoinIndicator);
    s.mdblLimit = number(s.txtQORLimit->text());
    s.mdblPremium = number(s.txtQORPremium->text());
    s.mdblEndPremium = number(s.txtQOREndPremium->text());
    s.populate_coinname();
    s.populate_coinno();
    renumber(s);

    const CoinsuranceMode mode = ModeOfTransaction();
    if (mode == CoinsuranceMode::IssuedViewOnly) {
        // The form is locked as a whole, so Cancel is switched on again. The grid is enabled after
        // the load so that its rows can be scrolled; its handlers refuse changes through
        // GridViewOnly.
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.GetCoinsuranceDetails(1);
        g->setEnabled(true);
    } else {
        s.GetCoinsuranceDetails(0);
        if (mode == CoinsuranceMode::WipViewOnly) {
            SetFormReadOnly(&s);
            s.cmdCancel->setEnabled(true);
            disableGrid(g);
        }
    }
    if (mode != CoinsuranceMode::Editable) {
        s.cmdOK->setEnabled(false);
        s.txtQORShare->setEnabled(false);
        s.cmbCoinIndicator->setEnabled(false);
    }
    // Set after the read-only steps and for every mode: the level can be chosen in "NS" and "RS"
    // alone, whatever those steps left enabled.
    s.cmbPartLevel->setEnabled(gstrAppMode == u"NS" || gstrAppMode == u"RS");
    // Conversion comes last because it replaces the displayed figures; a refigure after it would
    // put the worksheet's own figures back into the boxes.
    if (gbConvertDispCur) s.SubCoindetXQ5Conv();
    return true;
}

bool frmCoInsureDetail_InitGrid_Core(frmCoInsureDetail& s) {
    forms::Grid* g = gridOf(s);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCols(kGridColumns);
    g->setRows(kMaxCoinsurers + 1);
    // The positions matter: the editor numbers 5 and 6 in the column table below point at
    // cmbCoInsureNo and cmbCoInsureName in this list, counted from 0.
    s.m_Controls = {nullptr, g, s.txtEntry, s.cmdX, s.cmdY, s.cmbCoInsureNo, s.cmbCoInsureName};
    s.m_GridState = EditGridState{};
    s.m_GridState.CurrentRow = -1;
    s.m_GridState.CurrentCol = -1;
    s.m_Columns.clear();
    const struct {
        qint16 kind, type, length;
        const char* cellFormat;
        qint16 editor;
    } columns[kGridColumns] = {
        {kEditNotInPlace, kDataText, 6, "", 0},      {kEditOverlayList, kDataText, 6, "", 5},
        {kEditOverlayList, kDataText, 45, "", 6},    {kEditInTextBox, kDataNumber, 7, "0.0000", 0},
        {kEditInTextBox, kDataNumber, 17, "0.00", 0}, {kEditInTextBox, kDataNumber, 17, "0.00", 0},
        {kEditInTextBox, kDataNumber, 17, "0.00", 0}, {kEditInTextBox, kDataText, 15, "", 0},
        {kEditInTextBox, kDataNumber, 7, "0.00", 0},  {kEditInTextBox, kDataNumber, 7, "0.00", 0},
    };
    // The share is edited as it stands: a format of a lone quote would turn it into text.
    for (qint16 c = 0; c < kGridColumns; ++c)
        EditGridDefineColumn(s.m_Columns, c, columns[c].kind, columns[c].type, columns[c].length, QString(),
                             QString::fromLatin1(columns[c].cellFormat), columns[c].editor);
    EditGridInitEditors(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmCoInsureDetail_DisplayGridLabels_Core(frmCoInsureDetail& s) {
    forms::Grid* g = gridOf(s);
    g->setRow(0);
    // The columns share what the row numbers and the scroll bar leave of the grid's width.
    int shares = 0;
    for (const ColumnLayout& c : kLayout) shares += c.share;
    const int scrollBar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Pixels are turned into twips at 15 each. A grid 800 pixels wide with a 16 pixel scroll bar
    // gives 780 * 15 - 500 = 11200 twips. Before the dialog is laid out width() can be too small,
    // hence the minimum width.
    const int widthTwips = (std::max(g->width(), g->minimumWidth()) - scrollBar - 4) * 15 - kRowNumberTwips;
    for (int c = kColNumber; c < kGridColumns; ++c) {
        // Multiplying before dividing limits what the whole-number division loses: of 11200 twips
        // the coinsurer number gets 11200 * 9 / 78 = 1292.
        g->setColWidth(c, widthTwips * kLayout[c].share / shares);
        g->setTextMatrix(0, c,
                         TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                        QString::fromLatin1(kLayout[c].heading), 0));
    }
    return true;
}

bool frmCoInsureDetail_GetCoinsuranceDetails_Core(frmCoInsureDetail& s, qint16 mode) {
    const bool issued = mode == 1;
    QVector<QStringList> rows;
    const QString coinsurers =
        issued ? call("CL_CHN_TPOLCOIN_COINENQ_PRS", {issuedKeyValues(), text(gstrRefGroupCd), languageNumber()})
               : call("CL_CHN_TPOLCOINW_GETCOIN_PRS", {wipText(), iterationText(), languageNumber()});
    // Reset before the read, so a failed call leaves 0 and the currency conversion does not touch
    // rows that were not loaded.
    s.miCoinsurerRows = 0;
    if (ReadCommandRows(coinsurers, &rows)) {
        forms::Grid* g = gridOf(s);
        // The grid holds 99; the rest is left out.
        for (const QStringList& r : rows) {
            const int row = s.miCoinsurerRows + 1;
            if (row > kMaxCoinsurers) break;
            const auto num = [&](int i) { return number(r.value(i)); };
            setCell(s, row, kColNumber, TrimBlanks(r.value(0)));
            setCell(s, row, kColName, TrimBlanks(r.value(1)));
            setCell(s, row, kColShare, shareText(num(2)));
            // This amount and the premium are provisional: refigure at the end works them out
            // again from the share for the filled rows.
            setCell(s, row, kColLiability, standard(num(4)));
            setCell(s, row, kColPolicyNo, TrimBlanks(r.value(5)));
            setCell(s, row, kColMgtFee, standard(num(6)));
            setCell(s, row, kColCommission, standard(num(7)));
            setCell(s, row, kColPremium, standard(num(8)));
            if (RTrimBlanks(r.value(9)).toUpper() == u"E") SetRowHeadingPicture(g, row, s.imgDelFlag->pixmap());
            s.miCoinsurerRows = qint16(row);
        }
    }

    QString level, indicator, applied, entered;
    rows.clear();
    const QString terms = issued ? call("CL_CHN_ENQUIRY_QOR_PCT", {issuedKeyValues(), text(gstrRefGroupCd)})
                                 : call("CL_CHN_GET_QOR_PCT", {wipText(), iterationText()});
    if (ReadCommandRows(terms, &rows) && !rows.isEmpty()) {
        const QStringList& r = rows.last();
        level = TrimBlanks(r.value(0));
        applied = TrimBlanks(r.value(1));
        indicator = TrimBlanks(r.value(2));
        s.txtLeadPolicyRefID->setText(TrimBlanks(r.value(3)));
        entered = shareText(number(r.value(4)));
        s.txtIssueFee->setText(shareText(number(r.value(5))));
    }
    // Terms never saved are no coinsurance: the whole share is the company's.
    if (level.isEmpty()) {
        level = kLevelNone;
        entered = standard(kHundred);
    }
    if (indicator.isEmpty()) indicator = kIndicatorFull;
    const Currency appliedShare = numberOf(applied).value_or(kHundred);

    // The indicator is selected after the level and the share because its click runs refigure,
    // which reads both; selected earlier, it would work out the totals from the old level and
    // share.
    selectCode(s.cmbPartLevel, level);
    s.txtQORShare->setText(entered);
    // Kept as a fraction: an applied share of 60 becomes 0.6.
    gdblCompanyShare = appliedShare / 100;
    selectCode(s.cmbCoinIndicator, indicator);
    showLeadPolicy(s, level);
    // Run once more because an indicator missing from the list raises no click and would leave the
    // figures undone.
    refigure(s);
    return true;
}

// --- Figures -------------------------------------------------------------------------------------

Currency frmCoInsureDetail_GetPremium_Core() {
    GridRow row;
    qint16 n = 0;
    return GridGetRow(n, row) == 0 ? row.Premium : Currency();
}

Currency frmCoInsureDetail_GetEndPremium_Core() {
    GridRow row;
    qint16 n = 0;
    return GridGetRow(n, row) == 0 ? row.EndorsePremium : Currency();
}

Currency frmCoInsureDetail_GetLiability_Core() {
    qint16 count = 0;
    GridSize(count);
    std::vector<GridRow> rows;
    for (qint16 i = 0; i < count; ++i) {
        GridRow row;
        qint16 n = i;
        if (GridGetRow(n, row) != 0) break;
        rows.push_back(row);
    }
    Currency sections, risks, largestRisk;
    for (size_t i = 0; i < rows.size(); ++i) {
        const GridRow& r = rows[i];
        const char level = GridLevelLetter(r.Level);
        // A per-occurrence limit on a "P" row settles the matter at once, whatever the sections
        // and risks say.
        if (level == 'P' && !r.PerOccLimit.isZero()) return r.PerOccLimit;
        if (r.Deleted) continue;
        if (level == 'S') sections += r.PerOccLimit;
        if (level != 'R') continue;
        // A risk without a limit of its own takes the largest of its coverages, found by its risk code.
        Currency risk = r.PerOccLimit;
        if (risk.isZero())
            for (size_t j = 1; j < rows.size(); ++j)
                if (GridLevelLetter(rows[j].Level) == 'C' && !rows[j].Deleted && rows[j].RiskCd == r.RiskCd)
                    risk = std::max(risk, rows[j].PerOccLimit);
        risks += risk;
        largestRisk = std::max(largestRisk, risk);
    }
    // Section limits come before risk limits. With no section limit and risks of 300,000 and
    // 500,000, the major lines listed give the sum, 800,000, and the others the largest, 500,000.
    if (!sections.isZero()) return sections;
    for (const char* line : {"05", "06", "16", "26", "27"})
        if (TrimBlanks(gstrMajorlineCd) == QLatin1String(line)) return risks;
    return largestRisk;
}

bool frmCoInsureDetail_SetLimits_Core(frmCoInsureDetail& s, const QString& action) {
    QLineEdit* boxes[] = {s.txtQORLimit, s.txtQORPremium, s.txtQOREndPremium};
    // Action "2" takes the totals from the boxes into the members the row amounts are derived
    // from; "1" below fills the boxes from the worksheet and leaves the members alone, so "2" has
    // to follow before rows are recalculated.
    if (action == u"2") {
        s.mdblLimit = number(s.txtQORLimit->text());
        s.mdblPremium = number(s.txtQORPremium->text());
        s.mdblEndPremium = number(s.txtQOREndPremium->text());
        return true;
    }
    if (action != u"1") return true;
    const Currency figures[] = {s.GetLiability(), s.GetPremium(), s.GetEndPremium()};
    const Currency share = companyShare(s);
    // The worksheet holds the company's part under "02": the totals are it over the share, and a
    // share of 0 has no total to give but the worksheet's.
    const bool overShare = levelOf(s) != kLevelNone && indicatorOf(s) == kIndicatorOwnPart && !share.isZero();
    for (int i = 0; i < 3; ++i) {
        if (!overShare) {
            boxes[i]->setText(standard(figures[i]));
            continue;
        }
        // With a share of 40 a worksheet limit of 400,000 is shown as 1,000,000. A figure that
        // rounds to 0.00 leaves the box's own value, which the next step just reformats.
        if (!figures[i].round(2, Rounding::HalfAwayFromZero).isZero())
            boxes[i]->setText(standard((figures[i] * 100 / share).round(2, Rounding::HalfAwayFromZero)));
        boxes[i]->setText(standard(number(boxes[i]->text())));
    }
    return true;
}

qint32 frmCoInsureDetail_ValidateShare_Core(frmCoInsureDetail& s) {
    // Answers 0 above 100, 1 below and 2 exactly at 100, so 40 for the company with coinsurers of
    // 35 and 25 gives 2. Callers compare with these numbers, and exact Currency arithmetic is what
    // makes the equality reliable.
    Currency total = companyShare(s);
    for (int row = 1; row <= filledRows(s); ++row) total += number(cell(s, row, kColShare));
    return total > kHundred ? 0 : total < kHundred ? 1 : 2;
}

bool frmCoInsureDetail_RedistributeCoinsurance_Core(frmCoInsureDetail& s) {
    s.SetLimits(QStringLiteral("2"));
    for (int row = 1; row <= filledRows(s); ++row) writeDerivedAmounts(s, row);
    return true;
}

bool frmCoInsureDetail_DisplayTotals_Core(frmCoInsureDetail& s) {
    QLineEdit* boxes[] = {s.txtTotalShare, s.txtTotalLiab, s.txtTotalPrem, s.txtTotalEndPrem};
    const int rows = filledRows(s);
    // Without a coinsurer there is nothing to total: no figure of a row no longer there stays.
    if (rows == 0) {
        for (QLineEdit* box : boxes) box->clear();
        return true;
    }
    std::array<Currency, 4> totals{};
    // Counts on share, liability, premium and endorsement premium being neighbouring columns in
    // this order. The company's own share is not in the sum: 40 for the company and 35 and 25 for
    // two coinsurers show a total of 60.0000.
    for (int row = 1; row <= rows; ++row)
        for (int i = 0; i < 4; ++i) totals[size_t(i)] += number(cell(s, row, kColShare + i));
    boxes[0]->setText(shareText(totals[0]));
    for (int i = 1; i < 4; ++i) boxes[i]->setText(standard(totals[size_t(i)]));
    return true;
}

bool frmCoInsureDetail_populate_coinname_Core(frmCoInsureDetail& s) {
    fillCoinsurerList(s.cmbCoInsureName, false, QStringLiteral("%%"));
    return true;
}

bool frmCoInsureDetail_populate_coinno_Core(frmCoInsureDetail& s) {
    fillCoinsurerList(s.cmbCoInsureNo, true, QStringLiteral("%"));
    return true;
}

// --- The level, the indicator and the company share ----------------------------------------------

bool frmCoInsureDetail_cmbPartLevel_LostFocus_Core(frmCoInsureDetail& s) {
    forms::HourglassPointer hourglass;
    const QString level = levelOf(s);
    const bool none = level == kLevelNone;
    if (none) {
        // CoinsuranceValidations tests this member, not the box, when it looks for a whole company
        // share, so both are set.
        s.mdblShare = kHundred;
        s.txtQORShare->setText(QStringLiteral("100"));
        s.SetLimits(QStringLiteral("1"));
        // No coinsurance: the grid empties; the stored coinsurers go only with OK.
        forms::Grid* g = gridOf(s);
        for (int row = 1; row < g->Rows(); ++row) {
            for (int col = kColNumber; col < kGridColumns; ++col) setCell(s, row, col, QString());
            SetRowHeadingPicture(g, row, QPixmap());
        }
        renumber(s);
        s.DisplayTotals();
    }
    for (QWidget* w : {static_cast<QWidget*>(s.txtQORShare), static_cast<QWidget*>(s.grdCoInDetail),
                       static_cast<QWidget*>(s.cmbCoinIndicator), static_cast<QWidget*>(s.txtIssueFee)})
        w->setEnabled(!none);
    showLeadPolicy(s, level);
    return true;
}

// Switching the indicator changes whether the worksheet figures count as the totals or as the
// company's part, so the boxes, rows and sums are all worked out again.
bool frmCoInsureDetail_cmbCoinIndicator_Click_Core(frmCoInsureDetail& s) {
    refigure(s);
    return true;
}

bool frmCoInsureDetail_txtQORShare_Lostfocus_Core(frmCoInsureDetail& s) {
    const Currency share = companyShare(s);
    if (share.isZero()) {
        plainBox(kMsgCompanyShareZero);
        s.txtQORShare->setFocus(Qt::OtherFocusReason);
        return true;
    }
    s.mdblShare = share;
    if (share > kHundred) {
        errorBox(kMsgShareAboveHundred);
    } else if (s.ValidateShare() != 0) {
        refigure(s);
        return true;
    } else {
        plainBox(kMsgSharesAboveHundred);
    }
    s.txtQORShare->clear();
    s.txtQORShare->setFocus(Qt::OtherFocusReason);
    return true;
}

// --- Saving --------------------------------------------------------------------------------------

bool frmCoInsureDetail_CoinsuranceValidations_Core(frmCoInsureDetail& s) {
    const QString level = levelOf(s);
    // Brings the amounts in line with the current shares first, because the rows are saved as they
    // stand in the grid.
    refigure(s);
    // Coinsurers stand one under the other: one below an empty row would not be saved.
    forms::Grid* g = gridOf(s);
    const int rows = filledRows(s);
    // Row rows + 1 is known to be empty, so the search starts below it. With rows 1, 2 and 4
    // filled it starts at 4, finds it and puts the cursor on row 3.
    for (int row = rows + 2; row < g->Rows(); ++row)
        if (filled(s, row)) {
            errorBox(kMsgRowAboveEmpty);
            g->setRow(rows + 1);
            return false;
        }
    const QString indicator = indicatorOf(s);
    // Passing this test also guarantees that appliedShare has a value, which cmdOK relies on after
    // the save when it takes the value without asking.
    if (indicator != kIndicatorFull && indicator != kIndicatorOwnPart) {
        plainBox(kMsgIndicatorMissing);
        return false;
    }
    if (indicator == kIndicatorOwnPart && companyShare(s).isZero()) {
        plainBox(kMsgCompanyShareZero);
        return false;
    }
    if (s.mdblShare == kHundred && level != u"05" && level != u"06" && level != u"07") {
        plainBox(kMsgWholeShareLevel);
        return false;
    }
    const qint32 v = s.ValidateShare();
    // In the end every level needs exactly 100. Levels "01" and "02" are told so at once; for the
    // others a sum above 100 and then a coinsurer without a share are reported first, and the last
    // lines catch a sum that is still too low.
    if ((level == u"01" || level == u"02") && v != 2) {
        plainBox(kMsgSharesNotHundred);
        return false;
    }
    if (v == 0) {
        plainBox(kMsgSharesAboveHundred);
        return false;
    }
    for (int row = 1; row <= rows; ++row)
        if (cell(s, row, kColShare).isEmpty()) {
            forms::MsgBox(GetMessageText(kMsgShareMissing) + u' ' + TrimBlanks(cell(s, row, kColNumber)));
            g->setRow(row);
            g->setCol(kColShare);
            return false;
        }
    if (v == 2) return true;
    plainBox(kMsgSharesNotHundred);
    return false;
}

bool frmCoInsureDetail_ins_coindtls_Core(frmCoInsureDetail& s) {
    // An indicator that is neither "01" nor "02" has no applied share, and nothing is written.
    const std::optional<Currency> applied = appliedShare(s);
    if (!applied) return false;
    const QString appliedText = indicatorOf(s) == kIndicatorOwnPart ? QStringLiteral("100") : TrimBlanks(s.txtQORShare->text());
    // At level "05" no row is sent, even if the grid still shows some.
    const int rows = levelOf(s) == kLevelNone ? 0 : filledRows(s);
    if (rows == 0) {
        if (!RunSaveStep(termsAloneCommand(s, appliedText))) return false;
    } else {
        for (int row = 1; row <= rows; ++row)
            if (!RunSaveStep(coinsurerRowCommand(s, row, appliedText))) {
                // Marks the row the server refused; the rows sent before it are undone with the
                // caller's transaction.
                gridOf(s)->setRow(row);
                return false;
            }
    }
    // Row 1's coinsurer is the one passed on here, so the order of the rows in the grid matters;
    // without rows an empty code goes out.
    return RunSaveStep(call("cl_cr_tpolicyw_lead_code_pri",
                            {wipText(), iterationText(), text(rows > 0 ? cell(s, 1, kColNumber) : QString()),
                             text(levelOf(s))}));
}

bool frmCoInsureDetail_cmdOK_Click_Core(frmCoInsureDetail& s) {
    if (gstrAppMode.startsWith(QLatin1String("QS")) || gstrAppMode.left(1).toUpper() == u"X" || viewOnlyEndorsement()) {
        forms::Unload(&s);
        return true;
    }
    forms::HourglassPointer hourglass;
    if (!s.CoinsuranceValidations()) return false;
    {
        // The stored coinsurance is replaced whole or not at all.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        // The old rows go first, since the grid is inserted afresh instead of being compared with
        // them. Each failed step returns before the commit, so the delete does not take effect
        // either.
        if (!RunSaveStep(call("CL_CHN_TPOLCOIN_DEL", {wipText(), iterationText()}))) return false;
        if (!s.ins_coindtls()) return false;
        if (!RunSaveStep(call("CL_CHN_PRDR_COMM_AMT", {wipText(), iterationText()}))) return false;
        if (!unit.commit()) return false;
    }
    // Changed only after the commit, so a failed save leaves the old share in use. Under "02" this
    // is 100 / 100 = 1, under "01" a company share of 60 gives 0.6.
    gdblCompanyShare = *appliedShare(s) / 100;
    // The lead policy is the coinsurance's now, no longer the general information's.
    gstrLeadPolicyRefID.clear();
    gstrGInfoCol41.clear();
    forms::Unload(&s);
    return true;
}

bool CancelConfirmed() {
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS") return true;
    return forms::MsgBox(GetMessageText(kMsgCancel), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes;
}

bool frmCoInsureDetail_cmdCancel_Click_Core(frmCoInsureDetail& s) {
    if (!CancelConfirmed()) return false;
    forms::Unload(&s);
    return true;
}

// --- Display currency ----------------------------------------------------------------------------

bool frmCoInsureDetail_SubCoindetXQ5Conv_Core(frmCoInsureDetail& s) {
    QLineEdit* boxes[] = {s.txtQORLimit, s.txtQORPremium, s.txtQOREndPremium,
                          s.txtTotalLiab, s.txtTotalPrem,  s.txtTotalEndPrem};
    std::vector<Currency> header(7), headerConverted(7);
    for (size_t i = 0; i < std::size(boxes); ++i) header[i] = number(boxes[i]->text());
    // Boxes and rows are converted in separate calls, and each set is written back only if its own
    // call returned 0; a failure is shown and leaves that set as it was.
    const qint32 headerCode = ConvertToDisplayCurrency(qint32(std::size(boxes)), header, headerConverted);
    const bool headerDone = headerCode == 0;
    if (!headerDone) forms::MsgBox(GetConversionReturnMessage(headerCode), forms::vbOKOnly);

    forms::Grid* g = gridOf(s);
    const int rows = s.miCoinsurerRows;
    bool gridDone = rows >= 1;
    std::vector<Currency> amounts, converted;
    if (gridDone) {
        // Three amounts per row are lined up one after the other, and the write-back below walks
        // the same way: with elements counted from 0, the premium of row 2 is element 4.
        for (int row = 1; row <= rows; ++row)
            for (int col = kColLiability; col <= kColEndPremium; ++col) amounts.push_back(number(cell(s, row, col)));
        const qint32 code = ConvertToDisplayCurrencyInBlocks(amounts, converted);
        if (code != 0) {
            forms::MsgBox(GetConversionReturnMessage(code), forms::vbOKOnly);
            gridDone = false;
        }
    }
    if (headerDone) {
        ShowDisplayCurrencyCaption(&s);
        // Empty boxes stay empty; without this test the totals of a grid without coinsurers would
        // turn from blank to a zero figure.
        for (size_t i = 0; i < std::size(boxes); ++i)
            if (!boxes[i]->text().isEmpty()) boxes[i]->setText(FormatNumberPattern(headerConverted[i], QString()));
    }
    if (gridDone) {
        size_t i = 0;
        for (int row = 1; row <= rows; ++row)
            for (int col = kColLiability; col <= kColEndPremium; ++col)
                g->setTextMatrix(row, col, FormatNumberPattern(converted[i++], QString()));
    }
    // Locked whether or not the conversion worked. Saving from here would store display-currency
    // amounts as if they were the policy's own.
    SetFormReadOnly(&s);
    s.cmdCancel->setEnabled(true);
    disableGrid(g);
    s.cmdOK->setEnabled(false);
    s.txtQORShare->setEnabled(false);
    return true;
}

// --- Entry ---------------------------------------------------------------------------------------

bool frmCoInsureDetail_txtEntry_KeyPress_Core(frmCoInsureDetail& s, qint16& keyAscii) {
    EditGridEditorKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    return true;
}

bool frmCoInsureDetail_txtEntry_LostFocus_Core(frmCoInsureDetail& s) {
    forms::Grid* g = gridOf(s);
    const int row = g->Row(), col = g->Col();
    // The value comes from the cell, not the entry box, so the editor must have handed its text
    // over before this runs; cmdY sees to that by sending Enter first.
    const QString value = cell(s, row, col);
    // A refused entry is wiped from both the box and the cell before the focus goes back, so the
    // wrong figure does not stay in the grid.
    const auto refuse = [&](qint32 message, bool error) {
        s.txtEntry->clear();
        if (error) errorBox(message);
        else plainBox(message);
        setCell(s, row, col, QString());
        s.txtEntry->setFocus(Qt::OtherFocusReason);
    };
    if (col == kColShare && !TrimBlanks(value).isEmpty()) {
        // The sum already contains the new value, since ValidateShare reads the grid: 40 for the
        // company, 35 in row 1 and a new 30 in row 2 make 105 and are refused.
        if (number(value) > kHundred) refuse(kMsgShareAboveHundred, true);
        else if (s.ValidateShare() == 0) refuse(kMsgSharesAboveHundred, false);
        else {
            s.SetLimits(QStringLiteral("2"));
            s.txtEntry->setVisible(false);
            writeDerivedAmounts(s, row);
            g->setCol(kColShare);
            s.DisplayTotals();
        }
    } else if (col == kColCommission && leadingNumber(value) > kHundred) {
        refuse(kMsgCommissionAboveHundred, true);
    } else if (col == kColMgtFee && leadingNumber(value) > kHundred) {
        refuse(kMsgMgtFeeAboveHundred, true);
    }
    return true;
}

bool frmCoInsureDetail_grdCoInDetail_click_Core(frmCoInsureDetail& s) {
    if (GridViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    const int col = g->Col();
    // No typing in these columns: number and name come from the lists opened by a double click,
    // and liability and premium are derived from the share.
    if (col == kColRowNo || col == kColNumber || col == kColName || col == kColLiability || col == kColPremium) {
        s.txtEntry->setVisible(false);
    } else {
        forms::setTag(s.txtEntry, g->Text());
        s.txtEntry->setText(g->Text());
        s.txtEntry->setVisible(true);
        s.txtEntry->setEnabled(true);
        s.txtEntry->setFocus(Qt::OtherFocusReason);
    }
    EditGridClick(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmCoInsureDetail_grdCoInDetail_dblclick_Core(frmCoInsureDetail& s) {
    if (GridViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    const int col = g->Col();
    if (col != kColNumber && col != kColName) return true;
    s.Clickedincol = qint16(col);
    s.Clickedinrow = qint16(g->Row());
    const int row = s.Clickedinrow;
    // Keeps the rows without a gap, which filledRows depends on: row 3 cannot be opened while row
    // 2 has neither number nor name.
    if (row > 1 && TrimBlanks(cell(s, row - 1, kColNumber)).isEmpty() && TrimBlanks(cell(s, row - 1, kColName)).isEmpty()) {
        errorBox(kMsgRowAboveEmpty);
        g->setRow(row);
        return true;
    }
    const bool numberList = col == kColNumber;
    QComboBox* list = listOf(s, numberList);
    const QString value = TrimBlanks(cell(s, row, col));
    // With no match the number list opens without a selection, whereas the name list keeps the one
    // it had.
    int index = numberList ? -1 : list->currentIndex();
    for (int i = 0; i < list->count(); ++i) {
        const bool same = numberList ? CoinsurerCodeOf(s, true, i) == value && !value.isEmpty()
                                     : coinsurerNameOf(list, false, i) == value;
        if (same) {
            index = i;
            break;
        }
    }
    {
        // A selection made here is no choice of the user's.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    list->setVisible(true);
    EditGridShowEditor(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmCoInsureDetail_grdCoInDetail_KeyDown_Core(frmCoInsureDetail& s, qint16& keyCode, qint16 shift) {
    if (GridViewOnly()) return true;
    forms::Grid* g = gridOf(s);
    if (keyCode == kKeyDelete && g->Row() != 0) {
        keyCode = 0;
        if (forms::MsgBox(GetMessageText(kMsgDeleteRow), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) ==
            forms::vbYes)
            s.del_coindtls();
        s.DisplayTotals();
        return true;
    }
    if (g->Col() != kColRowNo) EditGridKeyDown(s.m_Controls, s.m_GridState, s.m_Columns, keyCode);
    else s.txtEntry->setVisible(false);
    // A bit test, so Ctrl with Shift counts too. Ctrl+D opens the coinsurer list and Ctrl+S the
    // entry box, giving the keyboard what double click and click do.
    if ((shift & kShiftCtrl) && keyCode == kKeyD) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return frmCoInsureDetail_grdCoInDetail_dblclick_Core(s); });
    } else if ((shift & kShiftCtrl) && keyCode == kKeyS) {
        keyCode = 0;
        forms::RunSteps({}, [&s] { return frmCoInsureDetail_grdCoInDetail_click_Core(s); });
    }
    return true;
}

bool frmCoInsureDetail_grdCoInDetail_SelChange_Core(frmCoInsureDetail& s) {
    if (GridViewOnly()) return false;
    EditGridSelChange(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmCoInsureDetail_del_coindtls_Core(frmCoInsureDetail& s) {
    // The grid only: the WIP's stored coinsurers are replaced by OK, and Cancel leaves them.
    s.txtEntry->setVisible(false);
    removeGridRow(s, gridOf(s)->Row());
    return true;
}

bool frmCoInsureDetail_cmbCoInsureNo_Click_Core(frmCoInsureDetail& s) {
    QComboBox* list = s.cmbCoInsureNo;
    // No selection is not a choice; without this test index -1 would write an empty number and
    // name over the row.
    if (list->count() == 0 || list->currentIndex() < 0) return true;
    takeCoinsurer(s, true, list->currentIndex());
    hideList(s.cmbCoInsureName);
    return true;
}

bool frmCoInsureDetail_cmbCoInsureName_Click_Core(frmCoInsureDetail& s) {
    QComboBox* list = s.cmbCoInsureName;
    if (list->count() == 0 || list->currentIndex() < 0) return true;
    takeCoinsurer(s, false, list->currentIndex());
    return true;
}

namespace {

// An emptied list text takes the coinsurer out of the row the list works on; the list keeps its
// entries.
bool listEmptied(frmCoInsureDetail& s, QComboBox* list) {
    // Counts only while the list has the focus, so text emptied by the program does not wipe a
    // coinsurer from the grid.
    if (!list->hasFocus() || !TrimBlanks(list->currentText()).isEmpty()) return true;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    clearCoinsurer(s, listRow(s));
    return true;
}

}  // namespace

bool frmCoInsureDetail_cmbCoInsureNo_Change_Core(frmCoInsureDetail& s) { return listEmptied(s, s.cmbCoInsureNo); }
bool frmCoInsureDetail_cmbCoInsureName_Change_Core(frmCoInsureDetail& s) { return listEmptied(s, s.cmbCoInsureName); }

bool frmCoInsureDetail_cmbCoInsureNo_LostFocus_Core(frmCoInsureDetail& s) {
    QComboBox* list = s.cmbCoInsureNo;
    // Text that matches an item overwrites number and name, blank text clears them, and text that
    // matches nothing leaves the row as it was.
    if (s.Clickedinrow >= 1) {
        const QString typed = list->currentText();
        if (TrimBlanks(typed).isEmpty()) {
            clearCoinsurer(s, s.Clickedinrow);
        } else if (const int index = itemOfText(list, typed); index >= 0) {
            takeCoinsurer(s, true, index);
        }
    }
    hideList(list);
    duplicateCheck(s, true);
    return true;
}

bool frmCoInsureDetail_cmbCoInsureName_LostFocus_Core(frmCoInsureDetail& s) {
    hideList(s.cmbCoInsureNo);
    duplicateCheck(s, false);
    hideList(s.cmbCoInsureName);
    // Puts the cursor back on the name cell of the row worked on, even if duplicateCheck has moved
    // it.
    if (s.Clickedinrow >= 1 && s.Clickedinrow < gridOf(s)->Rows()) {
        gridOf(s)->setRow(s.Clickedinrow);
        gridOf(s)->setCol(kColName);
    }
    return true;
}

bool frmCoInsureDetail_cmdY_Click_Core(frmCoInsureDetail& s) {
    if (!s.txtEntry->isVisible()) return true;
    {
        const forms::QuietFocus quiet;
        // Enter is passed on as if typed, which moves the text from the entry box into the cell.
        // The quiet scope ends before the checks that follow, because those may set the focus
        // themselves.
        qint16 key = kKeyEnter;
        if (!EditGridEditorKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, key)) return false;
    }
    return frmCoInsureDetail_txtEntry_LostFocus_Core(s);
}

bool frmCoInsureDetail_cmdX_Click_Core(frmCoInsureDetail& s) {
    const forms::QuietFocus quiet;
    EditGridCancelEdit(s.m_Controls, s.m_GridState, s.m_Columns);
    s.txtEntry->setVisible(false);
    gridOf(s)->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace koru::Coindet_cr
