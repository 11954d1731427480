// The client-information screen of the edition showing the client record in work.
#include "common/services/countryclient.h"

#include "clients/clients_screens.h"
#include "common/services/client_record.h"
#include "platform/forms/controls.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "tests/clients/clients_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Each test starts from the same filled record in gClientRecord. Creating the screen already shows
// the record, so a test that needs other values sets them before it calls open().
class SvcCountryClient : public ClientSession {
protected:
    void SetUp() override {
        ClientSession::SetUp();
        // Has to come before open(), which asks for the screen by its name.
        registerClientScreens();
        ClientRecord& r = gClientRecord;
        // The blanks around the name are deliberate: the box is expected to show "Zhang
        // Industries" without them.
        r.LastName = "  Zhang Industries ";
        r.LocalLastName = "Local";
        r.FirstName = "Wei";
        r.MInitial = "Q";
        // The three producers differ on purpose. Both name parts give "Li, Ming", one part gives
        // "Wang" without a comma, and none gives an empty box. Kind "p", in lower case, selects
        // optPct_0, "A" selects optAmount_1, and "X" selects neither button of its row.
        r.Producers[0].NamePart1 = "Li";
        r.Producers[0].NamePart2 = "Ming";
        r.Producers[0].ProducerCd = "P001";
        r.Producers[0].Commission = "12.5";
        r.Producers[0].CommissionKind = "p";
        r.Producers[1].NamePart1 = "Wang";
        r.Producers[1].CommissionKind = "A";
        r.Producers[2].CommissionKind = "X";
        r.ClientId = "C0001";
        // Only the start of a country's name and in lower case, yet it has to find the entry that
        // begins "Hong Kong".
        r.CountryName = "hong";
        r.WorkEMail = "zhang@example.com";
        r.InsuredTypeCd = "04";
        r.TaxExemptFg = "Y";
        r.RegisteredFg = "N";
    }
    // The caller owns the screen, so it lives until the end of the test's scope or block.
    std::unique_ptr<QWidget> open() { return std::unique_ptr<QWidget>(forms::createScreen("frmThClientInfo")); }
    template <typename T>
    static T* c(QWidget* s, const char* name) {
        T* w = s->findChild<T*>(name);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(SvcCountryClient, LoadShowsAnExistingClient) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(gfrmClientInfo.data(), screen.get());
    QWidget* s = screen.get();
    EXPECT_EQ(c<QLineEdit>(s, "txtLastName")->text(), "Zhang Industries");
    EXPECT_EQ(c<QLineEdit>(s, "txtlLastName")->text(), "Local");
    EXPECT_EQ(c<QLineEdit>(s, "txtPName_0")->text(), "Li, Ming");
    EXPECT_EQ(c<QLineEdit>(s, "txtPName_1")->text(), "Wang");
    EXPECT_EQ(c<QLineEdit>(s, "txtPName_2")->text(), "");
    EXPECT_EQ(c<QLineEdit>(s, "txtProdComm_0")->text(), "12.5");
    EXPECT_TRUE(c<QRadioButton>(s, "optPct_0")->isChecked());
    EXPECT_TRUE(c<QRadioButton>(s, "optAmount_1")->isChecked());
    EXPECT_FALSE(c<QRadioButton>(s, "optPct_2")->isChecked());
    EXPECT_FALSE(c<QRadioButton>(s, "optAmount_2")->isChecked());
    EXPECT_EQ(c<QLineEdit>(s, "txtClientID")->text(), "C0001");
    EXPECT_FALSE(c<QLineEdit>(s, "txtClientID")->isEnabled());
    EXPECT_EQ(forms::ListText(c<QComboBox>(s, "cmbCountry")).left(9), "Hong Kong");
    // The code is the tail of the entry's text: mid(61) skips 61 characters and must leave exactly
    // "04".
    EXPECT_EQ(forms::ListText(c<QComboBox>(s, "cmbInsuredType")).mid(61), "04");
    EXPECT_FALSE(c<QComboBox>(s, "cmbInsuredType")->isEnabled());
    EXPECT_EQ(c<QLineEdit>(s, "txtWorkEMail")->text(), "zhang@example.com");
    EXPECT_EQ(c<QCheckBox>(s, "chkTaxExempt")->checkState(), Qt::Checked);
    EXPECT_TRUE(c<QRadioButton>(s, "optRegistered_1")->isChecked());
}

TEST_F(SvcCountryClient, UnknownCountryLeavesTheListOpenAndRegisteredYes) {
    gClientRecord.CountryName = "Atlantis";
    gClientRecord.RegisteredFg = "Y";
    gClientRecord.TaxExemptFg = "N";
    auto screen = open();
    QWidget* s = screen.get();
    auto* country = c<QComboBox>(s, "cmbCountry");
    // Disabled by hand so that the check below proves the next call enables the list, and not that
    // it was enabled from the start.
    country->setEnabled(false);
    Country_ShowClientRecord();
    EXPECT_EQ(forms::ListIndex(country), -1);
    EXPECT_TRUE(country->isEnabled());
    EXPECT_TRUE(c<QRadioButton>(s, "optRegistered_0")->isChecked());
    EXPECT_EQ(c<QCheckBox>(s, "chkTaxExempt")->checkState(), Qt::Unchecked);
}

TEST_F(SvcCountryClient, NewClientShowsOnlyWhatItHasAndAMissingScreenIsAnError) {
    // Drops all the values from SetUp, so the client has no ID and the insured type stays open to
    // choice.
    gClientRecord = ClientRecord{};
    gClientRecord.LastName = "Typed in search";
    gbRightCreateClient = true;
    giClientMode = 1;
    {
        auto screen = open();
        QWidget* s = screen.get();
        EXPECT_EQ(c<QLineEdit>(s, "txtLastName")->text(), "Typed in search");
        EXPECT_EQ(c<QLineEdit>(s, "txtClientID")->text(), "");
        EXPECT_TRUE(c<QComboBox>(s, "cmbInsuredType")->isEnabled());
    }
    // The screen was destroyed with the block above, and the global must not keep pointing to it.
    EXPECT_EQ(gfrmClientInfo.data(), nullptr);
    EXPECT_THROW(Country_ShowClientRecord(), RuntimeError);
    // A widget without any of the named controls: having some screen set is not enough to avoid
    // the error.
    QWidget bare;
    gfrmClientInfo = &bare;
    EXPECT_THROW(Country_ShowClientRecord(), RuntimeError);
}

}  // namespace
}  // namespace koru::test
