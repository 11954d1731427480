#pragma once
// The follow-up of one submission by the expired quotes and cover-notes job: its number, the
// quotation, loss and hold-cover dates and codes, and the policy number, each kept as the text
// written. The job reaches the values by property name.

#include <QString>
#include <QStringList>

#include <array>

namespace koru {

class clsCHNSubmissionDtl {
public:
    // The property names, in their order.
    static const QStringList& PropertyNames();

    // By name, exactly as spelled; an unknown name reads empty and writes nothing (false).
    QString Property(const QString& name) const;
    bool SetProperty(const QString& name, const QString& value);

    QString submissionNo() const { return values_[0]; }
    void setSubmissionNo(const QString& v) { values_[0] = v; }
    QString quotationExpDt() const { return values_[1]; }
    void setQuotationExpDt(const QString& v) { values_[1] = v; }
    QString quotedDt() const { return values_[2]; }
    void setQuotedDt(const QString& v) { values_[2] = v; }
    QString submissionStatus() const { return values_[3]; }
    void setSubmissionStatus(const QString& v) { values_[3] = v; }
    QString lossDt() const { return values_[4]; }
    void setLossDt(const QString& v) { values_[4] = v; }
    QString lossExpDt() const { return values_[5]; }
    void setLossExpDt(const QString& v) { values_[5] = v; }
    QString lossToCompanyCd() const { return values_[6]; }
    void setLossToCompanyCd(const QString& v) { values_[6] = v; }
    QString lossReasonCd() const { return values_[7]; }
    void setLossReasonCd(const QString& v) { values_[7] = v; }
    QString holdCovrEffDt() const { return values_[8]; }
    void setHoldCovrEffDt(const QString& v) { values_[8] = v; }
    QString holdCovrExpDt() const { return values_[9]; }
    void setHoldCovrExpDt(const QString& v) { values_[9] = v; }
    QString policyNo() const { return values_[10]; }
    void setPolicyNo(const QString& v) { values_[10] = v; }

private:
    std::array<QString, 11> values_;
};

}  // namespace koru
