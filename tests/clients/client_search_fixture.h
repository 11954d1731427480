#pragma once
// The client search on a workstation started up to its main menu, with the demo office's clients
// and prospects: opening it as an opener leaves it, typing, Enter, and reading the grid and trace.

#include "clients/ClientLookA_cr.h"
#include "clients/clients_screens.h"
#include "clients/frmClientLookA.h"
#include "clients/frmLinkType.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/qt_print.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <ostream>


namespace koru::test {
class ClientSearchTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        registerClientScreens();
        // The demo office's clients and prospects.
        QFile demo(":/database/seed/demo/clients.sql");
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        for (QString line : QString::fromUtf8(demo.readAll()).split('\n')) {
            line = line.trimmed();
            if (line.startsWith("INSERT")) server->sql(line.chopped(1));
        }
    }
    void TearDown() override {
        delete screen;
        MenuTest::TearDown();
    }

    // The main menu up with or without the right to create clients, and the search opened as the
    // opener leaves it.
    void open(const QString& searchKey = "-1", bool pick = false, bool canCreate = true) {
        QStringList rights = allRights();
        if (canCreate) rights << "CreateClient";
        if (!started) start(rights);
        started = true;
        gstrPolicyIssOffCd = "001";
        gstrAppMode = "CS";
        gstrSqlTraceFile = "TRACE.DAT";
        gstrSearchKey = searchKey;
        gbClientPickMode = pick;
        screen = new frmClientLookA;
        screen->show();
        boxes->clear();
    }

    // Enter in a box, as the user types it.
    static void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // The last call of the procedure written to the trace.
    QString lastCall(const QString& procedure) const {
        return LastTracedCall(windir->file("TRACE.DAT"), procedure);
    }

    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r <= screen->grdClientResult->MaxRows(); ++r) out << screen->grdClientResult->TextMatrix(r, c);
        return out;
    }

    void chooseType(const QString& code) {
        forms::setListIndex(screen->cmbClientType, FindListIndexByPaddedCode(screen->cmbClientType, code, 60));
    }

    static QString msg(qint32 n) { return GetMessageText(n); }

    QPointer<frmClientLookA> screen;
    bool started = false;
};

// What a modal screen saw of the hand-back state when it was shown.
struct Shown {
    QString screen;
    qint16 clientMode;
    ClientRecord record;
};

// The search with the screens it opens answered by the test: the client information screen is a
// stand-in in gfrmClientInfo, and every modal show is recorded with the state it saw.
class ClientActionTest : public ClientSearchTest {
public:
    void SetUp() override {
        ClientSearchTest::SetUp();
        clientScreen.setObjectName("frmThClientInfo");
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens())
            if (w != menu()) delete w;
        ClientSearchTest::TearDown();
    }

    // The search opened from the main menu (or for a pick) with the screens it opens answered
    // here: each modal show is recorded, a Type screen is left to the test.
    void openSearch(bool pick = false, bool canCreate = true) {
        if (started) gbRightCreateClient = canCreate;
        open("-1", pick, canCreate);
        gfrmClientInfo = &clientScreen;
        forms::setModalHandler([this](QWidget* w) {
            shown.append({w->objectName(), giClientMode, gClientRecord});
            if (onModal) onModal(w);
            return 0;
        });
        shown.clear();
    }

    // The client table searched for the name and the row of that client number made current.
    void findAndChoose(const QString& name, const QString& clientNo) {
        screen->txtLName->setText(name);
        enter(screen->txtLName);
        const int row = int(column(2).indexOf(clientNo)) + 1;
        ASSERT_GT(row, 0) << clientNo.toStdString();
        screen->grdClientResult->SetActiveCell(2, row);
        ClientLookA_cr::grdClientResult_Click_Core(*screen);
        boxes->clear();
    }

    QStringList shownScreens() const {
        QStringList out;
        for (const Shown& s : shown) out << s.screen;
        return out;
    }
    // A click on an option's circle, where the user clicks (its centre may lie beyond its text).
    static void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    static frmLinkType* linkType() { return qobject_cast<frmLinkType*>(forms::loadedScreen("frmLinkType")); }

    QDialog clientScreen;
    QList<Shown> shown;
    std::function<void(QWidget*)> onModal;
};

}  // namespace koru::test
