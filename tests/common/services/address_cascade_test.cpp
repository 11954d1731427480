// The China address cascade on small screens that carry its controls: single entries chaining
// down to the postal code, higher levels emptying the lower ones, the lazy postal-code list, the
// literals sent, the address grid's cells, the CRESTA zone, the location screen's country and the
// classification lists.
#include "common/services/addresslists.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/trace.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/runtime_error.h"
#include "tests/common/services/services_fixture.h"
#include "tests/support/gui_actions.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

namespace koru::test {

using Strings = std::vector<std::string>;

// A screen with the cascade's controls, named as the screen it stands for; its own country Click
// is wired the way the location screen wires it.
class CascadeFixtureScreen : public QDialog {
    Q_OBJECT
public:
    explicit CascadeFixtureScreen(const QString& formName) {
        setObjectName(formName);
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"cmbCountry", "cmbProvince", "cmbCity", "cmbDistrict", "cmbZip", "cmbLocalOccupancy"}) {
            auto* c = new forms::DropDownCombo(this);
            c->setObjectName(QLatin1String(name));
            layout->addWidget(c);
        }
        for (const char* name : {"txtProvince", "txtCity", "txtDistrict", "txtZip", "txtAddr1", "txtAddr2", "txtAddr3",
                                 "txtCresta"}) {
            auto* t = new QLineEdit(this);
            t->setObjectName(QLatin1String(name));
            layout->addWidget(t);
        }
        auto* label = new QLabel(QStringLiteral("CRESTA Zone"), this);
        label->setObjectName(QStringLiteral("lblCresta"));
        layout->addWidget(label);
        grid = new forms::Grid(this);
        grid->setObjectName(QStringLiteral("grdAddress"));
        grid->setGridStyle(forms::Grid::Spreadsheet);
        grid->setMaxCols(8);
        grid->setMaxRows(2);
        grid->setRow(2);
        layout->addWidget(grid);
        WireAddressCascade(*this);
        connect(combo("cmbCountry"), &QComboBox::currentIndexChanged, this,
                [this] { frmLocationPVN_cmbCountry_Click_Core(*this, prevCountryCd); });
    }
    Q_INVOKABLE void SetAddressControlMode(bool bUseLocalFlag) { modes << bUseLocalFlag; }

    QComboBox* combo(const char* name) const { return findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* text(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
    // Picks the entry whose code is given, as a user would.
    void pick(const char* name, const QString& code) {
        QComboBox* c = combo(name);
        forms::setListIndex(c, c->findData(code));
    }
    Strings codes(const char* name) const {
        Strings out;
        for (int i = 0; i < combo(name)->count(); ++i) out.push_back(combo(name)->itemData(i).toString().toStdString());
        return out;
    }

    forms::Grid* grid = nullptr;
    QList<bool> modes;
    QString prevCountryCd;
};

namespace KORU_FILE_NS {

class SvcAddressCascade : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        gstrCountryCd = "CN";
        trace = windir->file("TRACE.DAT");
        gstrSqlTraceFile = trace;
    }
    void TearDown() override {
        gstrSqlTraceFile.clear();
        SvcSession::TearDown();
    }
    // The command texts sent since the last call (the trace's routine lines left out).
    Strings sent() {
        QFile f(trace);
        Strings out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
                const QString text = line.mid(line.indexOf(QStringLiteral(": ")) + 2);
                if (text.startsWith(QLatin1String("exec"), Qt::CaseInsensitive)) out.push_back(text.toStdString());
            }
        f.close();
        QFile::remove(trace);
        return out;
    }
    static int sentCount(const Strings& texts, const char* procedure) {
        int n = 0;
        for (const std::string& t : texts)
            n += QString::fromStdString(t).contains(QLatin1String(procedure), Qt::CaseInsensitive);
        return n;
    }
    QString trace;
};

