/*
 * Loads a producer's commission rates, moves them between the entry boxes and the row list, and
 * writes the differences back. Each row carries two flags: stored for a rate the database has,
 * changed for one still to be written; removed lists the stored rates to delete. Saving therefore
 * takes both DeleteProducerCommissionRates and SaveProducerCommissionRates, and markSaved after
 * them. Row numbers given to these functions start at 1, one above the index in rows.
 */
#include "producers/commission_rates.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/editgrid.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "producers/producer_calls.h"
#include "producers/producer_screens.h"

namespace koru {

namespace {

constexpr qint32 kMsgChooseCommissionType = 292;
constexpr int kProductWidth = 60;

// A typed number in fixed form without thousands marks.
QString storedNumber(const QString& typed) {
    QString t = NormalizeNumberText(typed.trimmed());
    return StripCommasAndDollars(t);
}

// A typed limit or quota as stored: two decimals; empty stays empty.
QString storedAmount(const QString& typed) {
    const QString t = storedNumber(typed);
    return t.isEmpty() ? t : ValCurrency(t).toText(2);
}

}  // namespace

void ProducerCommissionRates::markSaved() {
    // To be called once the writes have succeeded: afterwards nothing counts as changed or
    // removed, so calling it after a failure would lose the pending work. Blank rows stay
    // unstored, as no rate stands behind them.
    for (ProducerCommissionRow& r : rows) {
        if (r.isBlank()) continue;
        r.stored = true;
        r.changed = false;
    }
    removed.clear();
}

bool LoadProducerCommissionRates(const ProducerRecord& record, ProducerCommissionRates& rates) {
    const QString code = record.ProducerCd.trimmed();
    // A producer without a code has no stored rates: this counts as success and leaves rates as
    // they are.
    if (code.isEmpty()) return true;
    const QString command = QStringLiteral("execute cl_cr_tprodcom_prs ") + SqlText(code) + QStringLiteral(", ") +
                            SqlText(gstrRefGroupCd.trimmed());
    if (SQL_Select(giDBConn, command) == 0) {
        // Clears what is left of the command, so the shared connection can take the next one. The
        // same is done after the last row.
        SQL_FlushResults(giDBConn);
        return false;
    }
    // Collected apart and handed over only at the end, so a failed command does not disturb the
    // rows in hand.
    QVector<ProducerCommissionRow> loaded;
    while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
        const auto col = [](int n) { return SqlData(giDBConn, qint16(n)).trimmed(); };
        ProducerCommissionRow r;
        r.productCd = col(1);
        // A product without a description shows its code instead.
        r.productText = col(2).isEmpty() ? r.productCd : col(2);
        r.workingAs = col(3);
        r.commType = col(4);
        r.commission = col(5);
        r.renewalComm = col(6);
        r.authLimit = col(7);
        r.quota = col(8);
        r.stored = true;
        loaded << r;
    }
    SQL_FlushResults(giDBConn);
    // No rows found is a success too, but rates keeps its present rows instead of being emptied.
    if (loaded.isEmpty()) return true;
    rates.rows = loaded;
    rates.loadedRows = int(loaded.size());
    return true;
}

bool SetProducerLimitGridRow(ProducerLimitEntry& entry, ProducerCommissionRates& rates, int n) {
    QString type;
    // Checked before any row is touched: without a commission type the list and the entry boxes
    // stay as they are, and the user can complete the entry.
    if (entry.optPercent()->isChecked()) type = QStringLiteral("P");
    else if (entry.optAmount()->isChecked()) type = QStringLiteral("A");
    else {
        forms::MsgBox(GetMessageText(kMsgChooseCommissionType), forms::vbCritical, gstrAppTitle);
        return false;
    }
    QString workingAs;
    if (entry.optMaster()->isChecked()) workingAs = QStringLiteral("M");
    else if (entry.optSub()->isChecked()) workingAs = QStringLiteral("S");
    else if (entry.optAll()->isChecked()) workingAs = QStringLiteral("A");

    while (rates.rowCount() < n) rates.rows.append(ProducerCommissionRow{});
    // Taken only after the list has grown to n rows, since appending may move the rows and leave
    // an earlier reference dangling. With 1 row and n = 3, two blank rows are added first.
    ProducerCommissionRow& r = rates.row(n);
    const QString item = forms::ListText(entry.cmbProduct());
    r.productText = item.left(kProductWidth);
    // An entry is 60 characters of description, one blank, then the code: the text is positions 0
    // to 59 and the code starts at 61.
    r.productCd = item.mid(kProductWidth + 1).trimmed();
    r.workingAs = workingAs;
    r.commType = type;
    r.commission = storedNumber(entry.txtComm()->text());
    r.renewalComm = storedNumber(entry.txtRenewalComm()->text());
    r.authLimit = storedAmount(entry.txtAuthLimit()->text());
    r.quota = storedAmount(entry.txtQuota()->text());
    // Marks the row for the next save, which skips rows without this flag, even if the values are
    // the same as before.
    r.changed = true;

    // Entering a removed rate again withdraws its removal; the row is then the stored one, so a
    // later removal lists it again. Product and role together name a stored rate.
    for (qsizetype i = 0; i < rates.removed.size(); ++i) {
        const auto& d = rates.removed[i];
        if (d.productCd.trimmed() == r.productCd && d.workingAs.trimmed() == r.workingAs) {
            rates.removed.removeAt(i);
            r.stored = true;
            break;
        }
    }

    // The boxes are emptied for the next entry, while the type and role options keep their choice.
    entry.txtComm()->clear();
    entry.txtRenewalComm()->clear();
    entry.txtQuota()->clear();
    entry.txtAuthLimit()->clear();
    forms::setListIndex(entry.cmbProduct(), -1);
    return true;
}

