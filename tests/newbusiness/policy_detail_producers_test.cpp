// The policy details' OK and the producers of the general information behind it: the slot
// producers' supervisors and campaign producer are derived again for local business only; under
// any other manager the slot producers stand alone.
#include "common/services/codelists.h"
#include "newbusiness/frmPolicyDetail.h"
#include "newbusiness/policy_producers.h"
#include "platform/forms/controls.h"
#include "tests/newbusiness/ginfo_policy_fixture.h"

#include <QSignalBlocker>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyDetailProducersTest : public GInfoPolicyTest {
public:
    void SetUp() override {
        GInfoPolicyTest::SetUp();
        gstrWipIterNo = "1";
        gstrPolIssOffCd = "001";
        gstrPolIssOffSubCd = "01";
        gstrIssCompCd = "KC0001";
        gstrCurrencyCd = "CNY";
        gstrCountryCd = "CN";
        gProducerMain.ProducerTypeCd = QStringLiteral("01");
        loadDemo("policy_details");
        addSlot(1, "1", "Zhang Wei", 100);
        s->sLoadProducerData();
    }

    // OK on the policy details with the manager chosen; the producer grid's codes afterwards.
    QStringList okWithManager(const char* manager) {
        // OK takes no new business without its sub-branch and department.
        gstrPolDetSubBranchCd = "01";
        gstrPolDetDeptCd = "30";
        frmPolicyDetail* details = LoadPolicyDetail(false);
        if (!details) return {"no policy details"};
        forms::setListIndex(details->cmbProdSource, FindListIndexByPaddedCode(details->cmbProdSource, "01", 59));
        Q_EMIT details->cmbManagerCd->DropDown();
        {
            const QSignalBlocker quiet(details->cmbManagerCd);
            details->cmbManagerCd->setCurrentIndex(FindListIndexByPaddedCode(details->cmbManagerCd, manager, 60));
        }
        boxes->clear();
        QTest::mouseClick(details->cmdOK, Qt::LeftButton);
        settle();
        return codes();
    }
};

TEST_F(PolicyDetailProducersTest, OkDerivesTheDependantsAgainForLocalBusinessOnly) {
    ASSERT_EQ(codes(), (QStringList{"1", "SV01", "SV02", "RP01"}));
    const struct {
        const char* manager;
        QStringList grid;
    } cases[] = {
        // The supervisors are the product's; the campaign is the branch manager's, not local business'.
        {"A", {"1", "SV01", "SV02"}},
        {"01", {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manager);
        EXPECT_EQ(okWithManager(c.manager), c.grid);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        ASSERT_EQ(s->m_cProducers->Count(), c.grid.size());
        for (qint16 i = 1; i <= s->m_cProducers->Count(); ++i)
            EXPECT_EQ(s->m_cProducers->GetProducer(i)->ProducerCode(), c.grid[i - 1]);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
