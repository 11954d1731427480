#pragma once
// The policy-detail values as the policy details screen found them when it loaded: its load and
// rules write the process-wide values (the general information's checks and the side screens read
// them there), and Cancel puts this copy back, so a Cancel leaves every value as it was.

#include <QString>
#include <QVector>

namespace koru {

class PolicyDetailRecord {
public:
    // The values now.
    static PolicyDetailRecord Take();
    // Every value back as taken.
    void Put() const;
    // The record takes the value now held (one the server has stored already, which a Cancel must
    // not take back). value is one of the record's values.
    void Retake(const QString& value);

private:
    QVector<QString> values_;
    bool bankListSelected_ = false;
};

}  // namespace koru
