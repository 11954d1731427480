#pragma once
// The marine liability details of the section in gGridRow ("KORU- Marine Liability Details"): its
// liability type and conditions, stored as the section's marine record of kind "L". Opened by the
// worksheet for section screen "FRMMARLIAB"; handlers only run the cores (MarLiab_cr.h).

#include "ui_frmMar_Liab.h"

#include <QDialog>

namespace koru {

class frmMar_Liab : public QDialog, public Ui::frmMar_Liab {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMar_Liab(QWidget* parent = nullptr);

    // The width the lists' descriptions are padded to, kept from the load on.
    qint16 ListWidth = 80;

    void Populate_Lists();
    void loadDefault();
    // 1 when both entries are there, else 0 (the missing ones listed).
    qint16 check_valid();
    // False when the server refused the record.
    bool Insert();

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
