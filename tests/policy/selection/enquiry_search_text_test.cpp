// The enquiry search's command text from the screen's criteria, and the paging tail of a page.
#include "policy/selection/enquiry_search_text.h"

#include "common/globals.h"
#include "common/text/dates.h"
#include "tests/policy/selection/policy_fixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Every search text here is built against the same session globals, set before each test and reset
// after it. Office and group open the command, while source system and language come back in the
// paging tail, so a changed value here changes the expected strings below.
class EnquirySearchTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
        gstrSrcSysID = "C ";
        gstrLanguageID = "2";
    }
    void TearDown() override { ResetSessionState(); }
};

// The code starts at index 61: 60 characters of padded description and one blank. A longer
// description would not be cut and would push the code further right.
QString item(const char* description, const char* code) {
    return QString::fromLatin1(description).leftJustified(60) + u' ' + QString::fromLatin1(code);
}

const char* const kHead = "Execute cl_chn_enq_policy_search 'CHN001', '001', ";

TEST_F(EnquirySearchTextTest, EveryCriterionBlankSendsEmptyLiteralsAndZeros) {
    EXPECT_EQ(CreateEnquirySearchSQL({}).toStdString(),
              std::string(kHead) + "'', '', 0, '', '', '', '', '', '', '', '', '', '', ' ', ' ', ''");
    // The source system keeps its trailing blank and the language goes out as a bare number.
    EXPECT_EQ(EnquiryPagingTail(0, QString(), QString(), false).toStdString(), ", 0, 50, '', 'C ', 2, 0, 0");
    // The date item is reduced to its code 2 and the flag becomes 1; the blanks around D7 stay.
    EXPECT_EQ(EnquiryPagingTail(100, "  D7 ", item("Expiry Date", "2"), true).toStdString(),
              ", 100, 50, '  D7 ', 'C ', 2, 2, 1");
}

TEST_F(EnquirySearchTextTest, EachCriterionTakesItsForm) {
    EnquiryCriteria c;
    c.user = " ALL USER ";
    c.policyNo = " AB'12 ";
    c.certificateNo = "12A";
    c.clientNo = "8000005";
    c.dnbNo = "D&B";
    c.producerCd = "1";
    c.deptItem = item("Property", "10");
    c.branchItem = item("Shanghai Branch", "001");
    c.underwriter = "UWCHEN";
    c.productItem = item("Property All Risks", "PRP01");
    c.transactionItem = item("ALL", "Y");
    c.managerItem = item("Local Business", "A");
    c.underwritingYear = "2004";
    c.rangeFrom = DateToText(QDate(2025, 3, 1));
    c.rangeTo = "not a date";
    // Underwriting year 2004 runs from 1 December 2003 to 30 November 2004. The unreadable rangeTo
    // is sent as a single blank instead.
    const QString from = DateToText(QDate(2003, 12, 1));
    const QString to = DateToText(QDate(2004, 11, 30));
    EXPECT_EQ(CreateEnquirySearchSQL(c),
              QString::fromLatin1(kHead) + "'ALL USER', 'AB''12', 12, '8000005', 'D&B', '1', '10', '001', 'UWCHEN', "
                                           "'PRP01', 'Y', '" + from + "', '" + to + "', '" +
                  DateToText(QDate(2025, 3, 1)) + "', ' ', 'A'");
    // The certificate is the number its text begins with.
    for (const auto& [text, sent] : {std::pair{"A12", "0"}, {"", "0"}, {" 7 ", "7"}}) {
        c.certificateNo = QString::fromLatin1(text);
        EXPECT_TRUE(CreateEnquirySearchSQL(c).contains(QStringLiteral("'AB''12', %1, '8000005'").arg(sent))) << text;
    }
}

TEST_F(EnquirySearchTextTest, TheYearIsBlankOrFrom1900To9999) {
    for (const char* good : {"", "  ", "1900", "2004", "9999"}) EXPECT_TRUE(IsValidUnderwritingYear(good)) << good;
    // 1899 and 10000 lie just outside the two bounds.
    for (const char* bad : {"1899", "10000", "0", "20x4", "-2004"}) EXPECT_FALSE(IsValidUnderwritingYear(bad)) << bad;
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
