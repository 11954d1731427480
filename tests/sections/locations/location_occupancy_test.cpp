// The industry class, local occupancy, SIC and sub-SIC of a location: each choice loads the list
// below it, a typed code picks its entry or is refused, and a package product notices a changed
// occupancy.
#include "sections/locations/LocationPVN_cr.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"

namespace koru::test {
namespace KORU_FILE_NS {

using namespace LocationPVN_cr;

class LocationOccupancyTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        s = open();
        ASSERT_TRUE(s);
        // Every industry class, as the load's hook fills the list.
        LoadIndustryClassCombo(s->cmbICC);
        sent();
        boxes->clear();
    }
    void TearDown() override {
        s.reset();
        LocationTest::TearDown();
    }
    // Picks the entry whose code is given, as a user would.
    static void pick(QComboBox* list, const QString& code) {
        for (int i = 0; i < list->count(); ++i)
            if (ItemCode(list->itemText(i)) == code) return forms::setListIndex(list, i);
        ADD_FAILURE() << "no entry " << code.toStdString() << " in " << list->objectName().toStdString();
    }
    static QStringList codes(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << ItemCode(list->itemText(i));
        return out;
    }
    static QString chosen(const QComboBox* list) {
        return list->currentIndex() < 0 ? QString() : ItemCode(list->currentText());
    }
    // What the four lists and boxes show: list codes, the chosen one, the box's text.
    QStringList state() const {
        QStringList out;
        const std::pair<QComboBox*, QLineEdit*> levels[] = {{s->cmbICC, s->txtICC},
                                                            {s->cmbLocalOccupancy, s->txtLocalOccupancy},
                                                            {s->cmbWWOCC, s->txtWWOCC},
                                                            {s->cmbSIC, s->txtSIC}};
        for (const auto& [list, box] : levels)
            out << (list == s->cmbICC ? QString::number(list->count()) : codes(list).join(u',')) + " [" + chosen(list) +
                       "] " + box->text();
        return out;
    }

    std::unique_ptr<frmLocationPVN> s;
};

TEST_F(LocationOccupancyTest, EachChoiceLoadsTheListBelowAndASingleEntryChoosesItself) {
    pick(s->cmbICC, "TRN");
    EXPECT_EQ(s->m_strICCCd, "TRN");
    EXPECT_EQ(state(), (QStringList{"4 [TRN] TRN", "L901,L102,L101 [] ", " [] ", " [] "}));
    // The warehouse's one SIC and its one sub-SIC choose themselves.
    pick(s->cmbLocalOccupancy, "L101");
    EXPECT_EQ(s->m_strStdIndCd, "4225");
    EXPECT_EQ(state(), (QStringList{"4 [TRN] TRN", "L901,L102,L101 [L101] L101", "4225 [4225] 4225", "51 [51] 51"}));
    // Another occupancy: its own SIC, whose two sub-SICs wait for a choice.
    pick(s->cmbLocalOccupancy, "L102");
    EXPECT_EQ(s->m_strStdIndCd, "4212");
    EXPECT_EQ(state(), (QStringList{"4 [TRN] TRN", "L901,L102,L101 [L102] L102", "4212 [4212] 4212", "41,42 [] "}));
    pick(s->cmbSIC, "42");
    EXPECT_EQ(s->txtSIC->text(), "42");
    // Another class empties everything below it before loading its occupancies.
    pick(s->cmbICC, "MFG");
    EXPECT_EQ(state(), (QStringList{"4 [MFG] MFG", "L201,L901 [] ", " [] ", " [] "}));
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    // The reload of the class in hand.
    s->cmbLocalOccupancy->clear();
    EXPECT_TRUE(frmLocationPVN_load_LocalOccupancy_Core(*s));
    EXPECT_EQ(codes(s->cmbLocalOccupancy), (QStringList{"L201", "L901"}));
}

