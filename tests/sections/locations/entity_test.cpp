// The entity screen of a financial-lines location: a new location stored under the number the
// read gave and added to the worksheet with its mandatory sections; an existing one found again
// by its entity and renamed; Cancel, a view-only transaction and a refused store leave the store
// and the worksheet as they were; the hidden acceptance of the first entity.
#include "database/engine/engine.h"
#include "sections/locations/frmEntity.h"
#include "tests/sections/locations/location_fixture.h"
#include "tests/support/qt_print.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QPointer>

namespace koru::test {
namespace KORU_FILE_NS {

class EntityScreenTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (HasFatalFailure()) return;
        gstrRefNo = "W900000090";
        keepInWork(gstrRefNo, gstrWipIterNo);
        gstrLocDetailFormCd = "FRMFINLOCN";
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        auto texts = testMessages();
        texts.push_back({1, "<1>"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        GridAddServiceHooks().addMandatorySections = [this](GridRow& location) {
            mandatoryFor << location.LocNo;
        };
    }
    void TearDown() override {
        GridAddServiceHooks().addMandatorySections = {};
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        DropGridKeys();
        GridClear();
        LocationTest::TearDown();
    }

    static std::unique_ptr<frmEntity> openEntity() {
        return std::unique_ptr<frmEntity>(qobject_cast<frmEntity*>(forms::createScreen(QStringLiteral("frmEntity"))));
    }
    // The list item of an entity, as its list holds it.
    static QString item(const char* description, const char* code) {
        return QString::fromLatin1(description).leftJustified(100) + QLatin1Char(' ') + QLatin1String(code);
    }
    // A location row on the worksheet, made the row in hand.
    static void locationRowInHand(qint32 loc, const QString& name) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = "L";
        row.LocNo = loc;
        row.Name = name;
        qint16 n = -1;
        ASSERT_EQ(GridStoreNewRow(row, 0, n), 0);
        ASSERT_EQ(GridGetRow(n, gGridRow), 0);
    }
    // The worksheet's location rows: number and name trimmed.
    static QStringList locationRows() {
        QStringList out;
        for (qint16 n = 1; n <= giGridRowsInUse; ++n) {
            GridRow row;
            qint16 at = n;
            if (GridGetRow(at, row) == 0 && row.Level == u"L")
                out << QString::number(row.LocNo) + "|" + row.Name.trimmed() + (row.Changed ? "|changed" : "");
        }
        return out;
    }
    QStringList stored() {
        QStringList out;
        for (const QVariantList& r : server->sql("SELECT loc_no, entity_tx, entity_desc FROM tlocatew "
                                                 "WHERE wip_no = 'W900000090' ORDER BY loc_no")
                                         .rows)
            out << r.value(0).toString() + "|" + r.value(1).toString().trimmed() + "|" + r.value(2).toString();
        return out;
    }
    void storeEntity(int loc, const QString& entity, const char* description) {
        server->sql(QStringLiteral("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, entity_tx, "
                                   "entity_desc) VALUES ('W900000090', '1', %1, 1, '%2', '%3')")
                        .arg(loc)
                        .arg(entity, QLatin1String(description)));
    }

