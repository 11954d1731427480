#pragma once
// The property details of one section in the Thai layout: occupancy, construction and risk grades,
// MAS and PML, HRO, stories, the last survey and four flags. OK writes them to the section's
// property row and marks the worksheet row for rating. Its handlers only run each event's core
// (PROPTHA_cr); its hooks do nothing.

#include "ui_frmPropertyDetailTH.h"

#include <QDialog>

namespace koru {

class frmPropertyDetailTH : public QDialog, public Ui::frmPropertyDetailTH {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmPropertyDetailTH(QWidget* parent = nullptr);

    // The screen's methods, each run through its core.
    void DisplayLabels();
    void PopulateLists();
    void populateSic();
    void enqpopulateSic();
    void ENQ_SIC_DETAIL(const QString& kind, QWidget* list, qint16 width);
    void DispPropDetails();
    void addupdaterec();

    QString mstrRefNo;
    QString mstrSectCd;
    QString mstrBlockNo;
    QString mstrSICCd;
    bool mbRecordExists = false;
    // The last addupdaterec wrote the record and marked the row.
    bool saved = false;

protected:
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
