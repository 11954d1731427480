// Whom the product list offers what: a login holding "ProducerProductLink" any product to any
// producer, any other only the products the producer has a rate for (and the product the policy
// in work already has), whatever link flag the workstation sends.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ProductListByProducer = ProcedureTest;

// On 01/15/2023 the demo offers CGO01, ENG01, PRP01 and LIA01; producer 1 has rates for PRP01
// and LIA01, producer 3 for LIA01, producer 86 for none.
TEST_P(ProductListByProducer, TheLinkRightDecidesOnTheServer) {
    const struct {
        bool holdsRight;
        const char* procedure;
        const char* producer;
        const char* loaded;
        const char* flagSent;
        QStringList codes;
    } cases[] = {
        {true, "cl_chl_select_tproduct", "1", " ", "N", {"CGO01", "ENG01", "PRP01", "LIA01"}},
        {true, "cl_chl_select_tproduct", "86", " ", "N", {"CGO01", "ENG01", "PRP01", "LIA01"}},
        {false, "cl_chl_select_tproduct", "1", " ", "Y", {"PRP01", "LIA01"}},
        {false, "cl_chl_select_tproduct", " 1 ", " ", "N", {"PRP01", "LIA01"}},
        {false, "cl_chl_select_tproduct_alt", "1", " ", "Y", {"LIA01", "PRP01"}},  // by the other names
        {false, "cl_chl_select_tproduct", "3", " ", "Y", {"LIA01"}},
        {false, "cl_chl_select_tproduct", "86", " ", "Y", {}},
        {false, "cl_chl_select_tproduct", " ", " ", "Y", {}},
        {false, "cl_chl_select_tproduct", "86", "ENG01", "Y", {"ENG01"}},  // the policy in work keeps its product
    };
    for (const auto& c : cases) {
        const QString call = QStringLiteral("exec %1 '%2','U1','CHN001','01/15/2023','NS','%3','01/01/2022','%4',' '")
                                 .arg(QLatin1String(c.procedure), QLatin1String(c.producer), QLatin1String(c.loaded),
                                      QLatin1String(c.flagSent));
        SCOPED_TRACE((c.holdsRight ? "right held: " : "right not held: ") + call.toStdString());
        if (!c.holdsRight) {
            ASSERT_TRUE(run("delete from taccess where group_id = 'TESTER' and item_name = 'ProducerProductLink'").ok);
        }
        const auto out = run(call);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(column(firstResult(out), 0), c.codes);
    }
}

KORU_INSTANTIATE_STORES(ProductListByProducer);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
