// The producer context the sub-screens read, and the binding of the role slots.
#include "common/globals.h"
#include "producers/producer_context.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(ProducerContext, KeysAnswerInAnyCase) {
    // The producer in hand lives for the process: another test may have left one.
    SetProducerContext({}, {}, {}, {}, {}, {}, {});
    for (const char* key : {"PRODCODE", "PRODNAME", "prodbranch", "other"}) EXPECT_EQ(GetProducerContext(key), "");
    SetProducerContext("P001 ", " Chen ", "  ", "Agent    01", "Cat A", "Active", "SH");
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"PRODCODE", "P001 "},  {"prodname", " Chen "},  // a blank first name: the last name alone
        {"PRODTYPE", "Agent    01"}, {"PRODCAT", "Cat A"}, {"ProdStatus", "Active"}, {"PRODBRANCH", "SH"},
        {" PRODCODE", ""},      {"PRODUCT", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetProducerContext(c.key), c.value);
    }
    SetProducerContext("P002", "Chen ", " Li", "", "", "", "");
    EXPECT_EQ(GetProducerContext("PRODNAME"), " Li Chen ");
    EXPECT_EQ(GetProducerContext("PRODBRANCH"), "");  // every value replaced
}

TEST(ScreenSlots, BindingTwiceNamesTheSameScreens) {
    BindGenericForms();
    const ScreenSlot* slots[] = {&gfrmAddressList, &gfrmProducerSearch, &gfrmProducerDetail, &gfrmProducerAgreement,
                                 &gfrmClientSearch};
    QStringList first;
    for (const ScreenSlot* s : slots) first << s->formName();
    EXPECT_EQ(first, (QStringList{"frmAddressA", "frmProducerSearchA", "frmProducerDetailA",
                                  "frmProducerAgreeLicenseDetailA", "frmClientLookA"}));
    BindGenericForms();
    QStringList second;
    for (const ScreenSlot* s : slots) second << s->formName();
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace koru::test
