// A change or delete of a producer's contact, its numbers, its position, a commission rate or a
// producer link that names a row not stored (another user deleted it, or it never was) is refused
// with its message and writes nothing: it never answers success for a change that did not happen.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

using ProducerMissingRows = ProcedureTest;

// The demo's broker BRK001 keeps contact list 86: the nominee (1, phone key 86) and an accountant
// (2, phone key 186).
TEST_P(ProducerMissingRows, EachChangeOfARowNotStoredIsRefusedAndWritesNothing) {
    const QString contactUpdate =
        "exec lad_update_tcontref 'P', '001', 'CHN001', 86, %1, 'Chen', 'Q', 'Hua', '', 'CL', 'tester', 186, 186, 0, "
        "'M', '', '', '', '021-1', '', '', '', '', '', '', 'BRK001'";
    const struct {
        QString call;
        qint32 number;
    } cases[] = {
        {"exec lad_TContref_LAD_pru 'CHN001', 86, 9, 1, 'CL-CONTACT-TITLE-CODE', '1', 'M', 'CL', 'tester'", 21370},
        {"exec lad_TContref_LAD_pru 'CHN001', 87, 1, 1, 'CL-CONTACT-TITLE-CODE', '1', 'M', 'CL', 'tester'", 21370},
        {"exec lad_TContref_LAD_prd 'CHN001', 86, 9", 21370},
        {"exec cl_cr_delete_tcontact 'P', '001', 'CHN001', 86, 9", 21370},
        {"exec cl_cr_delete_tcontact 'P', '002', 'CHN001', 86, 2", 21370},  // another office's list
        {contactUpdate.arg(9), 21370},  // a deleted contact is not brought back by its change
        {"exec lad_delete_tcontref_Phones 'CHN001', 999", 21371},
        {"exec cl_cr_tprodcom_prd '1', 'ENG01', 'M', 'CHN001'", 21372},
        {"exec cl_cr_tprodcom_prd '1', 'PRP01', 'S', 'CHN001'", 21372},  // stored for another role only
        {"exec cl_cr_tprdrlnk_prd 'CHN001','BRK001','BRK009'", 21373},
    };
    const auto stored = [this] {
        QStringList out;
        for (const char* sql : {"select count(*) from tcontact", "select count(*) from tcontphn",
                                "select count(*) from tcontact where position_cd is null",
                                "select count(*) from tprodcom", "select count(*) from tprdrlnk"})
            out << value(run(QString::fromLatin1(sql)));
        return out;
    };
    const QStringList before = stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.toStdString());
        const auto o = run(c.call);
        EXPECT_EQ(firstError(o), c.number);
        EXPECT_EQ(returnStatus(o), 1);
        EXPECT_EQ(stored(), before);
    }
    // The same calls on stored rows still do their work.
    ASSERT_TRUE(run(contactUpdate.arg(2)).ok);
    EXPECT_EQ(firstError(run("exec lad_TContref_LAD_prd 'CHN001', 86, 2")), 0);
    EXPECT_EQ(firstError(run("exec lad_delete_tcontref_Phones 'CHN001', 186")), 0);
    EXPECT_EQ(firstError(run("exec cl_cr_delete_tcontact 'P', '001', 'CHN001', 86, 2")), 0);
    EXPECT_EQ(value(run("select count(*) from tcontact where contact_id = 86")), "1");
}

KORU_INSTANTIATE_STORES(ProducerMissingRows);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
