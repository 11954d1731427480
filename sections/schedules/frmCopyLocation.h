#pragma once
// The copy menu of the rating worksheet (" Copy Menu"), opened modally by the worksheet's Copy:
// copies sections of a location into another or every other location, risks into another
// section, coverages into another risk or every risk of a section, or a whole location 1 to 25
// times. Every combo and list item carries its identifier as item data (location number, section,
// risk or coverage code). The handlers run the cores of CopyLocation_cr.

#include "ui_frmCopyLocation.h"
#include "worksheet/gridrow.h"

#include <QDialog>

namespace koru {

class frmCopyLocation : public QDialog, public Ui::frmCopyLocation {
    Q_OBJECT
public:
    // Creates and loads the screen, preset from the worksheet's current row; not shown.
    explicit frmCopyLocation(QWidget* parent = nullptr);

    QString m_level = QStringLiteral("C");  // "L" sections, "S" risks, "C" coverages are copied
    bool m_allTargets = false;               // into every other location, or every risk of a section
    bool m_copied = false;                   // the last pass copied something
    GridRow m_row;                           // the worksheet's current row at load
    bool m_filling = false;                  // a fill by code: the choices' handlers stay out

protected:
    void reject() override { cmdEXIT->click(); }
};

}  // namespace koru
