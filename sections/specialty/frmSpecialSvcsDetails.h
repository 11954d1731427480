#pragma once
// The special services of a section ("KORU - Special Services Details"): the estimated revenue,
// the nature of business and the countries with their numbers of employees, kept as specialty
// rows of kind "1", one per country. Opened modally by the worksheet for screen code
// "FRMSPLSERV". Handlers only run the cores (SpecialtySchedule_cr.h).

#include "sections/specialty/SpecialtySchedule.h"
#include "ui_frmSpecialSvcsDetails.h"

namespace koru {

class frmSpecialSvcsDetails : public SpecialtyScheduleForm, public Ui::frmSpecialSvcsDetails {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmSpecialSvcsDetails(QWidget* parent = nullptr);
};

}  // namespace koru
