// A user at the keyboard and mouse on the demo office, with the real client information screen:
// from the client search a new individual is created with two addresses, typed and picked in the
// address grid; OK saves it and brings the search back, where the client is found and opened again
// with both addresses.
#include "clients/ClientAddrGrid_cr.h"
#include "clients/frmThClientInfo.h"
#include "common/db/svcquery.h"
#include "common/ui/open_screen.h"
#include "producers/producer_context.h"
#include "tests/clients/client_search_fixture.h"

#include <QComboBox>
#include <QTimer>

namespace koru::test {
namespace KORU_FILE_NS {

using namespace ClientAddrGrid_cr;

class ClientAddressGui : public ClientSearchTest {
public:
    void SetUp() override {
        ClientSearchTest::SetUp();
        start(allRights() << "CreateClient");
        started = true;
        gstrPolicyIssOffCd = "001";
        gstrCountryCd = "CN";  // the demo office's home country
        BindGenericForms();
        forms::setModalHandler({});  // real modal loops
        // Whatever goes wrong, no dialog is left waiting for a user.
        QTimer::singleShot(60000, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w != menu()) delete w;
        ClientSearchTest::TearDown();
    }

    static frmClientLookA* search() { return qobject_cast<frmClientLookA*>(forms::loadedScreen("frmClientLookA")); }
    static frmThClientInfo* info() { return qobject_cast<frmThClientInfo*>(forms::loadedScreen("frmThClientInfo")); }
    void searchFor(const QString& name) {
        search()->txtLName->setFocus();
        search()->txtLName->selectAll();
        QTest::keyClicks(search()->txtLName, name);
        QTest::keyClick(search()->txtLName, Qt::Key_Return);
    }
    void clickResult(const QString& clientNo) {
        screen = search();
        forms::Grid* g = search()->grdClientResult;
        const int row = int(column(2).indexOf(clientNo));
        ASSERT_GE(row, 0) << clientNo.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
    }
    // Runs the step once the screen is up and waiting for the user; a busy machine may take a
    // while to show it, so it is looked for again for up to a minute.
    static void whenShown(std::function<QWidget*()> find, std::function<void()> step, int triesLeft = 300) {
        QTimer::singleShot(200, [find, step, triesLeft] {
            QWidget* w = find();
            if (!w || !w->isVisible()) {
                if (triesLeft > 0) whenShown(find, step, triesLeft - 1);
                else ADD_FAILURE() << "the screen was never shown";
                return;
            }
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            step();
        });
    }

    // A cell clicked with the mouse, then typed into.
    static void typeCell(forms::Grid* g, int row, int col, const QString& text) {
        g->scrollTo(g->model()->index(row - 1, col - 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col - 1)).center());
        QTest::keyClick(g, text.at(0).toLatin1());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A drop-down cell opened with a double click and the entry that starts with the text chosen.
    static void pickCell(forms::Grid* g, int row, int col, const QString& text) {
        g->scrollTo(g->model()->index(row - 1, col - 1));
        const QPoint at = g->visualRect(g->model()->index(row - 1, col - 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        // Editors closed before are deleted later: the open one is the visible one.
        QComboBox* editor = nullptr;
        for (QComboBox* c : g->findChildren<QComboBox*>())
            if (c->isVisible()) editor = c;
        ASSERT_NE(editor, nullptr);
        int entry = -1;
        for (int i = 0; i < editor->count() && entry < 0; ++i)
            if (editor->itemText(i).startsWith(text)) entry = i;
        ASSERT_GE(entry, 0) << text.toStdString();
        editor->setCurrentIndex(entry);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(ClientAddressGui, ANewIndividualWithTwoAddressesIsFoundAndOpenedAgain) {
    QTest::mouseClick(button("cmdClientGrp"), Qt::LeftButton);
    ASSERT_TRUE(search());
    screen = search();
    searchFor("Pearl");
    QTest::mouseClick(search()->optSearch_1, Qt::LeftButton);
    searchFor("Pearl");
    boxes->clear();
    ASSERT_TRUE(search()->cmdCreate->isEnabled());
    search()->txtLName->clear();
    QTest::keyClicks(search()->txtLName, "Pearl");
    QTest::mouseClick(search()->cmdCreate, Qt::LeftButton);
    auto* type = qobject_cast<frmLinkType*>(forms::loadedScreen("frmLinkType"));
    ASSERT_TRUE(type);
    QTest::mouseClick(type->optIndividual, Qt::LeftButton, {}, QPoint(8, type->optIndividual->height() / 2));

    QString clientNo;
    QStringList reopened;
    bool savedAndBack = false;
    whenShown(info, [&] {
        frmThClientInfo* s = info();
        forms::Grid* g = s->grdAddress;
        EXPECT_EQ(s->txtLastName->text(), "Pearl");
        s->txtFirstName->setFocus();
        QTest::keyClicks(s->txtFirstName, "Mei");
        // The mailing address at home: Tianjin has one city, district and postal code.
        typeCell(g, 1, kColLine1, "12 Nanjing Road");
        pickCell(g, 1, kColProvince, "Tianjin");
        EXPECT_EQ(g->TextMatrix(1, kColZip).trimmed(), "300041");
        QTest::mouseClick(s->cmdAdd, Qt::LeftButton);
        ASSERT_EQ(g->MaxRows(), 2);
        // A second address abroad, in free text.
        pickCell(g, 2, kColCountry, "Hong Kong");
        typeCell(g, 2, kColLine1, "20 Queen's Road");
        typeCell(g, 2, kColCity, "Central");
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join('|').toStdString();

        // OK saves and, in client maintenance, brings the search back.
        whenShown(search, [&] {
            clientNo = gClientRecord.ClientId.trimmed();
            savedAndBack = !info() || !info()->isVisible();
            QTest::mouseClick(search()->optSearch_0, Qt::LeftButton);
            searchFor("Pearl");
            clickResult(clientNo);
            whenShown(info, [&] {
                frmThClientInfo* again = info();
                forms::Grid* grid = again->grdAddress;
                for (int r = 1; r <= grid->MaxRows(); ++r)
                    reopened << grid->TextMatrix(r, kColLine1).trimmed() + " | " +
                                    grid->TextMatrix(r, kColCountry).left(9).trimmed() + " | " +
                                    grid->TextMatrix(r, kColCity).left(7).trimmed() + " | " +
                                    grid->TextMatrix(r, kColMail);
                reopened << again->txtFirstName->text();
                boxes->queueAnswer(forms::vbYes);
                QTest::mouseClick(again->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(search()->cmdOK, Qt::LeftButton);
            forms::Unload(search());
        });
        QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(type->cmdOK, Qt::LeftButton);

    EXPECT_TRUE(savedAndBack);
    ASSERT_FALSE(clientNo.isEmpty());
    EXPECT_EQ(reopened, (QStringList{"12 Nanjing Road | China | Tianjin | 1", "20 Queen's Road | Hong Kong | Central | 0",
                                     "Mei"}));
    QVector<QStringList> stored;
    ReadCommandRows("select last_name, first_name from tclient where client_no = '" + clientNo + "'", &stored);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].value(0).trimmed(), "Pearl");
}

}  // namespace
}  // namespace koru::test
