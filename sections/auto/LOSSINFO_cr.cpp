/*
 * Fills the screen that shows the claims made on one issued policy and, for a chosen claim, its
 * details, features and partial payments. Loading settles the line of business and then the
 * conversion rate, because later queries and layouts depend on them, and only then lists the
 * claims. Picking a claim clears the grid, reads the claim and then its features; payments are
 * read when the user asks for them. The routines share the form's claim number, rate and line of
 * business, while the policy key comes from globals.
 */
#include "sections/auto/LOSSINFO_cr.h"

#include "common/db/spcall.h"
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
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/auto/FrmLossInfo.h"
#include "worksheet/grid_errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVector>

#include <cmath>

namespace koru::LOSSINFO_cr {

namespace {

constexpr qint32 kMsgNoConversionRate = 23250;
constexpr qint16 kAutomobile = 1;
constexpr qint16 kAccidentAndHealth = 2;

QString number(qint64 v) { return QString::number(v); }

// Office, policy, certificate and renewal of the policy in work, as the loss procedures take them.
QString policyKey() {
    return SqlText(gstrPolicyIssOffCd) + u',' + SqlText(gstrPolicyNo) + u',' + number(glCertNo) + u',' +
           SqlText(gstrRenewalCertNo);
}
// The claim list, claim, feature and payment queries start with these five values in this order,
// so the rate has to be settled before the first of them runs.
QString keyAndRate(const FrmLossInfo& s) { return policyKey() + u',' + s.mConvRate.toShortText(); }

QString statusWord(const QString& code) {
    if (code == u"C") return QStringLiteral("CLOSED");
    if (code == u"O") return QStringLiteral("OPEN");
    if (code == u"S") return QStringLiteral("SUSPENDED");
    return QString();
}

QString faultText(const QString& code) {
    if (code == u"1") return TranslateLabel(QStringLiteral("Third Party Fault"));
    if (code == u"2" || code == u"3" || code == u"4" || code == u"5")
        return TranslateLabel(QStringLiteral("Insured Fault"));
    return QString();
}

// A benefit counts when its mark read as a whole number is above 0.
bool marked(const QString& v) { return std::llround(ValText(v)) > 0; }

// An error no routine of the screen expects is reported, and the screen stays as far as it got.
template <typename Work>
void reported(const char* routine, Work work) {
    // Only RuntimeError is caught; other exceptions pass on to the caller. Steps that ran before
    // the error keep their effect and those after it are skipped, so at load an error in the rate
    // step also means no claim list.
    try {
        work();
    } catch (const RuntimeError& e) {
        ReportInternalError(QStringLiteral("FrmLossInfo:%1").arg(QLatin1String(routine)), qint16(e.number()),
                            e.description());
    }
}

}  // namespace

QString ClaimListItem(const QString& date, const QString& statusCode, const QString& claimText,
                      qint16 lineOfBusiness, const QString& claimNo) {
    QString item = TrimBlanks(date) + QString(20, u' ') + statusWord(TrimBlanks(statusCode).toUpper());
    if (lineOfBusiness == kAutomobile) {
        // A ten-character date, the 20 blanks and OPEN make 34 characters, so 16 blanks are added
        // and the claim's text starts at character 51.
        const qsizetype fill = 50 - TrimBlanks(item).size();
        if (fill > 0) item += QString(fill, u' ');
        item += claimText;
    }
    // Past 100 characters the number still follows, one blank apart.
    item = item.size() < 100 ? item.leftJustified(100, u' ') : item + u' ';
    return item + claimNo;
}

QStringList FeatureLines(const QStringList& row, qint16 lineOfBusiness) {
    // Columns are numbered from 1, and value() gives empty text for a column the row does not
    // have, so a short row yields empty cells instead of an error.
    const auto col = [&row](int n) { return TrimBlanks(row.value(n - 1)); };
    const QString lead = col(1) + u'\t' + col(2) + u'\t';
    if (lineOfBusiness == kAutomobile) return {lead + col(3) + u'\t' + col(4)};
    if (lineOfBusiness != kAccidentAndHealth) return {};
    const QString prefix = lead + col(3) + u'\t';
    // Each benefit has its mark in columns 4 to 6, and its two other values stand three and six
    // columns further on. Marks of 1, 0 and 2 give two lines: MEDICAL with columns 4, 7 and 10,
    // and EXPENSE with columns 6, 9 and 12.
    const struct {
        int mark;
        const char* kind;
    } benefits[] = {{4, "MEDICAL"}, {5, "INDEMNITY"}, {6, "EXPENSE"}};
    QStringList lines;
    for (const auto& b : benefits) {
        if (!marked(col(b.mark))) continue;
        lines << prefix + QLatin1String(b.kind) + u'\t' + col(b.mark) + u'\t' + col(b.mark + 3) + u'\t' +
                     col(b.mark + 6);
    }
    return lines;
}

QString PaymentLine(int n, const QString& date, const QString& amount) {
    // With number 1 and a ten-character date the first part is 15 long, so five blanks follow and
    // the amount starts at character 21. Padding never cuts: a first part of 20 or more keeps its
    // length and the amount follows directly.
    return (QString::number(n) + QString(4, u' ') + TrimBlanks(date.left(12))).leftJustified(20, u' ') +
           TrimBlanks(amount);
}

bool FrmLossInfo_Form_Load_Core(FrmLossInfo& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.grdcoverage->setFixedCols(0);
    // Row 0 holds the headings and row 1 is a placeholder: cleangrid_Core keeps both, and
    // FillFeatureDetails_Core removes row 1 once the new lines stand below it.
    s.grdcoverage->setRows(2);
    s.grdcoverage->setFixedRows(1);
    s.grdcoverage->setCols(4);
    s.LstPayment->hide();
    s.Lbl_Payment->hide();
    // The order counts: the line of business decides the grid's columns and goes into the claim
    // list query, and that query also needs the rate.
    reported("Form_Load", [&s] {
        s.FindLineOfBusiness();
        s.LabelLossinfo();
        s.GetConversionRate();
        s.FillPolicyDetails();
    });
    s.adjustSize();
    CenterForm(&s);
    return true;
}

bool FrmLossInfo_FindLineOfBusiness_Core(FrmLossInfo& s) {
    QVector<QStringList> rows;
    // When the read fails the member keeps its value, 0 on a new screen, and neither layout is
    // chosen.
    if (!ReadCommandRows("exec cl_cr_lossinfo_getlob_prs " + SqlText(gstrRefGroupCd) + u',' + SqlText(gstrProductCd),
                         &rows))
        return true;
    s.miLineOfBusiness = rows.isEmpty() ? 0 : qint16(std::llround(ValText(TrimBlanks(rows.first().value(0)))));
    if (s.miLineOfBusiness == kAutomobile) s.FraAandH->hide();
    else if (s.miLineOfBusiness == kAccidentAndHealth) s.SetScreenForAandH();
    return true;
}

bool FrmLossInfo_SetScreenForAandH_Core(FrmLossInfo& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.FraAmount, s.Lbl_Payment, s.LstPayment, s.Lbl_Driver,
                                                      s.LblDriver, s.FraVehicle, s.Lbl_Fault})
        w->hide();
    // Seven columns match the seven cells FeatureLines builds for each benefit; the four set at
    // load fit the automobile line.
    s.grdcoverage->setCols(7);
    return true;
}

