/*
 * Stores eleven texts in one array and maps property names to positions in it. Access by name and
 * the named accessors of the header reach the same values.
 */
#include "newbusiness/submission_detail.h"

namespace koru {

// The order must match the fixed indexes of the accessors: "lossDt" is fifth here because lossDt()
// reads values_[4].
const QStringList& clsCHNSubmissionDtl::PropertyNames() {
    static const QStringList names{"submissionNo",    "quotationExpDt", "quotedDt",      "submissionStatus",
                                   "lossDt",          "lossExpDt",      "lossToCompanyCd", "lossReasonCd",
                                   "holdCovrEffDt",   "holdCovrExpDt",  "policyNo"};
    return names;
}

QString clsCHNSubmissionDtl::Property(const QString& name) const {
    const qsizetype i = PropertyNames().indexOf(name);
    return i < 0 ? QString() : values_[size_t(i)];
}

bool clsCHNSubmissionDtl::SetProperty(const QString& name, const QString& value) {
    const qsizetype i = PropertyNames().indexOf(name);
    if (i < 0) return false;
    values_[size_t(i)] = value;
    return true;
}

}  // namespace koru