TEST_F(SvcAddressCascade, SingleEntriesChainDownToThePostalCode) {
    CascadeFixtureScreen s("frmThClientAddress2");
    LoadCHNProvinceCombo(s, "CN");
    ASSERT_EQ(s.codes("cmbProvince"), (Strings{"11", "44", "31", "12"}));
    EXPECT_EQ(s.combo("cmbProvince")->currentIndex(), -1) << "no province is taken by itself";
    EXPECT_EQ(s.combo("cmbProvince")->itemText(3), PadToWidth("Tianjin", 60) + "12");
    sent();

    // Tianjin: one city, one district, one postal code, each taken at once.
    s.pick("cmbProvince", "12");
    EXPECT_EQ(CascadeCode(s.combo("cmbCity")), "1201");
    EXPECT_EQ(s.combo("cmbCity")->currentText(), PadToWidth("Tianjin", 90) + "1201");
    EXPECT_EQ(CascadeCode(s.combo("cmbDistrict")), "01");
    EXPECT_EQ(s.combo("cmbZip")->currentText(), "300041");
    EXPECT_EQ(sent(), (Strings{"EXECUTE CL_CHN_SELECT_CITY 'CN', '12', ' ', 1",
                                   "Exec CL_CHN_GET_DISTRICTS 'CN', '12', ' ', '1201', 1",
                                   "exec CL_CHN_GET_DISTRICT_ZIPCODES '01', 'CHN001', '12', '1201'"}));

    // Guangdong: several of each, so every level waits for the user's pick.
    const struct {
        const char* level;
        const char* code;
        Strings cities, districts, zips;
        const char* zipTaken;
    } steps[] = {
        {"cmbProvince", "44", {"4401", "4403"}, {}, {}, ""},
        {"cmbCity", "4401", {"4401", "4403"}, {"06", "04"}, {}, ""},
        {"cmbDistrict", "04", {"4401", "4403"}, {"06", "04"}, {"510030", "510040"}, ""},
        {"cmbDistrict", "06", {"4401", "4403"}, {"06", "04"}, {"510620"}, "510620"},
        {"cmbCity", "4403", {"4401", "4403"}, {"03"}, {"518000"}, "518000"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(std::string(st.level) + " " + st.code);
        s.pick(st.level, st.code);
        EXPECT_EQ(s.codes("cmbCity"), st.cities);
        EXPECT_EQ(s.codes("cmbDistrict"), st.districts);
        EXPECT_EQ(s.codes("cmbZip"), st.zips);
        EXPECT_EQ(s.combo("cmbZip")->currentText(), st.zipTaken);
    }
    EXPECT_EQ(s.codes("cmbProvince").size(), 4) << "the province list itself is untouched";
}

TEST_F(SvcAddressCascade, AHigherLevelEmptiesTheLowerOnesBeforeLoadingTheNext) {
    CascadeFixtureScreen s("frmThClientAddress2");
    LoadCHNProvinceCombo(s, "CN");
    s.pick("cmbProvince", "12");
    ASSERT_EQ(s.combo("cmbZip")->count(), 1);
    sent();
    // Shanghai's one city is taken; its districts come back empty of a choice, the postal codes
    // of Tianjin are gone, and only the next levels were asked for.
    s.pick("cmbProvince", "31");
    EXPECT_EQ(s.codes("cmbCity"), Strings{"3101"});
    EXPECT_EQ(s.codes("cmbDistrict"), (Strings{"01", "15"}));
    EXPECT_EQ(s.combo("cmbDistrict")->currentIndex(), -1);
    EXPECT_EQ(s.combo("cmbZip")->count(), 0);
    EXPECT_EQ(sent(), (Strings{"EXECUTE CL_CHN_SELECT_CITY 'CN', '31', ' ', 1",
                                   "Exec CL_CHN_GET_DISTRICTS 'CN', '31', ' ', '3101', 1"}));
}

TEST_F(SvcAddressCascade, PostalCodesLoadWhenTheEmptyListOpensAndOnlyThen) {
    // A province whose one city has no districts: no postal codes until the list opens.
    ASSERT_TRUE(run("insert into tstate (country_cd, state_cd, language_id, state_name, region_cd) "
                    "values ('CN', '13', 1, 'Hebei', 'N')\n"
                    "insert into tcity (country_cd, state_cd, city_cd, language_id, city_name) "
                    "values ('CN', '13', '1301', 1, 'Shijiazhuang')\n"
                    "insert into tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) "
                    "values ('CHN001', 'CN', '13', '1301', NULL, '050000')"));
    CascadeFixtureScreen s("frmThClientAddress2");
    LoadCHNProvinceCombo(s, "CN");
    s.pick("cmbProvince", "13");
    ASSERT_EQ(CascadeCode(s.combo("cmbCity")), "1301");
    ASSERT_EQ(s.combo("cmbZip")->count(), 0);
    sent();
    auto* zip = qobject_cast<forms::DropDownCombo*>(s.combo("cmbZip"));
    Q_EMIT zip->DropDown();
    EXPECT_EQ(zip->currentText(), "050000");
    EXPECT_EQ(sent(), Strings{"exec CL_CHN_GET_DISTRICT_ZIPCODES ' ', 'CHN001', '13', '1301'"});
    Q_EMIT zip->DropDown();
    EXPECT_TRUE(sent().empty()) << "a second opening sends nothing";
}

TEST_F(SvcAddressCascade, CodesGoAsEscapedTextsAndARefusedCodeChangesNothing) {
    CascadeFixtureScreen s("frmThClientAddress2");
    // Nothing chosen: every code goes as one blank, in the hand-built texts and the builder's.
    LoadCHNCityCombo(s, "");
    LoadCHNDistrictCombo(s, "");
    LoadCHNPostalCodeCombo(s, "");
    EXPECT_EQ(sent(), (Strings{"EXECUTE CL_CHN_SELECT_CITY 'CN', ' ', ' ', 1",
                                   "Exec CL_CHN_GET_DISTRICTS 'CN', ' ', ' ', ' ', 1",
                                   "exec CL_CHN_GET_DISTRICT_ZIPCODES ' ', 'CHN001', ' ', ' '"}));

    // A code with an apostrophe stays one literal; the server refuses it and says so, and the
    // city list keeps what it held.
    {
        const QSignalBlocker quietCity(s.combo("cmbCity"));
        s.combo("cmbCity")->addItem("Old city", "9");
        const QSignalBlocker quiet(s.combo("cmbProvince"));
        s.combo("cmbProvince")->addItem("Odd", "4'4");
        s.combo("cmbProvince")->setCurrentIndex(0);
    }
    LoadCHNCityCombo(s, "");
    EXPECT_EQ(sent(), Strings{"EXECUTE CL_CHN_SELECT_CITY 'CN', '4''4', ' ', 1"});
    ASSERT_EQ(boxes->texts().size(), 1);
    EXPECT_TRUE(boxes->texts().first().contains("Province '4'4' is not known.")) << boxes->texts().first().toStdString();
    EXPECT_EQ(s.codes("cmbCity"), Strings{"9"});

    LoadCHNPostalCodeCombo(s, "");
    EXPECT_EQ(sent(), Strings{"exec CL_CHN_GET_DISTRICT_ZIPCODES ' ', 'CHN001', '4''4', '9'"});
}

TEST_F(SvcAddressCascade, ClientScreenGridCellsFollowTheLists) {
    CascadeFixtureScreen s("frmThClientInfo");
    forms::Grid& g = *s.grid;
    g.setCellBackColor(2, 5, 0xFF0000);

    // Another country: no province query, the list stays, the cell is a plain edit cell.
    {
        const QSignalBlocker quiet(s.combo("cmbProvince"));
        s.combo("cmbProvince")->addItem("kept", "k");
    }
    LoadCHNProvinceCombo(s, "HK");
    EXPECT_EQ(sentCount(sent(), "CL_CHN_GETPROVINCES"), 0);
    EXPECT_EQ(s.codes("cmbProvince"), Strings{"k"});
    EXPECT_EQ(g.Col(), 5);
    EXPECT_EQ(g.CellType(2, 5), forms::Grid::CellTypeEdit);
    EXPECT_EQ(g.CellBackColor(2, 5), 0xFF0000);

    // The home country: a yellow drop-down of the list's entries, on the grid's current row.
    LoadCHNProvinceCombo(s, "CN");
    EXPECT_EQ(g.CellType(2, 5), forms::Grid::CellTypeComboBox);
    EXPECT_EQ(g.CellBackColor(2, 5), forms::kColorYellow);
    QString entries;
    for (int i = 0; i < s.combo("cmbProvince")->count(); ++i) entries += s.combo("cmbProvince")->itemText(i) + "\t";
    EXPECT_EQ(g.TypeComboBoxList(2, 5), entries);
    EXPECT_EQ(g.TypeComboBoxCurSel(2, 5), -1);
    EXPECT_EQ(g.CellType(1, 5), forms::Grid::CellTypeEdit) << "other rows are left alone";

    // The cascade's own events pass no country: the levels they load stay edit cells until the
    // grid asks again with the row's country, which takes the single city as its chosen entry.
    s.pick("cmbProvince", "12");
    EXPECT_EQ(g.CellType(2, 6), forms::Grid::CellTypeEdit);
    EXPECT_EQ(g.CellType(2, 8), forms::Grid::CellTypeEdit);
    LoadCHNCityCombo(s, "CN");
    EXPECT_EQ(g.Col(), 6);
    EXPECT_EQ(g.CellType(2, 6), forms::Grid::CellTypeComboBox);
    EXPECT_EQ(g.TypeComboBoxCurSel(2, 6), 0);
    EXPECT_EQ(g.GetText(6, 2), PadToWidth("Tianjin", 90) + "1201");
    LoadCHNPostalCodeCombo(s, "CN");
    EXPECT_EQ(g.TypeComboBoxList(2, 8), "300041\t");
    EXPECT_EQ(g.GetText(8, 2), "300041");
}

// A client without address rows: the lists load and the grid is left as it was, also when the
// addressed row lies outside the data (-1 would otherwise set the whole column).
TEST_F(SvcAddressCascade, ClientScreenWithoutAnAddressRowLeavesTheGridAlone) {
    CascadeFixtureScreen s("frmThClientInfo");
    forms::Grid& g = *s.grid;
    g.setMaxRows(0);
    g.setCol(2);
    for (int row : {2, 0, -1}) {
        SCOPED_TRACE(row);
        g.setRow(row);
        LoadCHNProvinceCombo(s, "CN");
        EXPECT_EQ(s.codes("cmbProvince").size(), 4);
        LoadCHNPostalCodeCombo(s, "CN");
        EXPECT_EQ(g.Col(), 2);
    }
    g.setMaxRows(1);
    EXPECT_EQ(g.CellType(1, 5), forms::Grid::CellTypeEdit);
    EXPECT_TRUE(g.TypeComboBoxList(1, 5).isEmpty());
    EXPECT_EQ(g.CellBackColor(1, 5), -1);
}

TEST_F(SvcAddressCascade, LocationScreenTakesTheProvincesLastCrestaZone) {
    ASSERT_TRUE(run("insert into tstate (country_cd, state_cd, language_id, state_name, region_cd) "
                    "values ('CN', '46', 1, 'Hainan', 'S')"));
    CascadeFixtureScreen location("frmLocationPVN");
    LoadCHNProvinceCombo(location, "CN");
    const struct {
        const char* province;
        const char* cresta;
    } cases[] = {{"44", "CHN_44B"}, {"11", "CHN_11"}, {"46", "CHN_11"}};  // no zone keeps the last one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.province);
        location.pick("cmbProvince", c.province);
        EXPECT_EQ(location.text("txtCresta")->text(), c.cresta);
    }
    EXPECT_EQ(sentCount(sent(), "CL_CHN_GETCRESTA"), 3);

    CascadeFixtureScreen other("frmThClientAddress2");
    LoadCHNProvinceCombo(other, "CN");
    other.pick("cmbProvince", "44");
    EXPECT_EQ(sentCount(sent(), "CL_CHN_GETCRESTA"), 0);
    EXPECT_TRUE(other.text("txtCresta")->text().isEmpty());
}

