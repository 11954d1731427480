#pragma once
// The marine details of the coverage in gGridRow ("Marine  Coverage Details"): its tax percentage
// code, preset from the list's default, kept in the coverage's extension. Opened by the worksheet
// for coverage screen "MARTAXCD"; handlers only run the cores (marcv_cr.h).

#include "ui_frmmarcv.h"

#include <QDialog>

namespace koru {

class frmmarcv : public QDialog, public Ui::frmmarcv {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmmarcv(QWidget* parent = nullptr);

    // The code the list names for a coverage that has none.
    QString DefaultCode;

    void GET_DATA();

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
