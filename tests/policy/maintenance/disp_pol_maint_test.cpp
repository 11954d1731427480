// The policy maintenance display on the demo maintenance record of P000013600 (endorsement 1):
// old and new producers with four decimals and the effective date; any other record shows nothing.
#include "common/globals.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "policy/maintenance/frmDispPolMaint.h"
#include "tests/support/fixtures.h"

#include <QPointer>
#include <QTest>

namespace koru::test {
namespace KORU_FILE_NS {

class DispPolMaintTest : public SessionTest {
protected:
    DispPolMaintTest() : SessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A skip or fatal failure in the base set-up ends just that function, so it has to be
        // asked about here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P000013600";
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        // The captions' translations asked on the way are not the screen's own reads.
        dbclient::setBatchObserver([this](const QString& batch) {
            if (!batch.startsWith(QLatin1String("exec cl_chn_label_translate"))) sent << batch;
        });
    }
    void TearDown() override {
        dbclient::setBatchObserver({});
        // The pointer is null if the test has already closed and destroyed the screen, and
        // deleting null does nothing.
        delete screen.data();
        SessionTest::TearDown();
    }
    // Reads the boxes in the order given, so one comparison covers a group and a failure shows all
    // its texts.
    static QStringList texts(std::initializer_list<QLineEdit*> boxes) {
        QStringList out;
        for (QLineEdit* b : boxes) out << b->text();
        return out;
    }
    QPointer<frmDispPolMaint> screen;
    QStringList sent;
};

TEST_F(DispPolMaintTest, OldAndNewProducersOfTheRecord) {
    // Has to run before the screen is built, which is when the record is read. The 10.5 stored
    // here comes back as "10.5000" in txtNewMagtValue, next to the old value "8.0000".
    server->sql("UPDATE tpolicy SET sub_comm_pct = 10.5 WHERE wip_no = 'W913600002'");
    glEndorNo = 1;
    screen = new frmDispPolMaint;
    frmDispPolMaint& s = *screen;
    // Exactly one read, with glEndorNo as its last argument.
    EXPECT_EQ(sent, QStringList{"exec cl_chl_get_midterm_info '001','P000013600' , 0 , '000000',1"});
    EXPECT_EQ(texts({s.txtOldProducerName, s.txtNewProducerName, s.txtOldProducerValue, s.txtNewProducerValue,
                     s.txtOldProducerType, s.txtNewProducerType}),
              (QStringList{"Zhang", "Zhang", "15.0000", "15.0000", "P", "P"}));
    EXPECT_EQ(texts({s.txtOldMagtName, s.txtNewMagtName, s.txtOldMAgtValue, s.txtNewMagtValue}),
              (QStringList{"Pearl River Brokers Ltd", "Eastern Harbour Brokers Ltd", "8.0000", "10.5000"}));
    EXPECT_EQ(texts({s.txtOldAddlProducerName, s.txtNewAddlProducerValue, s.txtNewAddlProducerType}),
              (QStringList{"Peng", "5.0000", "P"}));
    EXPECT_EQ(s.txtEffectiveDate->text(), "05/01/2026");
    QTest::mouseClick(s.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmDispPolMaint")));
}

TEST_F(DispPolMaintTest, ARecordThatIsNoMaintenanceLeavesTheBoxesEmpty) {
    // The same policy as above, with endorsement 0 in place of 1.
    glEndorNo = 0;
    screen = new frmDispPolMaint;
    // Goes through every line edit on the screen, so a box added later is covered too. No message
    // may appear either.
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
