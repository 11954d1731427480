#pragma once
// The TRIMO selection ("Trimo Selection"): an underwriter's TRIMO records in one of four display
// sequences (insured name, D&B number, producer, submission number) chosen from its menu; OK on
// a ready record hands its WIP to the general information as a new business. Handlers only run
// the cores (TRIMO_cr.h).

#include "ui_frmTrimo.h"

#include <QDialog>

class QAction;
class QMenu;
class QMenuBar;

namespace koru {

class frmTrimo : public QDialog, public Ui::frmTrimo {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmTrimo(QWidget* parent = nullptr);

    QMenuBar* menuBar = nullptr;
    QMenu* mnuOpt = nullptr;
    QAction* InsNamSeq = nullptr;
    QAction* ClientSeq = nullptr;
    QAction* ProdNamSeq = nullptr;
    QAction* SubNoSeq = nullptr;

    // Public methods, each through its hooks.
    bool check_trimo_grid();
    bool get_Trimo_grid_data();
    void load_Trimo_grid(const QVector<QStringList>& rows);
    void gridSI_pro();
    void gridSC_pro();
    void gridSP_pro();
    void gridSS_pro();
};

}  // namespace koru
