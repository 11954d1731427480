#pragma once
// The malicious product tampering cover of a section ("KORU - Malicious Product Tampering
// Details"): estimated revenue, nature of business, up to five geographic exposures, the tampering,
// packaging and extremist factors and up to two employee relations, kept as the section's specialty
// row of kind "5". Opened modally by the worksheet for screen code "MLPDTMPDETL". Handlers only run
// the cores (SpecialtyCodes_cr.h).

#include "sections/specialty/SpecialtyCodes.h"
#include "ui_frmMaliciousProductTamperingDetail.h"

namespace koru {

class frmMaliciousProductTamperingDetail : public SpecialtyCodesForm, public Ui::frmMaliciousProductTamperingDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMaliciousProductTamperingDetail(QWidget* parent = nullptr);
};

}  // namespace koru
