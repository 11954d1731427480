// Code lists of the client screens, the country picks, and opening the client screen.

#include "clients/client_screen.h"
#include "clients/clients_screens.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/clients/clients_fixture.h"

#include <QComboBox>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

class ClientListsTest : public ClientSession {
protected:
    // The last code-list command the trace shows.
    QString lastTraceLine() {
        // Searched from the end, so commands traced after the code-list one don't hide it. With no
        // such command the result is empty, and the checks on it fail.
        const QStringList lines = trace().split('\n', Qt::SkipEmptyParts);
        for (auto it = lines.crbegin(); it != lines.crend(); ++it)
            if (it->contains("cl_chn_select_treftab")) return it->trimmed();
        return {};
    }
    void refRow(const QString& list, const QString& code, const QString& description) {
        server->sql("INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) "
                    "VALUES ('CHN001', ?, ?, 1, ?)",
                    {list, code, description});
    }
};

TEST_F(ClientListsTest, RefTableListAddsPaddedItemsAndTheManagersOffices) {
    // Both rows sit under the name without a trailing blank, though most cases ask with one. The
    // second description has 50 characters, six more than the width asked for below.
    refRow("PRODUCING-OFFICE-CODE-4700", "132", "Shanghai Branch");
    refRow("PRODUCING-OFFICE-CODE-4700", "133", QString(50, u'd'));
    const struct {
        const char* list;
        const char* manager;
        const char* ending;
    } cases[] = {
        {"PRODUCING-OFFICE-CODE-4700 ", "B", ",'ALL',0, 'B'"},
        {"PRODUCING-OFFICE-CODE-4700 ", "P", ",'ALL',0, 'N'"},
        {"PRODUCING-OFFICE-CODE-4700 ", "C", ",'ALL',0, 'N'"},
        {"PRODUCING-OFFICE-CODE-4700 ", "X", ",'ALL',0"},
        {"PRODUCING-OFFICE-CODE-4700 ", " ", ",'ALL',0"},
        {"PRODUCING-OFFICE-CODE-4700", "C", ",'ALL',0"},  // without its trailing blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + "|" + c.manager);
        // The manager code travels in this global, not as an argument. With a list name ending in
        // a blank, B adds 'B' to the command and P or C adds 'N'; X, a blank code, or the name
        // without its blank adds nothing.
        gstrPolDetManagerCd = c.manager;
        QComboBox combo;
        forms::AddItem(&combo, "kept");  // callers empty the list themselves
        LoadRefTableCombo(c.list, &combo, 44, "");
        EXPECT_TRUE(lastTraceLine().endsWith(c.ending)) << lastTraceLine().toStdString();
        ASSERT_EQ(forms::ListCount(&combo), 3);
        EXPECT_EQ(forms::List(&combo, 0), "kept");
        // Shanghai Branch has 15 characters, so 29 blanks bring it to 44, and one more blank puts
        // the code at index 45. The 50 letters of the next item are cut to 44, which keeps its
        // code in the same place.
        EXPECT_EQ(forms::List(&combo, 1), PadToWidth("Shanghai Branch", 44) + " 132");
        EXPECT_EQ(forms::List(&combo, 1).mid(45), "132");  // the code from character 46
        EXPECT_EQ(forms::List(&combo, 2), QString(44, u'd') + " 133");
    }
    // A sub-code narrows the list; quotes in the names travel as literals.
    QComboBox one;
    LoadRefTableCombo("PRODUCING-OFFICE-CODE-4700 ", &one, 20, "133");
    EXPECT_EQ(forms::ListCount(&one), 1);
    QComboBox none;
    LoadRefTableCombo("IT'S \"X\"", &none, 20, "a'b");
    EXPECT_EQ(forms::ListCount(&none), 0);
    EXPECT_TRUE(lastTraceLine().contains("'IT''S \"X\"' , 'ALL' , 'a''b' ,1")) << lastTraceLine().toStdString();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
}

