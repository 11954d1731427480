#pragma once
// A session over WIP W1 of the demo property product whose worksheet holds location 1 and its
// section 2 (the product's section 01) on spread line 3, the line a worksheet pop-up item opens a
// term screen on; the row store alone is the worksheet (its drawing is the rating screen's).

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/gridstore.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <initializer_list>
#include <memory>

namespace koru::test {

class WorksheetRowTest : public ProductSessionTest {
protected:
    static constexpr int kSectionLine = 3;

    // The session with the messages the screen shows as "<n>".
    void startOn(std::initializer_list<qint32> messages) {
        auto texts = testMessages();
        for (qint32 n : messages) texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrEnsureUserID = "tester";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P1";
        gstrProductCd = "PRP01";
        keepInWork("W1", "1");
        keptHooks = GridHooks();
        GridHooks() = GridDisplayHooks{};
        GridClear();
        qint16 parent = 0, n = 0;
        for (const char* level : {"L", "S"}) {
            GridRow row;
            GridEmptyRow(row);
            row.Level = QString::fromLatin1(level);
            row.LocNo = 1;
            row.SectNo = *level == 'S' ? 2 : 0;
            row.SectCd = *level == 'S' ? 1 : 0;
            row.Parent = parent;
            ASSERT_EQ(GridStoreNewRow(row, 0, n), 0);
            parent = n;
        }
        ASSERT_EQ(gaGridRows[size_t(n)].Phys + 1, kSectionLine);
        spread = std::make_unique<forms::Grid>();
        spread->setGridStyle(forms::Grid::Spreadsheet);
        spread->setMaxCols(14);
        spread->setMaxRows(3);
        ASSERT_EQ(GridAttach(spread.get()), 0);
        spread->SetActiveCell(1, kSectionLine);
        giDetailsMenuRow = kSectionLine;
    }
    void TearDown() override {
        GridAttach(nullptr);
        spread.reset();
        GridClear();
        GridHooks() = keptHooks;
        giDetailsMenuRow = 0;
        gstrEndtTypeCd.clear();
        gstrMajorlineCd.clear();
        ProductSessionTest::TearDown();
    }

    // On its caption's side: a wide option takes a click only over its mark and text.
    static void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // The box emptied and the text typed into it.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // A stored amount in its shortest form.
    static QString amount(const QVariant& v) { return Currency::fromWire(v.toString()).value_or(Currency()).toShortText(); }

    std::unique_ptr<forms::Grid> spread;
    GridDisplayHooks keptHooks;
};

}  // namespace koru::test
