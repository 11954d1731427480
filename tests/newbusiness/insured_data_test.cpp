// The insured data: Save stores the named insured's entries, with no link to a parent, and makes
// it the insured of the policy; a blank name is refused and stores nothing.
#include "clients/client_load.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "newbusiness/frmInsuredData.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/registry.h"
#include "tests/clients/clients_fixture.h"

#include <QCoreApplication>
#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

class InsuredDataTest : public ClientSession {
protected:
    InsuredDataTest() : ClientSession(true) {}
    void SetUp() override {
        ClientSession::SetUp();
        gstrCountryCd = "CN";
        gbRightCreateClient = true;
        giClientMode = 2;
        // Message 6 has to be in the file before RetrieveFromFile reads it; the refusal of a blank
        // name then shows as "<6>".
        auto texts = testMessages();
        texts.push_back({6, "<6>"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
    }
    // Runs the pending deferred deletes at once. The form goes away that way after a successful
    // Save, so its pointer is checked for null only after this call.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(InsuredDataTest, InsuredDataSavesTheNamedInsuredWithoutALinkParent) {
    gstrSelProducerCd = "8000002";
    ASSERT_TRUE(LoadClientRecord());
    // The pointer turns null when the form is deleted, which tells a closed form from one that is
    // still open.
    QPointer<frmInsuredData> s = new frmInsuredData;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->txtClientID->text(), "8000002");
    const QString name = s->txtLastName->text();

    s->txtLastName->clear();
    s->cmdSave->click();
    EXPECT_EQ(boxes->texts(), QStringList{"<6>"});
    EXPECT_FALSE(s.isNull());
    EXPECT_EQ(gClientRecord.LastName.trimmed(), name);

    // Counted before and after Save and compared, so a link that is already in the data does not
    // matter.
    const auto links = [&] {
        return server->sql("SELECT COUNT(*) FROM tlink WHERE parent_client_no = '8000001' AND client_no = '8000002'")
            .rows.value(0).value(0).toInt();
    };
    const int linksBefore = links();
    // Both globals start out opposite to the expected result: a parent is waiting and no insured
    // is named. Save itself must therefore clear the first and fill in the second.
    gstrLinkParentNo = "8000001";
    gstrNamedInsuredNo.clear();
    s->txtLastName->setText(name + " Group");
    s->txtWorkPhone->setText("010-6500-2000");
    s->cmdSave->click();
    settle();
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(gstrLinkParentNo, "");
    EXPECT_EQ(gstrNamedInsuredNo, "8000002");
    const auto row = server->sql("SELECT last_name, work_phone FROM tclient WHERE client_no = '8000002'");
    EXPECT_EQ(row.rows[0].value(0).toString().trimmed(), name + " Group");
    EXPECT_EQ(row.rows[0].value(1).toString().trimmed(), "010-6500-2000");
    EXPECT_EQ(links(), linksBefore) << "no link under the parent";
}

}  // namespace
}  // namespace koru::test
