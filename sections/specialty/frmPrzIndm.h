#pragma once
// The prize indemnity of a section ("Prize Indemnity Detail"): the type of game whose prize is
// indemnified, from the list "GAMES-TYPE", kept as the section's entertainment record of kind "P".
// Opened modally by the worksheet for screen code "FRMPRZINDM".

#include "sections/specialty/entertainment_detail.h"
#include "ui_frmPrzIndm.h"

namespace koru {

class frmPrzIndm : public EntertainmentDetailForm, public Ui::frmPrzIndm {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmPrzIndm(QWidget* parent = nullptr);
};

}  // namespace koru
