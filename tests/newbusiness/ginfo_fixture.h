#pragma once
// The general information screen on a workstation started up to its main menu (every command
// allowed), with the real screen registered and the event table as the program has it.

#include "newbusiness/frmGInfoML.h"
#include "platform/forms/msgbox.h"
#include "newbusiness/ginfo_events.h"
#include "newbusiness/newbusiness_screens.h"
#include "worksheet/worksheet_screens.h"
#include "common/text/dates.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/winapi/locale.h"
#include "tests/shell/menu_fixture.h"
#include "tests/support/qt_print.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <ostream>


namespace koru::test {

// A value set by code without the screen's own handlers reacting to it.
inline void quietly(QLineEdit* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setText(text);
}
inline void quietly(QAbstractButton* button, bool on) {
    const QSignalBlocker block(button);
    button->setChecked(on);
}

class GInfoTest : public MenuTest {
public:
    void SetUp() override {
        MenuTest::SetUp();
        // The workstation writes dates month first.
        winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, "MM/dd/yyyy");
        winapi::SetLocaleInfo(winapi::LOCALE_SDATE, "/");
        winapi::SetLocaleInfo(winapi::LOCALE_IDATE, "0");
        giDateOrder = giMonthWidth = giDayWidth = 0;
        gstrDateSeparator.clear();
        gstrBlankDateMask.clear();
        ASSERT_TRUE(LoadShortDateFormat());
        registerNewBusinessScreens();
        registerWorksheetScreens();
        ResetGInfoEvents();
    }
    void TearDown() override {
        ResetGInfoEvents();
        MenuTest::TearDown();
    }

    // The main menu up and a new-business WIP in work.
    void startNewBusiness() {
        // As the demo's underwriters: the transaction type may be changed (the admin options).
        start(allRights() << QStringLiteral("TransType"));
        gstrAppMode = "NS";
        gstrRefNo = "W000000001";
    }
    static frmGInfoML* openScreen() { return new frmGInfoML; }
    // The screen shown and active on its product tab with an empty product list, as the user
    // starts on it; boxes of the opening are dropped.
    void showOnProductTab(frmGInfoML* s) {
        s->show();
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        s->SSTab->setCurrentIndex(1);
        forms::ClearList(s->cmbProdList);
        boxes->clear();
    }
    // The products these tests save under, known to the server by code alone (the save refuses
    // a product it does not know).
    void knownProducts() {
        for (const char* product : {"PRP01", "07AV1"})
            server->sql(QStringLiteral("INSERT INTO tproduct (ref_group_cd, product_cd) VALUES ('CHN001', '%1')")
                            .arg(QLatin1String(product)));
    }
    // One file of the demo office, statement by statement.
    void loadDemo(const QString& name) {
        QFile f(":/database/seed/demo/" + name + ".sql");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        QStringList lines;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!line.trimmed().startsWith(QStringLiteral("--"))) lines << line;
        QStringList statements;
        for (const QString& statement : lines.join(u'\n').split(QStringLiteral(";\n")))
            if (!statement.trimmed().isEmpty()) statements << statement.trimmed();
        server->script(statements);
    }
    // The demo office's policies in work with their commissions, under the tester as one of its
    // underwriters.
    void loadDemoPoliciesInWork() {
        for (const char* file :
             {"clients", "producers", "sales", "products", "products_list", "policies", "masters", "commissions"})
            loadDemo(QString::fromLatin1(file));
        server->sql("UPDATE tuserid SET pol_iss_off_cd = '001'");
        gstrPolicyIssOffCd = "001";
        gstrRefGroupCd = "CHN001";
    }
    // The globals a resume of one of the demo office's new-business WIPs sets before the screen
    // opens on it.
    static void resumeNewBusinessGlobals(const char* wip) {
        gstrAppMode = "NS";
        gstrRefNo = wip;
        gstrWipIterNo = "1";
        gstrPolicyNo.clear();
        glCertNo = 0;
        gstrRenewalCertNo = "000000";
        glEndorNo = 0;
        gbResumeWip = true;
    }
    // US dollars chosen as the display currency of a policy in yuan.
    static void chooseDisplayCurrency() {
        gbConvertDispCur = true;
        gstrPolCurCd = "CNY";
        gstrDispCurCd = "USD";
        gstrDispCurDesc = "US Dollar";
        gstrPrevDispCurDesc = "Yuan";
        gstrConvProposalDt = "06/30/2026";
        gstrConvInceptDt = "01/01/2026";
    }
    static frmGInfoML* loadedScreen() {
        return qobject_cast<frmGInfoML*>(forms::loadedScreen(QStringLiteral("frmGInfoML")));
    }
    // Screens unloaded by code are destroyed once the event loop gets to them.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The command texts of the session's trace file, in order (each line after its time stamp).
    QStringList tracedCommands() const {
        QFile f(windir->file(QStringLiteral("TRACE.DAT")));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
            out << line.mid(line.indexOf(QStringLiteral(": ")) + 2);
        return out;
    }
    // The command texts the block sent, traced from an empty file.
    QStringList tracedDuring(const std::function<void()>& block) {
        QFile::remove(windir->file(QStringLiteral("TRACE.DAT")));
        gstrSqlTraceFile = windir->file(QStringLiteral("TRACE.DAT"));
        block();
        gstrSqlTraceFile.clear();
        return tracedCommands();
    }

    // Counts the runs of an entry's core, which still does its work.
    int* countCore(const QString& event) {
        auto counter = std::make_shared<int>(0);
        counters_.push_back(counter);
        GInfoEvent& e = GInfoEvents(event);
        GInfoStep inner = e.core;
        e.core = [counter, inner](GInfoScreen& s, GInfoArgs& a) {
            ++*counter;
            return inner ? inner(s, a) : true;
        };
        return counter.get();
    }

    // New business from the main menu's command: its general information loaded, shown and active.
    void openNewBusinessFromTheMenu(QPointer<frmGInfoML>& s) {
        startNewBusiness();
        QTest::mouseClick(button(QStringLiteral("cmdNewBusiness")), Qt::LeftButton);
        s = loadedScreen();
        ASSERT_TRUE(s);
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    }

private:
    std::vector<std::shared_ptr<int>> counters_;
};

// The boxes but those of the rating screen's own Add Location, which a new WIP's rating screen
// runs as it opens (the location screens are not part of this test program).
inline QStringList BoxesBesidesTheAutoAdd(const forms::ScriptedResponder& boxes) {
    QStringList texts = boxes.texts();
    texts.removeIf([](const QString& t) {
        return t.startsWith(QLatin1String("NEWRATE.FRM:cmdAdd_Click")) || t == QLatin1String("This screen is not available yet.");
    });
    return texts;
}

}  // namespace koru::test
