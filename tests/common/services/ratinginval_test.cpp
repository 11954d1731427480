// Rating results made invalid after a change, and the numeric-key filter of amount boxes.
#include "common/services/ratinginval.h"

#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "tests/common/services/services_fixture.h"

#include <QLineEdit>
#include <QWidget>

namespace koru::test {
namespace KORU_FILE_NS {

TEST_F(SvcQueue, RatingFlagIsResetInEveryMode) {
    ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, rating_result_fg) "
                    "values ('001', '4711', '1', 'Y')"));
    gstrAppMode = "QS";
    QWidget rate;
    rate.setObjectName("frmNewRate");
    auto* ok = new QWidget(&rate);
    ok->setObjectName("cmdOK");
    // InvalidateRatingResults gets no form passed in; the button is reached through the loaded
    // form and the object names given above.
    forms::markLoaded(&rate);
    InvalidateRatingResults();
    // In mode QS the stored flag goes from Y to N but the OK button stays enabled; only the call
    // in mode NS disables it.
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(rows("select rating_result_fg from tpolkeyw")[0][0], "N");
    gstrAppMode = "NS";
    InvalidateRatingResults();
    EXPECT_FALSE(ok->isEnabled());
}

TEST(SvcNumericKey, Filter) {
    QLineEdit box;
    struct Case { const char* text; int caret; qint16 key; bool decimals; bool passes; };
    // A minus is judged by the caret: it passes at position 0 and is refused behind the 1. A
    // decimal point passes once, and only where decimals are allowed. Backspace (8) passes in
    // either case, Enter (13) does not.
    const Case cases[] = {
        {"", 0, '5', true, true},   {"", 0, 13, true, false},  {"", 0, 'a', true, false},
        {"1,2", 3, ',', true, true}, {"-1", 0, '-', true, true}, {"1", 1, '-', true, false},
        {"1.5", 3, '.', true, false}, {"1", 1, '.', false, false}, {"1", 1, '.', true, true},
        {"12", 2, 8, false, true},
    };
    for (const Case& c : cases) {
        box.setText(c.text);
        box.setCursorPosition(c.caret);
        // The filter changes the key it is given, so it gets a copy; a refused key comes back as
        // 0.
        qint16 key = c.key;
        EXPECT_EQ(FilterNumericKey(&box, key, c.decimals), c.passes) << c.text << " " << c.key;
        EXPECT_EQ(key, c.passes ? c.key : 0);
    }
}

}  // namespace
}  // namespace koru::test
