#pragma once
// A temporary Windows directory with a regional setting of the test's choice and a message file
// in which message n reads "<n>"; boxes are recorded.

#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/locale.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace koru::test {

// Writes WIN.INI [intl] and loads the date-format state from it.
inline bool SetWorkstationDateFormat(const QString& pattern, const QString& separator, const QString& order) {
    winapi::SetLocaleInfo(winapi::LOCALE_SSHORTDATE, pattern);
    winapi::SetLocaleInfo(winapi::LOCALE_SDATE, separator);
    winapi::SetLocaleInfo(winapi::LOCALE_IDATE, order);
    giDateOrder = giMonthWidth = giDayWidth = 0;
    gstrDateSeparator.clear();
    gstrBlankDateMask.clear();
    return LoadShortDateFormat();
}

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSessionState();
        windir = std::make_unique<TempWinDir>();
        QVector<QPair<qint32, QString>> rows;
        for (qint32 n : {46, 203, 1377, 1397, 1398, 1413, 1594, 1600, 2136})
            rows.push_back({n, "<" + QString::number(n) + ">"});
        const QString path = windir->file("tpmessg1.RND");
        ASSERT_TRUE(WriteRecordFile(path, kMessageRecordLength, rows));
        gobjMessage.RetrieveFromFile(path, kMessageRecordLength);
        gstrMsgFilename = path;
        boxes = std::make_unique<forms::ScriptedResponder>();
        setLocale("M/d/yyyy", "/", "0");
    }
    void TearDown() override {
        boxes.reset();
        ResetSessionState();
        windir.reset();
    }
    bool setLocale(const QString& pattern, const QString& separator, const QString& order) {
        return SetWorkstationDateFormat(pattern, separator, order);
    }

    std::unique_ptr<TempWinDir> windir;
    std::unique_ptr<forms::ScriptedResponder> boxes;
};

}  // namespace koru::test
