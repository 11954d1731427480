// The risk description, risk schedule and inland float screens on a logged-in session over the
// demo WIP W900000285 (risk 1 scheduled, risk 2 described, risk 3 an inland float): the CBU
// amount, OK's state by transaction, the schedule's row states, its cell placing, its checks and a
// save that fails whole; the float's view-only transactions, its checks before any write, and a
// removed and an added line.
#include "common/dialogs/frmValid.h"
#include "common/globals.h"
#include "database/engine/engine.h"
#include "database/engine/procedure.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "sections/schedules/frmFloatRiskDetail.h"
#include "sections/schedules/frmRiskSched1.h"
#include "sections/schedules/frmRiskSched3.h"
#include "sections/schedules/risk_schedule.h"
#include "tests/sections/liability/liability_fixture.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QPointer>
#include <QTest>

#include <functional>

namespace koru::test {
namespace KORU_FILE_NS {

// While it lives, the named procedure refuses its calls from the n-th on (1: every call).
class Refusing {
public:
    // Wraps a catalogued procedure for the object's lifetime. The original's function, signature
    // and access are kept, and the replacement is registered under the same name with the same
    // signature and access, so callers notice no change until a call is refused. The name must
    // already be in the catalogue, because both lookups are dereferenced unchecked.
    Refusing(const QString& name, int from = 1) : name_(name) {
        kept_ = *engine::catalogue().find(name, &access_);
        signature_ = *engine::catalogue().signature(name);
        engine::catalogue().add(
            name,
            [this, from](engine::ProcContext& ctx) {
                // Calls that go through are counted too. With from = 2 the first call makes calls_
                // 1 and runs the kept procedure; the second makes it 2 and is refused, as are all
                // later ones.
                if (++calls_ >= from) ctx.error(50000, QStringLiteral("refused for the test"));
                else kept_(ctx);
            },
            signature_, access_);
    }
    // Puts the original back under its name, so a Refusing in an inner block ends its effect at
    // that block's closing brace.
    ~Refusing() { engine::catalogue().add(name_, kept_, signature_, access_); }
    // The registered lambda holds this object's address, so a copy would share nothing with it and
    // would restore the procedure a second time.
    Refusing(const Refusing&) = delete;
    Refusing& operator=(const Refusing&) = delete;

private:
    QString name_;
    engine::ProcedureFn kept_;
    engine::Signature signature_;
    engine::Access access_ = engine::Access::ReadsAndWrites;
    int calls_ = 0;
};

class RiskDetailScreens : public LiabilitySessionTest {
protected:
    RiskDetailScreens() : LiabilitySessionTest(true) {}
    void SetUp() override {
        SessionTest::SetUp();
        // A fatal failure or skip inside the base set-up returns from that function alone, so it
        // has to be tested here before the session is used.
        if (HasFatalFailure() || IsSkipped()) return;
        // Tests expect these numbers back in angle brackets, such as "<568>", in message boxes or
        // in the validation list.
        ASSERT_NO_FATAL_FAILURE(startSession({172, 568, 577, 601, 602, 678, 679, 1752, 2632}));
        gstrRefNo = "W900000285";
        gstrProductCd = "PRP02";
        gstrAppTitle = "KORU";
        // Stands in for the user on modal screens. The validation dialog's lines are copied into
        // listed while the dialog still exists, and 1 is returned as its result. The handler
        // captures the fixture, so TearDown has to drop it.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
        GridClear();
        // Stores one worksheet row and returns the number the store gave it, which its children
        // then need as their Parent. Rows must therefore be added from the top down.
        const auto add = [](const char* level, qint16 parent, qint32 s, qint32 r) {
            GridRow row;
            GridEmptyRow(row);
            row.Level = QString::fromLatin1(level);
            row.Parent = parent;
            row.LocNo = 1;
            row.SectNo = row.SectCd = s;
            row.RiskNo = row.RiskCd = r;
            qint16 n = 0;
            GridStoreNewRow(row, 0, n);
            return n;
        };
        // The declarators are evaluated left to right, so location already has its number when the
        // section row takes it as parent.
        const qint16 location = add("L", 0, 0, 0), section = add("S", location, 1, 0);
        // The risk number is the index: risks[2] is the store row of risk 2.
        for (qint32 r = 1; r <= 3; ++r) risks[r] = add("R", section, 1, r);
    }
    void TearDown() override {
        // Screens are destroyed first, while the rows, the handler and the session they may still
        // use are in place.
        for (QWidget* w : forms::loadedScreens()) delete w;
        // No event loop runs between the steps of a test, so deletions posted with deleteLater
        // have to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::setModalHandler({});
        GridClear();
        SessionTest::TearDown();
    }
    // The risk row in hand, as the dispatch copies it.
    void onRisk(int r) { gGridRow = gaGridRows[size_t(risks[r])]; }
    // Opens a screen on a risk. The row in hand is set before construction, and earlier messages
    // are cleared before it too, so anything reported during loading counts for this opening. The
    // screen lives on the heap until it closes itself, the test deletes it or TearDown does.
    template <class S>
    S* open(int risk) {
        onRisk(risk);
        boxes->clear();
        listed.clear();
        auto* s = new S;
        screen = s;
        s->show();
        return s;
    }
    // Delivers pending deletions first, then accepts either outcome of a close: the screen
    // destroyed, or still alive but no longer loaded. After a true result the pointer returned by
    // open may dangle and must not be used.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // Looks at the stored row, not at the gGridRow copy that onRisk made, and wants both flags
    // set.
    bool marked(int r) const {
        const GridRow& row = gaGridRows[size_t(risks[r])];
        return row.Changed && row.RiskChanged;
    }
    // Gives the first column of the first row, untrimmed. No row gives an empty string, so a query
    // that must tell a missing row from an empty value has to return something visible for the
    // latter.
    QString sql(const QString& text) {
        const auto rows = server->sql(text).rows;
        return rows.isEmpty() ? QString() : rows.first().value(0).toString();
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Rows and columns count from 1 here and from 0 in the model, so cell (3, 1) is index (2, 0).
    // Scrolling comes first because a click outside the visible part of the viewport would miss
    // the cell.
    static void clickCell(forms::Grid* g, int r, int c) {
        const QModelIndex index = g->model()->index(r - 1, c - 1);
        g->scrollTo(index);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
    }
    // A cell typed into through the entry bar: the first key on the grid, the rest in the bar, Enter.
    static void typeInto(forms::Grid* g, QLineEdit* entry, int r, int c, const QString& text) {
        // For "1234.5" the grid receives "1" and the entry bar "234.5", so the value is complete
        // only if the grid passes its first key on to the bar.
        clickCell(g, r, c);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(entry, text.mid(1));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // A float cell: its click puts the cell's text into the entry bar, which the text replaces.
    static void typeLine(forms::Grid* g, QLineEdit* entry, int r, int c, const QString& text) {
        clickCell(g, r, c);
        entry->selectAll();
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    qint16 risks[4] = {};
    QStringList listed;
    // Turns null by itself when the screen is destroyed, which is what lets closed() and later
    // deletes work without a dangling pointer.
    QPointer<QWidget> screen;
};

// --- Risk description --------------------------------------------------------------------------

TEST_F(RiskDetailScreens, ACbuProductsDescriptionIsStoredAsAnAmountAnyOtherAsTyped) {
    const char* const stored = "SELECT risk_desc_txt FROM tpprptyw WHERE wip_no = 'W900000285' AND risk_no = 2";
    const struct {
        const char* type;
        const char* typed;
        const char* kept;  // nullptr: refused with 2632, nothing stored
    } cases[] = {
        {"CBU", "1234.5", "1,234.50"},
        {"CBU", "Qing paintings", nullptr},
        {"CBU", "", nullptr},
        {"PROP", "  Two Qing paintings  ", "Two Qing paintings"},
        {"PROP", "", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.typed + "'");
        server->sql(QStringLiteral("UPDATE tproduct SET product_type_cd = '%1' WHERE "
                                                           "product_cd = 'PRP02'")
                                                .arg(QLatin1String(c.type)));
        // The cases share one stored row, so a refusal must leave what the case before it stored:
        // after "1234.5" both refused CBU entries have to leave "1,234.50".
        const QString before = sql(QString::fromLatin1(stored));
        auto* s = open<frmRiskSched3>(2);
        s->txtRemarks->setPlainText(QString::fromLatin1(c.typed));
        click(s->cmdOK);
        if (!c.kept) {
            EXPECT_EQ(boxes->texts(), QStringList{"<2632>"});
            EXPECT_FALSE(closed());
            EXPECT_EQ(sql(QString::fromLatin1(stored)), before);
            // A refused screen stays open, so it is removed here before the next case opens
            // another.
            delete s;
            continue;
        }
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
        EXPECT_TRUE(closed());
        EXPECT_EQ(sql(QString::fromLatin1(stored)), QString::fromLatin1(c.kept));
        EXPECT_TRUE(marked(2));
    }
    // The risk's row went with the description, its status text as the worksheet row gives it.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpprptyw WHERE wip_no = 'W900000285' AND risk_no = 2 AND "
                  "row_status_txt IS NOT NULL"),
              "1");
}

TEST_F(RiskDetailScreens, OkIsEnabledByTheTransactionAndTheDisplayCurrency) {
    // OK and the lock on the text are separate. A new transaction on risk 1 is editable, yet OK
    // waits for text; a converted currency turns OK off without locking the text; the locked
    // transactions keep OK on, since there it just closes the screen.
    const struct {
        const char* mode;
        const char* change;
        bool converted;
        int risk;  // 2 has a description, 1 none
        bool ok, locked;
    } cases[] = {
        {"NS", "", false, 1, false, false}, {"NS", "", false, 2, true, false}, {"NS", "", true, 2, false, false},
        {"QS", "", false, 2, true, true},   {"OS", "", false, 2, true, true},  {"ES", "80", false, 2, true, true},
        {"ES", "", false, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change + (c.converted ? " converted" : ""));
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrEndtTypeCd = QString::fromLatin1(c.change);
        gbConvertDispCur = c.converted;
        auto* s = open<frmRiskSched3>(c.risk);
        EXPECT_EQ(s->cmdOK->isEnabled(), c.ok);
        EXPECT_EQ(s->txtRemarks->isReadOnly(), c.locked);
        // An enquiry reads the issued policy, which has no description.
        EXPECT_EQ(s->txtRemarks->toPlainText().startsWith("Two ink paintings"), c.risk == 2 && gstrAppMode != u"QS");
        delete s;
    }
    // The loop ends in an endorsement, so the globals go back to a plain new transaction before
    // the typing step.
    gstrAppMode = "NS";
    gstrEndtTypeCd.clear();
    gbConvertDispCur = false;
    auto* s = open<frmRiskSched3>(1);
    QTest::keyClicks(s->txtRemarks, "x");
    EXPECT_TRUE(s->cmdOK->isEnabled());
    // A view-only OK closes and stores nothing.
    gstrAppMode = "QS";
    delete s;
    s = open<frmRiskSched3>(2);
    click(s->cmdOK);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(marked(2));
}

TEST_F(RiskDetailScreens, ARefusedDescriptionUndoesTheRiskRowAndKeepsTheScreen) {
    // The description is the refused write. The risk's row must not keep its own update when that
    // happens, which the status query below checks.
    const Refusing refused(QStringLiteral("cl_chn_tpprptyw_prop_desc_pri"));
    // A NULL status reads as "-", so the expected "-" proves both that the row exists and that it
    // has no status; a missing row would read as empty.
    const char* const rowStatus =
        "SELECT COALESCE(row_status_txt, '-') FROM tpprptyw WHERE wip_no = 'W900000285' AND risk_no = 2";
    auto* s = open<frmRiskSched3>(2);
    QTest::keyClicks(s->txtRemarks, " more");
    click(s->cmdOK);
    EXPECT_FALSE(closed());
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(sql(rowStatus), "-");
}

// --- Risk schedule -----------------------------------------------------------------------------

TEST_F(RiskDetailScreens, EnterAndDeleteMoveEachRowThroughItsStates) {
    auto* s = open<frmRiskSched1>(1);
    forms::Grid* g = s->grdRskSched;
    ASSERT_EQ(g->TextMatrix(1, kSchedItem), "Forklift truck");
    EXPECT_EQ(g->TextMatrix(1, kSchedValue), "120,000.00");
    EXPECT_FALSE(s->txtGridEntry->isVisible());
    typeInto(g, s->txtGridEntry, 1, kSchedItem, "Forklift trucks");  // Y -> C
    typeInto(g, s->txtGridEntry, 3, kSchedItem, "Scanner");         // a new row, numbered on
    typeInto(g, s->txtGridEntry, 3, kSchedValue, "1234.5");
    EXPECT_EQ(g->TextMatrix(3, kSchedValue), "1,234.50");
    typeInto(g, s->txtGridEntry, 3, kSchedDeductible, "50");
    typeInto(g, s->txtGridEntry, 4, kSchedItem, "Label printer");
    EXPECT_EQ((QStringList{g->TextMatrix(1, kSchedStatus), g->TextMatrix(3, kSchedStatus), g->TextMatrix(3, kSchedItemNo),
                           g->TextMatrix(4, kSchedItemNo)}),
              (QStringList{"C", "N", "3", "4"}));
    // Delete depends on where the row came from. Stored rows, whether untouched (2) or edited (1),
    // become E and are still saved with that flag. Row 3, new on this screen, becomes D, shows
    // "***" in its heading and is left out of the save.
    const struct {
        int row;
        const char* after;
        const char* heading;
    } deletes[] = {{2, "E", ""}, {3, "D", "***"}, {1, "E", ""}};
    for (const auto& d : deletes) {
        SCOPED_TRACE(d.row);
        clickCell(g, d.row, kSchedItem);
        QTest::keyClick(g, Qt::Key_Delete);
        EXPECT_EQ(g->TextMatrix(d.row, kSchedStatus), d.after);
        EXPECT_EQ(g->TextMatrix(d.row, 0), d.heading);
    }
    // A row marked for deletion takes no edit.
    clickCell(g, 2, kSchedItem);
    // The first key is refused with 568. The second goes straight to the entry bar and must
    // neither change the cell nor raise another message, hence exactly one box.
    QTest::keyClicks(g, "Z");
    QTest::keyClicks(s->txtGridEntry, "z");
    EXPECT_EQ(boxes->texts(), QStringList{"<568>"});
    EXPECT_EQ(g->TextMatrix(2, kSchedItem), "Pallet racking");

    // OK replaces the schedule: the new row removed on the screen is not kept, the rest are with
    // their flags; another location's items of the same risk code stay.
    server->sql(
                QStringLiteral("INSERT INTO tpolscdw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, item_no, "
                               "item_desc) VALUES ('W900000285', '1', 2, 4, 7, 0, 1, 'Crane')"));
    click(s->cmdOK);
    // Fatal on failure, because everything after it reads what the save stored.
    ASSERT_TRUE(closed()) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpolscdw WHERE wip_no = 'W900000285' AND loc_no = 2"), "1");
    const auto items = server->sql(
                                   QStringLiteral("SELECT item_no, item_desc, COALESCE(change_fg, ' ') FROM tpolscdw "
                                                  "WHERE wip_no = 'W900000285' AND loc_no = 1 ORDER BY item_no"))
                           .rows;
    QStringList got;
    for (const auto& r : items) got << r.value(0).toString() + " " + r.value(1).toString() + " " + r.value(2).toString();
    // Row 1 keeps its edited text although it was deleted afterwards, and the numbers are not
    // closed up: dropping item 3 leaves 1, 2 and 4.
    EXPECT_EQ(got, (QStringList{"1 Forklift trucks E", "2 Pallet racking E", "4 Label printer N"}));
}

TEST_F(RiskDetailScreens, AClickBelowTheItemsLandsNextToThem) {
    auto* s = open<frmRiskSched1>(1);
    forms::Grid* g = s->grdRskSched;
    const struct {
        int clickRow, clickCol, lands;
        const char* why;
    } cases[] = {
        {7, kSchedItem, 3, "below two complete items: the first free row"},
        {1, kSchedValue, 1, "a filled cell is where it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        clickCell(g, c.clickRow, c.clickCol);
        EXPECT_EQ(g->Row(), c.lands);
    }
    typeInto(g, s->txtGridEntry, 3, kSchedItem, "Scanner");
    clickCell(g, 3, kSchedValue);  // an empty cell of a row with only its item
    EXPECT_EQ(g->Row(), 3);
    // Row 3 still lacks its value and deductible, so a click on row 9 comes back to it and not to
    // row 4.
    clickCell(g, 9, kSchedDeductible);
    EXPECT_EQ(g->Row(), 3);

    // A schedule with no items starts at row 1.
    server->sql(QStringLiteral("DELETE FROM tpolscdw"));
    // The items are read when the screen opens, so the emptied table shows only in a new one.
    delete s;
    s = open<frmRiskSched1>(1);
    clickCell(s->grdRskSched, 6, kSchedItem);
    EXPECT_EQ(s->grdRskSched->Row(), 1);
}

TEST_F(RiskDetailScreens, AnAmountWithoutItemOnTheTenthRowIsListedAndNothingSaved) {
    server->sql(QStringLiteral("DELETE FROM tpolscdw"));
    // Nine complete items make row 10 the first free one. With fewer, the click in typeInto would
    // land on a higher row and the amount would go there.
    for (int n = 1; n <= 9; ++n)
        server->sql(
                    QStringLiteral("INSERT INTO tpolscdw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, "
                                   "item_no, item_desc, item_value_amt, deductible_amt) VALUES ('W900000285', '1', 1, "
                                   "1, 1, 0, %1, 'Item %1', 10, 1)")
                        .arg(n));
    auto* s = open<frmRiskSched1>(1);
    typeInto(s->grdRskSched, s->txtGridEntry, 10, kSchedValue, "500");
    click(s->cmdOK);
    EXPECT_EQ(listed, QStringList{"<172>"});
    EXPECT_FALSE(closed());
    EXPECT_FALSE(marked(1));
    // The inserted items have no change_fg, so nine such rows mean the stored schedule is still
    // whole.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tpolscdw WHERE wip_no = 'W900000285' AND change_fg IS NULL"), "9");
}

TEST_F(RiskDetailScreens, AFailedSaveKeepsTheStoredScheduleAndAFailedLoadDisablesOk) {
    {
        // The first item is written and the second refused, so the save breaks off halfway.
        // Finding both unflagged items afterwards shows that the partial work was undone.
        const Refusing second(QStringLiteral("cl_cr_tpolscdw_pru"), 2);
        auto* s = open<frmRiskSched1>(1);
        typeInto(s->grdRskSched, s->txtGridEntry, 3, kSchedItem, "Scanner");
        click(s->cmdOK);
        EXPECT_FALSE(closed());
        EXPECT_FALSE(marked(1));
        EXPECT_EQ(sql("SELECT COUNT(*) FROM tpolscdw WHERE wip_no = 'W900000285' AND change_fg IS NULL"), "2");
        delete s;
    }
    // Must be in place before the screen opens, since loading calls the procedure. OK replaces the
    // stored schedule with what the grid holds, so with an unread, empty grid it has to be off.
    const Refusing unreadable(QStringLiteral("cl_cr_tpolscdw_prs"));
    auto* s = open<frmRiskSched1>(1);
    EXPECT_FALSE(s->cmdOK->isEnabled());
    EXPECT_TRUE(s->grdRskSched->TextMatrix(1, kSchedItem).isEmpty());
}

// --- Inland float ------------------------------------------------------------------------------

TEST_F(RiskDetailScreens, TheFloatIsViewOnlyByTheTransaction) {
    const struct {
        const char* mode;
        const char* change;
        bool locked;
    } cases[] = {{"QS", "", true}, {"OS", "", true}, {"XS", "", true}, {"ES", "80", true}, {"ES", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.change);
        gstrAppMode = QString::fromLatin1(c.mode);
        gstrEndtTypeCd = QString::fromLatin1(c.change);
        auto* s = open<frmFloatRiskDetail>(3);
        if (gstrAppMode != u"QS") {
            EXPECT_EQ(s->grdFloat->TextMatrix(1, 1), "Tianjin to Beijing");
        }
        clickCell(s->grdFloat, 1, 3);
        // The entry bar appears on a click only where the line may be edited, so its visibility is
        // the opposite of locked.
        EXPECT_EQ(s->txtEntry->isVisible(), !c.locked);
        click(s->cmdOK);
        EXPECT_TRUE(closed());
        // Goes through the QPointer because the closed screen may already be destroyed; deleting
        // null then does nothing, while a screen that was merely unloaded is freed.
        delete screen.data();
    }
    // The last case is editable and its OK also closes, so the single row shows that it added no
    // duplicate.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tptrnsitw WHERE wip_no = 'W900000285'"), "1");
}

TEST_F(RiskDetailScreens, EveryLineIsCheckedBeforeAnyIsWritten) {
    auto* s = open<frmFloatRiskDetail>(3);
    forms::Grid* g = s->grdFloat;
    EXPECT_EQ(g->TextMatrix(1, 2), "Finished goods to the Beijing store");
    typeLine(g, s->txtEntry, 1, 3, "By road, hired trucks");
    typeLine(g, s->txtEntry, 2, 1, "Beijing to Tianjin");
    typeLine(g, s->txtEntry, 2, 2, "Returns");
    typeLine(g, s->txtEntry, 2, 3, "By rail");
    typeLine(g, s->txtEntry, 3, 1, "Tianjin to Dalian");
    click(s->cmdOK);
    EXPECT_EQ(listed, (QStringList{"<678>", "<679>"}));
    EXPECT_FALSE(closed());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tptrnsitw WHERE wip_no = 'W900000285'"), "1");
    EXPECT_EQ(sql("SELECT transit_detail_txt FROM tptrnsitw WHERE wip_no = 'W900000285'"), "By road, own trucks");
}

TEST_F(RiskDetailScreens, ARemovedLineIsGoneAfterOkAndANewOneTakesATextId) {
    auto* s = open<frmFloatRiskDetail>(3);
    forms::Grid* g = s->grdFloat;
    // The stored line's whole row selected by its heading, then Delete, answered Yes.
    clickCell(g, 1, 1);
    // selectRow counts from 0, unlike clickCell, so this is the line just clicked.
    g->selectRow(0);
    // Queued before the key, because the question is asked and answered while the key is being
    // handled.
    boxes->queueAnswer(forms::vbYes);
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(g->TextMatrix(1, 1), "") << boxes->texts().join(" | ").toStdString();
    typeLine(g, s->txtEntry, 1, 1, "Tianjin to Dalian");
    typeLine(g, s->txtEntry, 1, 2, "Machine parts");
    typeLine(g, s->txtEntry, 1, 3, "By sea");
    click(s->cmdOK);
    ASSERT_TRUE(closed()) << boxes->texts().join(" | ").toStdString() << listed.join(" | ").toStdString();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tptrnsitw WHERE wip_no = 'W900000285' AND text_id = 28501"), "0");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ttext WHERE text_id = 28501"), "0");
    // The second column's text is kept in ttext and the third's in tptrnsitw. The join finds the
    // new text by whatever id it was given, so the test depends on no particular number.
    EXPECT_EQ(sql("SELECT t.text_desc FROM tptrnsitw w JOIN ttext t ON t.text_id = w.text_id AND t.text_type_cd = 'C' "
                  "WHERE w.wip_no = 'W900000285' AND w.transit_detail_txt = 'By sea'"),
              "Machine parts");
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
