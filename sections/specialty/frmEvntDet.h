#pragma once
// The entertainment event of a section ("Entertainment Event Details"): the event's name and the
// artist or band performing, kept as the section's entertainment record of kind "E". Opened
// modally by the worksheet for screen code "FRMEVNTDET".

#include "sections/specialty/entertainment_detail.h"
#include "ui_frmEvntDet.h"

namespace koru {

class frmEvntDet : public EntertainmentDetailForm, public Ui::frmEvntDet {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmEvntDet(QWidget* parent = nullptr);
};

}  // namespace koru
