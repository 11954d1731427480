// The underwriter resumes the demo endorsement in work (W900001241, changes 01 and 192 stored):
// the endorsement screen shows the stored changes chosen, two more are moved over one by one,
// Short-Rate is picked, and OK stores the method and the four changes and opens the general
// information of the WIP.
#include "common/globals.h"
#include "tests/scenarios/scenario_fixture.h"

#include <QLineEdit>
#include <QListWidget>

namespace koru::test {
namespace KORU_FILE_NS {

class PolicyEndorsementScenario : public ScenarioTest {
protected:
    static QListWidget* list(const char* name) {
        return qobject_cast<QListWidget*>(control("frmPolicyEndorsement", QLatin1String(name)));
    }
    // The codes of a list's items (their characters 61 to 64).
    static QStringList codes(const char* name) {
        return Look<QStringList>([name] {
            QStringList out;
            if (QListWidget* l = list(name))
                for (int i = 0; i < l->count(); ++i) out << l->item(i)->text().mid(60, 4).trimmed();
            return out;
        });
    }
    // Where a user clicks on the offered item of that code.
    static QPoint offered(const QString& code) {
        return Look<QPoint>([code] {
            QListWidget* l = list("lstEndorsement");
            for (int i = 0; l && i < l->count(); ++i) {
                if (l->item(i)->text().mid(60, 4).trimmed() != code) continue;
                l->scrollToItem(l->item(i));
                return l->viewport()->mapToGlobal(l->visualItemRect(l->item(i)).center());
            }
            return QPoint();
        });
    }
    void moveOver(const QString& code) {
        const QPoint at = offered(code);
        ASSERT_FALSE(at.isNull()) << code.toStdString();
        x.click(at);
        ASSERT_TRUE(waitUntil([] {
            return Look<bool>([] { return control("frmPolicyEndorsement", "cmdRight")->isEnabled(); });
        })) << code.toStdString();
        const int before = codes("lstSelEndorsement").size();
        clickOn("frmPolicyEndorsement", "cmdRight");
        ASSERT_TRUE(waitUntil([&] { return codes("lstSelEndorsement").size() == before + 1; })) << code.toStdString();
    }
};

TEST_F(PolicyEndorsementScenario, TwoMoreChangesAndShortRateAreStoredAndTheGeneralInformationOpens) {
    ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
    ASSERT_NO_FATAL_FAILURE(pickWipOnSelection(QStringLiteral("W900001241")));
    clickOn("frmPolicySelect", "cmdOK");
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmPolicyEndorsement"))) << activeWindow().toStdString() << " "
                                                                       << boxText().toStdString();
    EXPECT_EQ(codes("lstSelEndorsement"), (QStringList{"01", "192"}));
    EXPECT_TRUE(Look<bool>([] { return control("frmPolicyEndorsement", "optPremiumCalc_0")->property("checked").toBool(); }));
    shoot(QStringLiteral("stored"));

    ASSERT_NO_FATAL_FAILURE(moveOver(QStringLiteral("33")));
    ASSERT_NO_FATAL_FAILURE(moveOver(QStringLiteral("02")));
    EXPECT_EQ(codes("lstSelEndorsement"), (QStringList{"01", "192", "33", "02"}));
    // On its round mark: the option's box is wider than its caption.
    clickOn("frmPolicyEndorsement", "optPremiumCalc_1", QPoint(8, 8));
    ASSERT_TRUE(waitUntil([] {
        return Look<bool>([] { return control("frmPolicyEndorsement", "optPremiumCalc_1")->property("checked").toBool(); });
    }));
    shoot(QStringLiteral("chosen"));

    ASSERT_NO_FATAL_FAILURE(clickToLeave("frmPolicyEndorsement", "cmdOK"));
    ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString() << " "
                                                             << boxText().toStdString();
    EXPECT_EQ(Look<QString>([] { return qobject_cast<QLineEdit*>(control("frmGInfoML", "txtRefText"))->text().trimmed(); }),
              "W900001241");
    QStringList stored;
    for (int seq = 1; seq <= 5; ++seq)
        stored << sqlValue(QStringLiteral("SELECT change_cd FROM tendchgw WHERE wip_no = 'W900001241' AND change_seq_no = %1")
                               .arg(seq))
                      .trimmed();
    EXPECT_EQ(stored, (QStringList{"01", "192", "33", "02", ""}));
    EXPECT_EQ(sqlValue("SELECT prem_calc_cd FROM twrkgrid WHERE wip_no = 'W900001241' AND level_cd = 'P'").trimmed(),
              "0");
    // The general information lets the instalments be changed (code 192).
    EXPECT_TRUE(Look<bool>([] { return control("frmGInfoML", "cmbInstallOption")->isEnabled(); }));
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
