#pragma once
// Messages the grid kit and the shared dialogs show ("<n>" for message n), written over the
// message file of a locale or session fixture.

#include "common/globals.h"
#include "common/text/messages.h"

#include <gtest/gtest.h>

namespace koru::test {

inline void writeGridMessages() {
    QVector<QPair<qint32, QString>> rows;
    for (qint32 n : {46, 57, 328, 601, 602, 634, 635, 636, 1567, 1631, 2136})
        rows.push_back({n, "<" + QString::number(n) + ">"});
    gobjMessage.Reset();
    ASSERT_TRUE(WriteRecordFile(gstrMsgFilename, kMessageRecordLength, rows));
    gobjMessage.RetrieveFromFile(gstrMsgFilename, kMessageRecordLength);
}

}  // namespace koru::test
