#pragma once
// A logged-in session whose office keeps English and Chinese labels and messages, for the label
// entry and label help screens; the login is the office's administrator unless a test says not.

#include "common/globals.h"
#include "common/text/messages.h"
#include "labels/label_globals.h"
#include "labels/labels_screens.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"

#include <QCoreApplication>
#include <QEvent>

namespace koru::test {

class LabelsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerLabelsScreens();
        // The screens' own messages read "<n>" too.
        QVector<QPair<qint32, QString>> texts = testMessages();
        for (qint32 n : {403, 606, 610, 611, 612, 613, 614, 615, 616, 618, 619, 621, 1641})
            texts.append({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = QStringLiteral("CHN001");
        gstrLanguageID = QStringLiteral("1");
        gstrLabelHelpText.clear();
        server->script({
            "DELETE FROM tlabel",
            "DELETE FROM tlanguage",
            "INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 1, 'English')",
            "INSERT INTO tlanguage (ref_group_cd, language_id, language_name) VALUES ('CHN001', 2, 'Chinese')",
            "INSERT INTO tlabel (label_id, language_id, label_text) VALUES (100, 1, 'Client Name')",
            "INSERT INTO tlabel (label_id, language_id, label_text) VALUES (100, 2, 'Kehu Mingcheng')",
            "INSERT INTO tlabel (label_id, language_id, label_text) VALUES (101, 1, 'Address')",
            "INSERT INTO tlabel (label_id, language_id, label_text) VALUES (102, 1, 'City')",
            "INSERT INTO tlabel (label_id, language_id, label_text) VALUES (102, 2, 'Chengshi')",
            "INSERT INTO tlabel (label_id, language_id, label_text) VALUES (205, 1, 'Broker')",
        });
        administrator(true);
    }
    void TearDown() override {
        gone();
        gstrLabelHelpText.clear();
        SessionTest::TearDown();
    }

    // The session's login in the office's administrators, or a plain user of it.
    void administrator(bool on) {
        server->script({"DELETE FROM taccess WHERE group_id = 'ADMINS'",
                        "DELETE FROM tuserid WHERE userid_cd = '" + server->user() + "'",
                        "INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES "
                        "('CHN001', 'ADMINS', 'KORU', 'DBA')",
                        "INSERT INTO tuserid (ref_group_cd, userid_cd, user_suspend_fg, user_group_cd) VALUES "
                        "('CHN001', '" + server->user() + "', 'N', '" + (on ? "ADMINS" : "UW") + "')"});
    }

    QString label(int id, int language) {
        const auto r = server->sql(QStringLiteral("SELECT label_text FROM tlabel WHERE label_id = ? AND language_id = ?"),
                                   {id, language});
        return r.rows.isEmpty() ? QStringLiteral("<none>") : r.rows[0][0].toString();
    }

    // Screens unloaded by code go when the event loop deletes them.
    static void gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace koru::test
