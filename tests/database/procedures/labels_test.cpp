// The label and message lookups by id, English text or translation, and their maintenance: the
// add, modify and delete paths in English and in another language, and the refusals, among them
// a login that is no administrator.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Runs the label and message procedures against a small known set of rows, then checks both their
// answers and what the two tables hold afterwards. SetUp refills the tables before each test, so
// the ids and counts expected below depend on its rows. Lookups go through rows(); changes go
// through updated(), which returns the id the server kept, or an empty string with the server's
// number left in refusal. That member belongs to the latest updated() call and must be read before
// the next one. Tests that expect changes to be accepted call makeAdministrator() first.
class LabelProcedures : public ProcedureTest {
protected:
    // Leaves exactly three label rows, whatever was there before. The tests count on this: the
    // next free id is 102, and the row count stays 3 when nothing is changed.
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal assertion or a skip in the base set-up returns from that function alone, so it
        // has to be tested here before the inserts run.
        if (IsSkipped() || HasFatalFailure()) return;
        // 100 in both languages, 101 only in English; message 7 in both.
        ASSERT_TRUE(run(QStringLiteral(
                            "delete from tlabel\n"
                            "delete from tmessage\n"
                            "insert into tlabel (label_id, language_id, label_text) values (100, 1, 'Client Name')\n"
                            "insert into tlabel (label_id, language_id, label_text) values (100, 2, 'Kehu Mingcheng')\n"
                            "insert into tlabel (label_id, language_id, label_text) values (101, 1, 'Address')\n"
                            "insert into tmessage (message_id, language_id, message_text) values (7, 1, 'It''s done.')\n"
                            "insert into tmessage (message_id, language_id, message_text) values (7, 2, 'Wancheng.')\n"))
                        .ok);
    }

    // Replaces the tester's user row with one in the group ADMINS and gives that group the DBA
    // item. The old row is deleted first so the login does not end up with two rows.
    void makeAdministrator() {
        ASSERT_TRUE(run("delete from tuserid where userid_cd = '" + tester() + "'\n"
                        "insert into taccess (ref_group_cd, group_id, app_name, item_name) values "
                        "('CHN001', 'ADMINS', 'KORU', 'DBA')\n"
                        "insert into tuserid (ref_group_cd, userid_cd, user_suspend_fg, user_group_cd) values "
                        "('CHN001', '" + tester() + "', 'N', 'ADMINS')")
                        .ok);
    }

    // The rows of a lookup, or the id an update kept (empty when it kept none).
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    // The loop returns in its first pass, so it works as a test for any message: the first one's
    // number goes to refusal and the result is empty. Modifying id 999 gives an empty string and
    // 20355.
    QString updated(const QString& call) {
        const auto o = run(call);
        for (const auto& m : messages(o)) {
            refusal = m.number;
            return QString();
        }
        // Clears the number of an earlier refusal, so a success does not carry it along.
        refusal = 0;
        return value(o);
    }
    // Reads the table directly instead of calling cl_cr_get_label, so a check on an update does
    // not depend on the lookup procedure too.
    QString label(int id, int language) {
        return value(run(QStringLiteral("select label_text from tlabel where label_id = %1 and language_id = %2")
                             .arg(id)
                             .arg(language)));
    }
    // Counts the rows of all languages under one id: 101 has one row after SetUp and two once it
    // is translated.
    int labelRows(int id) {
        return value(run(QStringLiteral("select count(*) from tlabel where label_id = %1").arg(id))).toInt();
    }

    qint32 refusal = 0;
};

