#pragma once
// One product of the cover-note and quote follow-up list, with the line it is shown under.

#include <QString>

namespace koru {

class clsCHNProduct {
public:
    QString productCode() const { return productCode_; }
    void setProductCode(const QString& v) { productCode_ = v; }
    QString productName() const { return productName_; }
    void setProductName(const QString& v) { productName_ = v; }
    QString prodEffDate() const { return prodEffDate_; }
    void setProdEffDate(const QString& v) { prodEffDate_ = v; }
    QString productType() const { return productType_; }
    void setProductType(const QString& v) { productType_ = v; }
    QString effInsurTime() const { return effInsurTime_; }
    void setEffInsurTime(const QString& v) { effInsurTime_ = v; }

    // Name, code, type, effective date and insurance time, five blanks apart, texts as they are.
    QString concatProdInfo() const;

private:
    QString productCode_, productName_, prodEffDate_, productType_, effInsurTime_;
};

}  // namespace koru
