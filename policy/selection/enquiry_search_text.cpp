/*
 * Builds the enquiry search as one command text in two parts: the criteria, and a paging tail that
 * is joined on behind them. The arguments are positional, so the order of the list entries is the
 * contract with the procedure, and a blank criterion still has to fill its place.
 */
#include "policy/selection/enquiry_search_text.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"

#include <QDate>
#include <QStringList>
#include "policy/selection/selection_constants.h"

namespace koru {

namespace {

// A text argument between apostrophes, inner apostrophes doubled; empty gives ''.
QString literal(const QString& value) { return u'\'' + SQL_EscapeQuotes(value) + u'\''; }
// Trimming comes before quoting, so a box with nothing but blanks searches like an empty one.
QString text(const QString& value) { return literal(TrimBlanks(value)); }
QString code(const QString& item) { return literal(ListEntryCode(item, kListWidth)); }

}  // namespace

bool IsValidUnderwritingYear(const QString& text) {
    const QString year = TrimBlanks(text);
    if (year.isEmpty()) return true;
    bool ok = false;
    // A failed toInt gives 0 with ok false, so "2024a" is refused by ok and "1899" by the range.
    const int value = year.toInt(&ok);
    return ok && value >= 1900 && value <= 9999;
}

QString CreateEnquirySearchSQL(const EnquiryCriteria& c) {
    QStringList args{text(gstrRefGroupCd),
                     text(gstrPolicyIssOffCd),
                     text(c.user),
                     text(c.policyNo),
                     QString::number(qint64(ValText(TrimBlanks(c.certificateNo)))),
                     text(c.clientNo),
                     text(c.dnbNo),
                     text(c.producerCd),
                     code(c.deptItem),
                     code(c.branchItem),
                     text(c.underwriter),
                     code(c.productItem),
                     code(c.transactionItem)};
    // An underwriting year runs from 1 December of the year before: 2024 gives 1 December 2023 to
    // 30 November 2024. toInt is not checked here, so the text must already have passed
    // IsValidUnderwritingYear.
    if (const QString year = TrimBlanks(c.underwritingYear); !year.isEmpty()) {
        const int y = year.toInt();
        args << SqlDateLiteral(DateToText(QDate(y - 1, 12, 1))) << SqlDateLiteral(DateToText(QDate(y, 11, 30)));
    } else {
        // Two empty literals hold places 14 and 15, which keeps the date range and the manager at
        // 16 to 18.
        args << QStringLiteral("''") << QStringLiteral("''");
    }
    args << SqlDateLiteral(c.rangeFrom) << SqlDateLiteral(c.rangeTo) << code(c.managerItem);
    return QStringLiteral("Execute cl_chn_enq_policy_search ") + args.join(QStringLiteral(", "));
}

QString EnquiryPagingTail(qint32 startRow, const QString& durlRequestNo, const QString& dateOptionItem,
                          bool showLatest) {
    // The empty first entry makes the join start with a comma, so the tail can go straight behind
    // the criteria: start row 101 gives ", 101, 50, " and so on.
    return QStringList{QString(),
                       QString::number(startRow),
                       QString::number(kPageSize),
                       literal(durlRequestNo),
                       literal(gstrSrcSysID),
                       SQL_FormatValue(gstrLanguageID, 2),
                       SQL_FormatValue(ListEntryCode(dateOptionItem, kListWidth), 2),
                       SQL_FormatValue(showLatest ? QStringLiteral("1") : QStringLiteral("0"), 2)}
        .join(QStringLiteral(", "));
}

}  // namespace koru
