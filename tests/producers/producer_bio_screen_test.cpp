// The producer bio-data screen on a logged-in session: what OK sends in each state of the data,
// the duplicate check, the grid's double-click, key and Delete rules, the transactions that only
// look, a long list of qualifications, and a save that fails part way.
#include "database/engine/engine.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "producers/frmProducerBioDetail.h"
#include "producers/producer_context.h"
#include "tests/producers/producers_fixture.h"

#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

// Drives the bio-data form against the session's server and checks three records of the outcome:
// the SQL batches sent, the rows left in tprdrbio, and the state column of the grid. The batch
// observer set up for each test fills one shared list, which open() empties once a new form has
// been built, so what the checks find there came from the test's own steps. Mode, application mode
// and stored data have to be in place before open(), because the form is built from them. In the
// state column "I" is a new row, "F" a stored one and "U" a stored one since changed.
class ProducerBioScreenTest : public ProducerSession {
protected:
    // The base set-up comes first, since the messages and the stored producer need its session.
    // The observer captures this fixture, so it has to be taken off again before the fixture goes.
    void SetUp() override {
        ProducerSession::SetUp();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({46, 432, 433, 1395, 1752, 2136, 20622}));
        storeProducer("P86", "Wu", "Mei", "I", "01", 86);
        SetProducerContext("P86", "Wu", "Mei", "01", "A", "A", "001");
        giProducerDetailMode = 2;
        gstrAppMode = "PS";
        gstrEnsureUserID = "tester";
        dbclient::setBatchObserver([this](const QString& batch) { sent << batch; });
    }
    // The observer goes first, so that no batch sent while the screen and session close reaches a
    // fixture being torn down. The screen is deleted while its session still exists.
    void TearDown() override {
        dbclient::setBatchObserver({});
        delete screen.data();
        ProducerSession::TearDown();
    }

    // Replaces any earlier screen. The list is emptied after the constructor, so the batches that
    // load the data are not counted as sent by OK or Delete.
    frmProducerBioDetail& open() {
        delete screen.data();
        screen = new frmProducerBioDetail;
        sent.clear();
        return *screen;
    }
    // The personal data (gender and occupation as given) and qualifications "code:location~date".
    void storeBio(const QString& sex, const QString& occupation, const QStringList& quals = {}) {
        // The code and text of a qualification stay open as %1 and %2. Blanks in both make the
        // personal row; "02:Shanghai~06/30/2005" is split at the colon into '02' and
        // 'Shanghai~06/30/2005'.
        const QString head = "exec cl_cr_tprdrbio_priu 'CHN001', 'P86', 0, '" + occupation + "', '05/20/1980', '" +
                             sex + "', '%1', '%2', 'CL', 'tester', 'Y', 'E123456', '110101', '001', 'I'";
        ASSERT_TRUE(SendCommandAccepted(head.arg(" ", " ")));
        for (const QString& q : quals)
            ASSERT_TRUE(SendCommandAccepted(head.arg(q.section(u':', 0, 0), q.section(u':', 1))));
    }
    // Keeps the order of sending, so index 0 of a save is the personal data and the qualifications
    // follow in grid order.
    QStringList sentTo(const char* procedure) const {
        QStringList out;
        for (const QString& b : sent)
            if (b.contains(QLatin1String(procedure), Qt::CaseInsensitive)) out << b;
        return out;
    }
    // Gives the list's full text for a code, or an empty string if the list lacks it; a row typed
    // with such a code would count as blank.
    static QString item(frmProducerBioDetail& s, const QString& code) {
        const int i = FindListIndexByPaddedCode(s.cmbGridOption, code, 100);
        return i < 0 ? QString() : s.cmbGridOption->itemText(i);
    }
    // A qualification typed in a grid row, as the editors leave it.
    static void typeRow(frmProducerBioDetail& s, int row, const QString& code, const QString& location,
                        const QString& date, const QString& state = "I") {
        // Writes the cells directly, so none of the editors' key handling runs. The state
        // therefore has to be set here too, or the row would not be marked as new.
        forms::Grid& g = *s.grdGridBio;
        g.setTextMatrix(row, kBioQualCol, item(s, code));
        g.setTextMatrix(row, kBioLocationCol, location);
        g.setTextMatrix(row, kBioDateCol, date);
        g.setTextMatrix(row, kBioStateCol, state);
    }
    static QString state(frmProducerBioDetail& s, int row) { return s.grdGridBio->TextMatrix(row, kBioStateCol); }
    // Without a condition this counts the personal row (bio_no 0) as well; the tests use "bio_no >
    // 0" to count qualifications alone.
    int count(const QString& where = "1 = 1") {
        return value("select count(*) from tprdrbio where " + where).toInt();
    }

    // Becomes null when the screen is destroyed by itself, so the delete in open() and TearDown
    // then does nothing.
    QPointer<frmProducerBioDetail> screen;
    QStringList sent;
};

