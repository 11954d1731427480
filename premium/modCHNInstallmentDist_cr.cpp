/*
 * Lays out, checks and saves the dates and amounts over which a policy's premium is spread. The
 * load fills the grid from saved instalments and, when a WIP's no longer fit the premium or the
 * inception date, lays them out through the option list's core. Editing a date and saving both go
 * through the Change core, which measures against the hidden start column. Save wants the amounts
 * to add up to the total exactly, then replaces the stored rows; Close offers that save first. The
 * form's total premium, gstrInstallOpt and the grid carry the state between these steps.
 */
#include "premium/modCHNInstallmentDist_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/hourglass.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "premium/frmCHNInstallmentDist.h"
#include "shell/security.h"

#include <QComboBox>

#include <algorithm>

namespace koru::modCHNInstallmentDist_cr {

namespace {

constexpr qint32 kMsgNotANumber = 602;
constexpr qint32 kMsgAmountsOff = 12054;
constexpr qint32 kMsgFirstOnInception = 12055;
constexpr qint32 kMsgNotSaved = 12056;
constexpr qint32 kMsgDateOutOfStep = 12057;
// A list entry holds its text in the first 60 characters and its option code after them.
constexpr int kListWidth = 60;
// Columns 6 and 7 get no width and stay hidden: the start keeps the last accepted date to compare
// with and fall back on, the end is filled in by Save.
constexpr int kColNo = 1, kColDate = 2, kColStatus = 3, kColAmount = 4, kColRemarks = 5, kColStart = 6, kColEnd = 7;

// Columns count from 1; a row that is too short gives an empty text instead of a read past its
// end.
QString col(const QStringList& row, int n) { return n - 1 < row.size() ? row[n - 1].trimmed() : QString(); }

QString first() { return gstrAppMode.left(1).toUpper(); }
// Only modes starting with N or R may change the plan; a mode starting with Q reads the issued
// policy, and others show the WIP's rows.
bool editable() { return first() == u"N" || first() == u"R"; }

// "001" to "009", then "010" on.
QString numbered(int row, const QString& number) { return (row < 10 ? QStringLiteral("00") : QStringLiteral("0")) + number; }

std::optional<QDate> dateOf(const QString& text) {
    const std::optional<QDateTime> d = ParseDateText(text.trimmed());
    if (!d) return std::nullopt;
    return d->date();
}

// Days from one date to another as a whole step; halves go to the even number.
int evenStep(int days, int parts) {
    int q = days / parts;
    // Doubling the remainder compares it with half a part in whole numbers: 365 days in 6 give 60
    // with 5 over, 10 is more than 6, so 61; 366 in 12 give 30 with 6 over, an exact half, and 30
    // stays because it is even.
    const int twice = 2 * (days % parts);
    if (twice > parts || (twice == parts && q % 2 != 0)) ++q;
    return q;
}

QString optionOf(const QComboBox* list) { return forms::ListText(list).mid(kListWidth).trimmed(); }

void box(qint32 n, int style, const QString& tail = QString()) { forms::MsgBox(GetMessageText(n) + tail, style, gstrAppTitle); }

// Saved instalments into the grid; the sum of their amounts, exact.
Currency fillRows(frmCHNInstallmentDist& s, const QVector<QStringList>& rows, bool inception) {
    forms::Grid* g = s.grdInstallmentDist;
    g->setMaxRows(int(rows.size()));
    Currency sum;
    for (int i = 1; i <= rows.size(); ++i) {
        const QStringList& row = rows[i - 1];
        const QString due = FormatServerDate(col(row, 2));
        g->setTextMatrix(i, kColNo, numbered(i, col(row, 1)));
        g->setTextMatrix(i, kColDate, due);
        // The load compares this box with the policy's inception date afterwards, so it must show
        // the saved first date and not the current one.
        if (i == 1 && inception) s.txtPolInceptDt->setText(due);
        g->setTextMatrix(i, kColStatus, col(row, 3));
        const Currency amount = ServerAmountOf(col(row, 4)).value_or(Currency());
        g->setTextMatrix(i, kColAmount, StandardText(amount));
        g->setCellHAlign(i, kColAmount, forms::Grid::HAlignRight);
        g->setTextMatrix(i, kColRemarks, col(row, 5));
        g->setTextMatrix(i, kColStart, due);
        sum += amount;
    }
    return sum;
}

void selectOption(frmCHNInstallmentDist& s, const QString& code) {
    forms::setListIndex(s.cmbInstallmentType, FindListIndexByPaddedCode(s.cmbInstallmentType, code, kListWidth));
}

void relayout(frmCHNInstallmentDist& s) {
    forms::RunEvent({}, [&s] { return frmCHNInstallmentDist_cmbInstallmentType_Click_Core(s); });
}

}  // namespace

// Blanks around the code and its case do not matter, so the padded "S " and "s" both give 2.
int InstalmentCount(const QString& option) {
    static const QMap<QString, int> counts{{"A", 1}, {"S", 2}, {"H", 2}, {"T", 3}, {"Q", 4},
                                           {"5", 5}, {"6", 6}, {"M", 12}};
    return counts.value(option.trimmed().toUpper(), 0);
}

bool sDisplayGridLabelsInstallmentDist_Core(frmCHNInstallmentDist& s) {
    forms::Grid* g = s.grdInstallmentDist;
    g->setMaxCols(7);
    const struct {
        const char* header;
        qint32 label;
        int width;
    } columns[] = {{"Installment No.", 136004, 1500}, {"Installment Date", 136005, 1700}, {"Paid Status", 136006, 1300},
                   {"Transaction Amount", 136007, 2100}, {"Remarks", 136008, 3500}, {"Installment Start Date", -1, 0},
                   {"Installment End Date", -1, 0}};
    g->setColWidth(0, 300);
    for (int c = 1; c <= 7; ++c) {
        const auto& column = columns[c - 1];
        g->setTextMatrix(0, c,
                         column.label < 0 ? QString::fromLatin1(column.header)
                                          : TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn,
                                                           QString::fromLatin1(column.header), column.label));
        g->setColWidth(c, column.width);
    }
    g->setCellLocked(-1, kColNo, true);
    g->setCellLocked(-1, kColStatus, true);
    g->setTypeMaxEditLen(-1, kColDate, 10);
    g->setTypeFloat(-1, kColAmount, {});
    g->setCellHAlign(-1, kColAmount, forms::Grid::HAlignRight);
    g->setTypeMaxEditLen(-1, kColRemarks, 255);
    return true;
}

