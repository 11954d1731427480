#pragma once
// A casualty screen over the demo property worksheet in work in a rating screen, its section line
// (location 1, section 1) taken for the screen's section: opening it as the worksheet does, a
// user's cell edits, the stored rows and the casualty calls of the session's trace.

#include "common/globals.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/casualty/casualty_section.h"
#include "sections/casualty/modCHNCasualtyDtls_cr.h"
#include "tests/worksheet/rate_fixture.h"
#include "worksheet/gridstore.h"

#include <QFile>
#include <QPointer>

namespace koru::test {

template <class F>
class LiabilityScreenTest : public RateCommandTest {
protected:
    void SetUp() override {
        RateCommandTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages(
            {46,    2136,  12086, 12087, 12088, 12089, 12090, 12091, 12092, 12099, 12100, 12101, 12102,
             12103, 12104, 12105, 12106, 12107, 12108, 12112, 12122, 12123, 12124, 12125, 12126, 12127,
             12128, 12129, 12130, 12131, 12132, 12156, 24607, 25400}));
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Level == u"S") section = n;
        GridHooks() = GridStandardHooks();
        ASSERT_EQ(GridAttach(rate->sprRating()), 0);
        GridSetup();
        ASSERT_EQ(GridRefresh(0), 0);
        server->sql("INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1) "
                    "VALUES ('0000000042', '01', 1, 1, '88 Binhai Avenue')");
        server->sql("INSERT INTO tcasprodtype (ref_group_cd, product_cd, prod_type_cd, nature_of_business_cd) "
                    "VALUES ('CHN001', 'PRP01', 'EC', 'N259')");
        gstrDBAppName = QStringLiteral("KORU");
    }
    void TearDown() override {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RateCommandTest::TearDown();
    }
    F* open(const char* mode = "NS") {
        delete screen.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gstrAppMode = QString::fromLatin1(mode);
        qint16 at = section;
        EXPECT_EQ(GridGetRow(at, gGridRow), 0);
        boxes->clear();
        listed.clear();
        screen = new F;
        screen->show();
        return screen.data();
    }
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull() || !forms::isLoaded(screen.data());
    }
    // A user's edit of a cell: its text, then the grid's Change.
    static void type(forms::Grid* g, int row, int col, const QString& text) {
        g->setTextMatrix(row, col, text);
        Q_EMIT g->Change(col, row);
    }
    static void choose(forms::Grid* g, int row, int col, int entry) {
        g->setTypeComboBoxCurSel(row, col, entry);
        Q_EMIT g->Change(col, row);
    }
    QString count(const char* table, const char* where = "1 = 1") {
        return server
            ->sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wip_no = '0000000042' AND %2")
                      .arg(QLatin1String(table), QLatin1String(where)))
            .rows[0][0]
            .toString();
    }
    // The casualty calls of the session's trace, from the procedure's name on.
    QStringList casualtyCalls() const {
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (const int at = line.indexOf(QLatin1String("CL_CHN_TPCASLTY")); at >= 0) out << line.mid(at);
        return out;
    }
    // A stored section of the given columns (besides its key) and values.
    void storeSection(const QString& columns, const QString& values) {
        server->sql(QStringLiteral("INSERT INTO tpcasltysectw (wip_no, wip_iter_no, loc_no, sect_no, %1) VALUES "
                                   "('0000000042', '01', 1, 1, %2)")
                        .arg(columns, values));
    }
    void storeRow(const char* table, const QString& columns, const QString& values) {
        server->sql(QStringLiteral("INSERT INTO %1 (wip_no, wip_iter_no, loc_no, sect_no, %2) VALUES "
                                   "('0000000042', '01', 1, 1, %3)")
                        .arg(QLatin1String(table), columns, values));
    }

    QPointer<F> screen;
    qint16 section = -1;
};

inline Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)).value(); }

}  // namespace koru::test