TEST_F(SvcAddressCascade, LocationCountryChangeSwitchesTheLayoutAndBlanksOnlyOnAChange) {
    CascadeFixtureScreen s("frmLocationPVN");
    FillRefTableList("COUNTRY-CODE", s.combo("cmbCountry"), 30, "Y");
    LoadCHNProvinceCombo(s, "CN");
    s.pick("cmbProvince", "12");
    auto fill = [&s] {
        for (const char* name : {"txtAddr1", "txtAddr2", "txtAddr3", "txtDistrict", "txtProvince", "txtCity", "txtZip"})
            s.text(name)->setText("typed");
    };
    const struct {
        const char* country;
        bool local, blanked;
    } cases[] = {{"CN", true, true}, {"CN", true, false}, {"HK", false, true}, {"CL", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        fill();
        s.modes.clear();
        const int i = FindListIndexByPaddedCode(s.combo("cmbCountry"), c.country, 30);
        if (s.combo("cmbCountry")->currentIndex() == i)
            frmLocationPVN_cmbCountry_Click_Core(s, s.prevCountryCd);  // the same entry chosen again
        else
            forms::setListIndex(s.combo("cmbCountry"), i);
        EXPECT_EQ(s.modes, QList<bool>{c.local});
        EXPECT_EQ(s.prevCountryCd, c.country);
        for (const char* name : {"txtAddr1", "txtAddr2", "txtAddr3", "txtDistrict", "txtProvince", "txtCity", "txtZip"})
            EXPECT_EQ(s.text(name)->text(), c.blanked ? " " : "typed") << name;
        if (c.blanked) {
            EXPECT_EQ(s.combo("cmbCity")->currentIndex(), -1);
        }
        EXPECT_EQ(s.codes("cmbProvince").size(), 4) << "the province list is not touched";
    }
}

TEST_F(SvcAddressCascade, LocationCountryListReloadsKeepingTheChosenCode) {
    CascadeFixtureScreen s("frmLocationPVN");
    QComboBox* country = s.combo("cmbCountry");
    FillRefTableList("COUNTRY-CODE", country, 30, "Y");
    forms::setListIndex(country, FindListIndexByPaddedCode(country, "HK", 30));
    country->addItem(PadToWidth("Atlantis", 30) + " ZZ");
    s.text("txtAddr1")->setText("1 Queen's Road");
    s.modes.clear();
    sent();
    frmLocationPVN_cmbCountry_DropDown_Core(s);
    EXPECT_EQ(country->count(), 3);
    EXPECT_EQ(country->currentText(), PadToWidth("Hong Kong", 30) + " HK");
    EXPECT_EQ(sent().size(), 1);
    // Reloading is no change of country: the address stays, the layout is set once.
    EXPECT_EQ(s.text("txtAddr1")->text(), "1 Queen's Road");
    EXPECT_EQ(s.modes, QList<bool>{false});

    // A kept code the new list lacks leaves nothing chosen.
    country->addItem(PadToWidth("Atlantis", 30) + " ZZ");
    forms::setListIndex(country, 3);
    frmLocationPVN_cmbCountry_DropDown_Core(s);
    EXPECT_EQ(country->count(), 3);
    EXPECT_EQ(country->currentIndex(), -1);
}

TEST_F(SvcAddressCascade, ASetAddressControlModeIsPartOfTheScreensContract) {
    QDialog bare;
    bare.setObjectName("frmLocationPVN");
    auto* country = new QComboBox(&bare);
    country->setObjectName("cmbCountry");
    QString prev;
    try {
        frmLocationPVN_cmbCountry_Click_Core(bare, prev);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 438);
    }
}

