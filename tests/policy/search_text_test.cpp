#include "policy/search_text.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "policy/selection/search_run.h"
#include "tests/policy/selection/policy_fixture.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

class SearchTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
        gstrSrcSysID = "C";
        gstrWipSelectCd = "  ";
        gstrLanguageID = "2";
    }
    void TearDown() override { ResetSessionState(); }
};

// The text of every case from the selection mode, the transaction type and the criteria.
TEST_F(SearchTextTest, EachCaseSendsItsProcedureWithItsArguments) {
    const struct {
        bool policyMode;
        const char* type;
        const char* number;
        const char* client;
        const char* producer;
        const char* user;
        const char* certificate;
        const char* text;
    } cases[] = {
        // 1: a number decides, the client and producer are not sent; the certificate is the
        // number its text begins with; apostrophes doubled.
        {true, "ES", " P1'X ", "C1", "PR1", " tester ", "12AB",
         "EXECUTE CL_CHN_SELECT_POLICY '001', 'P1''X', 'ES', 'tester', 1, 12, 'C ', 'CHN001'"},
        {true, "ES", "P1", "", "", "", "", "EXECUTE CL_CHN_SELECT_POLICY '001', 'P1', 'ES', '', 1, 0, 'C ', 'CHN001'"},
        {true, "OS", "P1", "", "", " tester ", "7", "Execute cl_cr_polsel_policy '001', 'P1', 'OS', 'tester'"},
        // 2: client and producer together
        {true, "RS", "", "C1", "PR1", " tester ", "",
         "EXECUTE CL_CHN_SELECT_CLIENT_PRODUCER 'CHN001', '001', 'C1', 'PR1', 'tester', 'RS', 1, 'C '"},
        {true, "OS", "", "C1", "PR1", " tester ", "",
         "Execute cl_cr_polsel_client_producer 'CHN001', '001', 'C1', 'PR1', 'tester', 'OS'"},
        // 3 and 4: the user as the combo box shows it
        {true, "XS", " ", "C1", "", " tester ", "",
         "EXECUTE CL_CHN_SELECT_POLICY_CLIENT 'C1', '001', 'CHN001', ' tester ', 'XS', 1, 'C '"},
        {true, "OS", "", "C1", "", " tester ", "",
         "Execute cl_cr_polsel_policy_client 'C1', '001', 'CHN001', ' tester ', 'OS'"},
        {true, "ES", "", "", "PR1", " tester ", "",
         "EXECUTE CL_CHN_SELECT_POLICY_PRODUCER 'PR1', 'ES', 'CHN001', '001', ' tester ', 1, 'C ', 2"},
        {true, "OS", "", "", "PR1", " tester ", "",
         "Execute cl_cr_polsel_policy_producer 'PR1', 'OS', 'CHN001', '001', ' tester '"},
        // 5 to 9 whatever the type; a blank user as one blank where it goes as a text literal
        {false, "OS", "4711", "C1", "PR1", " tester ", "3",
         "EXECUTE CL_CHN_SELECT_WIP  '4711', 'tester', 'CHN001', 1, 'C '"},
        {false, "NS", "", "C1", "PR1", " tester ", "",
         "EXECUTE CL_CHN_SELECT_WIP_CLIENT_PROD 'CHN001', '001', 'C1', 'PR1', 'tester', '  ', 'C ', 2"},
        {false, "NS", "", "C1", "", "", "", "EXECUTE CL_CHN_SELECT_WIP_CLIENT 'C1', '001', ' ', '  ', 'C ', 2"},
        {false, "OS", "", "", "PR1", "O'Neil", "",
         "EXECUTE CL_CHN_SELECT_WIP_PRODUCER 'CHN001', '001', 'PR1', 'O''Neil', '', '  ', 'C ', 2"},
        {false, "NS", "", "", "", " tester ", "", "EXECUTE CL_CHN_SELECT_ALL_WIP  ' tester ', '  ', 'C ', 2, 'CHN001'"},
        // 10: a certificate alone is no criterion
        {true, "ES", "", "", "", "tester", "5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gbSelectPolicyMode = c.policyMode;
        gstrAppMode = c.type;
        gClientRecord.ClientId = c.client;
        gProducerMain.ProducerCd = c.producer;
        SelectScreen screen;
        screen.policyNo.setText(c.number);
        screen.cmbUser.setEditText(c.user);
        screen.certificateNo.setText(c.certificate);
        EXPECT_EQ(CreatePolicySearchSQL(screen), c.text);
    }
}

// The policy searches take the list language, the WIP searches and the producer search's last
// argument the login language; the source system keeps its two characters.
TEST_F(SearchTextTest, ListLanguageLoginLanguageAndSourceSystem) {
    giListLangToggle = 1;
    gstrLanguageID = " 3";
    gstrSrcSysID = "CN";
    gProducerMain.ProducerCd = "PR1";
    SelectScreen screen;
    gbSelectPolicyMode = true;
    gstrAppMode = "ES";
    EXPECT_EQ(CreatePolicySearchSQL(screen),
              "EXECUTE CL_CHN_SELECT_POLICY_PRODUCER 'PR1', 'ES', 'CHN001', '001', '', 3, 'CN', 3");
    gbSelectPolicyMode = false;
    EXPECT_EQ(CreatePolicySearchSQL(screen),
              "EXECUTE CL_CHN_SELECT_WIP_PRODUCER 'CHN001', '001', 'PR1', ' ', '', '  ', 'CN', 3");
    giListLangToggle = 0;
    screen.policyNo.setText("W1");
    EXPECT_EQ(CreatePolicySearchSQL(screen), "EXECUTE CL_CHN_SELECT_WIP  'W1', '', 'CHN001', 1, 'CN'");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
