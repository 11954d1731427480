/*
 * Builds the import screen and ties the signals of its controls to core functions, which do the
 * work. Plain controls are connected through forms::bind, while the grids' clicks and key presses
 * are wrapped in forms::RunEvent here. The load core runs at the end of the constructor.
 */
#include "sections/marine/frmImpBankCertif.h"

#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "sections/marine/ImpBankCertif_cr.h"

namespace koru {

using namespace ImpBankCertif_cr;

frmImpBankCertif::frmImpBankCertif(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Turns a core that takes the form into a callable without arguments, as the bind calls below
    // need. The function pointer is captured by value, because the handlers outlive this
    // constructor's locals.
    const auto core = [this](bool (*f)(frmImpBankCertif&)) { return [this, f] { return f(*this); }; };
    forms::bind(txtFileName, &QLineEdit::textChanged, core(frmImpBankCertif_txtFileName_Change_Core));
    forms::bind(cmdSelectFile, &QPushButton::clicked, core(frmImpBankCertif_cmdSelectFile_Click_Core));
    forms::bind(cboOriginType, &QComboBox::currentIndexChanged, core(frmImpBankCertif_cboOriginType_Click_Core));
    forms::bind(cboMPNumbers, &QComboBox::currentIndexChanged, core(frmImpBankCertif_cboMPNumbers_Click_Core));
    // The last argument is the double-click handler; this grid is given an empty one, the second
    // grid a real one.
    forms::onGridClicks(
        MSFlexGrid1, [this] { forms::RunEvent({}, [this] { return frmImpBankCertif_MSFlexGrid1_Click_Core(*this); }); },
        {});
    forms::onGridClicks(
        MSFlexGrid2, [this] { forms::RunEvent({}, [this] { return frmImpBankCertif_MSFlexGrid2_Click_Core(*this); }); },
        [this] { forms::RunEvent({}, [this] { return frmImpBankCertif_MSFlexGrid2_DblClick_Core(*this); }); });
    // The key code comes as a reference and is captured as one, so the lambdas add no copy of it
    // on its way to the core.
    connect(MSFlexGrid2, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return frmImpBankCertif_MSFlexGrid2_KeyPress_Core(*this, keyAscii); });
    });
    forms::bind(cmdRead, &QPushButton::clicked, core(frmImpBankCertif_cmdRead_Click_Core));
    forms::bind(cmdSelectAll, &QPushButton::clicked, core(frmImpBankCertif_cmdSelectAll_Click_Core));
    forms::bind(cmdUnselectAll, &QPushButton::clicked, core(frmImpBankCertif_cmdUnselectAll_Click_Core));
    forms::bind(cmdImport, &QPushButton::clicked, core(frmImpBankCertif_cmdImport_Click_Core));
    forms::bind(cmdPrint, &QPushButton::clicked, core(frmImpBankCertif_cmdPrint_Click_Core));
    forms::bind(cmdLog, &QPushButton::clicked, core(frmImpBankCertif_cmdLog_Click_Core));
    forms::bind(cmdLoad, &QPushButton::clicked, core(frmImpBankCertif_cmdLoad_Click_Core));
    forms::bind(cmdRefresh, &QPushButton::clicked, core(frmImpBankCertif_cmdRefresh_Click_Core));
    forms::bind(cmdBack, &QPushButton::clicked, core(frmImpBankCertif_cmdBack_Click_Core));
    forms::bind(cmdCancel, &QPushButton::clicked, core(frmImpBankCertif_cmdCancel_Click_Core));
    // Comes after the connections, so signals set off while loading already find their handlers.
    forms::RunEvent({}, [this] { return frmImpBankCertif_Form_Load_Core(*this); });
}

}  // namespace koru
