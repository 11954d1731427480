#pragma once
// The property details of one section of one location of the policy in work: exposure, construction,
// protection, occupancy and, in the "Further Details" variant, response time, limits of indemnity
// and approval. One form serves the four property screen codes of the worksheet; the product names
// the PD/BI mode and the section kind "PIT" the variant. Its handlers only run each event's core
// (PropertyDetail_cr).

#include "ui_frmPropertyDetailPVN.h"

#include <QDialog>

namespace koru {

class frmPropertyDetailPVN : public QDialog, public Ui::frmPropertyDetailPVN {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmPropertyDetailPVN(QWidget* parent = nullptr);

    // Public methods, each through its hooks.
    void PopulateLists();
    void new_SQL_list_read(const QString& listName, QWidget* list, qint16 width, const QString& code);
    void DispPropDetails();
    void addupdaterec();
    void DisplayLabels() {}

    QString mstrRefNo;
    QString mstrSectCd;
    QString mstrBlockNo;
    QString mstrPrevValue;  // text of a percentage box when it was entered
    bool mbRecordExists = false;
    qint16 miListLangId = 1;

protected:
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