    QList<qint32> mandatoryFor;
};

TEST_F(EntityScreenTest, ANewLocationTakesTheFirstEntityAndIsStoredBeforeItsRowIsAdded) {
    storeEntity(1, "HEAD OFFICE", "Beijing");
    auto s = openEntity();
    ASSERT_TRUE(s);
    // Nothing stored for a new location: the first of the list, sorted by its text.
    EXPECT_EQ(s->cboEntity->currentText(), item("BRANCH", "03"));
    EXPECT_TRUE(s->txtDescription->text().isEmpty());
    forms::setListIndex(s->cboEntity, s->cboEntity->findText(item("SUBSIDIARY", "02")));
    s->txtDescription->setText("Shenzhen plant");
    s->cmdOK->click();
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(stored(), (QStringList{"1|HEAD OFFICE|Beijing", "2|SUBSIDIARY|Shenzhen plant"}));
    EXPECT_EQ(locationRows(), QStringList{"2|" + item("SUBSIDIARY", "02").trimmed() + "|changed"});
    EXPECT_EQ(mandatoryFor, QList<qint32>{2});
    EXPECT_FALSE(forms::isLoaded(s.get()));
}

TEST_F(EntityScreenTest, AStoredEntityIsFoundByItsFirst45CharactersAndOKRenamesTheRow) {
    const struct {
        const char* name;
        QString stored;
        QString shown;
    } cases[] = {
        {"as the store keeps it", "JOINT VENTURE", item("JOINT VENTURE", "04")},
        {"with the blanks of its first 45 characters", item("JOINT VENTURE", "04").left(45), item("JOINT VENTURE", "04")},
        {"a text no item has", "CLOSED OFFICE", item("BRANCH", "03")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->sql("DELETE FROM tlocatew");
        GridClear();
        storeEntity(4, c.stored, "Guangzhou");
        ASSERT_NO_FATAL_FAILURE(locationRowInHand(4, c.stored));
        auto s = openEntity();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->cboEntity->currentText(), c.shown);
        EXPECT_EQ(s->txtDescription->text(), "Guangzhou");
    }

    // OK on the existing location: the row gets the entity as its name, nothing is added.
    auto s = openEntity();
    ASSERT_TRUE(s);
    forms::setListIndex(s->cboEntity, s->cboEntity->findText(item("HEAD OFFICE", "01")));
    s->cmdOK->click();
    EXPECT_EQ(stored(), QStringList{"4|HEAD OFFICE|Guangzhou"});
    EXPECT_EQ(locationRows(), QStringList{"4|" + item("HEAD OFFICE", "01").trimmed() + "|changed"});
    EXPECT_TRUE(mandatoryFor.isEmpty());
}

TEST_F(EntityScreenTest, CancelAViewOnlyTransactionAndARefusedStoreLeaveStoreAndWorksheetAsTheyWere) {
    const struct {
        const char* name;
        const char* mode;
        bool cancel;
        bool refuse;
    } cases[] = {
        {"Cancel", "NS", true, false},
        {"OK in a cancellation", "XS", false, false},
        {"a refused store", "NS", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridClear();
        boxes->clear();
        gstrAppMode = c.mode;
        auto s = openEntity();
        ASSERT_TRUE(s);
        if (c.refuse) engine::injectFault(server->place(), engine::Fault::FailStatement);
        (c.cancel ? s->cmdCancel : s->cmdOK)->click();
        engine::clearFaults(server->place());
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_TRUE(locationRows().isEmpty());
        EXPECT_TRUE(mandatoryFor.isEmpty());
        // What the user chose stays on the open screen after a refusal.
        EXPECT_EQ(forms::isLoaded(s.get()), c.refuse);
        EXPECT_EQ(boxes->texts().size(), c.refuse ? 1 : 0) << boxes->texts().join(" | ").toStdString();
    }
}

TEST_F(EntityScreenTest, TheHiddenAcceptanceAddsTheFirstEntityWithItsSectionsAndAnEmptyListStoresNothing) {
    GridLoadFirstEntity();
    settle();
    EXPECT_EQ(stored(), QStringList{"1|BRANCH|"});
    EXPECT_EQ(locationRows(), QStringList{"1|" + item("BRANCH", "03").trimmed() + "|changed"});
    EXPECT_EQ(mandatoryFor, QList<qint32>{1});
    EXPECT_TRUE(forms::loadedScreens().isEmpty());

    // No entity to take: message 1, nothing stored, and the hidden screen does not stay.
    server->sql("DELETE FROM treftab WHERE table_name = 'ENTITY-CODE'");
    GridClear();
    GridLoadFirstEntity();
    settle();
    EXPECT_EQ(boxes->texts(), QStringList{"<1>"});
    EXPECT_EQ(stored().size(), 1);
    EXPECT_TRUE(locationRows().isEmpty());
    EXPECT_TRUE(forms::loadedScreens().isEmpty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
