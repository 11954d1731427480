/*
 * Sets up the state the automobile screens read from globals, the message file and the worksheet
 * store, and gives tests the means to see what a screen did. SetUp stores a location row with a
 * section row under it and leaves the section row in gGridRow. Modal screens don't wait for a
 * user: a handler notes their names in shown and their validation lines in listed. A test puts its
 * screen in screenWidget, which unloaded() and closeScreen() work on, while sentDuring(),
 * sqlValue() and sheetRow() read the trace, the database and the store.
 */
#pragma once
// A logged-in session over WIP W1 with an automobile section row in the worksheet's row store, the
// screens' messages as "<number>", and the validation list's lines recorded as each is shown.
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/auto/auto_screens.h"
#include "sections/locations/locations_screens.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>

#include <functional>

namespace koru::test {

class VehicleScreenTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        for (qint32 n : {421, 422, 423, 424, 425, 427, 577, 601, 634, 635, 636, 1301, 1567, 2136})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        ASSERT_TRUE(LoadShortDateFormat());
        registerAutoScreens();
        registerLocationScreens();
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P1";
        glCertNo = 0;
        glEndorNo = 0;
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "2";
        gstrEnsureUserID = "tester";
        gvProdEffDt = "06/01/2024";
        keepInWork("W1", "1");
        forms::setModalHandler([this](QWidget* w) {
            shown << w->objectName();
            for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
            // Returning at once lets the code that opened the modal screen run on within the same
            // click.
            return 1;
        });
        GridClear();
        GridRow location;
        GridEmptyRow(location);
        location.Level = "L";
        location.LocNo = 1;
        qint16 n = 0;
        ASSERT_EQ(GridStoreNewRow(location, 0, n), 0);
        GridRow section;
        GridEmptyRow(section);
        section.Level = "S";
        // n is the number the store gave the location row, so the location must be stored first.
        section.Parent = n;
        section.LocNo = 1;
        section.SectCd = section.SectNo = 2;
        ASSERT_EQ(GridStoreNewRow(section, 0, sectionRow), 0);
        ASSERT_EQ(GridGetRow(sectionRow, gGridRow), 0);
    }
    void TearDown() override {
        // The screen goes before the row store and the session it was opened on.
        closeScreen();
        GridClear();
        SessionTest::TearDown();
    }
    void closeScreen() {
        // Deleting null does nothing, so this may be called with no screen open.
        delete screenWidget.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool unloaded() {
        // A screen closed through deleteLater() lives until such events are delivered; sending
        // them now makes the answer current.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screenWidget.isNull() || !forms::isLoaded(screenWidget.data());
    }
    // The procedure calls sent while the block ran, whole.
    QStringList sentDuring(const std::function<void()>& block) {
        QStringList out;
        for (const QString& line : TracedDuring(windir->file(QStringLiteral("TRACE.DAT")), block)) {
            const QString command = line.trimmed();
            // The first word, in either case, picks out the procedure calls and drops other traced
            // lines.
            const QString word = command.section(u' ', 0, 0).toLower();
            if (word == u"execute" || word == u"exec") out << command;
        }
        return out;
    }
    GridRow sheetRow() {
        GridRow row;
        EXPECT_EQ(GridGetRow(sectionRow, row), 0);
        return row;
    }
    QString sqlValue(const QString& sql) {
        // Gives the first column of the first row, or an empty string when there is no row.
        const auto r = server->sql(sql);
        return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString();
    }

    qint16 sectionRow = 0;
    QStringList listed, shown;
    // Turns null by itself when the screen is deleted.
    QPointer<QWidget> screenWidget;
};

}  // namespace koru::test
