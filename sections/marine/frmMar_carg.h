#pragma once
// The marine cargo details of the section in gGridRow ("KORU- Marine Cargo Details"): the voyage's
// countries, period, valuation, rate type, cancellation, vessel and sail date, stored as the
// section's marine record of kind "C", and the conveyances chosen, stored as its voyages. No
// worksheet screen code opens it. Handlers only run the cores (MarCarg_cr.h).

#include "ui_frmMar_carg.h"

#include <QDialog>

namespace koru {

class frmMar_carg : public QDialog, public Ui::frmMar_carg {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMar_carg(QWidget* parent = nullptr);

    void get_countrylist(QComboBox* combo);
    void loadDefault();
    // 1 when the entries are complete, else 0 (the sail date asked alone, then the others listed).
    qint16 check_valid();
    // The record, the voyages' delete and one insert per conveyance, in one transaction; false
    // when the server refused a step (nothing stored).
    bool Insert();

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
