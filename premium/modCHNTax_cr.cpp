/*
 * Shows the tax lines of a policy, picks among the exemption groups and stores the lines with the
 * WIP on closing. The load takes the saved lines, or the office's own when a WIP has none; a click
 * on an exemption box reads the office's lines afresh. Both paths end in the display core, which
 * keeps only the group with the lowest total and drops the others from the shared collection. The
 * grid rows therefore match the collection line by line, and a change of percentage relies on
 * that.
 */
#include "premium/modCHNTax_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/hourglass.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "premium/frmCHNTax.h"
#include "shell/security.h"

#include <QCheckBox>
#include <QLabel>

namespace koru::modCHNTax_cr {

namespace {

constexpr int kTypeCol = 1, kDescCol = 2, kPctCol = 3;

// While the load sets the boxes from the saved flags, a box's click only rebuilds the flags.
bool gbLoadingTax = false;

QString modCHNTaxCol(const QStringList& row, int n) { return n - 1 < row.size() ? row[n - 1].trimmed() : QString(); }

bool enquiry() { return gstrAppMode == u"QS"; }

QString subOffice() { return gstrPolIssOffSubCd.trimmed().isEmpty() ? QStringLiteral("00") : gstrPolIssOffSubCd; }

QString pctText(Currency pct) { return pct.toText(4, DecimalMark()); }

// The office's lines of one mask as lines of the group.
void addChargeLines(frmCHNTax& s, const QString& mask, qint16 group) {
    // A failed read leaves the group without lines, so it takes no part in the choice of the
    // cheapest.
    QVector<QStringList> rows;
    if (!ReadCommandRows("Execute CL_CHN_TCHARGE_PRS " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(gstrPolIssOffCd) +
                             ", " + QuotedText(subOffice()) + ", " + QuotedText(mask) + ", " + QuotedText(gstrSrcSysID),
                         &rows))
        return;
    for (const QStringList& row : rows) {
        auto line = std::make_shared<clsCHNTax>();
        line->setTaxType(modCHNTaxCol(row, 1));
        line->setTaxDescription(modCHNTaxCol(row, 2));
        line->setServerTaxCharge(modCHNTaxCol(row, 3));
        line->mnTaxExemptGrp = group;
        if (!line->TaxType().isEmpty()) s.m_cTaxes->Add(line);
    }
}

void rebuildFlags(frmCHNTax& s) {
    // One digit for each box in order: the first and third ticked give "101".
    s.m_strExemption.clear();
    for (int i = 0; i < 3; ++i) s.m_strExemption += forms::Value(s.sscExemption(i)) != 0 ? u'1' : u'0';
}

QString numberText(qint32 n) { return QString::number(n); }

}  // namespace

bool frmCHNTax_Form_Load_Core(frmCHNTax& s) {
    CenterForm(&s);
    if (gstrPolDetBranchCd.trimmed() != u"0CA") s.sscExemption(2)->setEnabled(false);
    s.m_cTaxes = std::make_shared<clsCHNTaxes>();
    clsHourGlass hourglass;
    s.m_strExemption = QStringLiteral("000");
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);

    forms::Grid* g = s.sprTax;
    g->setMaxCols(3);
    const char* headings[] = {"Tax Type", "Description", "Tax %"};
    const int widths[] = {1000, 3600, 1200};
    for (int c = 1; c <= 3; ++c) {
        g->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(headings[c - 1])));
        g->setColWidth(c, widths[c - 1]);
    }
    g->setTypeFloat(-1, kPctCol, {4, Currency::parse(QStringLiteral("-999.9999")).value(), Currency::fromWhole(100), false});
    // Only the percentage is the user's to change.
    g->setCellLocked(-1, kTypeCol, true);
    g->setCellLocked(-1, kDescCol, true);

    if (enquiry() || gstrAppMode == u"XS") SetFormReadOnly(&s);

    QVector<QStringList> rows;
    const bool work = !enquiry();
    ReadCommandRows("Execute CL_CHN_GET_TPOLCHG_TAX_EXEMP " + QuotedText(gstrPolicyNo) + ", " + numberText(glCertNo) +
                        ", " + QuotedText(gstrRenewalCertNo) + ", " + numberText(glEndorNo) + ", " +
                        QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(work ? gstrRefNo : QStringLiteral(" ")) + ", " +
                        QuotedText(work ? gstrWipIterNo : QStringLiteral(" ")) + ", " + QuotedText(gstrSrcSysID),
                    &rows);
    for (const QStringList& row : rows) {
        // Each row carries the flags again, so the last row decides; without rows they stay "000".
        s.m_strExemption = modCHNTaxCol(row, 1);
        auto line = std::make_shared<clsCHNTax>();
        line->setTaxType(modCHNTaxCol(row, 2));
        line->setTaxDescription(modCHNTaxCol(row, 3));
        line->setServerTaxCharge(modCHNTaxCol(row, 4));
        if (!line->TaxType().isEmpty()) s.m_cTaxes->Add(line);
    }
    // Enquiry shows only what was stored; other modes start from the office's lines.
    if (work && s.m_cTaxes->Count() == 0) LoadTaxCharges(s);

    // A copy is needed because a box's click rebuilds m_strExemption from the boxes set so far:
    // for "101" it reads "100" after the first box, and the third flag would be lost. Padding to
    // three characters keeps flags[i] in range.
    const QString flags = s.m_strExemption.leftJustified(3, u'0', true);
    gbLoadingTax = true;
    for (int i = 0; i < 3; ++i) forms::setValue(s.sscExemption(i), flags[i] == u'1' ? 1 : 0);
    gbLoadingTax = false;
    s.fDisplayTax();
    return true;
}

