#pragma once
// "Document Printing": for one user at a time, the printer each document goes to and whether its
// printing is deferred; OK saves the rows that were changed.

#include "platform/forms/loaded.h"

#include "ui_frmDocPrinting.h"

#include <QDialog>

namespace koru {

class frmDocPrinting : public QDialog, public Ui::frmDocPrinting, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmDocPrinting(QWidget* parent = nullptr);
};

}  // namespace koru
