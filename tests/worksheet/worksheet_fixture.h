#pragma once
// A cleared worksheet store over a private Windows directory: boxes recorded, the viewer and the
// display hooks taken by the test, the error switch's XQ5.INI in reach.

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/viewer/viewer.h"
#include "platform/winapi/profile.h"
#include "tests/support/fixtures.h"
#include "tests/worksheet/money.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {

class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionState();
        windir = std::make_unique<TempWinDir>();
        boxes = std::make_unique<forms::ScriptedResponder>();
        gstrMsgFilename = windir->file("tpmessg1.RND");
        ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, {{1414, "<1414>"}, {1422, "<1422>"}}));
        gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
        gstrAppMode = "NS";
        viewer::setTextViewerSeam([this](const QString& path) {
            viewed.push_back(path);
            return true;
        });
        GridHooks() = GridDisplayHooks{};
        // Headings and display switches a worksheet loaded before stay with the process.
        GridResetDisplay();
        GridHooks().disableNextButton = [this] { ++nextDisabled; };
        DropGridKeys();
        GridClear();
    }
    void TearDown() override {
        GridHooks() = GridDisplayHooks{};
        GridResetDisplay();
        viewer::setTextViewerSeam({});
        gobjGridSpread = nullptr;
        DropGridKeys();
        gstrAppMode.clear();
        boxes.reset();
        windir.reset();
        ResetSessionState();
    }

    void setDisableOnError(const char* value) {
        gstrIniFilename = windir->file("XQ5.INI");
        if (value) winapi::WritePrivateProfileString("Debug", "DisableOnError", value, gstrIniFilename);
    }

    // A row of the level with the key parts given.
    static GridRow keyedRow(const QString& level, qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
        GridRow row;
        row.Level = level;
        row.LocNo = loc;
        row.SectCd = sect;
        row.RiskCd = risk;
        row.CovCd = cov;
        return row;
    }

    // Adds a row of the level under parent with the key parts and object numbers given.
    qint16 add(const char* level, qint16 parent, qint32 loc, qint32 sect = 0, qint32 risk = 0, qint32 cov = 0,
               qint16 sortOrder = 0) {
        GridRow row = keyedRow(level, loc, sect, risk, cov);
        row.Parent = parent;
        row.Name = QString(level) + QString::number(loc) + "/" + QString::number(sect) + "/" + QString::number(risk) +
                   "/" + QString::number(cov);
        row.SectNo = sect;
        row.RiskNo = risk;
        row.CovNo = cov;
        qint16 n = -1;
        EXPECT_EQ(GridStoreNewRow(row, sortOrder, n), 0) << level << loc << "/" << sect << "/" << risk << "/" << cov;
        return n;
    }

    // Every invariant of the store: indexes, display lines, tree order of parents, the keys.
    void expectConsistent() {
        ASSERT_EQ(gaGridRows.size(), size_t(giGridCapacity));
        ASSERT_EQ(gaGridLines.size(), size_t(giGridCapacity));
        ASSERT_LT(giGridRowsInUse, giGridCapacity) << "one free slot beyond the rows in use";
        EXPECT_EQ(gaGridRows[0].Level, "P");
        for (qint16 i = 0; i < giGridRowsInUse; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            const GridRow& r = gaGridRows[size_t(i)];
            EXPECT_EQ(r.Row, i);
            ASSERT_GE(r.Phys, 0);
            ASSERT_LT(r.Phys, giGridRowsInUse);
            EXPECT_EQ(gaGridLines[size_t(r.Phys)].Row, i);
            if (i > 0) {
                EXPECT_LT(r.Parent, i);
            }
            if (i > 0) {
                QString key;
                ASSERT_EQ(GridFindKey(i, key), 0);
                qint16 found = -1;
                if (GridFindRow(key, found) == 0) {
                    EXPECT_LE(found, i) << "the first row keeps a key";
                }
            }
        }
        for (size_t i = giGridRowsInUse; i < gaGridRows.size(); ++i) EXPECT_EQ(gaGridRows[i].Level, "E");
    }

    std::unique_ptr<TempWinDir> windir;
    std::unique_ptr<forms::ScriptedResponder> boxes;
    QStringList viewed;
    int nextDisabled = 0;
};

}  // namespace koru::test