// The state of the single fields decides whether OK rewrites the stored qualifications; the
// personal data goes every time, marked "I".
TEST_F(ProducerBioScreenTest, StateOfTheDataDecidesWhatOkSends) {
    // rowsSent counts the qualification batches after the personal one. With no occupation the
    // stored data still reads as "I", so its one qualification is sent again, as it is after a
    // changed passport.
    const struct {
        const char* name;
        const char* sex;
        const char* occupation;
        bool store;
        bool changePassport;
        const char* state;
        int rowsSent;
    } cases[] = {
        {"nothing stored", "", "", false, false, "I", 0},
        {"found, unchanged", "F", "04", true, false, "F", 0},
        {"found, passport changed", "F", "04", true, true, "U", 1},
        {"no occupation", "F", "", true, false, "I", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one producer, so the rows of the case before must go or they would be
        // loaded as this case's data.
        ASSERT_TRUE(run("delete from tprdrbio"));
        if (c.store) storeBio(c.sex, c.occupation, {"02:Shanghai~06/30/2005"});
        frmProducerBioDetail& s = open();
        if (c.changePassport) s.txtPassport->setText("G765432");
        EXPECT_EQ(s.mstrBioState, c.state);
        EXPECT_TRUE(s.cmdOK->isEnabled());
        ASSERT_TRUE(s.Insert_data());
        const QStringList writes = sentTo("cl_cr_tprdrbio_priu");
        ASSERT_EQ(writes.size(), 1 + c.rowsSent);
        // The two blanks mark the personal row. With the passport changed the batch ends in 'Y',
        // 'G765432', '110101', '001', 'I'; with nothing stored, the flag, passport and postcode
        // positions are blank.
        EXPECT_TRUE(writes[0].endsWith(", ' ', ' ', 'CL', 'tester', " +
                                       QString(c.store ? "'Y', " : "' ', ") +
                                       (c.changePassport ? "'G765432'" : c.store ? "'E123456'" : "' '") +
                                       (c.store ? ", '110101'" : ", ' '") + ", '001', 'I'"))
            << writes[0].toStdString();
        if (c.rowsSent) {
            // The stored qualification goes out with its own state "F", unlike the personal data.
            EXPECT_TRUE(writes[1].endsWith("'001', 'F'")) << writes[1].toStdString();
        }
        // Saving over a stored personal row must replace it, not add a second one.
        EXPECT_EQ(count("bio_no = 0"), 1);
    }
}

TEST_F(ProducerBioScreenTest, QualificationRowSendsItsCodeLocationAndDate) {
    frmProducerBioDetail& s = open();
    EXPECT_EQ(s.mstrBioState, "I");
    // The list is searched with three-digit codes, while the batch and the table carry two: "002"
    // goes out as '02'.
    typeRow(s, 1, "002", "Shanghai", "06/30/2005");
    typeRow(s, 2, "001", "Beijing", "");
    ASSERT_TRUE(s.Insert_data());
    const QStringList writes = sentTo("cl_cr_tprdrbio_priu");
    ASSERT_EQ(writes.size(), 3);
    EXPECT_TRUE(writes[1].contains(", '02', 'Shanghai~06/30/2005', ")) << writes[1].toStdString();
    // The tilde is sent even without a date, so the server can split location from date; the empty
    // part is stored as a null qual_dt.
    EXPECT_TRUE(writes[2].contains(", '01', 'Beijing~', ")) << writes[2].toStdString();
    // A successful save turns "I" into "F", so the grid now treats these rows as stored.
    EXPECT_EQ(state(s, 1), "F");
    EXPECT_EQ(state(s, 2), "F");
    EXPECT_EQ(count("qual_cd = '02' and qual_location = 'Shanghai' and qual_dt is not null"), 1);
    EXPECT_EQ(count("qual_cd = '01' and qual_dt is null"), 1);
    // The rows keep the numbers the server gave them.
    EXPECT_EQ(s.grdGridBio->TextMatrix(1, kBioNoCol), "1");
    EXPECT_EQ(s.grdGridBio->TextMatrix(2, kBioNoCol), "2");
}

TEST_F(ProducerBioScreenTest, DuplicateQualificationAboveABlankRowIsRefused) {
    frmProducerBioDetail& s = open();
    typeRow(s, 1, "002", "Shanghai", "");
    typeRow(s, 2, "002", "Beijing", "");
    // The code alone makes a duplicate; the locations differ here. The check runs before the first
    // batch, so not even the personal data has been sent.
    EXPECT_FALSE(s.Insert_data());
    EXPECT_EQ(boxes->texts(), QStringList{"<1395>"});
    EXPECT_TRUE(sentTo("cl_cr_tprdrbio_priu").isEmpty());
    EXPECT_EQ(state(s, 1), "I");

    // Below the first blank row the list has ended: that row is not compared (nor sent).
    boxes->clear();
    // This call empties the location, date and state of row 2, and the next line its
    // qualification. Row 3 then repeats the code of row 1 below a gap.
    typeRow(s, 2, "001", "", "", "");
    s.grdGridBio->setTextMatrix(2, kBioQualCol, QString());
    typeRow(s, 3, "002", "Wuhan", "");
    EXPECT_TRUE(s.Insert_data());
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// Row 1 opens only on its Qualification cell; a row opens only below a qualification and only
// while it is not stored.
TEST_F(ProducerBioScreenTest, DoubleClickOpensTheListOnlyWhereACodeMayBeChosen) {
    storeBio("F", "04", {"02:Shanghai~06/30/2005"});
    const struct {
        const char* name;
        int row;
        int col;
        bool opens;
        int beeps;
    } cases[] = {
        {"stored row 1", 1, kBioQualCol, false, 0},
        {"row 1, another column", 1, kBioLocationCol, false, 0},
        {"row 2 below a qualification", 2, kBioQualCol, true, 0},
        {"row 3 below a blank row", 3, kBioQualCol, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmProducerBioDetail& s = open();
        s.grdGridBio->setRow(c.row);
        s.grdGridBio->setCol(c.col);
        s.grdGridBio_DblClick();
        EXPECT_EQ(!s.cmbGridOption->isHidden(), c.opens);
        EXPECT_EQ(s.mBeeps, c.beeps);
        // Opening the list already marks the row "I", before a code is picked. A refused row keeps
        // its empty state, and the stored row its "F".
        EXPECT_EQ(state(s, c.row), c.row == 1 ? "F" : c.opens ? "I" : "");
    }
    // A stored row below another: a beep; typing in its location still changes it.
    storeBio("F", "04", {"02:Shanghai~06/30/2005", "01:Beijing~"});
    frmProducerBioDetail& s = open();
    s.grdGridBio->setRow(2);
    s.grdGridBio->setCol(kBioQualCol);
    s.grdGridBio_DblClick();
    EXPECT_EQ(s.mBeeps, 1);
    EXPECT_TRUE(s.cmbGridOption->isHidden());
    s.grdGridBio->setCol(kBioLocationCol);
    s.grdGridBio_Click();
    qint16 key = 'X';
    // The key is passed by reference, as the handlers may change it. Typing in the location of a
    // stored row is what moves it from "F" to "U".
    s.editor_KeyPress(s.txtEntry, key);
    EXPECT_EQ(state(s, 2), "U");
    // A key on a row without qualification only beeps.
    s.grdGridBio->setRow(3);
    key = 'a';
    s.grdGridBio_KeyPress(key);
    // The count runs on from the beep of the double-click above, so this key added one. Setting
    // the key to 0 swallows it.
    EXPECT_EQ(s.mBeeps, 2);
    EXPECT_EQ(key, 0);
}

TEST_F(ProducerBioScreenTest, DeleteRemovesNewRowsAndDeletesStoredOnesByTheirOwnNumber) {
    storeBio("F", "04", {"02:Shanghai~06/30/2005", "01:Beijing~"});
    frmProducerBioDetail& s = open();
    forms::Grid& g = *s.grdGridBio;
    // The Delete key. It is set again before each further call because the handler takes it by
    // reference and may clear it.
    qint16 del = 46;

    // An empty row: nothing asked, nothing sent.
    g.setRow(5);
    g.setCol(kBioQualCol);
    s.grdGridBio_KeyDown(del, 0);
    EXPECT_TRUE(boxes->texts().isEmpty());

    // A new row: asked, removed from the grid only.
    typeRow(s, 3, "003", "Wuhan", "");
    g.setRow(3);
    // The answer must be queued before the key, since the question is put and answered inside the
    // handler.
    boxes->queueAnswer(forms::vbYes);
    del = 46;
    s.grdGridBio_KeyDown(del, 0);
    EXPECT_EQ(boxes->texts(), QStringList{"<433>"});
    EXPECT_TRUE(g.TextMatrix(3, kBioQualCol).trimmed().isEmpty());
    // Removing a row leaves the grid at its 50 rows.
    EXPECT_EQ(g.Rows(), 50);
    EXPECT_TRUE(sentTo("cl_cr_tprdrbio_prd").isEmpty());

    // The first stored row, though the last one read was the second: its own number goes.
    boxes->clear();
    g.setRow(1);
    boxes->queueAnswer(forms::vbYes);
    del = 46;
    s.grdGridBio_KeyDown(del, 0);
    EXPECT_EQ(boxes->texts(), QStringList{"<432>"});
    const QStringList deletes = sentTo("cl_cr_tprdrbio_prd");
    ASSERT_EQ(deletes.size(), 1);
    // The batch names the row by number and code, here 1 and '02'. Using the number of the last
    // row read would have deleted Beijing instead.
    EXPECT_TRUE(deletes[0].endsWith("'P86', 1, '02'")) << deletes[0].toStdString();
    EXPECT_EQ(count("bio_no > 0"), 1);
    // The remaining qualification moves up into row 1 with its state, and row 2 is left empty.
    EXPECT_TRUE(g.TextMatrix(1, kBioQualCol).startsWith("Agent Licence"));
    EXPECT_EQ(g.TextMatrix(1, kBioLocationCol), "Beijing");
    EXPECT_EQ(state(s, 1), "F");
    EXPECT_TRUE(g.TextMatrix(2, kBioQualCol).isEmpty());

    // No to the question: the row stays.
    boxes->clear();
    boxes->queueAnswer(forms::vbNo);
    del = 46;
    s.grdGridBio_KeyDown(del, 0);
    EXPECT_EQ(count("bio_no > 0"), 1);
}

TEST_F(ProducerBioScreenTest, TransactionsThatOnlyLookIgnoreTheGrid) {
    storeBio("F", "04", {"02:Shanghai~06/30/2005"});
    for (const char* mode : {"QS", "OS"}) {
        SCOPED_TRACE(mode);
        gstrAppMode = mode;
        frmProducerBioDetail& s = open();
        EXPECT_FALSE(s.cmdOK->isEnabled());
        // Row 2 below a stored qualification is where a double-click opens the list in "PS", so
        // the hidden list here is due to the mode.
        s.grdGridBio->setRow(2);
        s.grdGridBio->setCol(kBioQualCol);
        s.grdGridBio_DblClick();
        EXPECT_TRUE(s.cmbGridOption->isHidden());
        s.grdGridBio->setRow(1);
        qint16 del = 46;
        s.grdGridBio_KeyDown(del, 0);
        qint16 key = 'a';
        s.grdGridBio_KeyPress(key);
        // The keys are ignored silently: no beep, no question, and the stored row is still there.
        EXPECT_EQ(s.mBeeps, 0);
        EXPECT_TRUE(boxes->texts().isEmpty());
        EXPECT_EQ(count("bio_no > 0"), 1);
    }
    // View mode shows the data and saves nothing.
    gstrAppMode = "PS";
    giProducerDetailMode = 0;
    frmProducerBioDetail& s = open();
    EXPECT_FALSE(s.cmdOK->isEnabled());
    EXPECT_FALSE(s.grdGridBio->isEnabled());
    EXPECT_TRUE(s.cmdCancel->isEnabled());
    EXPECT_EQ(s.txtPassport->text(), "E123456");
}

TEST_F(ProducerBioScreenTest, EveryQualificationReadIsShown) {
    storeBio("F", "04");
    QStringList statements;
    // The rows go straight into the table with codes 01 to 60. The first arg fills both uses of
    // %1, the number and the place. Sixty is more than the 50 rows the grid has otherwise.
    for (int i = 1; i <= 60; ++i)
        statements << QStringLiteral("insert into tprdrbio (ref_group_cd, producer_cd, bio_no, qual_cd, qual_location) "
                                     "values ('CHN001', 'P86', %1, '%2', 'Place %1')")
                          .arg(i)
                          .arg(i, 2, 10, QLatin1Char('0'));
    server->script(statements);
    frmProducerBioDetail& s = open();
    forms::Grid& g = *s.grdGridBio;
    // Sixty qualifications plus the heading row need at least 61 rows.
    ASSERT_GE(g.Rows(), 61);
    EXPECT_EQ(g.TextMatrix(60, kBioLocationCol), "Place 60");
    EXPECT_EQ(g.TextMatrix(60, kBioNumberCol), "60");
    EXPECT_EQ(s.rowQualCode(60), "60");
    EXPECT_EQ(state(s, 60), "F");
}

// A row the server refuses undoes the whole save: the data, the rows before it, and the states.
TEST_F(ProducerBioScreenTest, RefusedRowUndoesTheWholeSave) {
    // Replaces the server's procedure while priu is in scope. Parameter 6 is the qualification
    // code: "03" is refused, a blank one is stored as row 0, and "02" as row 2, so there is
    // something to undo.
    const StandInProcedure priu("cl_cr_tprdrbio_priu", [](engine::ProcContext& ctx) {
        if (ctx.trimmed(6) == "03") return ctx.error(20699, "refused");
        ctx.store().exec("insert into tprdrbio (ref_group_cd, producer_cd, bio_no, qual_cd) values (?, ?, ?, ?)",
                         {ctx.trimmed(0), ctx.trimmed(1), ctx.trimmed(6).isEmpty() ? 0 : ctx.trimmed(6).toInt(),
                          ctx.trimmed(6)});
        ctx.emitResult(textRows(1, {{"1"}}));
    });
    frmProducerBioDetail& s = open();
    typeRow(s, 1, "002", "Shanghai", "");
    typeRow(s, 2, "003", "Wuhan", "");
    EXPECT_FALSE(s.Insert_data());
    // The personal row and "02" had been accepted before "03" was refused; both must be gone.
    EXPECT_EQ(count(), 0);
    // Row 1 was accepted by the server, yet it must stay "I": after the undo it is not stored.
    EXPECT_EQ(state(s, 1), "I");
    EXPECT_EQ(state(s, 2), "I");
    EXPECT_TRUE(boxes->texts().contains("<20622>")) << boxes->texts().join("|").toStdString();
    // OK keeps the screen open.
    s.cmdOK_Click();
    EXPECT_TRUE(forms::isLoaded(screen.data()));
}

// A stored qualification whose delete deleted nothing is not shown as deleted: the user is told,
// and the grid shows what the server holds.
TEST_F(ProducerBioScreenTest, ADeleteThatDeletedNothingIsTold) {
    const struct {
        const char* what;
        bool gone;  // else the delete's statement fails
        int stored;
        const char* firstLocation;
    } cases[] = {
        {"deleted by another user first", true, 1, "Beijing"},
        {"the delete failed", false, 2, "Shanghai"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->sql("DELETE FROM tprdrbio");
        storeBio("F", "04", {"02:Shanghai~06/30/2005", "01:Beijing~"});
        frmProducerBioDetail& s = open();
        forms::Grid& g = *s.grdGridBio;
        ASSERT_EQ(g.TextMatrix(1, kBioLocationCol), "Shanghai");
        // The row vanishes behind the open screen, so the delete finds nothing; in the other case
        // a fault makes the delete statement itself fail.
        if (c.gone) server->sql("DELETE FROM tprdrbio WHERE qual_cd = '02'");
        else engine::injectFaultAt(server->place(), engine::Fault::FailStatement, QStringLiteral("cl_cr_tprdrbio_prd"));
        boxes->clear();
        g.setRow(1);
        g.setCol(kBioQualCol);
        boxes->queueAnswer(forms::vbYes);
        qint16 del = 46;
        s.grdGridBio_KeyDown(del, 0);
        // Lifted before the counts below, so that neither they nor the next case run into the
        // fault.
        engine::clearFaults(server->place());
        EXPECT_EQ(boxes->texts().value(0), "<432>");
        // This message is compared by its full text, as it is not among the numbers set up as
        // "<n>". It must appear exactly once, after the question.
        EXPECT_EQ(boxes->texts().count(GetMessageText(21428)), 1) << boxes->texts().join(" | ").toStdString();
        EXPECT_EQ(count("bio_no > 0"), c.stored);
        // The grid is read again from the server: Beijing moves up if Shanghai is gone, and
        // Shanghai stays in row 1 if the delete failed.
        EXPECT_EQ(g.TextMatrix(1, kBioLocationCol), c.firstLocation);
    }
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