TEST_P(LabelProcedures, LookupsByIdTextAndTranslation) {
    struct Case {
        // The last argument says what the second one is matched against: 1 the id, 2 the English
        // text, 3 the translation. Case does not matter in the texts or in the language name.
        const char* call;
        // Each row is the id, the English text and the text in the language asked for, so English
        // shows its text twice. An empty list means no row is found.
        QVector<QStringList> rows;
    } cases[] = {
        {"exec cl_cr_get_label 'Chinese', '100', 'CHN001', 1", {{"100", "Client Name", "Kehu Mingcheng"}}},
        {"exec cl_cr_get_label 'chinese', '101', 'CHN001', 1", {{"101", "Address", ""}}},  // no translation yet
        {"exec cl_cr_get_label 'English', '100', 'CHN001', 1", {{"100", "Client Name", "Client Name"}}},
        {"exec cl_cr_get_label 'Chinese', 'client name', 'CHN001', 2", {{"100", "Client Name", "Kehu Mingcheng"}}},
        {"exec cl_cr_get_label 'Chinese', 'KEHU MINGCHENG', 'CHN001', 3", {{"100", "Client Name", "Kehu Mingcheng"}}},
        {"exec cl_cr_get_label 'Chinese', 'Client', 'CHN001', 2", {}},  // whole texts only
        {"exec cl_cr_get_label 'Chinese', '102', 'CHN001', 1", {}},
        {"exec cl_cr_get_label 'Chinese', 'abc', 'CHN001', 1", {}},
        {"exec cl_cr_get_message 'Chinese', '7', 'CHN001', 1", {{"7", "It's done.", "Wancheng."}}},
        {"exec cl_cr_get_message 'English', 'It''s done.', 'CHN001', 2", {{"7", "It's done.", "It's done."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(rows(QString::fromUtf8(c.call)), c.rows);
    }
}

// The steps build on each other and must keep their order: the first add creates label 102, which
// is translated later, and 101 gets its translation before that is deleted. Language 1 is English,
// 2 the other one.
TEST_P(LabelProcedures, AnAdministratorAddsModifiesAndDeletes) {
    makeAdministrator();
    // English: the text itself; an add without an id takes the next one.
    EXPECT_EQ(updated("exec cl_cr_update_labels 'A', 1, 'Postal Code', 'CHN001', 0"), "102");
    EXPECT_EQ(label(102, 1), "Postal Code");
    EXPECT_EQ(updated("exec cl_cr_update_labels 'A', 1, 'Fax', 'CHN001', 500"), "500");
    EXPECT_EQ(updated("exec cl_cr_update_labels 'M', 1, 'Client''s Name  ', 'CHN001', 100"), "100");
    // The doubled quote in the call is a single quote in SQL, and the two trailing blanks are gone
    // when the text is read back.
    EXPECT_EQ(label(100, 1), "Client's Name");
    // Another language: the translation of an English text.
    EXPECT_EQ(updated("exec cl_cr_update_labels 'A', 2, 'Dizhi', 'CHN001', 101"), "101");
    EXPECT_EQ(label(101, 2), "Dizhi");
    // A modify in another language creates the translation when there is none, as long as the
    // English text exists. The refusals below show that an add over an existing translation is not
    // accepted in turn.
    EXPECT_EQ(updated("exec cl_cr_update_labels 'M', 2, 'Youbian', 'CHN001', 102"), "102");  // none before
    EXPECT_EQ(label(102, 2), "Youbian");
    EXPECT_EQ(updated("exec cl_cr_update_labels 'D', 2, ' ', 'CHN001', 101"), "101");
    // Deleting in language 2 takes the translation alone; the one row left of 101 is its English
    // text.
    EXPECT_EQ(labelRows(101), 1);
    // Deleting the English text takes its translations with it.
    EXPECT_EQ(updated("exec cl_cr_update_labels 'D', 1, ' ', 'CHN001', 100"), "100");
    // Label 100 had a row in each language, so a count of 0 shows that both are gone.
    EXPECT_EQ(labelRows(100), 0);
    EXPECT_EQ(updated("exec cl_cr_update_messages 'M', 2, 'Yi wancheng.', 'CHN001', 7"), "7");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 7 and language_id = 2")),
              "Yi wancheng.");
}

TEST_P(LabelProcedures, RefusedUpdatesChangeNothing) {
    makeAdministrator();
    // At 256 characters the text is refused with 20353, the same number a blank text gets.
    const QString longLabel = QString(256, u'x');
    struct Case {
        // A QString, not a plain literal, because one call is put together with longLabel.
        QString call;
        qint32 number;
    } cases[] = {
        {"exec cl_cr_update_labels 'N', 1, 'Text', 'CHN001', 100", 20351},
        {"exec cl_cr_update_labels 'A', 9, 'Text', 'CHN001', 0", 20352},
        {"exec cl_cr_update_labels 'A', 2, 'Text', 'NOSUCH', 101", 21145},  // not the login's group
        {"exec cl_cr_update_labels 'A', 1, '  ', 'CHN001', 0", 20353},
        {"exec cl_cr_update_labels 'M', 1, '" + longLabel + "', 'CHN001', 100", 20353},
        {"exec cl_cr_update_labels 'A', 1, 'Again', 'CHN001', 100", 20354},
        {"exec cl_cr_update_labels 'M', 1, 'Text', 'CHN001', 999", 20355},
        {"exec cl_cr_update_labels 'D', 1, '', 'CHN001', 999", 20355},
        {"exec cl_cr_update_labels 'A', 2, 'Text', 'CHN001', 999", 20355},  // no English text to translate
        {"exec cl_cr_update_labels 'A', 2, 'Text', 'CHN001', 100", 20356},
        {"exec cl_cr_update_labels 'D', 2, '', 'CHN001', 101", 20357},
    };
    for (const Case& c : cases) {
        // Cuts the call to 80 characters so that the long label does not fill the failure output.
        SCOPED_TRACE(c.call.left(80).toStdString());
        // This call has to come before the check of refusal, which it sets.
        EXPECT_EQ(updated(c.call), QString());
        EXPECT_EQ(refusal, c.number);
    }
    // Three is the count SetUp left. The next two checks cover label 100, which several of the
    // refused calls aim at.
    EXPECT_EQ(value(run("select count(*) from tlabel")), "3");
    EXPECT_EQ(label(100, 1), "Client Name");
    EXPECT_EQ(label(100, 2), "Kehu Mingcheng");
}

// The texts are the whole office's: a plain login reads them and changes none.
TEST_P(LabelProcedures, APlainLoginIsRefusedEveryChange) {
    // makeAdministrator() is not called here. The calls cover add, modify and delete, both
    // languages and both procedures, and each is met by 20350.
    for (const char* call : {"exec cl_cr_update_labels 'A', 1, 'New', 'CHN001', 0",
                             "exec cl_cr_update_labels 'M', 2, 'Other', 'CHN001', 100",
                             "exec cl_cr_update_labels 'D', 1, '', 'CHN001', 100",
                             "exec cl_cr_update_messages 'M', 1, 'Changed', 'CHN001', 7"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(updated(QString::fromUtf8(call)), QString());
        EXPECT_EQ(refusal, 20350);
    }
    EXPECT_EQ(value(run("select count(*) from tlabel")), "3");
    EXPECT_EQ(label(100, 2), "Kehu Mingcheng");
    EXPECT_EQ(value(run("select message_text from tmessage where message_id = 7 and language_id = 1")), "It's done.");
    // Reading stays open to the same login: the lookup still finds its one row.
    EXPECT_EQ(rows("exec cl_cr_get_label 'Chinese', '100', 'CHN001', 1").size(), 1);
}

// Tests written with TEST_P run only for the parameters they are instantiated with, so the suite
// needs this line.
KORU_INSTANTIATE_STORES(LabelProcedures);

}  // namespace
}  // namespace koru::test
