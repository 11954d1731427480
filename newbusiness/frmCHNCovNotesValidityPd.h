#pragma once
// "Enter Validity Period" of a cover note: how many days (1 to 120) the cover note of the WIP in
// work stays valid, shown modally by Save/Quote/Bind's Cover Note. Its OK records the days and
// closes Save/Quote/Bind and the rating screen behind it.

#include "ui_frmCHNCovNotesValidityPd.h"

#include <QDialog>

namespace koru {

class frmCHNCovNotesValidityPd : public QDialog, public Ui::frmCHNCovNotesValidityPd {
    Q_OBJECT
public:
    explicit frmCHNCovNotesValidityPd(QWidget* parent = nullptr);

protected:
    // There is no Cancel: Esc and the close box do what OK does.
    void reject() override;
};

}  // namespace koru