TEST_F(ClientListsTest, CountryWalkSelectsEachItemUntilTheCode) {
    // The position counts characters from 1. For 46 the name is padded to 44 and one blank
    // follows, so the code starts at character 46; for 32 the name takes 30.
    auto item = [](const QString& name, const QString& code, int at) { return PadToWidth(name, qint16(at - 2)) + " " + code; };
    // Items are selected one after another from the top, so the steps are the index of the last
    // one plus one: CN at index 1 gives 2, HK at index 2 gives 3.
    const struct {
        const char* wanted;
        int position;
        int selected;
        int steps;  // selection changes seen
    } cases[] = {
        {"CN", 46, 1, 2},  {"HK", 46, 2, 3}, {"XX", 46, 2, 3},  // no match: the last item stays
        {"C", 46, 2, 3},                                       // the whole code must match
        {"CN", 32, 1, 2},  {"CL", 32, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wanted) + " at " + std::to_string(c.position));
        QWidget screen;  // the list is not hidden itself
        // In Qt a parentless widget counts as hidden until it is shown, while a child of an
        // unshown parent does not. With a parent, isHidden() tells only what the walk did; the
        // parent also owns the list.
        auto& combo = *new QComboBox(&screen);
        for (const auto& [name, code] : {std::pair{"Chile", "CL"}, {"China", "CN"}, {"Hong Kong", "HK"}})
            forms::AddItem(&combo, item(name, code, c.position));
        // Nothing is selected before the connect, so that selecting item 0 counts as a change and
        // this reset doesn't.
        forms::setListIndex(&combo, -1);
        int steps = 0;
        // One step seen with the list visible turns this false for good. With no step it would
        // stay true, which the check on the steps rules out.
        bool hiddenDuringWalk = true;
        QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] {
            ++steps;
            hiddenDuringWalk = hiddenDuringWalk && combo.isHidden();
        });
        gstrAddrCountryCd = c.wanted;
        if (c.position == 46)
            SelectCountryInCombo(&combo);
        else
            SelectCountryInLocationCombo(&combo);
        EXPECT_EQ(forms::ListIndex(&combo), c.selected);
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(hiddenDuringWalk);
        EXPECT_FALSE(combo.isHidden());
        EXPECT_TRUE(combo.isEnabled());
    }
    QComboBox empty;
    SelectCountryInCombo(&empty);
    EXPECT_EQ(forms::ListIndex(&empty), -1);
}

TEST_F(ClientListsTest, DefaultCountryIsTheOfficesAndLocksTheList) {
    QComboBox combo;
    FillRefTableList("COUNTRY-CODE", &combo, 44, "Y");
    ASSERT_GT(forms::ListCount(&combo), 1);
    gstrCountryCd = "CN";  // the demo office's country
    SelectDefaultCountryAndLock(&combo);
    EXPECT_EQ(forms::ListText(&combo).left(5), "China");
    EXPECT_FALSE(combo.isEnabled());

    QComboBox other;
    FillRefTableList("COUNTRY-CODE", &other, 44, "Y");
    // No item carries ZZ, so the walk ends on the last one and the list stays enabled; only a
    // match locks it.
    gstrCountryCd = "ZZ";
    SelectDefaultCountryAndLock(&other);
    EXPECT_EQ(forms::ListIndex(&other), forms::ListCount(&other) - 1);
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(ClientListsTest, ClientScreenOpensOnceAndModally) {
    registerClientScreens();
    QList<QWidget*> shown;
    // The handler takes the place of the modal loop and returns at once, so both calls below come
    // back without a user.
    forms::setModalHandler([&](QWidget* screen) {
        shown << screen;
        return 1;
    });
    ShowClientInfoForm();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->objectName(), "frmThClientInfo");
    EXPECT_EQ(gfrmClientInfo.data(), shown[0]);
    ShowClientInfoForm();  // the screen in the slot is shown again, not a new one
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], shown[0]);
    // The slot must go null together with its screen, or the next opening would reach for a
    // deleted one.
    delete shown[0];
    EXPECT_TRUE(gfrmClientInfo.isNull());
}

TEST_F(ClientListsTest, PolicyListHasRowsOnlyBelowItsHeading) {
    forms::unregisterScreen("frmPolicyView");
    EXPECT_FALSE(PolicyViewHasRows());  // no screen of that name
    forms::registerScreen("frmPolicyView", [] {
        auto* screen = new QWidget;
        screen->setObjectName("frmPolicyView");
        auto* grid = new forms::Grid(screen);
        grid->setObjectName("grdPolicies");
        grid->setRows(1);
        forms::markLoaded(screen);
        return screen;
    });
    EXPECT_FALSE(PolicyViewHasRows());  // only the heading row
    // The call above has made the screen through the factory, and it is found here because the
    // factory marked it loaded. The unique_ptr takes it over and deletes it when the test ends.
    std::unique_ptr<QWidget> screen(forms::loadedScreen("frmPolicyView"));
    ASSERT_TRUE(screen);
    screen->findChild<forms::Grid*>("grdPolicies")->setRows(3);
    EXPECT_TRUE(PolicyViewHasRows());
    EXPECT_EQ(forms::loadedScreen("frmPolicyView"), screen.get());  // asked, not made again
    registerClientScreens();  // the real view again for the tests after this one
}

}  // namespace
}  // namespace koru::test
