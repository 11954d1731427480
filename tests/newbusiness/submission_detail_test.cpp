// The submission follow-up record: every property by its exact name keeps its own text.
#include "newbusiness/submission_detail.h"

#include <gtest/gtest.h>

namespace koru::test {
namespace KORU_FILE_NS {

TEST(SubmissionDetail, EachPropertyKeepsOnlyItsOwnTextUnderItsExactName) {
    clsCHNSubmissionDtl d;
    const QStringList names = clsCHNSubmissionDtl::PropertyNames();
    ASSERT_EQ(names.size(), 11);
    for (const QString& n : names) EXPECT_EQ(d.Property(n), "") << n.toStdString();
    for (int i = 0; i < names.size(); ++i) EXPECT_TRUE(d.SetProperty(names[i], " value " + QString::number(i)));
    for (int i = 0; i < names.size(); ++i) EXPECT_EQ(d.Property(names[i]), " value " + QString::number(i));
    // The names are binding as spelled, and the typed readers are the same values.
    EXPECT_FALSE(d.SetProperty("SubmissionNo", "x"));
    EXPECT_EQ(d.Property("policyno"), "");
    EXPECT_EQ(d.submissionNo(), " value 0");
    d.setPolicyNo("P1");
    EXPECT_EQ(d.Property("policyNo"), "P1");
    EXPECT_EQ(d.lossReasonCd(), " value 7");
}

}  // namespace
}  // namespace koru::test