bool sClrGrdInstallmentDist_Core(frmCHNInstallmentDist& s) {
    forms::Grid* g = s.grdInstallmentDist;
    // Empties the cells but keeps the number of rows, which the layout relies on when an option
    // gives no count.
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c = 0; c <= 7; ++c) g->setTextMatrix(r, c, QString());
    return true;
}

bool frmCHNInstallmentDist_Form_Load_Core(frmCHNInstallmentDist& s) {
    s.m_bIsSaved = false;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    CenterForm(&s);
    s.sDisplayGridLabelsInstallmentDist();
    FillRefTableList(QStringLiteral("INSTALLMENT-OPTIONS-CODE"), s.cmbInstallmentType, kListWidth, QString());

    // The last row read sets the option; when none comes, gstrInstallOpt keeps the value it had.
    QVector<QStringList> rows;
    if (ReadCommandRows("EXECUTE CL_CHN_SELECT_INSTALL_OPTION " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo),
                        &rows))
        for (const QStringList& row : rows) gstrInstallOpt = col(row, 1);
    selectOption(s, gstrInstallOpt.trimmed());

    // A WIP is read by reference and iteration number, an issued policy by policy and certificate
    // number; only the WIP's rows are checked against the premium and laid out again.
    if (first() != u"Q") {
        rows.clear();
        ReadCommandRows("EXECUTE CL_CHN_SELECT_INSTALLMENTW " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                            ", " + QuotedText(gstrPolicyIssOffCd),
                        &rows);
        Currency sum;
        if (!rows.isEmpty()) {
            sum = fillRows(s, rows, true);
        } else if (editable() && InstalmentCount(optionOf(s.cmbInstallmentType)) == 0) {
            // Nothing saved yet: the option the WIP carries is laid out; one that gives no number of
            // instalments (or none at all), annually.
            selectOption(s, QStringLiteral("A"));
        }
        // Saved instalments out of step with the premium or the inception date are laid out anew.
        const std::optional<QDate> inception = dateOf(gstrConvInceptDt);
        const bool dateMoved = inception && dateOf(s.txtPolInceptDt->text()) != inception;
        // With no saved rows the sum is zero, so a premium other than zero leads to a layout here.
        // A blank inception box counts as a moved date when the policy has one.
        if (sum != s.mcurTotalPremium || dateMoved) {
            if (inception) s.txtPolInceptDt->setText(gstrConvInceptDt.trimmed());
            relayout(s);
        }
    } else {
        rows.clear();
        ReadCommandRows("EXECUTE CL_CHN_SELECT_INSTALLMENT " + QuotedText(gstrPolicyNo) + ", " + QString::number(glCertNo) +
                            ", " + QuotedText(gstrRenewalCertNo) + ", " + QuotedText(gstrPolicyIssOffCd),
                        &rows);
        fillRows(s, rows, false);
    }

    if (!editable()) {
        SetFormReadOnly(&s);
        s.cmdSave->setEnabled(false);
        s.cmdClose->setEnabled(true);
        forms::Grid* g = s.grdInstallmentDist;
        for (int r = 1; r <= g->MaxRows(); ++r)
            for (int c : {kColDate, kColAmount, kColRemarks}) g->setCellType(r, c, forms::Grid::CellTypeStaticText);
        g->setCellHAlign(-1, kColAmount, forms::Grid::HAlignRight);
    }
    return true;
}

