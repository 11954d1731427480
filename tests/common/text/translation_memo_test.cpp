// A session asks the database for the translation of a text once; a new login asks again.
#include "common/text/translate.h"

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

namespace koru::test {
namespace KORU_FILE_NS {

// Counts how often the server is really asked, which the returned texts alone could not show.
class TranslationsOfASession : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A skip or a fatal failure in the base SetUp leaves just that function. Without this
        // check the inserts would run with no usable session.
        if (IsSkipped() || HasFatalFailure()) return;
        gstrRefGroupCd = "CHN";
        gstrLanguageID = "2";
        for (const char* sql : {
                 "insert into tlabel (label_id, language_id, label_text) values (990001, 1, 'Renewal')",
                 "insert into tlabel (label_id, language_id, label_text) values (990001, 2, 'RENEWAL-2')",
                 "insert into tlabel (label_id, language_id, label_text) values (990007, 2, 'By number')",
             })
            ASSERT_EQ(ExecuteSQLCommand(sql), 1) << sql;
        // Each batch that names the translation procedure counts as one ask. The observer captures
        // this fixture, so TearDown has to remove it before the fixture is gone.
        dbclient::setBatchObserver([this](const QString& batch) {
            if (batch.contains("cl_chn_label_translate")) ++asked;
        });
    }
    void TearDown() override {
        dbclient::setBatchObserver({});
        SessionTest::TearDown();
    }
    QString translate(const QString& text, qint32 n = -1) {
        return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, text, n);
    }
    int asked = 0;
};

// The four rows of cases account for all four asks: the second round and both loads of the form
// add none. The unfound text is remembered too, and "x" and "y" are kept apart although they share
// 990007.
TEST_F(TranslationsOfASession, EachTextIsAskedOnceAndANewLoginAsksAgain) {
    const struct {
        const char* text;
        qint32 number;
        const char* shown;
    } cases[] = {
        {"Renewal", -1, "RENEWAL-2"},
        {"No label has this", -1, "No label has this"},  // no translation is an answer too
        {"x", 990007, "By number"},
        {"y", 990007, "By number"},  // another caption of the same number
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(translate(c.text, c.number), c.shown);
        }
    // Captions of a screen loaded twice.
    for (int load = 0; load < 2; ++load) {
        QDialog form;
        auto* label = new QLabel("Renewal", &form);
        label->setObjectName("lblRenewal");
        TranslateFormLabels(&form, gstrRefGroupCd, gstrLanguageID, giDBConn);
        EXPECT_EQ(label->text(), "RENEWAL-2");
    }
    EXPECT_EQ(asked, 4);

    // The row changes behind the session's back, so the old text is still returned. Connecting
    // again drops what was remembered and leads to the fifth ask.
    ASSERT_EQ(ExecuteSQLCommand("update tlabel set label_text = 'RENEWED' where label_id = 990001 and language_id = 2"), 1);
    EXPECT_EQ(translate("Renewal"), "RENEWAL-2");
    ASSERT_EQ(ConnectMainSession(), 1);
    EXPECT_EQ(translate("Renewal"), "RENEWED");
    EXPECT_EQ(asked, 5);
}

TEST_F(TranslationsOfASession, AnAskTheServerRefusedIsAskedAgain) {
    // The fault hits the first ask, which falls back to the given text. That fallback must not be
    // remembered as an answer, so the second call reaches the server and both are counted.
    engine::injectFaultAt(server->place(), engine::Fault::FailStatement, "cl_chn_label_translate");
    EXPECT_EQ(translate("Renewal"), "Renewal");
    boxes->clear();
    EXPECT_EQ(translate("Renewal"), "RENEWAL-2");
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace koru::test
