/*
 * Shows the payment history of the policy that is open in the general information. The constructor
 * wires the controls and runs Form_Load, which lays out the grid, copies the policy's fields from
 * the general information, locks their boxes and reads the list. The query is built from the
 * copied members, so they have to be filled before it runs. LoadPaymentHistory tells by its result
 * whether the grid was filled: the load ignores it, while Enter in the policy box answers a false
 * with a message.
 */
#include "policy/referrals/frmPaymentHistory.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/grid_errors.h"

#include <QComboBox>
#include <QLocale>

namespace koru {

namespace {

constexpr qint32 kMsgNoHistory = 1430;
constexpr qint16 kEnter = 13;
// Rows the grid shows before it needs a vertical scroll bar.
constexpr int kRowsInView = 12;

// Columns 1 to 5: heading, width in characters, result column (from 1).
constexpr struct {
    const char* heading;
    int chars;
    int resultCol;
} kColumns[] = {{"Date", 11, 8}, {"Document", 10, 13}, {"Insured", 20, 12}, {"Reason Code", 10, 10}, {"Amount", 11, 9}};
constexpr int kAmountCol = 5;

// The month name is English whatever the system's language, and the day has two digits: the fifth
// of March begins "March 05".
QString longDate(const QDate& d) { return QLocale(QLocale::English).toString(d, QStringLiteral("MMMM dd, yyyy")); }

// A date box of the general information as the screen shows it; a box without a date as it is.
QString shownBoxDate(const QString& text) {
    const std::optional<QDateTime> d = ParseDateText(text);
    return d ? longDate(d->date()) : text;
}

// An absent screen, an unknown name or a control of another kind gives an empty text, so a field
// missing there shows as a blank box here and not as an error.
QString ginfoText(QWidget* ginfo, const char* name) {
    if (!ginfo) return {};
    QWidget* c = forms::NamedControl<QWidget>(ginfo, QString::fromLatin1(name));
    if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
    if (qobject_cast<QComboBox*>(c)) return forms::ListText(c);
    return {};
}

}  // namespace

frmPaymentHistory::frmPaymentHistory(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // The button is cmdOk and the handler cmdOK_Click; the names differ in case.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        forms::RunEvent({}, [this] {
            cmdOK_Click();
            return true;
        });
    });
    forms::onKeyPress(txtPolicyNo, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] {
            txtPolicyNo_KeyPress(keyAscii);
            return true;
        });
    });
    // Has to stay last: Form_Load uses the controls from setupUi, and the handlers are already
    // connected by then.
    forms::RunEvent({}, [this] {
        Form_Load();
        return true;
    });
}

// A RuntimeError in one step skips the steps after it and is reported. The closing trace and the
// pointer reset stand outside the try, so they run in that case too.
void frmPaymentHistory::Form_Load() {
    forms::setMousePointer(forms::vbHourglass);
    TraceRoutine(QStringLiteral("frmPaymentHistory_Form_Load"), 0);
    try {
        CenterFormOver(forms::loadedScreen(QStringLiteral("frmMain")), this);
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
        setWindowTitle(TranslateLabel(QStringLiteral("Policy History")));
        PH_InitGrid();
        PH_LoadPolicyFields();
        PH_LockPolicyFields();
        ShowPaymentHistory();
        // An enquiry only shows the list.
        sprPayHist->setOperationMode(gstrAppMode == u"QS" ? forms::Grid::OperationReadOnly
                                                           : forms::Grid::OperationNormal);
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmPaymentHistory_Form_Load"), qint16(e.number()), e.description());
    }
    TraceRoutine(QStringLiteral("frmPaymentHistory_Form_Load"), 1);
    forms::setMousePointer(forms::vbDefault);
}

void frmPaymentHistory::cmdOK_Click() { forms::Unload(this); }

void frmPaymentHistory::txtPolicyNo_KeyPress(qint16& keyAscii) {
    if (keyAscii != kEnter || txtPolicyNo->text().trimmed().isEmpty()) return;
    forms::setMousePointer(forms::vbHourglass);
    // False stands for a failed read, no rows, or an error already reported inside.
    if (!LoadPaymentHistory()) {
        forms::setMousePointer(forms::vbDefault);
        forms::MsgBox(GetMessageText(kMsgNoHistory), forms::vbCritical, gstrAppTitle);
    }
    forms::setMousePointer(forms::vbDefault);
}

void frmPaymentHistory::PH_InitGrid() {
    forms::Grid* g = sprPayHist;
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setMaxCols(5);
    g->setMaxRows(0);
    // Width 0 hides the row heading column, so the first visible column is 1.
    g->setColWidth(0, 0);
    for (int c = 1; c <= 5; ++c) g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(kColumns[c - 1].heading)));
    fitColumns();
}

// Each column its number of characters wide, and wider where its heading or a text would be cut.
void frmPaymentHistory::fitColumns() {
    // Pixels to twips at 15 a pixel, which is 1440 twips over 96 pixels an inch. With characters 7
    // pixels wide, one takes 105 twips and the 11 of the date column 1155.
    const int charTwips = sprPayHist->fontMetrics().averageCharWidth() * 15;
    for (int c = 1; c <= 5; ++c) sprPayHist->setColWidthToFit(c, kColumns[c - 1].chars * charTwips);
}

