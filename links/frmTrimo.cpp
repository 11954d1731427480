/*
 * Builds the TRIMO selection dialog and ties its menu, buttons, user list and grid to core
 * functions that hold the actual behaviour. Signals reach a core through the event runner, while
 * the public methods go through the step runner. The constructor does all the wiring first and
 * runs the load core last, so the load finds the menu, the default sequence and the connections in
 * place.
 */
#include "links/frmTrimo.h"

#include "links/TRIMO_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace koru {

using namespace TRIMO_cr;

frmTrimo::frmTrimo(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    menuBar = new QMenuBar(this);
    // Needs the layout that setupUi created; the layout then keeps the menu bar above the other
    // widgets.
    layout()->setMenuBar(menuBar);
    mnuOpt = menuBar->addMenu(QStringLiteral("&Display Sequence"));
    mnuOpt->setObjectName(QStringLiteral("mnuOpt"));
    mnuOpt->menuAction()->setProperty("tag", QStringLiteral("#974#"));
    // Each row gives the address of the member that is to hold the action, so the loop both
    // creates the action and stores it for the cores.
    const struct {
        QAction** action;
        const char *name, *caption, *tag;
        bool (*core)(frmTrimo&);
    } items[] = {{&InsNamSeq, "InsNamSeq", "&Insured Name", "#2874#", frmTrimo_InsNamSeq_Click_Core},
                 {&ClientSeq, "ClientSeq", "&DNB Number", "#2875#", frmTrimo_ClientSeq_Click_Core},
                 {&ProdNamSeq, "ProdNamSeq", "&Producer Name", "#2876#", frmTrimo_ProdNamSeq_Click_Core},
                 {&SubNoSeq, "SubNoSeq", "&Submission Number", "#2877#", frmTrimo_SubNoSeq_Click_Core}};
    for (const auto& item : items) {
        QAction* a = mnuOpt->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setProperty("tag", QString::fromLatin1(item.tag));
        // Qt toggles the clicked action before the core runs; with no QActionGroup the other three
        // keep their marks.
        a->setCheckable(true);
        *item.action = a;
        // The function pointer is copied because the table is local to the constructor and gone
        // when the menu is used.
        const auto core = item.core;
        connect(a, &QAction::triggered, this, [this, core] { forms::RunEvent({}, [this, core] { return core(*this); }); });
    }
    // Insured name is the starting sequence. setChecked does not emit triggered, so no sequence
    // core runs here.
    InsNamSeq->setChecked(true);
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return frmTrimo_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return frmTrimo_cmdCancel_Click_Core(*this); });
    // This signal also fires when code changes the index, not only on a user's choice.
    connect(cboUsrId, &QComboBox::currentIndexChanged, this,
            [this] { forms::RunEvent({}, [this] { return frmTrimo_cboUsrId_Click_Core(*this); }); });
    const auto highlight = [this](bool (*core)(frmTrimo&)) {
        forms::RunEvent({}, [this, core] { return core(*this); });
    };
    connect(grdTrimoSel, &QTableWidget::cellClicked, this,
            [highlight] { highlight(frmTrimo_grdTrimosel_Click_Core); });
    // Follows moves by keyboard as well as mouse; a click on another cell therefore runs this core
    // and then the click core, a click on the current cell only the latter.
    connect(grdTrimoSel, &QTableWidget::currentCellChanged, this,
            [highlight] { highlight(frmTrimo_grdTrimosel_KeyUp_Core); });
    connect(grdTrimoSel, &QTableWidget::cellDoubleClicked, this,
            [this] { forms::RunEvent({}, [this] { return frmTrimo_grdTrimoSel_DblClick_Core(*this); }); });
    forms::RunEvent({}, [this] { return frmTrimo_Form_Load_Core(*this); });
}

bool frmTrimo::check_trimo_grid() {
    // The core reports through the reference; if it never sets it, the answer stays true.
    bool result = true;
    forms::RunSteps({}, [this, &result] { return frmTrimo_check_trimo_grid_Core(*this, result); });
    return result;
}
bool frmTrimo::get_Trimo_grid_data() {
    bool result = true;
    forms::RunSteps({}, [this, &result] { return frmTrimo_get_Trimo_grid_data_Core(*this, result); });
    return result;
}
// The core's own return value goes to the step runner and is not passed on to the caller, here and
// in the four methods below.
void frmTrimo::load_Trimo_grid(const QVector<QStringList>& rows) {
    forms::RunSteps({}, [this, &rows] { return frmTrimo_load_Trimo_grid_Core(*this, rows); });
}
void frmTrimo::gridSI_pro() { forms::RunSteps({}, [this] { return frmTrimo_gridSI_pro_Core(*this); }); }
void frmTrimo::gridSC_pro() { forms::RunSteps({}, [this] { return frmTrimo_gridSC_pro_Core(*this); }); }
void frmTrimo::gridSP_pro() { forms::RunSteps({}, [this] { return frmTrimo_gridSP_pro_Core(*this); }); }
void frmTrimo::gridSS_pro() { forms::RunSteps({}, [this] { return frmTrimo_gridSS_pro_Core(*this); }); }

}  // namespace koru
