#pragma once
// The kidnap and ransom cover of a section ("KORU - Kidnap & Ransom Details"): estimated
// revenue, nature of business, insured profile, family net worth and the countries with the
// persons residing and visiting and the days visiting, kept as specialty rows of kind "4", one per
// country. Opened modally by the worksheet for screen code "KIDRANSDETL". Handlers only run the
// cores (SpecialtySchedule_cr.h).

#include "sections/specialty/SpecialtySchedule.h"
#include "ui_frmKidNapRansomDetails.h"

namespace koru {

class frmKidNapRansomDetails : public SpecialtyScheduleForm, public Ui::frmKidNapRansomDetails {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmKidNapRansomDetails(QWidget* parent = nullptr);
};

}  // namespace koru
