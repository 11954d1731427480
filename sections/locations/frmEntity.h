#pragma once
// The entity of a financial-lines location ("Koru - Entity"), opened modally for the worksheet row
// in hand (gGridRow): on a row without a location number it adds an entity location with its
// mandatory sections, else it gives that location another entity. The handlers run the cores of
// Entity_cr; this edition has no hooks.

#include "ui_frmEntity.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QDialog>

namespace koru {

class frmEntity : public QDialog, public Ui::frmEntity, public FirstEntityScreen {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmEntity(QWidget* parent = nullptr);

    // Runs OK on the loaded (hidden) screen for the entity its load chose.
    void GetFirstEntity() override;
    void FrmEntity_LoadEnqDetails();
    void FrmEntity_DisableControls();
    // The index of the first item whose first 45 characters, right-trimmed, equal the
    // right-trimmed entity text; -1 when none does.
    void FrmEntity_locate_rec_in_list_entity(qint16& index, const QWidget* list, const QString& entity);

    qint32 m_worksheetLocNo = 0;  // the location number of gGridRow at load; 0 for a new location
    bool m_newLocation = false;
    qint32 m_storedLocNo = 0;     // the number the entity is stored under (the read's column 3)
    GridRow m_row;                // the new location's worksheet row

protected:
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
