// The checks before the Rate command saves the worksheet, on worksheets of the demo property
// product: what each lists in the validation list and what it answers.
#include "common/dialogs/frmValid.h"
#include "common/text/messages.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/griddisplay.h"
#include "worksheet/ratechecks.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace koru::test {
namespace {

class RateChecksTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        auto texts = testMessages();
        for (qint32 n : {1668, 1669, 1670, 1672}) texts.push_back({n, "<" + QString::number(n) + ">"});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
    }
    void TearDown() override {
        forms::setModalHandler({});
        GridClear();
        GridHooks() = GridStandardHooks();
        gstrAppMode.clear();
        ProductSessionTest::TearDown();
    }

    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov, const char* name,
               const std::function<void(GridRow&)>& fill = {}) {
        return addRow(level, parent, loc, sect, risk, cov, [&](GridRow& r) {
            r.Name = QString::fromLatin1(name);
            if (fill) fill(r);
        });
    }
    // Marks a stored row as a delete or a detail screen's save leaves it (a child cannot be added
    // under a deleted row).
    static void mark(qint16 n, const std::function<void(GridRow&)>& how) { how(gaGridRows[size_t(n)]); }
    static void deleted(GridRow& r) { r.Deleted = true; }
    static void pending(GridRow& r) { r.DestroyPending = true; }

    std::string lines() const { return listed.join(" | ").toStdString(); }

    QStringList listed;
    qint16 policy = 0;
};

TEST_F(RateChecksTest, HangingRowsListEachLevelWithoutALiveChild) {
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    mark(add("C", risk1, 1, 1, 1, 1, "Fire"), pending);         // all its coverages going
    mark(add("R", sect1, 1, 1, 2, 0, "Contents"), deleted);     // deleted: not asked
    const qint16 sect2 = add("S", loc1, 1, 2, 0, 0, "Business Interruption");
    mark(add("R", sect2, 1, 2, 1, 0, "Gross Profit"), deleted); // its only risk deleted
    add("L", policy, 2, 0, 0, 0, "Empty warehouse");            // no section at all
    const qint16 gone = add("L", policy, 3, 0, 0, 0, "Sold site");
    add("S", gone, 3, 1, 0, 0, "Orphan section");               // skipped with its location
    mark(gone, deleted);

    EXPECT_EQ(RateCheckHangingRows(), 2101);
    EXPECT_EQ(lines(), "<1668> Buildings | <1669> Business Interruption | <1670> Empty warehouse");
    EXPECT_FALSE(forms::isLoaded("frmValid"));
}

TEST_F(RateChecksTest, WholeWorksheetPassesWithoutTheList) {
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    add("C", risk1, 1, 1, 1, 1, "Fire");
    EXPECT_EQ(RateCheckHangingRows(), 0);
    EXPECT_EQ(lines(), "");
}

TEST_F(RateChecksTest, MandatoryScreensNotSavedAreListedDeletedRowsToo) {
    // Material Damage, Buildings and Flood need their screens; Contents, Fire and Business
    // Interruption do not.
    const qint16 loc1 = add("L", policy, 1, 0, 0, 0, "Shanghai plant");
    const qint16 sect1 = add("S", loc1, 1, 1, 0, 0, "Material Damage");
    const qint16 risk1 = add("R", sect1, 1, 1, 1, 0, "Buildings");
    add("C", risk1, 1, 1, 1, 1, "Fire");
    add("C", risk1, 1, 1, 1, 2, "Flood");
    add("R", sect1, 1, 1, 2, 0, "Contents");
    add("S", loc1, 1, 2, 0, 0, "Business Interruption");
    mark(sect1, deleted);
    EXPECT_EQ(RateCheckMandatoryForm(), 2101);
    EXPECT_EQ(lines(), "<1672> Material Damage  Form | <1672> Buildings  Form | <1672> Flood  Form");

    // A cancellation does not ask for coverage screens; a saved screen is not listed.
    listed.clear();
    gstrAppMode = QStringLiteral("XS");
    ASSERT_EQ(GridMarkRiskChanged(sect1), 0);
    EXPECT_EQ(RateCheckMandatoryForm(), 2101);
    EXPECT_EQ(lines(), "<1672> Buildings  Form");
}

}  // namespace
}  // namespace koru::test