bool frmCHNInstallmentDist_cmbInstallmentType_Click_Core(frmCHNInstallmentDist& s) {
    s.sClrGrdInstallmentDist();
    // Padded or cut to two characters, so S is kept as "S "; the count lookup and Save trim it
    // again.
    gstrInstallOpt = optionOf(s.cmbInstallmentType).leftJustified(2, u' ', true);
    forms::Grid* g = s.grdInstallmentDist;
    // A code that gives no count leaves the grid's rows as they are, and the plan is laid out over
    // that many.
    if (const int count = InstalmentCount(gstrInstallOpt)) g->setMaxRows(count);
    const int n = g->MaxRows();
    if (n < 1) return true;

    Currency amount;
    QString status;
    QVector<QStringList> rows;
    if (ReadCommandRows("EXECUTE CL_CHN_POPULATE_INSTALLMENTW " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                            ", " + QString::number(n),
                        &rows) &&
        !rows.isEmpty()) {
        const QStringList& row = rows.last();
        // The server's total replaces the one on the form, and Save later checks the amounts
        // against it.
        s.mcurTotalPremium = ServerAmountOf(col(row, 1)).value_or(Currency());
        s.intTotalPremium->setText(StandardText(s.mcurTotalPremium));
        s.txtPolInceptDt->setText(FormatServerDate(col(row, 2)));
        s.txtPolExpDt->setText(FormatServerDate(col(row, 3)));
        // Whole units only; what rounding leaves over goes to the last instalment.
        amount = ServerAmountOf(col(row, 4)).value_or(Currency()).round(0, Rounding::HalfToEven);
        status = col(row, 5);
    }
    if (s.mcurTotalPremium <= Currency()) return true;

    const std::optional<QDate> from = dateOf(s.txtPolInceptDt->text());
    const std::optional<QDate> to = dateOf(s.txtPolExpDt->text());
    const int step = from && to ? evenStep(int(qint16(from->daysTo(*to))), n) : 0;
    Currency laid;
    for (int i = 1; i <= n; ++i) {
        // Each date is counted from inception, not from the date before: 365 days in 4 give a step
        // of 91 and dates at 0, 91, 182 and 273 days.
        const QString date = from ? DateToText(from->addDays(qint64(step) * (i - 1))) : QString();
        g->setTextMatrix(i, kColNo, numbered(i, QString::number(i)));
        g->setTextMatrix(i, kColDate, date);
        g->setTextMatrix(i, kColStart, date);
        g->setTextMatrix(i, kColStatus, status);
        // The last row takes the rest so that the sum is exact: a total of 1000 with shares of 333
        // over three rows gives 333, 333 and 334.
        const Currency share = i < n ? amount : s.mcurTotalPremium - laid;
        laid += share;
        g->setTextMatrix(i, kColAmount, StandardText(share));
        g->setCellHAlign(i, kColAmount, forms::Grid::HAlignRight);
    }
    return true;
}

