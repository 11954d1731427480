#pragma once
// The command text of the enquiry search: the criteria of the screen as the procedure's 18 first
// arguments, and the paging tail each page load adds.

#include <QString>

namespace koru {

// The criteria as the screen's boxes and lists hold them.
struct EnquiryCriteria {
    QString user;           // the user list's text
    QString policyNo;
    QString certificateNo;  // the number at its start counts
    QString clientNo;
    QString dnbNo;
    QString producerCd;
    QString deptItem;  // code-list items: the code from character 62
    QString branchItem;
    QString underwriter;
    QString productItem;
    QString transactionItem;
    QString underwritingYear;  // blank or 1900 to 9999
    QString rangeFrom;         // date texts in the short-date form
    QString rangeTo;
    QString managerItem;
};

// Blank, or a whole number from 1900 to 9999.
bool IsValidUnderwritingYear(const QString& text);
// "Execute cl_chn_enq_policy_search " and the 18 criteria arguments; the year is valid.
QString CreateEnquirySearchSQL(const EnquiryCriteria& criteria);
// The seven arguments after the criteria: start row, page size 50, the DURL request number as
// typed, source system, language, date option and show latest.
QString EnquiryPagingTail(qint32 startRow, const QString& durlRequestNo, const QString& dateOptionItem,
                          bool showLatest);

}  // namespace koru
