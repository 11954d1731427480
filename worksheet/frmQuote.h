#pragma once
// Quote History: the quoted iterations of the WIP in work with their remarks, date, premium and
// user; the remarks of a line can be changed while the WIP is quoted in new business or renewal.

#include "ui_frmQuote.h"

#include <QDialog>

namespace koru {

class frmQuote : public QDialog, public Ui::frmQuote {
    Q_OBJECT
public:
    explicit frmQuote(QWidget* parent = nullptr);

protected:
    // Escape leaves as Close does.
    void reject() override { cmdClose->click(); }
};

}  // namespace koru
