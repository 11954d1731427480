#pragma once
// Opens the China location screen for location row 1 of a WIP of the office's property product,
// as the worksheet's location dispatch does. Run it on the screen's thread (OnScreen); the
// screen shows once the events run.
#include "clients/client_load.h"
#include "common/globals.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"

#include <QApplication>
#include <QMetaObject>

namespace koru::test {

inline void showLocationScreenOf(const QString& wip) {
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = wip;
    gstrWipIterNo = QStringLiteral("1");
    gstrProductCd = QStringLiteral("0601");
    gstrMajorlineCd = QStringLiteral("01");
    gstrLocDetailFormCd = QStringLiteral("FRMLOCNGER");
    gstrSelProducerCd = QStringLiteral("8000002");
    LoadClientRecord();
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("L");
    gGridRow.Row = 2;
    gGridRow.LocNo = 1;
    QMetaObject::invokeMethod(qApp, [] { GridShowLocationForm(); }, Qt::QueuedConnection);
}

}  // namespace koru::test