TEST_F(SvcAddressCascade, ClassificationListsSendTheirOptionalArgumentsOnlyWhenGiven) {
    CascadeFixtureScreen s("frmLocationPVN");
    QComboBox sic, icc;
    const struct {
        std::function<void()> load;
        const char* text;
        QComboBox* list;
        int entries;
        int taken;
    } cases[] = {
        {[&] { LoadLocalOccupancyCombo(s, ""); }, "exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', ' '",
         s.combo("cmbLocalOccupancy"), 7, -1},
        {[&] { LoadLocalOccupancyCombo(s, "MFG"); }, "exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', ' ', 'MFG'",
         s.combo("cmbLocalOccupancy"), 2, -1},
        {[&] { LoadSicSubSicCombo(&sic, "", "TRN", false); }, "exec CL_CHN_GET_SIC_SUBSIC ' ', 'TRN'", &sic, 3, -1},
        {[&] { LoadSicSubSicCombo(&sic, "4225", "TRN", true); }, "exec CL_CHN_GET_SIC_SUBSIC '4225', 'TRN', 'Y'", &sic,
         1, 0},
        {[&] { LoadIndustryClassCombo(&icc); }, "exec CL_CHN_GET_ALL_ICC", &icc, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        c.load();
        EXPECT_EQ(sent(), Strings{c.text});
        EXPECT_EQ(c.list->count(), c.entries);
        EXPECT_EQ(c.list->currentIndex(), c.taken);
    }
    EXPECT_EQ(sic.itemText(0), PadToWidth("Bonded Warehousing", 90) + "51");

    // The location screen sends the product chosen on the general information screen; other
    // screens send none.
    QWidget ginfo;
    ginfo.setObjectName("frmGInfoML");
    auto* products = new QComboBox(&ginfo);
    products->setObjectName("cmbProdList");
    products->addItem("Fire\t01/01/2026\tP01\tY");
    forms::markLoaded(&ginfo);
    sent();
    LoadLocalOccupancyCombo(s, "TRN");
    CascadeFixtureScreen org("frmOrgGroupDetail");
    LoadLocalOccupancyCombo(org, "TRN");
    EXPECT_EQ(sent(), (Strings{"exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', 'P01', 'TRN'",
                               "exec CL_CHN_GET_LOCAL_OCCUPANCY 'CHN001', ' ', 'TRN'"}));
    EXPECT_EQ(CascadeCode(&sic), "51");
    EXPECT_EQ(icc.itemData(3).toString(), "TRN");
}

// A user picks province, city and district with the mouse; the single postal code is taken.
TEST_F(SvcAddressCascade, PickingWithTheMouseRunsTheCascade) {
    CascadeFixtureScreen s("frmThClientInfo");
    s.show();
    LoadCHNProvinceCombo(s, "CN");
    auto choose = [](QComboBox* c, const QString& code) { ClickListEntry(c, c->findData(code)); };
    choose(s.combo("cmbProvince"), "44");
    choose(s.combo("cmbCity"), "4401");
    choose(s.combo("cmbDistrict"), "06");
    EXPECT_EQ(CascadeCode(s.combo("cmbProvince")), "44");
    EXPECT_EQ(CascadeCode(s.combo("cmbCity")), "4401");
    EXPECT_EQ(s.combo("cmbZip")->currentText(), "510620");
}

}  // namespace
}  // namespace koru::test

#include "address_cascade_test.moc"