void frmPaymentHistory::PH_LoadPolicyFields() {
    // Takes the general information screen named in gfrmGInfo, or frmGInfoML when none is set. If
    // that screen is not loaded, the boxes stay blank except the iteration, which does not come
    // from it.
    QWidget* ginfo = gfrmGInfo.isNothing() ? forms::loadedScreen(QStringLiteral("frmGInfoML"))
                                           : forms::loadedScreen(gfrmGInfo.formName());
    mstrWipNo = ginfoText(ginfo, "txtRefText");
    // The WIP's own iteration: the list of another iteration is not this one's.
    mstrWipIter = gstrWipIterNo.trimmed().isEmpty() ? QStringLiteral("1") : gstrWipIterNo;
    mstrPolicyNo = ginfoText(ginfo, "txtPolicy");
    mstrProduct = GetDelimitedField(ginfoText(ginfo, "cmbProdList"), 1, QStringLiteral("\t"));
    mstrInceptionDate = shownBoxDate(ginfoText(ginfo, "txtEndorEffDt"));
    mstrExpirationDate = shownBoxDate(ginfoText(ginfo, "txtExpDt"));
    txtWipNo->setText(mstrWipNo);
    txtWipIt->setText(mstrWipIter);
    txtPolicyNo->setText(mstrPolicyNo);
    txtProduct->setText(mstrProduct);
    txtInceptionDate->setText(mstrInceptionDate);
    txtExpirationDate->setText(mstrExpirationDate);
}

void frmPaymentHistory::PH_LockPolicyFields() {
    for (QLineEdit* box : {txtWipNo, txtWipIt, txtPolicyNo, txtProduct, txtInceptionDate, txtExpirationDate})
        SetControlEditable(box, false);
}

void frmPaymentHistory::ShowPaymentHistory() {
    forms::setMousePointer(forms::vbHourglass);
    // The result is dropped on purpose of the load: a policy without payments opens with an empty
    // grid and no message.
    LoadPaymentHistory();
    forms::setMousePointer(forms::vbDefault);
}

// The values are passed by position, so their order is part of the call: issuing office, WIP
// number, iteration, policy number. Each is trimmed here, as the members keep the text as it was
// copied.
QString frmPaymentHistory::PaymentHistoryCommand() const {
    return "exec cl_cr_SelectPaymentHistory " + QuotedText(gstrPolicyIssOffCd.trimmed()) + ", " +
           QuotedText(mstrWipNo.trimmed()) + ", " + QuotedText(mstrWipIter.trimmed()) + ", " +
           QuotedText(mstrPolicyNo.trimmed());
}

bool frmPaymentHistory::LoadPaymentHistory() {
    TraceRoutine(QStringLiteral("frmQuoteLog:LoadPaymentHistory"), 0);
    bool shown = false;
    try {
        QVector<QStringList> rows;
        // No row: the grid keeps what it showed.
        if (ReadCommandRows(PaymentHistoryCommand(), &rows) && !rows.isEmpty()) {
            PH_FillGrid(rows);
            // Set only after the fill has finished, so an error halfway through still returns
            // false.
            shown = true;
        }
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("frmQuoteLog:LoadPaymentHistory"), qint16(e.number()), e.description());
    }
    TraceRoutine(QStringLiteral("frmQuoteLog:LoadPaymentHistory"), 1);
    return shown;
}

void frmPaymentHistory::PH_FillGrid(const QVector<QStringList>& rows) {
    forms::Grid* g = sprPayHist;
    g->setReDraw(false);
    // Dropping to no rows removes the earlier list; the loop then adds one row per result.
    g->setMaxRows(0);
    g->setScrollBars(0);
    for (const QStringList& r : rows) {
        const int row = g->MaxRows() + 1;
        g->setMaxRows(row);
        g->setRow(row);
        // Turns a grid column into its place in the result. Amount is grid column 5 and result
        // column 9, which is index 8 of the list. A result row that is too short gives an empty
        // text.
        const auto column = [&](int c) { return r.value(kColumns[c - 1].resultCol - 1); };
        const QString date = FormatServerDate(column(1));
        const std::optional<QDateTime> d = date.isEmpty() ? std::nullopt : ParseDateText(date);
        // A date that is empty or cannot be parsed leaves the cell blank; the raw text is not
        // shown.
        g->setTextMatrix(row, 1, d ? longDate(d->date()) : QString());
        for (int c = 2; c <= 4; ++c) g->setTextMatrix(row, c, column(c).trimmed());
        // The amount as the exact figure the server sent, never through a double.
        const std::optional<Currency> amount = ServerAmountOf(column(kAmountCol).trimmed());
        // Unlike the date, a figure that cannot be read as an amount is shown as the server sent
        // it, trimmed.
        g->setTextMatrix(row, kAmountCol, amount ? StandardText(*amount) : column(kAmountCol).trimmed());
        g->setCellHAlign(row, kAmountCol, forms::Grid::HAlignRight);
        for (int c = 1; c <= 5; ++c) g->setCellType(row, c, forms::Grid::CellTypeStaticText);
    }
    // Needs the filled rows, since a long text can widen its column.
    fitColumns();
    // 11 rows still get setting 1; from 12 rows on it is 3.
    g->setScrollBars(g->MaxRows() < kRowsInView ? 1 : 3);
    g->setOperationMode(forms::Grid::OperationRow);
    g->setReDraw(true);
}

}  // namespace koru