bool FrmLossInfo_LabelLossinfo_Core(FrmLossInfo& s) {
    forms::Grid* g = s.grdcoverage;
    const int widths[] = {700, 3000, 2500, 3000};
    const char* const titles[] = {"Feature", "Coverage Description", "Identify 3rd Party",
                                  "Other Party has TP Insurance"};
    for (int c = 0; c < 4; ++c) {
        g->setColWidth(c, widths[c]);
        g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(titles[c])));
    }
    s.CmdPayment->setText(QStringLiteral("-->"));
    s.FraVehicle->setTitle(TranslateLabel(QStringLiteral("Vehicle details")));
    return true;
}

bool FrmLossInfo_GetConversionRate_Core(FrmLossInfo& s) {
    forms::HourglassPointer hourglass;
    // The renewal certificate read as a number, plus one ("000000" and a blank give 1).
    const QString nextRenewal = QString::number(ValInt32(TrimBlanks(gstrRenewalCertNo)) + 1);
    QVector<QStringList> rows;
    QString code1, code2, code3;
    if (ReadCommandRows("exec cl_cr_get_currency_codes " + SqlText(gstrPolicyIssOffCd) + u',' + SqlText(gstrPolicyNo) +
                            u',' + number(glCertNo) + u',' + SqlText(nextRenewal),
                        &rows))
        for (const QStringList& r : rows) {
            // Each row overwrites the codes, so the last one counts. With no row or a failed read
            // they stay empty, and the rate is still asked for.
            code1 = TrimBlanks(r.value(0));
            code2 = TrimBlanks(r.value(1));
            code3 = TrimBlanks(r.value(2));
        }
    ExchangeRate rate;
    if (ReadCommandRows("exec cl_cr_select_currate " + SqlText(gstrRefGroupCd) + u',' + SqlText(code3) + u',' +
                            SqlText(code2) + QStringLiteral(",'") + SQL_EscapeQuotes(code1) + QStringLiteral("',") + s.mConvRate.toShortText(),
                        &rows))
        for (const QStringList& r : rows) rate = ExchangeRate::fromWire(TrimBlanks(r.value(0))).value_or(ExchangeRate());
    if (rate.units() <= 0) {
        // Shown at the claims' own amounts, and the user is told so.
        forms::MsgBox(GetMessageText(kMsgNoConversionRate), forms::vbExclamation);
        rate = ExchangeRate::one();
    }
    s.mConvRate = rate;
    return true;
}