bool frmCHNInstallmentDist_grdInstallmentDist_Change_Core(frmCHNInstallmentDist& s, int colNo, int row, bool& cancel) {
    forms::Grid* g = s.grdInstallmentDist;
    if (colNo == kColAmount) {
        // A typed amount shows as the others do; Save says when one is no number.
        if (const std::optional<Currency> a = AmountOf(g->TextMatrix(row, kColAmount)))
            g->setTextMatrix(row, kColAmount, StandardText(*a));
        g->setCellHAlign(row, kColAmount, forms::Grid::HAlignRight);
        return true;
    }
    if (colNo != kColDate) return true;
    const QString cur = g->TextMatrix(row, kColDate);
    if (row == 1) {
        if (dateOf(cur) != dateOf(s.txtPolInceptDt->text()) || !dateOf(cur)) {
            box(kMsgFirstOnInception, forms::vbInformation | forms::vbOKOnly);
            g->setTextMatrix(row, kColDate, s.txtPolInceptDt->text());
            cancel = true;
        }
        return true;
    }
    // The neighbours' accepted dates are used, not what their cells show; the last row is bounded
    // by the expiry date.
    const QString previous = g->TextMatrix(row - 1, kColStart);
    const QString next = row < g->MaxRows() ? g->TextMatrix(row + 1, kColStart) : s.txtPolExpDt->text();
    // With neighbours on 1 and 10 March, 2 to 9 March pass, while 1 and 10 March themselves are
    // refused.
    const std::optional<QDate> c = dateOf(cur), p = dateOf(previous), n = dateOf(next);
    // An unreadable date is as far out of step as one past a neighbour.
    if (!c || !p || !n || *c < p->addDays(1) || *n < c->addDays(1)) {
        box(kMsgDateOutOfStep, forms::vbCritical | forms::vbOKOnly, u' ' + previous + QStringLiteral(" - ") + next);
        cancel = true;
    }
    // cancel is set in this core but not cleared, so it must be false on entry, or a good date is
    // put back too.
    if (cancel) {
        g->setTextMatrix(row, kColDate, g->TextMatrix(row, kColStart));
    } else {
        g->setTextMatrix(row, kColDate, DateToText(*c));
        g->setTextMatrix(row, kColStart, DateToText(*c));
    }
    return true;
}