void LoadTaxCharges(frmCHNTax& s) {
    s.m_cTaxes = std::make_shared<clsCHNTaxes>();
    // The lines that apply without an exemption are group 0; each ticked box adds its own group, 1
    // to 3. The display then keeps one group, so a change of ticks has to read them all again.
    addChargeLines(s, QStringLiteral("000"), 0);
    const char* masks[] = {"100", "010", "001"};
    for (int i = 0; i < 3; ++i)
        if (s.m_strExemption.mid(i, 1) == u"1") addChargeLines(s, QString::fromLatin1(masks[i]), qint16(i + 1));
    s.fDisplayTax();
}

bool frmCHNTax_fDisplayTax_Core(frmCHNTax& s) {
    // The cheapest group that has lines; on equal totals the lower group.
    qint16 chosen = 0;
    // Totals of 10, 8 and 8 for groups 0, 1 and 2 keep group 1, since only a strictly lower total
    // replaces the best. With no lines at all, group 0 stands and the grid is empty.
    std::optional<Currency> best;
    for (qint16 group = 0; group <= 3; ++group) {
        const std::optional<Currency> total = s.m_cTaxes->GetTotal(group);
        if (total && (!best || *total < *best)) {
            best = total;
            chosen = group;
        }
    }
    // The other groups are gone from the collection after this, so the total and Close see just
    // the chosen lines.
    s.m_cTaxes->RetainGroup(chosen);
    forms::Grid* g = s.sprTax;
    g->setMaxRows(s.m_cTaxes->Count());
    forms::DoEvents();
    for (int n = 1; n <= s.m_cTaxes->Count(); ++n) {
        const TaxPtr line = s.m_cTaxes->GetTax(n);
        g->setTextMatrix(n, kTypeCol, line->TaxType());
        g->setTextMatrix(n, kDescCol, line->TaxDescription());
        g->setTextMatrix(n, kPctCol, pctText(line->TaxCharge()));
    }
    s.lblTotal->setText(pctText(s.m_cTaxes->GetTaxTotal()));
    return true;
}

bool frmCHNTax_sscExemption_Click_Core(frmCHNTax& s, int) {
    clsHourGlass hourglass;
    rebuildFlags(s);
    if (!gbLoadingTax) LoadTaxCharges(s);
    return true;
}

bool frmCHNTax_sprTax_Change_Core(frmCHNTax& s, int col, int row) {
    if (enquiry() || col != kPctCol) return true;
    // Grid row n shows line n, counted from 1, so the row number finds its line directly.
    const TaxPtr line = s.m_cTaxes->GetTax(row);
    if (!line) return true;
    line->setTaxCharge(s.sprTax->TextMatrix(row, kPctCol));
    // Showing the lines again rewrites the cell with four decimals and brings the total up to
    // date.
    s.fDisplayTax();
    return true;
}

bool frmCHNTax_cmdClose_Click_Core(frmCHNTax& s) {
    // Closing is also the save: if a step fails the screen stays open with its lines, while
    // enquiry just closes.
    if (!enquiry()) {
        // The WIP's earlier lines go and the lines on show come in their place, or nothing changes.
        QStringList inserts;
        for (int n = 1; n <= s.m_cTaxes->Count(); ++n) {
            const TaxPtr line = s.m_cTaxes->GetTax(n);
            // The exemption flags go into each row, which is where the load finds them again.
            inserts << "Execute CL_CHN_TPOLCHGW_PRI " + QuotedText(gstrPolicyNo) + ", " + numberText(glCertNo) + ", " +
                           QuotedText(gstrRenewalCertNo) + ", " + numberText(glEndorNo) + ", " +
                           QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo) +
                           ", " + QuotedText(gstrRefGroupCd) + ", " + QuotedText(subOffice()) + ", " +
                           QuotedText(s.m_strExemption) + ", " + QuotedText(line->TaxType()) + ", " +
                           line->TaxCharge().toWire() + ", " + QuotedText(gstrSrcSysID) + ", " + QuotedText(GetUserID()) +
                           ", " + QuotedText(gstrAppMode);
        }
        clsHourGlass hourglass;
        SaveTransaction unit;
        if (!unit.begun()) return false;
        // The delete has to precede the inserts, or it would remove the new rows; leaving at a
        // failed step means the commit is not reached.
        if (!RunSaveStep("Execute CL_CHN_TPOLCHGW_DEL " + QuotedText(gstrRefNo) + ", " + QuotedText(gstrWipIterNo)))
            return false;
        for (const QString& insert : inserts)
            if (!RunSaveStep(insert)) return false;
        if (!unit.commit()) return false;
    }
    forms::Unload(&s);
    return true;
}

}  // namespace koru::modCHNTax_cr