bool FrmLossInfo_FillPolicyDetails_Core(FrmLossInfo& s) {
    forms::HourglassPointer hourglass;
    // The labels are copied from the loaded general information screen. A control that is not
    // found leaves the policy or insured label as it was, while the product label is emptied.
    const QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    if (const auto* policy = forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtPolicy")))
        s.LblPolicyNo->setText(policy->text());
    if (const auto* insured = forms::NamedControl<QLineEdit>(ginfo, QStringLiteral("txtInsuredName")))
        s.LblInsdName->setText(TrimBlanks(insured->text()));
    const auto* products = forms::NamedControl<QComboBox>(ginfo, QStringLiteral("cmbProdList"));
    s.LblProduct->setText(products && products->currentIndex() >= 0
                              ? GetDelimitedField(products->currentText(), 1, QStringLiteral("\t"))
                              : QString());
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_lossinfo_policy_prs " + keyAndRate(s) + u',' + number(s.miLineOfBusiness),
                         &rows))
        return true;
    for (const QStringList& r : rows) {
        const auto col = [&r](int n) { return TrimBlanks(r.value(n - 1)); };
        s.mstrClaimNo = col(1);
        s.LblNoOfClaims->setText(col(2));
        const int at = forms::AddItem(s.CboClaims, ClaimListItem(FormatServerDate(col(3)), col(4), col(5),
                                                                 s.miLineOfBusiness, s.mstrClaimNo));
        // The claim is picked by its number, whatever the item's text holds before it.
        s.CboClaims->setItemData(at, s.mstrClaimNo);
        s.LblPolicyLoss->setText(col(6));
    }
    // A combo box makes the first item added to an empty list current; taking the selection off
    // leaves it to the user to pick a claim.
    forms::setListIndex(s.CboClaims, -1);
    return true;
}

bool FrmLossInfo_CboClaims_Click_Core(FrmLossInfo& s) {
    reported("CboClaims_Click", [&s] {
        s.cleangrid();
        s.LstPayment->hide();
        s.Lbl_Payment->hide();
        s.FillClaimDetails();
    });
    return true;
}

// Rows are taken from the bottom until two are left, the heading and one row below it;
// FillFeatureDetails_Core counts on finding these two.
bool FrmLossInfo_cleangrid_Core(FrmLossInfo& s) {
    forms::HourglassPointer hourglass;
    while (s.grdcoverage->Rows() > 2) s.grdcoverage->RemoveItem(s.grdcoverage->Rows() - 1);
    return true;
}

