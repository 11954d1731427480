// The reinsurance component of this workstation: its parameter texts' fields, its answers and
// the calls it keeps.
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

// Each field is written as its length, a colon and its text, with a tilde between fields. "KORU"
// followed by an empty field therefore starts as 4:KORU~0:~, and a tilde or colon inside a field
// is read by count, never as a separator.
TEST(ReinsuranceComponentTest, FieldsReadBackWhateverTheyHold) {
    const QStringList fields{"KORU", "", "a~b", "12:34", "~", "W123      ", "汉字"};
    const QString text = gateways::JoinReinsuranceFields(fields);
    EXPECT_EQ(text.left(10), "4:KORU~0:~");
    EXPECT_FALSE(text.endsWith(u'~'));
    EXPECT_EQ(gateways::SplitReinsuranceFields(text), fields);
    EXPECT_EQ(gateways::SplitReinsuranceFields(QString()), QStringList());
    // A malformed text gives nullopt, unlike the empty text, which is a valid empty list. In
    // "4:KOR" the length runs past the end, in "1:ab" text is left over, and in "1:a~" a separator
    // has no field after it.
    for (const char* bad : {"4:KOR", "x:a", "1:a~", "1:ab", "1:a~~", "-1:"})
        EXPECT_EQ(gateways::SplitReinsuranceFields(QString::fromUtf8(bad)), std::nullopt) << bad;
}

TEST(ReinsuranceComponentTest, AnswersTwoUnlessToldAndKeepsEachCall) {
    // The scripted answers are used up in call order: 0, then 1, and the third call falls back to
    // 2.
    gateways::setReinsuranceTestAnswers({{0, 1}, false});
    gateways::Reinsurance component;
    const QString params = gateways::JoinReinsuranceFields({"S", ""});
    EXPECT_EQ(component.ProcessReinsurance(nullptr, nullptr, 1, 77, params), 0);
    EXPECT_EQ(component.ProcessReinsurance(nullptr, nullptr, 1, 77, params), 1);
    EXPECT_EQ(component.ProcessReinsurance(nullptr, nullptr, 2, 0, params), 2);
    // Text that does not split is still recorded as a call, with no fields.
    component.ProcessReinsuranceDelete(nullptr, nullptr, 4, 0, QStringLiteral("garbled"));
    const auto calls = gateways::reinsuranceCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "ProcessReinsurance");
    EXPECT_EQ(calls[0].owner, 77);
    EXPECT_EQ(calls[2].mode, 2);
    EXPECT_EQ(calls[0].fields, (QStringList{"S", ""}));
    EXPECT_EQ(calls[3].operation, "ProcessReinsuranceDelete");
    EXPECT_EQ(calls[3].mode, 4);
    EXPECT_TRUE(calls[3].fields.isEmpty());

    gateways::setReinsuranceTestAnswers({{}, true});
    try {
        gateways::CreateReinsurance();
        ADD_FAILURE() << "made";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), gateways::kNotConfigured);
    }
    // The reset also keeps the scripted failure from reaching later tests.
    gateways::setReinsuranceTestAnswers({});
    EXPECT_TRUE(gateways::CreateReinsurance());
    EXPECT_TRUE(gateways::reinsuranceCalls().empty());
}

}  // namespace KORU_FILE_NS
}  // namespace koru::test
