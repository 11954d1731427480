/*
 * Sets up the session, the worksheet rows and the message texts that the specialty tests start
 * from, and clears the shared state afterwards. SetUp first writes the message file and loads it,
 * then sets the globals that identify the policy, then stores the location before the section,
 * because the section needs the location's row number as its parent. The section's row is copied
 * to gGridRow, where a screen finds it, while sheetRow() reads the store itself to show what a
 * screen has written back.
 */
#pragma once
// A logged-in session over WIP W1 with section 1 of location 1 in the worksheet's row store as
// gGridRow, the specialty screens' messages written as "<n>", and the validation list's lines
// recorded as it is shown.
#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/registry.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QListWidget>

namespace koru::test {

class SpecialtySectionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // A failure in the base only ends its own SetUp.
        if (HasFatalFailure() || IsSkipped()) return;
        auto texts = testMessages();
        for (qint32 n : {412, 413, 414, 415, 416, 417, 418, 419, 420, 432, 433, 442,
                         450, 461, 462, 463, 464, 465, 601, 602, 634, 635, 636})
            texts.push_back({n, QStringLiteral("<%1>").arg(n)});
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, texts));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrRefGroupCd = "CHN001";
        gstrLanguageID = "1";
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyIssOffCd = "001";
        gstrPolicyNo = "P1";
        gstrRenewalCertNo = "000000";
        gstrSrcSysID = "CL";
        gstrEnsureUserID = gstrMainUser = "tester";
        keepInWork("W1", "1");
        // Answers a modal form at once, so no test waits for a user. The handler holds this
        // object, which is why TearDown removes it first.
        forms::setModalHandler([this](QWidget* w) {
            for (const auto* list : w->findChildren<QListWidget*>("lstValid"))
                for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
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
        section.Parent = n;
        section.LocNo = 1;
        section.SectCd = section.SectNo = 1;
        ASSERT_EQ(GridStoreNewRow(section, 0, sectionRow), 0);
        ASSERT_EQ(GridGetRow(sectionRow, gGridRow), 0);
    }
    void TearDown() override {
        forms::setModalHandler({});
        GridClear();
        // Reset here too, in case a test that sets it ends early.
        gbConvertDispCur = false;
        SessionTest::TearDown();
    }
    GridRow sheetRow() {
        GridRow row;
        EXPECT_EQ(GridGetRow(sectionRow, row), 0);
        return row;
    }

    qint16 sectionRow = 0;
    QStringList listed;
};

}  // namespace koru::test
