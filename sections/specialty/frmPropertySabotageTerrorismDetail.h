#pragma once
// The sabotage and terrorism cover of a section ("KORU - Sabotage & Terrorism Details"): estimated
// revenue, nature of business, security and claims, kept as the section's specialty row of kind
// "2". Opened modally by the worksheet for screen code "SABTTERRDTL". Handlers only run the cores
// (SpecialtyCodes_cr.h).

#include "sections/specialty/SpecialtyCodes.h"
#include "ui_frmPropertySabotageTerrorismDetail.h"

namespace koru {

class frmPropertySabotageTerrorismDetail : public SpecialtyCodesForm, public Ui::frmPropertySabotageTerrorismDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmPropertySabotageTerrorismDetail(QWidget* parent = nullptr);
};

}  // namespace koru