void GetProducerLimitGridRow(ProducerLimitEntry& entry, const ProducerCommissionRates& rates, int n) {
    // A number outside the list leaves the entry boxes untouched.
    if (n < 1 || n > rates.rowCount()) return;
    const ProducerCommissionRow& r = rates.row(n);
    const QString workingAs = r.workingAs.trimmed();
    if (workingAs == QLatin1String("A")) entry.optAll()->setChecked(true);
    else if (workingAs == QLatin1String("M")) entry.optMaster()->setChecked(true);
    else if (workingAs == QLatin1String("S")) entry.optSub()->setChecked(true);
    const QString type = r.commType.trimmed();
    if (type == QLatin1String("P")) entry.optPercent()->setChecked(true);
    else if (type == QLatin1String("A")) entry.optAmount()->setChecked(true);
    forms::setListIndex(entry.cmbProduct(),
                        FindListIndexByPaddedCode(entry.cmbProduct(), r.productCd.trimmed(), kProductWidth));
    entry.txtComm()->setText(r.commission.trimmed());
    entry.txtRenewalComm()->setText(r.renewalComm.trimmed());
    entry.txtAuthLimit()->setText(r.authLimit.trimmed());
    entry.txtQuota()->setText(r.quota.trimmed());
    entry.txtComm()->setFocus();
}

void DeleteProducerLimitGridRow(ProducerCommissionRates& rates, int n) {
    if (n < 1 || n > rates.rowCount()) return;
    const ProducerCommissionRow& r = rates.row(n);
    // Only a stored rate needs a delete in the database; one typed and never saved just
    // disappears. It is listed before the row is removed, because r refers into rows.
    if (r.stored) rates.removed.append({r.productCd, r.workingAs});
    // The last remaining row is blanked instead of removed, so deleting never leaves the list
    // without a row.
    if (rates.rowCount() > 1) rates.rows.removeAt(n - 1);
    else rates.row(n) = ProducerCommissionRow{};
}

bool DeleteProducerCommissionRates(const ProducerRecord& record, const ProducerCommissionRates& rates) {
    for (const auto& d : rates.removed) {
        if (d.productCd.trimmed().isEmpty()) break;
        const QString command = QStringLiteral("Execute cl_cr_tprodcom_prd ") + SqlText(record.ProducerCd) +
                                QStringLiteral(", ") + SqlText(d.productCd.trimmed()) + QStringLiteral(", ") +
                                SqlText(d.workingAs.trimmed()) + QStringLiteral(", ") + SqlText(gstrRefGroupCd);
        // Stops at the first failure. Deletes already sent are not undone here, so that is left to
        // the caller.
        if (!SendProducerWrite(command)) return false;
    }
    return true;
}

bool SaveProducerCommissionRates(const ProducerRecord& record, const ProducerCommissionRates& rates) {
    for (const ProducerCommissionRow& r : rates.rows) {
        if (r.isBlank()) break;
        if (!r.changed) continue;  // as stored: nothing to write
        // The procedure takes its arguments by position, so this order must not change.
        const QStringList args{SqlText(record.ProducerCd),
                               SqlText(r.productCd.trimmed()),
                               SqlText(r.workingAs),
                               SqlText(r.commType),
                               SQL_FormatValue(r.commission, 2),
                               SQL_FormatValue(r.renewalComm, 2),
                               SQL_FormatValue(r.authLimit, 2),
                               SQL_FormatValue(r.quota, 2),
                               SqlText(gstrEnsureUserID),
                               SqlText(gstrRefGroupCd),
                               SqlText(gstrSrcSysID)};
        if (!SendProducerWrite(QStringLiteral("Execute cl_cr_tprodcom_pru ") + args.join(QStringLiteral(", "))))
            return false;
    }
    return true;
}

QString FormatLimitAmount(const QString& stored) {
    // An empty limit is shown as empty, not as a zero amount.
    return stored.trimmed().isEmpty() ? QString()
                                      : FormatNumberPattern(ValCurrency(stored), QStringLiteral("#,###0.00"));
}

void FillAgentStatProductRows(const QStringList& productTexts, forms::Grid& grdMTD, forms::Grid& grdYTD) {
    for (qsizetype i = 0; i < productTexts.size(); ++i) {
        // Row 0 is left alone, so the first product goes to row 1 in both grids and a product has
        // the same row in each. Three products need 4 rows; a grid that has more keeps them, and
        // only column 0 is written.
        const int row = int(i) + 1;
        for (forms::Grid* grid : {&grdMTD, &grdYTD}) {
            if (grid->Rows() < row + 1) grid->setRows(row + 1);
            grid->setTextMatrix(row, 0, productTexts[i]);
        }
    }
}

}  // namespace koru