// The codes typed beside the lists, leaving each box.
TEST_F(LocationOccupancyTest, ATypedIndustryClassPicksItsEntryOrIsRefused) {
    const struct {
        const char* typed;
        bool result;
        const char* box;  // "" none
        QStringList after;
    } cases[] = {
        // The class already chosen: nothing reloads, the choices below stay.
        {"TRN", false, "", {"4 [TRN] TRN", "L901,L102,L101 [L101] L101", "4225 [4225] 4225", "51 [51] 51"}},
        {"mfg", true, "", {"4 [MFG] MFG", "L201,L901 [] ", " [] ", " [] "}},
        {"", true, "", {"4 [] ", " [] ", " [] ", " [] "}},
        {"ZZZ", false, "<1741>", {"4 [] ZZZ", " [] ", " [] ", " [] "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        pick(s->cmbICC, "TRN");
        pick(s->cmbLocalOccupancy, "L101");
        boxes->clear();
        s->txtICC->setText(c.typed);
        EXPECT_EQ(frmLocationPVN_txtICC_LostFocus_Core(*s), c.result);
        EXPECT_EQ(boxes->texts().join(" | "), c.box);
        EXPECT_EQ(state(), c.after);
    }
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().icon(), forms::vbCritical);
    EXPECT_EQ(boxes->boxes().last().title, "KORU");
}

TEST_F(LocationOccupancyTest, ATypedOccupancyPicksItsEntryOrIsRefused) {
    const struct {
        const char* typed;
        bool result;
        const char* box;
        QStringList after;
    } cases[] = {
        {"L101", false, "", {"4 [TRN] TRN", "L901,L102,L101 [L101] L101", "4225 [4225] 4225", "51 [51] 51"}},
        {"l102", true, "", {"4 [TRN] TRN", "L901,L102,L101 [L102] L102", "4212 [4212] 4212", "41,42 [] "}},
        {"", true, "", {"4 [TRN] TRN", "L901,L102,L101 [] ", " [] ", " [] "}},
        // Refused: the occupancy chosen stays, what hung from it goes.
        {"L999", false, "<1741>", {"4 [TRN] TRN", "L901,L102,L101 [L101] L999", " [] ", " [] "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        pick(s->cmbICC, "TRN");
        pick(s->cmbLocalOccupancy, "L101");
        boxes->clear();
        s->txtLocalOccupancy->setText(c.typed);
        EXPECT_EQ(frmLocationPVN_txtLocalOccupancy_LostFocus_Core(*s), c.result);
        EXPECT_EQ(boxes->texts().join(" | "), c.box);
        EXPECT_EQ(state(), c.after);
    }
}

TEST_F(LocationOccupancyTest, ATypedSicAndSubSicPickTheirEntriesOrAreRefused) {
    const struct {
        QLineEdit* frmLocationPVN::*box;
        bool (*leave)(frmLocationPVN&);
        const char* typed;
        bool result;
        const char* message;
        const char* sic;     // the SIC level after
        const char* subSic;  // the sub-SIC level after
        bool subSicsReloaded;
    } cases[] = {
        // The SIC chosen again loads its sub-SICs again.
        {&frmLocationPVN::txtWWOCC, frmLocationPVN_txtWWOcc_LostFocus_Core, "4212", true, "", "4212 [4212] 4212",
         "41,42 [] ", true},
        {&frmLocationPVN::txtWWOCC, frmLocationPVN_txtWWOcc_LostFocus_Core, "", true, "", "4212 [] ", " [] ", false},
        {&frmLocationPVN::txtWWOCC, frmLocationPVN_txtWWOcc_LostFocus_Core, "9999", false, "<12150>",
         "4212 [4212] 9999", " [] ", false},
        {&frmLocationPVN::txtSIC, frmLocationPVN_txtSIC_LostFocus_Core, "42", true, "", "4212 [4212] 4212",
         "41,42 [42] 42", false},
        {&frmLocationPVN::txtSIC, frmLocationPVN_txtSIC_LostFocus_Core, "", true, "", "4212 [4212] 4212", "41,42 [] ",
         false},
        {&frmLocationPVN::txtSIC, frmLocationPVN_txtSIC_LostFocus_Core, "77", true, "<12151>", "4212 [4212] 4212",
         "41,42 [] 77", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the truck terminal's SIC with its two sub-SICs.
        pick(s->cmbICC, "TRN");
        pick(s->cmbLocalOccupancy, "L101");
        pick(s->cmbLocalOccupancy, "L102");
        boxes->clear();
        sent();
        ((*s).*c.box)->setText(c.typed);
        EXPECT_EQ(c.leave(*s), c.result);
        EXPECT_EQ(boxes->texts().join(" | "), c.message);
        EXPECT_EQ(state().value(2), c.sic);
        EXPECT_EQ(state().value(3), c.subSic);
        EXPECT_EQ(sentTo("CL_CHN_GET_SIC_SUBSIC").size(), c.subSicsReloaded ? 1 : 0);
    }
}

TEST_F(LocationOccupancyTest, CancellationAndEnquiryLookNoTypedCodeUp) {
    pick(s->cmbICC, "TRN");
    pick(s->cmbLocalOccupancy, "L102");
    const QStringList before = state();
    for (const char* mode : {"XS", "QS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        sent();
        s->txtICC->setText("ZZZ");
        s->txtLocalOccupancy->setText("L999");
        s->txtWWOCC->setText("9999");
        s->txtSIC->setText("77");
        EXPECT_TRUE(frmLocationPVN_txtICC_LostFocus_Core(*s));
        EXPECT_TRUE(frmLocationPVN_txtLocalOccupancy_LostFocus_Core(*s));
        EXPECT_FALSE(frmLocationPVN_txtWWOcc_LostFocus_Core(*s));
        EXPECT_FALSE(frmLocationPVN_txtSIC_LostFocus_Core(*s));
        EXPECT_TRUE(boxes->texts().isEmpty());
        EXPECT_TRUE(sent().isEmpty());
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(state()[level].section(u']', 0, 0), before[level].section(u']', 0, 0));
    }
}

// A package product compares the occupancy picked with the one the location in hand was stored
// with; the number sent is that location's (0 for a new one), never the count of locations.
TEST_F(LocationOccupancyTest, APackageProductNoticesAChangedOccupancyOfTheLocationInHand) {
    server->sql(
        "INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, local_occ_cd) "
        "VALUES ('W900000020', '1', 3, 1, 'L101')");
    gstrProductCd = "CBP01";
    s->txtNoOfLocn->setText("5");
    const struct {
        qint16 mode;
        const char* location;
        const char* picks;  // in turn
        bool changed;
        const char* number;
    } cases[] = {
        {1, "3", "L101", false, "3"},
        {1, "3", "L102,L101", true, "3"},  // picked back again: the mark stays
        {0, "3", "L102", false, "0"},      // a new location was stored with nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picks);
        m_bLocalOccChanged = false;
        s->m_nAddModDel = c.mode;
        s->m_strLocNo = c.location;
        pick(s->cmbICC, "TRN");
        sent();
        for (const QString& code : QString(c.picks).split(u',')) pick(s->cmbLocalOccupancy, code);
        EXPECT_EQ(m_bLocalOccChanged, c.changed);
        const QStringList asked = sentTo("CL_CHN_LOC_OCC_PRS");
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.first(), "exec CL_CHN_LOC_OCC_PRS 'W900000020', '1', '001', " + QString(c.number));
    }
    // Another product type never asks.
    gstrProductCd = "0601";
    pick(s->cmbLocalOccupancy, "L101");
    EXPECT_TRUE(sentTo("CL_CHN_LOC_OCC_PRS").isEmpty());
    // A new loading starts unmarked.
    m_bLocalOccChanged = true;
    auto again = open();
    EXPECT_FALSE(m_bLocalOccChanged);
}

}  // namespace
}  // namespace koru::test