bool frmCHNInstallmentDist_cmdSave_Click_Core(frmCHNInstallmentDist& s, bool& cancel) {
    clsHourGlass hourglass;
    // Other modes, and a premium not above zero, write nothing and still count as saved, so Close
    // then asks nothing.
    if (editable() && s.mcurTotalPremium > Currency()) {
        forms::Grid* g = s.grdInstallmentDist;
        const int n = g->MaxRows();
        Currency sum;
        QVector<Currency> amounts;
        for (int r = 1; r <= n; ++r) {
            // Passing this check also means the cell holds a readable date, which the end date
            // worked out below depends on.
            frmCHNInstallmentDist_grdInstallmentDist_Change_Core(s, kColDate, r, cancel);
            if (cancel) return true;
            const std::optional<Currency> amount = AmountOf(g->TextMatrix(r, kColAmount));
            if (!amount) {
                box(kMsgNotANumber, forms::vbCritical | forms::vbOKOnly);
                g->SetActiveCell(kColAmount, r);
                cancel = true;
                return true;
            }
            amounts << *amount;
            // An instalment ends the day before the next one starts: with starts on 1 January and
            // 1 April the first ends on 31 March. The last one runs to the expiry date.
            if (r >= 2) g->setTextMatrix(r - 1, kColEnd, DateToText(dateOf(g->TextMatrix(r, kColDate))->addDays(-1)));
            if (r == n) g->setTextMatrix(r, kColEnd, s.txtPolExpDt->text());
            sum += *amount;
        }
        if (sum != s.mcurTotalPremium) {
            box(kMsgAmountsOff, forms::vbCritical | forms::vbOKOnly, u' ' + StandardText(s.mcurTotalPremium));
            cancel = true;
            return true;
        }
        // Built before the transaction begins, from amounts already read as numbers, so the unit
        // holds nothing but the delete and the inserts.
        QStringList inserts;
        for (int r = 1; r <= n; ++r)
            inserts << "EXECUTE CL_CHN_INSERT_INSTALLMENTW " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                           ", " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrInstallOpt.trimmed()) + ", " +
                           QuotedText(g->TextMatrix(r, kColNo)) + ", " + SQL_FormatValue(g->TextMatrix(r, kColDate), 4) +
                           ", " + QuotedText(g->TextMatrix(r, kColStatus)) + ", " + amounts[r - 1].toWire() + ", " +
                           QuotedText(g->TextMatrix(r, kColRemarks)) + ", " + SQL_FormatValue(g->TextMatrix(r, kColEnd), 4) +
                           ", " + s.mcurTotalPremium.toWire() + ", " + QuotedText(gstrSrcSysID) + ", " +
                           QuotedText(GetUserID());
        // The WIP's instalments are replaced whole or not at all.
        SaveTransaction unit;
        // The chain stops at the first step that fails, so the commit is reached only after the
        // delete and each insert have succeeded. The delete comes first, or it would take the new
        // rows with it.
        const bool written = unit.begun() &&
                             RunSaveStep("EXECUTE CL_CHN_DELETE_INSTALLMENTW " + QuotedText(gstrRefNo) + ", " +
                                         QuotedText(gstrWipIterNo) + ", " + QuotedText(gstrPolicyIssOffCd)) &&
                             std::all_of(inserts.cbegin(), inserts.cend(), [](const QString& t) { return RunSaveStep(t); }) &&
                             unit.commit();
        if (!written) {
            cancel = true;
            return false;
        }
        gbInstalmentsSaved = true;
    }
    s.m_bIsSaved = true;
    return true;
}

bool frmCHNInstallmentDist_cmdClose_Click_Core(frmCHNInstallmentDist& s) {
    if (editable() && !s.m_bIsSaved) {
        // Yes saves first and keeps the screen open when the save fails or is refused; No closes
        // and drops the edits.
        if (forms::MsgBox(GetMessageText(kMsgNotSaved), forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes) {
            bool cancel = false;
            const bool ran = forms::RunEvent({}, [&] { return frmCHNInstallmentDist_cmdSave_Click_Core(s, cancel); });
            if (!ran || cancel) return true;
        }
    }
    forms::Unload(&s);
    return true;
}

}  // namespace koru::modCHNInstallmentDist_cr
