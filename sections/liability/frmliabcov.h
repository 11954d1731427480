#pragma once
// The additional liability details of the coverage in gGridRow ("Additional Liability Details"):
// its commercial branch, tariff and class, kept in the coverage's extension row. Opened by the
// worksheet for coverage screen "LIABCOV"; handlers only run the cores (liabcov_cr.h).

#include "ui_frmliabcov.h"

#include <QDialog>

namespace koru {

class frmliabcov : public QDialog, public Ui::frmliabcov {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmliabcov(QWidget* parent = nullptr);

    // The row's location and object numbers as decimal text, kept from the load on.
    QString LocNo, SectCd, RiskCd, CovCd;
    // The branch code the stored row gave.
    QString mstrComBranchCd;

    bool GetDefaultdata();
    // Fills the list from the code table of that kind ("treftab" or "tcombtab"); the code narrows
    // a treftab list and is the parent of a tcombtab one.
    bool treftab_tcombtab_read(const QString& listName, QWidget* list, qint16 width, const QString& code,
                               const QString& kind);

protected:
    // Escape is Cancel.
    void reject() override { CmdCancel->click(); }
};

}  // namespace koru
