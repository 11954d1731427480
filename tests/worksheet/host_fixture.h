#pragma once
// An empty worksheet of the property product in new business, shown on the test host's spread
// with the standard display; the display and the globals it set are reset afterwards.

#include "common/globals.h"
#include "tests/worksheet/product_fixture.h"
#include "tests/worksheet/rating_host.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <memory>

namespace koru::test {

class HostWorksheetTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        if (HasFatalFailure()) return;
        gstrProductCd = QStringLiteral("PRP01");
        gstrAppMode = QStringLiteral("NS");
        GridHooks() = GridStandardHooks();
        GridResetDisplay();
        host = std::make_unique<RatingHost>();
        ASSERT_EQ(GridAttach(host->sprRating), kGridOk);
        DropGridKeys();
        GridClear();
    }
    void TearDown() override {
        GridResetDisplay();
        gobjGridSpread = nullptr;
        host.reset();
        gstrAppMode.clear();
        gstrEndtTypeCd.clear();
        gstrCancelTypeCd.clear();
        ProductSessionTest::TearDown();
    }

    // The spread row that shows the row.
    static int line(qint16 row) { return gaGridRows[size_t(row)].Phys + 1; }
    static const GridRow& at(qint16 n) { return gaGridRows[size_t(n)]; }

    std::unique_ptr<RatingHost> host;
};

}  // namespace koru::test
