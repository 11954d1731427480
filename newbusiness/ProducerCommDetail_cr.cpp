/*
 * Shows the commissions of a policy's producers in a grid, takes changes to section, risk and
 * coverage rows, and saves the changed rows in one transaction. Each data row has a hidden key,
 * which holds its identity and change flag, and an entry in m_rowAmounts with its premium and
 * amount at full share, while the cells show the company's share. A value goes from the entry box
 * into its cell, then the amount is recomputed and the row flagged; saving looks only at flagged
 * rows. Grid rows and m_rowAmounts must be added and cleared together. Once the screen is in
 * display-currency mode it no longer saves.
 */
#include "newbusiness/ProducerCommDetail_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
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
#include "newbusiness/frmProducerCommDetail.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/gateways/gateways.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace koru::ProducerCommDetail_cr {

namespace {

// Four message numbers for one pair of limits, told apart by the moment: a percentage over 100
// found while saving, when a blank type becomes a percentage, or in the entry box, and a negative
// value met on a double-click of the type.
constexpr qint32 kMsgPercentOverHundredSaving = 596;
constexpr qint32 kMsgPercentOverHundredType = 597;
constexpr qint32 kMsgNegativeCommission = 598;
constexpr qint32 kMsgPercentOverHundred = 599;

constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyEsc = 27;
constexpr qint16 kKeyD = 68;
// A bit of the shift state, tested with "&", so Ctrl counts even when another modifier is held
// with it.
constexpr qint16 kShiftCtrl = 2;
constexpr qint16 kRightButton = 2;

// The row key is read by position. From 0: location at 0, section at 70, risk at 75, coverage at
// 80, change flag at 85, certificate at 90 and producer at 100, which ends it at 110. keyOf builds
// this layout; the key readers and markChanged depend on it.
constexpr int kKeyLength = 110;
constexpr int kFlagAt = 85;  // positions 86-90, from 0
constexpr int kFlagWidth = 5;
const QString kConversionFailed = QStringLiteral("Error Converting to the Display Currency");
const QString kStandardFormat = QStringLiteral("#,##0.00");
const QString kValueFormat = QStringLiteral("#0.0000");
// The limit is tested with ">", so exactly 100 percent is accepted.
const Currency kHundred = Currency::fromWhole(100);

// One grid column: its heading before translation, its width in twips and its alignment.
struct ColumnLayout {
    const char* heading;
    int twips;
    int align;
};
// Indexed by grid column, so the order must agree with the kCol constants and with the cells
// filled in DisplayExistingRecords. The last entry is the key column, kept at width 0.
const ColumnLayout kLayout[] = {
    {"", 400, forms::Grid::HAlignRight},
    {"Producer Name", 1000, forms::Grid::HAlignLeft},
    {"Section(s)", 1000, forms::Grid::HAlignLeft},
    {"Risk(s)", 1000, forms::Grid::HAlignLeft},
    {"Coverage/Perils", 1000, forms::Grid::HAlignLeft},
    {"Com Value", 1000, forms::Grid::HAlignRight},
    {"CommType", 950, forms::Grid::HAlignRight},
    {"Premium", 1000, forms::Grid::HAlignRight},
    {"Comm Amt", 1117, forms::Grid::HAlignRight},
    {"", 0, forms::Grid::HAlignLeft},
};

// The transactions in which a click opens no entry box.
bool viewTransaction() { return gstrAppMode == u"QS" || gstrAppMode == u"XS" || gstrAppMode == u"OS"; }

// The company's share of the premium and commission shown; a share not set counts as the whole.
Currency shareFactor() { return gdblCompanyShare.isZero() ? Currency::fromWhole(1) : gdblCompanyShare; }

// A number of a cell as the workstation writes it ("1,234.50"); blank or no number is 0.
Currency cellNumber(const QString& text) {
    // The commas are taken out after normalizing, since the wire form is parsed without group
    // marks.
    QString t = NormalizeNumberText(text.trimmed());
    t.remove(u',');
    return Currency::fromWire(t).value_or(Currency());
}

// An amount shown the "Standard" way, blank when it reads as zero and blank is asked for.
QString standard(Currency value, bool blankWhenZero) {
    // Zero is judged on the formatted text, not on the value: 0.004 formats as "0.00" and so comes
    // out blank.
    const QString text = FormatNumberPattern(value, kStandardFormat);
    return blankWhenZero && cellNumber(text).isZero() ? QString() : text;
}

// A number as the workstation writes it, for a literal of SQL_FormatValue.
QString localText(Currency value) { return FormatNumberPattern(value, QString()); }

// A stored commission type as the grid shows it: the letters the rows keep by their names, any
// other type as it is.
QString typeText(const QString& stored) {
    // recomputeAmount and isPercent compare with the words "Percent" and "Amount", so the stored
    // letters must be turned into them before they reach the grid. A row of another type gets no
    // amount when it is recomputed.
    const QString upper = stored.toUpper();
    return upper == u"P" ? QStringLiteral("Percent") : upper == u"A" ? QStringLiteral("Amount") : stored;
}

// A key too short for the part gives an empty text, which is how the heading and "PL" rows, having
// no key, fail the tests built on these readers.
QString keyPart(const QString& key, int from, int width) { return key.mid(from, width).trimmed(); }
QString keyLocation(const QString& key) { return keyPart(key, 0, 10); }
QString keySection(const QString& key) { return keyPart(key, 70, 5); }
QString keyRisk(const QString& key) { return keyPart(key, 75, 5); }
QString keyCoverage(const QString& key) { return keyPart(key, 80, 5); }
QString keyCertificate(const QString& key) { return keyPart(key, 90, 10); }
QString keyProducer(const QString& key) { return keyPart(key, 100, 10); }

QString rowKey(const forms::Grid* g, int row) { return g->TextMatrix(row, kColKey); }

// A section, risk or coverage row: the only ones whose commission the user changes.
bool isEditableRow(const QString& key) {
    // Policy-level and location-level rows carry section "0" or none and stay closed; a row with
    // location 1, section 2 and risk 0 is open.
    const QString section = keySection(key);
    return !keyLocation(key).isEmpty() && !section.isEmpty() && section != u"0";
}

bool isPercent(const QString& type) { return type.trimmed().toUpper() == u"PERCENT"; }

void markChanged(forms::Grid* g, int row) {
    QString key = rowKey(g, row);
    if (key.trimmed().isEmpty()) return;  // the heading and "PL" rows
    // Padding to the full length first makes sure the flag's positions exist. The replacement is
    // five characters for five, so the certificate and producer behind it keep their places.
    key = key.leftJustified(kKeyLength, u' ', true);
    key.replace(kFlagAt, kFlagWidth, QStringLiteral("U    "));
    g->setTextMatrix(row, kColKey, key);
}

void setCurrent(forms::Grid* g, int row, int col) {
    g->setRow(row);
    g->setCol(col);
}

void hideEntry(frmProducerCommDetail& s) {
    s.txtEntry->setVisible(false);
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
}

CommissionRowAmounts* amountsOf(frmProducerCommDetail& s, int row) {
    // Entry 0 belongs to row kFirstDataRow. Rows above it, or without an entry, give null, and the
    // callers must allow for that. The pointer holds only until m_rowAmounts is added to or
    // cleared.
    const qsizetype i = row - kFirstDataRow;
    return i >= 0 && size_t(i) < s.m_rowAmounts.size() ? &s.m_rowAmounts[size_t(i)] : nullptr;
}

void showAmount(frmProducerCommDetail& s, int row) {
    const CommissionRowAmounts* a = amountsOf(s, row);
    s.grdComm->setTextMatrix(row, kColAmount, a && a->amount ? standard(*a->amount * shareFactor(), true) : QString());
}

// The product's rounding of an amount, by the server; none when the call fails or answers no row.
std::optional<Currency> roundedAmount(Currency amount) {
    QVector<QStringList> rows;
    // The amount is sent as localText writes it, because SQL_FormatValue expects a number in the
    // workstation's form; the answer is read in the wire form.
    const QString text = QStringLiteral("exec koru_cr_rounding_amt ") + SQL_FormatValue(gstrProductCd, 1) +
                         QStringLiteral(", ") + SQL_FormatValue(gstrRefGroupCd, 1) + QStringLiteral(", ") +
                         SQL_FormatValue(localText(amount), 2);
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return std::nullopt;
    return Currency::fromWire(rows.last().value(0).trimmed());
}

// The row's commission amount from its value, type and premium: a percentage of the premium
// rounded by the product's rule, an amount as typed, none for another type. Kept at the policy's
// full share and shown at the company's.
void recomputeAmount(frmProducerCommDetail& s, int row) {
    // The percentage is taken of the kept full-share premium, not of the premium cell, which shows
    // the company's share. With a premium of 1,000, a value of 12.5 and a share of 0.5, 125 goes
    // to the product's rounding; if it comes back unchanged, 125 is kept and 62.50 shown. When the
    // rounding gives no answer the amount is absent and its cell blank.
    CommissionRowAmounts* a = amountsOf(s, row);
    if (!a) return;
    const QString type = s.grdComm->TextMatrix(row, kColType).trimmed().toUpper();
    const Currency value = cellNumber(s.grdComm->TextMatrix(row, kColValue));
    if (type == u"PERCENT")
        a->amount = roundedAmount(PercentOf(a->premium, value, 4, Rounding::HalfToEven));
    else if (type == u"AMOUNT")
        a->amount = value;
    else
        a->amount.reset();
    showAmount(s, row);
}

// Opens the entry box on the commission value of the current row, as a click does. The box shows
// the value, all of it chosen: typing replaces it, Enter alone keeps it.
void openEntry(frmProducerCommDetail& s) {
    // The tag keeps the cell's text as it stood before the edit, while the box gets it trimmed.
    forms::setTag(s.txtEntry, s.grdComm->Text());
    s.txtEntry->setText(s.grdComm->Text().trimmed());
    s.txtEntry->selectAll();
    s.txtEntry->setEnabled(true);
    s.txtEntry->setVisible(true);
    s.txtEntry->setFocus(Qt::OtherFocusReason);
    // A box that has the focus already gets no second GotFocus.
    s.cmdX->setVisible(true);
    s.cmdY->setVisible(true);
}

// May the user change the grid at all: not in enquiry, nor in a screen opened read only.
bool gridChangeable(const frmProducerCommDetail& s) { return gstrAppMode != u"QS" && !s.m_bReadOnly; }

QString padded(const QString& value, int width) { return PadToWidth(value.trimmed(), qint16(width)); }

// The commission row key of a result row (columns from 0).
QString keyOf(const QStringList& r) {
    // Each part must fill exactly its width, since the readers cut by position: four parts of 10
    // and 30 blanks bring the section to 70, then come three parts of 5, the blank flag, and two
    // parts of 10. The blank flag makes a freshly read row count as unchanged.
    return padded(r.value(9), 10) + padded(r.value(10), 10) + padded(r.value(11), 10) + padded(r.value(12), 10) +
           QString(30, u' ') + padded(r.value(20), 5) + padded(r.value(21), 5) + padded(r.value(22), 5) +
           QString(kFlagWidth, u' ') + padded(r.value(13), 10) + padded(r.value(0), 10);
}

// The level letter of a row by its numbers.
QString levelLetter(const QString& key) {
    // Tested from the outermost level inwards, and the first "0" decides: location 3, section 2,
    // risk 0 gives "S" whatever the coverage is. A row with none of them "0" is a coverage row.
    if (keyLocation(key) == u"0") return QStringLiteral("P");
    if (keySection(key) == u"0") return QStringLiteral("L");
    if (keyRisk(key) == u"0") return QStringLiteral("S");
    if (keyCoverage(key) == u"0") return QStringLiteral("R");
    return QStringLiteral("C");
}

QString writeCommand(frmProducerCommDetail& s, int row) {
    // The amount comes from m_rowAmounts and not from the cell, which shows only the company's
    // share: at a share of 0.5 a cell showing 100.00 must be stored as 200. An absent amount goes
    // out as an empty value. The type goes out as the grid's word, and the arguments are
    // positional, so their order must stay.
    const forms::Grid* g = s.grdComm;
    const QString key = rowKey(g, row);
    const CommissionRowAmounts* a = amountsOf(s, row);
    const QString text = QStringLiteral(", ");
    const QString blank = SQL_FormatValue(QString(), 1);
    return QStringLiteral("exec cl_cr_tpolcommw_pru ") + SQL_FormatValue(CutAtNul(gstrRefNo), 1) + text +
           SQL_FormatValue(CutAtNul(gstrWipIterNo), 1) + text + SQL_FormatValue(gstrPolicyIssOffCd, 1) + text +
           SQL_FormatValue(CutAtNul(gstrPolicyNo), 1) + text + QString::number(glCertNo) + text +
           SQL_FormatValue(CutAtNul(gstrRenewalCertNo), 1) + text + QString::number(glEndorNo) + text +
           SQL_FormatValue(gstrRefGroupCd, 1) + text + SQL_FormatValue(keyProducer(key), 1) + text +
           SQL_FormatValue(keyCertificate(key), 2) + text + blank + text + SQL_FormatValue(levelLetter(key), 1) +
           text + SQL_FormatValue(keyLocation(key), 2) + text + SQL_FormatValue(keySection(key), 2) + text +
           SQL_FormatValue(keyRisk(key), 2) + text + SQL_FormatValue(keyCoverage(key), 2) + text +
           SQL_FormatValue(g->TextMatrix(row, kColType), 1) + text +
           SQL_FormatValue(g->TextMatrix(row, kColValue), 3) + text +
           SQL_FormatValue(a && a->amount ? localText(*a->amount) : QString(), 3) + text + blank + text +
           SQL_FormatValue(gstrSrcSysID, 1) + text + SQL_FormatValue(gstrEnsureUserID, 1) + text +
           SQL_FormatValue(gstrAppMode, 1);
}

// The grid's height follows its rows while they are few; more rows take the screen's height.
void fitGridHeight(forms::Grid* g) {
    // With 5 rows of 20 pixels the height becomes 140, two rows being added to the count.
    const int rowPixels = g->RowHeight(1) / 15;
    if (g->Rows() < 10 && rowPixels > 0) {
        g->setFixedHeight(rowPixels * (g->Rows() + 2));
    } else {
        // setFixedHeight sets both limits, so both are released here; otherwise a grid that was
        // short once would keep that height after a longer load.
        g->setMinimumHeight(0);
        g->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

// Puts the normal pointer back when it leaves scope, so every return path of the function that
// holds one ends with it.
struct PointerBack {
    ~PointerBack() { forms::setMousePointer(forms::vbDefault); }
};

}  // namespace

// A key as keyOf builds it has blanks here; markChanged writes the "U".
bool IsRowChanged(const QString& key) { return key.mid(kFlagAt, kFlagWidth).trimmed() == u"U"; }

// --- Opening and loading -------------------------------------------------------------------------

bool frmProducerCommDetail_Form_Load_Core(frmProducerCommDetail& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    forms::setMousePointer(forms::vbHourglass);
    PointerBack pointer;
    // The order matters from here on: the columns are laid out and the editors set up before rows
    // are read, and the rows must be there before their amounts can be converted.
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    SetTransactionTitle(&s, QStringLiteral("Producer Commission"), QStringLiteral("Commission/Producer"));
    s.DisplayGridLabels();
    hideEntry(s);
    s.InitGrid();

    if (GInfoScreen* gi = LoadedGInfoScreen()) {
        s.txtClientNo->setText(gi->txtClientID->text());
        s.txtLName->setText(gi->txtInsuredName->text());
        s.txtPolicyNo->setText(gi->txtPolicy->text());
        s.txtCertNo->setText(gi->txtCertNo->text());
        s.txtRenewalCertNo->setText(gi->txtRenewalCertNo->text());
        s.txtEndorNo->setText(gi->txtEndorsement->text());
        s.txtWIPNo->setText(gi->txtRefText->text());
        s.txtProduct->setText(GetDelimitedField(forms::ListText(gi->cmbProdList), 1, QStringLiteral("\t")));
    }

    s.ClearGrid(s.grdComm);
    s.DisplayExistingRecords();

    // An endorsement of change code 80 or 81 opens read only, with the mode judged by its first
    // letter.
    const bool endorsementLocked = gstrAppMode.left(1).toUpper() == u"E" &&
                                   (gstrEndtTypeCd.trimmed() == u"80" || gstrEndtTypeCd.trimmed() == u"81");
    s.m_bReadOnly = gstrAppMode == u"QS" || endorsementLocked;
    if (s.m_bReadOnly) {
        // Locks the whole form, so Cancel and the grid are enabled again afterwards: the user must
        // still be able to leave and to move through the rows.
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.grdComm->setEnabled(true);
    }
    if (gbConvertDispCur) s.SubProCommDetailXQ5Conv();
    // OK saves and closes where the screen may save.
    const bool saves = !s.m_bReadOnly && !s.m_bDisplayCurrency;
    s.cmdOK->setEnabled(saves);
    s.cmdRefresh->setEnabled(saves);
    return true;
}

bool frmProducerCommDetail_DisplayGridLabels_Core(frmProducerCommDetail& s) {
    forms::Grid* g = s.grdComm;
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCols(int(std::size(kLayout)));
    if (g->Rows() < kFirstDataRow) g->setRows(kFirstDataRow);
    for (int c = 0; c < int(std::size(kLayout)); ++c) {
        const QString heading = QString::fromLatin1(kLayout[c].heading);
        // Columns without a heading are skipped, so nothing empty goes to the translation.
        if (!heading.isEmpty())
            g->setTextMatrix(0, c, TranslateLabel(heading));
        // Row -1 stands for the whole column.
        if (c > 0) g->setCellHAlign(-1, c, kLayout[c].align);
        if (c == kColKey)
            g->setColWidth(c, 0);
        else if (c > 0)
            g->setColWidthToFit(c, kLayout[c].twips);
    }
    g->setTextMatrix(1, kColNumber, QStringLiteral("PL"));
    return true;
}

bool frmProducerCommDetail_InitGrid_Core(frmProducerCommDetail& s) {
    // The index fields set below are positions in this list: 1 the grid, 2 the entry box, 3 the
    // cancel button, 4 the accept button. Changing the order here means changing them too.
    s.m_Controls = {nullptr, s.grdComm, s.txtEntry, s.cmdX, s.cmdY, s.cmbComm};
    s.m_GridState = EditGridState{};
    s.m_GridState.GridIndex = 1;
    s.m_GridState.TextBoxIndex = 2;
    s.m_GridState.CancelIndex = 3;
    s.m_GridState.AcceptIndex = 4;
    s.m_GridState.CurrentRow = -1;
    s.m_GridState.CurrentCol = -1;
    s.m_GridState.MoveMode = 1;
    s.m_Columns.clear();
    // Describes grid columns 0 to 8 in order; the hidden key column is left out, so the editors
    // have no definition for it. Only the commission value is given a format, with four decimals.
    const struct {
        qint16 kind, type, length;
    } columns[] = {{kEditNotInPlace, kDataText, 4},  {kEditOverlay, kDataText, 45},     {kEditNotInPlace, kDataText, 45},
                   {kEditNotInPlace, kDataDate, 10}, {kEditNotInPlace, kDataText, 10},  {kEditNotInPlace, kDataNumber, 20},
                   {kEditNotInPlace, kDataText, 45}, {kEditNotInPlace, kDataText, 45},  {kEditNotInPlace, kDataText, 45}};
    for (qint16 c = 0; c < qint16(std::size(columns)); ++c)
        EditGridDefineColumn(s.m_Columns, c, columns[c].kind, columns[c].type, columns[c].length, QString(),
                             c == kColValue ? kValueFormat : QString(), 0);
    EditGridInitEditors(s.m_Controls, s.m_GridState, s.m_Columns);
    // The pick list shows only after a double-click.
    s.cmbComm->setVisible(false);
    return true;
}

bool frmProducerCommDetail_ClearGrid_Core(frmProducerCommDetail& s, forms::Grid* grid) {
    if (!grid) return true;
    // Keeps the heading and the "PL" row and drops the data rows. The kept amounts go with them,
    // since row numbers index them and the next load adds entries from the start.
    grid->setRows(kFirstDataRow);
    if (grid == s.grdComm) s.m_rowAmounts.clear();
    return true;
}

bool frmProducerCommDetail_DisplayExistingRecords_Core(frmProducerCommDetail& s) {
    forms::Grid* g = s.grdComm;
    const QString wip = CutAtNul(gstrRefNo), iteration = CutAtNul(gstrWipIterNo),
                  group = CutAtNul(gstrRefGroupCd), user = CutAtNul(gstrEnsureUserID);
    QVector<QStringList> rows;
    // Without a reference number nothing is read, and the grid ends up with its heading and "PL"
    // row alone.
    if (!wip.trimmed().isEmpty()) {
        const QString text =
            gstrAppMode.left(1).toUpper() == u"Q"
                ? QStringLiteral("exec cl_cr_comm_enq_prs ") + SQL_FormatValue(group, 1) + QStringLiteral(", ") +
                      SQL_FormatValue(gstrPolicyIssOffCd, 1) + QStringLiteral(", ") +
                      SQL_FormatValue(CutAtNul(gstrPolicyNo), 1) + QStringLiteral(", ") +
                      QString::number(glCertNo) + QStringLiteral(", ") +
                      SQL_FormatValue(CutAtNul(gstrRenewalCertNo), 1) + QStringLiteral(", ") +
                      QString::number(glEndorNo)
                : QStringLiteral("exec cl_chn_commiss_prs1 ") + SQL_FormatValue(group, 1) + QStringLiteral(", ") +
                      SQL_FormatValue(wip, 1) + QStringLiteral(", ") + SQL_FormatValue(iteration, 1) +
                      QStringLiteral(", ") + SQL_FormatValue(user, 1);
        ReadCommandRows(text, &rows);
        }

    g->setReDraw(false);
    const Currency factor = shareFactor();
    QString previousProducer;
    for (const QStringList& r : rows) {
        // Policy-level rows, with location "0", show only in mode "QS". The skip comes before the
        // producer is remembered, so the name still heads the first row of the block that is
        // really shown.
        if (gstrAppMode != u"QS" && r.value(9).trimmed() == u"0") continue;
        // The producer's name heads its block of rows; a row shows only its own level's text.
        const QString producer = r.value(0).trimmed();
        const QString name = producer == previousProducer ? QString() : r.value(23).trimmed();
        previousProducer = producer;
        QString section = r.value(2).trimmed(), risk = r.value(3).trimmed();
        const QString coverage = r.value(4).trimmed();
        // The deepest level filled wins: a row with section, risk and coverage texts shows the
        // coverage alone, one with section and risk shows the risk.
        if (!coverage.isEmpty()) {
            section.clear();
            risk.clear();
        } else if (!risk.isEmpty()) {
            section.clear();
        }
        const QString kind = r.value(6).trimmed();
        CommissionRowAmounts amounts;
        // An unreadable premium counts as 0, as percentages need a number, but an unreadable
        // amount stays absent and shows as blank.
        amounts.premium = Currency::fromWire(r.value(8).trimmed()).value_or(Currency());
        amounts.amount = Currency::fromWire(r.value(7).trimmed());
        const int row = g->Rows();
        g->setRows(row + 1);
        const QString cells[] = {QString(),
                                 name,
                                 section,
                                 risk,
                                 coverage,
                                 FormatNumberPattern(Currency::fromWire(r.value(5).trimmed()).value_or(Currency()),
                                                     kValueFormat),
                                 typeText(kind),
                                 standard(amounts.premium * factor, false),
                                 amounts.amount ? standard(*amounts.amount * factor, true) : QString(),
                                 keyOf(r)};
        for (int c = 0; c < int(std::size(cells)); ++c) g->setTextMatrix(row, c, cells[c]);
        // Added once for each grid row, which keeps amountsOf's pairing of rows and entries true.
        s.m_rowAmounts.push_back(amounts);
    }
    g->setTextMatrix(1, kColNumber, QStringLiteral("PL"));
    NumberGridRowHeaders(kFirstDataRow, g);
    // A cell takes its column's alignment when it is there: the rows just added get it now.
    for (int c = kColName; c < kColKey; ++c) {
        g->setCellHAlign(-1, c, kLayout[c].align);
        g->setColWidthToFit(c, kLayout[c].twips);
    }
    g->setReDraw(true);
    fitGridHeight(g);
    return true;
}

bool frmProducerCommDetail_SubProCommDetailXQ5Conv_Core(frmProducerCommDetail& s) {
    forms::Grid* g = s.grdComm;
    // Two values for each row, premium then amount, so data row n, counted from 0, has them at 2n
    // and 2n + 1. They are read from the cells and so already stand at the company's share.
    std::vector<Currency> amounts;
    for (int row = kFirstDataRow; row < g->Rows(); ++row)
        for (int c : {kColPremium, kColAmount}) amounts.push_back(cellNumber(g->TextMatrix(row, c)));

    std::vector<Currency> converted;
    const qint32 rc = ConvertToDisplayCurrencyInBlocks(amounts, converted);
    // Nothing converted stays shown in the policy currency, whatever failed.
    if (rc != 0) {
        forms::MsgBox(kConversionFailed, forms::vbOKOnly);
    } else {
        ShowDisplayCurrencyCaption(&s);
        size_t i = 0;
        for (int row = kFirstDataRow; row < g->Rows(); ++row)
            for (int c : {kColPremium, kColAmount}) {
                if (!g->TextMatrix(row, c).trimmed().isEmpty()) g->setTextMatrix(row, c, localText(converted[i]));
                // Counted for blank cells too, because each of them put a 0 into the list;
                // skipping one would shift the values of all later cells.
                ++i;
            }
    }
    // Set even when the conversion failed, so saving is closed either way. Only the cells were
    // changed: m_rowAmounts still holds the policy currency.
    s.m_bDisplayCurrency = true;
    s.cmdRefresh->setEnabled(false);
    s.cmdOK->setEnabled(false);
    return true;
}

bool frmProducerCommDetail_cmdCancel_Click_Core(frmProducerCommDetail& s) {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    return true;
}

// --- Saving --------------------------------------------------------------------------------------

qint16 LastNonEmptyRow(forms::Grid* grid) {
    // Stops at the first row that is blank from column 1 on and ignores anything below it. Column
    // 0 is left out because it holds the row number. A result of 0 means no data row, and the
    // caller's loop then does not run.
    qint16 last = 0;
    for (int row = kFirstDataRow; row < grid->Rows(); ++row) {
        bool filled = false;
        for (int c = 1; c < grid->Cols() && !filled; ++c) filled = !grid->TextMatrix(row, c).trimmed().isEmpty();
        if (!filled) break;
        last = qint16(row);
    }
    return last;
}

bool frmProducerCommDetail_AddUpdateRecords_Core(frmProducerCommDetail& s) {
    forms::Grid* g = s.grdComm;
    forms::setMousePointer(forms::vbHourglass);
    PointerBack pointer;
    const int last = s.LastNonEmptyRow(g);
    // All flagged rows are checked before the transaction begins, so a percentage over 100 stops
    // the save with nothing written. The current cell is moved to the value at fault for the user
    // to find.
    QVector<int> changed;
    for (int row = kFirstDataRow; row <= last; ++row) {
        if (!IsRowChanged(rowKey(g, row))) continue;
        if (isPercent(g->TextMatrix(row, kColType)) && cellNumber(g->TextMatrix(row, kColValue)) > kHundred) {
            setCurrent(g, row, kColValue);
            QApplication::beep();
            QApplication::beep();
            // Set here as well as by the guard, so the message box does not appear under the
            // hourglass.
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(GetMessageText(kMsgPercentOverHundredSaving), forms::vbCritical, gstrAppTitle);
            return false;
        }
        changed << row;
    }
    // Nothing to write counts as success, and no transaction is opened.
    if (changed.isEmpty()) return true;
    SaveTransaction unit;
    if (!unit.begun()) return false;
    // The first write that fails ends the save before the commit, with the failing row made
    // current.
    for (int row : changed) {
        if (!RunSaveStep(writeCommand(s, row))) {
            setCurrent(g, row, kColValue);
            return false;
        }
    }
    return unit.commit();
}

// A value typed but not yet taken with Enter is taken first, as the accept button does; false
// when it was refused (the box stays open with it).
bool takePendingEntry(frmProducerCommDetail& s) {
    return !s.txtEntry->isVisible() || frmProducerCommDetail_cmdY_Click_Core(s);
}

bool frmProducerCommDetail_cmdRefresh_Click_Core(frmProducerCommDetail& s) {
    if (s.m_bReadOnly || s.m_bDisplayCurrency) return false;
    // The pending value is taken before the save, and the grid is cleared only once the save has
    // succeeded, since the reload replaces every row. The rows read again carry no change flag.
    if (!takePendingEntry(s) || !s.AddUpdateRecords()) return false;
    s.ClearGrid(s.grdComm);
    s.DisplayExistingRecords();
    return true;
}

bool frmProducerCommDetail_cmdOK_Click_Core(frmProducerCommDetail& s) {
    // A screen that may not save skips straight to closing; elsewhere a refused entry or a failed
    // save keeps it open.
    if (!s.m_bReadOnly && !s.m_bDisplayCurrency && (!takePendingEntry(s) || !s.AddUpdateRecords())) return false;
    forms::Unload(&s);
    return true;
}

// --- Editing -------------------------------------------------------------------------------------

bool frmProducerCommDetail_grdComm_Click_Core(frmProducerCommDetail& s) {
    if (viewTransaction() || s.m_bReadOnly) return true;
    forms::Grid* g = s.grdComm;
    if (g->Col() == kColValue && isEditableRow(rowKey(g, g->Row())))
        openEntry(s);
    else
        hideEntry(s);
    return true;
}

bool frmProducerCommDetail_txtEntry_GotFocus_Core(frmProducerCommDetail& s) {
    s.cmdY->setVisible(true);
    s.cmdX->setVisible(true);
    return true;
}

bool frmProducerCommDetail_txtEntry_KeyPress_Core(frmProducerCommDetail& s, qint16& keyAscii) {
    forms::Grid* g = s.grdComm;
    // The cell is noted before the grid helper runs, so the recompute and the change flag fall on
    // the cell that was edited even if the current cell moves. The key is copied for the same
    // reason, as the helper is handed keyAscii itself.
    const int col = g->Col(), row = g->Row();
    const qint16 key = keyAscii;
    const bool ends = key == kKeyEnter || key == kKeyEsc;

    // The cap is a percentage's: an amount above 100 is typed like any other.
    if (isPercent(g->TextMatrix(row, kColType)) && cellNumber(s.txtEntry->text()) > kHundred) {
        forms::MsgBox(GetMessageText(kMsgPercentOverHundred), forms::vbOKOnly, gstrAppTitle);
        s.txtEntry->clear();
        if (ends) keyAscii = 0;
        return true;
    }
    if (ends && !EditGridEditorKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii)) return false;
    if (g->Col() == kColType) hideEntry(s);
    if (ends) {
        hideEntry(s);
        s.txtEntry->clear();
        setCurrent(g, row, col);
        // Must follow the helper, because it reads the value from the grid cell and not from the
        // box.
        recomputeAmount(s, row);
    }
    if (col == kColValue || col == kColType) {
        markChanged(g, row);
        setCurrent(g, row, col);
    }
    return true;
}

bool frmProducerCommDetail_cmdY_Click_Core(frmProducerCommDetail& s) {
    qint16 key = kKeyEnter;
    // Sends an Enter through the box's own key rule, so the button and the key share the same
    // limit, recompute and change flag.
    if (!forms::RunSteps({}, [&] { return frmProducerCommDetail_txtEntry_KeyPress_Core(s, key); })) return false;
    hideEntry(s);
    s.txtEntry->clear();
    return true;
}

bool frmProducerCommDetail_cmdX_Click_Core(frmProducerCommDetail& s) {
    // The focus moves to the grid first: hiding a widget that has the focus lets Qt pass it on to
    // another one.
    s.grdComm->setFocus(Qt::OtherFocusReason);
    hideEntry(s);
    EditGridCancelEdit(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmProducerCommDetail_grdComm_DblClick_Core(frmProducerCommDetail& s) {
    forms::Grid* g = s.grdComm;
    const int row = g->Row(), col = g->Col();
    if (!gridChangeable(s) || rowKey(g, row).trimmed().isEmpty()) return true;
    s.cmbComm->setVisible(false);
    if (col == kColType) {
        const Currency value = cellNumber(g->TextMatrix(row, kColValue));
        if (value < Currency()) {
            forms::MsgBox(GetMessageText(kMsgNegativeCommission), forms::vbCritical, gstrAppTitle);
        } else if (g->TextMatrix(row, kColType).trimmed().isEmpty()) {
            g->setTextMatrix(row, kColType, QStringLiteral("Percent"));
            if (value > kHundred) {
                forms::MsgBox(GetMessageText(kMsgPercentOverHundredType), forms::vbOKOnly, gstrAppTitle);
                g->setTextMatrix(row, kColValue, FormatNumberPattern(Currency(), kValueFormat));
                return true;
            }
            recomputeAmount(s, row);
        }
    }
    if ((col == kColValue || col == kColType) && row > 1) {
        markChanged(g, row);
        setCurrent(g, row, col);
    }
    // The pick list offers nothing here: a choice from it changes no cell.
    s.cmbComm->setVisible(true);
    EditGridShowEditor(s.m_Controls, s.m_GridState, s.m_Columns);
    return true;
}

bool frmProducerCommDetail_grdComm_KeyDown_Core(frmProducerCommDetail& s, qint16& keyCode, qint16 shift) {
    // Ctrl+D does what a double-click on the current cell does, and the key is then cleared so
    // that it is not handled again.
    if (keyCode == kKeyD && (shift & kShiftCtrl)) {
        forms::RunSteps({}, [&] { return frmProducerCommDetail_grdComm_DblClick_Core(s); });
        keyCode = 0;
    }
    return true;
}

bool frmProducerCommDetail_grdComm_KeyPress_Core(frmProducerCommDetail& s, qint16& keyAscii) {
    if (!gridChangeable(s)) return true;
    forms::Grid* g = s.grdComm;
    s.cmdX->setVisible(false);
    s.cmdY->setVisible(false);
    const int row = g->Row(), col = g->Col();
    // Enter on the grid itself changes no cell.
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        return true;
    }
    // Typing on a commission value opens the entry box with what was typed, as a click would.
    const QChar typed{ushort(keyAscii)};
    // The workstation's decimal mark is accepted beside the point, and a minus may start the
    // value. On rows whose commission cannot be changed the key goes on to the grid helper
    // instead.
    if (col == kColValue && !viewTransaction() && isEditableRow(rowKey(g, row)) &&
        (typed.isDigit() || typed == u'.' || typed == DecimalMark() || typed == u'-')) {
        openEntry(s);
        // Replaces the old value that openEntry put in, with the cursor left behind the character:
        // typing 7 and then 5 gives 75. The key is cleared so that it is not entered twice.
        s.txtEntry->setText(QString(typed));
        keyAscii = 0;
        return true;
    }
    if (col == kColValue || col == kColType) markChanged(g, row);
    EditGridKeyPress(s.m_Controls, s.m_GridState, s.m_Columns, keyAscii);
    return true;
}

bool frmProducerCommDetail_grdComm_MouseDown_Core(frmProducerCommDetail& s, qint16 button, int x, int y) {
    if (button != kRightButton) return true;
    forms::Grid* g = s.grdComm;
    // The positions found do not count the fixed row and column, which are added back: with one
    // fixed row, position 0 is grid row 1. A point outside the cells gives -1 and selects row or
    // column 0.
    const int col = g->columnAt(x), row = g->rowAt(y);
    setCurrent(g, row < 0 ? 0 : row + g->FixedRows(), col < 0 ? 0 : col + g->FixedCols());
    return true;
}

}  // namespace koru::ProducerCommDetail_cr