bool FrmLossInfo_FillClaimDetails_Core(FrmLossInfo& s) {
    {
        // The block ends this hourglass before the features are read, which puts up its own. A
        // failed read returns from inside the block and so skips the features as well.
        forms::HourglassPointer hourglass;
        s.mstrClaimNo = TrimBlanks(s.CboClaims->currentData().toString());
        QVector<QStringList> rows;
        if (!ReadCommandRows("exec cl_cr_lossinfo_claim_prs " + keyAndRate(s) + u',' + SqlText(s.mstrClaimNo) + u',' +
                                 number(s.miLineOfBusiness),
                             &rows))
            return true;
        for (const QStringList& r : rows) {
            const auto col = [&r](int n) { return TrimBlanks(r.value(n - 1)); };
            s.LblClaimNo->setText(col(1));
            // The status as stored: a code with a blank before it names no status.
            if (const QString word = statusWord(r.value(1).toUpper()); !word.isEmpty()) s.LblStatus->setText(word);
            s.LblLossDate->setText(FormatServerDate(col(3)));
            if (s.miLineOfBusiness == kAutomobile) {
                s.LblamtReserve->setText(col(4));
                s.LblAmtPaid->setText(col(5));
                s.LblClaimLoss->setText(col(6));
                s.LblFault->setText(faultText(col(8)));
                s.LblamtRecvd->setText(col(9));
                s.LblDriver->setText(col(10) + col(11));
                QLabel* const vehicle[] = {s.LblItemNo,      s.LblVehmake,      s.LblVehModel,     s.LblVehYear,
                                           s.LblVehEngineNo, s.LblVehchassisNo, s.LblVehLicenseNo, s.LblVehCTPLNo};
                // Columns 12 to 19 follow the order of the labels above, so the two must change
                // together.
                for (int i = 0; i < 8; ++i) vehicle[i]->setText(col(12 + i));
            } else if (s.miLineOfBusiness == kAccidentAndHealth) {
                s.LblAmtReserve2->setText(col(4));
                s.LblAmtPaid2->setText(col(5));
                s.LblClaimLoss2->setText(col(6));
                s.TxtLossDesc->setPlainText(col(7));
            }
        }
    }
    s.FillFeatureDetails();
    return true;
}

bool FrmLossInfo_FillFeatureDetails_Core(FrmLossInfo& s) {
    forms::HourglassPointer hourglass;
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_lossinfo_feature_prs " + keyAndRate(s) + u',' + SqlText(s.mstrClaimNo) + u',' +
                             number(s.miLineOfBusiness),
                         &rows))
        return true;
    forms::Grid* g = s.grdcoverage;
    for (const QStringList& r : rows)
        for (const QString& line : FeatureLines(r, s.miLineOfBusiness)) g->AddItem(line);
    // When no feature came, only the heading and the old row 1 are there, so a blank line is added
    // first; otherwise removing row 1 would leave nothing under the heading. Two feature lines
    // give four rows, and three after the removal.
    if (g->Rows() <= 2) g->AddItem(QStringLiteral(" \t "));
    g->RemoveItem(1);
    return true;
}

bool FrmLossInfo_CmdPayment_Click_Core(FrmLossInfo& s) {
    // The number comes from the label the claim query filled, so the payments belong to the claim
    // on display.
    s.PartialPayment(s.LblClaimNo->text());
    return true;
}

bool FrmLossInfo_PartialPayment_Core(FrmLossInfo& s, const QString& claimNo) {
    s.LstPayment->clear();
    forms::HourglassPointer hourglass;
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_lossinfo_payment_prs " + keyAndRate(s) + u',' + SqlText(TrimBlanks(claimNo)),
                         &rows))
        return true;
    int n = 0;
    for (const QStringList& r : rows) {
        const QString line = PaymentLine(++n, TrimBlanks(r.value(0)), r.value(1));
        // The amount after the date's padding is shown too: the line is read whole.
        forms::setShownWidth(s.LstPayment, forms::AddItem(s.LstPayment, line), int(line.size()));
    }
    // An answer without payments gets here too and shows an empty list. After a failed read the
    // list is cleared but its visibility does not change.
    s.LstPayment->show();
    s.Lbl_Payment->show();
    return true;
}

bool FrmLossInfo_cmdOK_Click_Core(FrmLossInfo& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::LOSSINFO_cr
