#include "sections/schedules/frmCopyLocation.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/schedules/CopyLocation_cr.h"

namespace koru {

using namespace CopyLocation_cr;

frmCopyLocation::frmCopyLocation(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const struct {
        QRadioButton* button;
        const char* option;
    } options[] = {{OptSection, "OptSection"}, {optsecloc, "optsecloc"},     {OptRisk, "OptRisk"},
                   {OptCoverage, "OptCoverage"}, {OptCovRisk, "OptCovRisk"}, {optLocation, "optLocation"}};
    for (const auto& o : options) {
        const QString option = QString::fromLatin1(o.option);
        forms::bind(o.button, &QRadioButton::clicked, {}, [this, option] { return OptionChosen(*this, option); });
    }
    const struct {
        QComboBox* combo;
        bool (*core)(frmCopyLocation&);
    } choices[] = {{cmbLocation, cmbLocation_Click},     {cmBSection, cmBSection_Click},
                   {cmbRisk, cmbRisk_Click},             {cmbToLocation, cmbToLocation_Click},
                   {cmbToSection, cmbToSection_Click},   {cmbToRisk, cmbToRisk_Click}};
    for (const auto& c : choices) {
        auto core = c.core;
        forms::bind(c.combo, &QComboBox::activated, {}, [this, core] { return m_filling || core(*this); });
    }
    forms::bind(cmdCopy, &QPushButton::clicked, {}, [this] { return cmdCopy_Click(*this); });
    forms::bind(cmdEXIT, &QPushButton::clicked, {}, [this] { return cmdEXIT_Click(*this); });
    connect(lstcoverage, &QListWidget::itemSelectionChanged, this, [this] { RefreshCopyEnabled(*this); });
    forms::onKeyPress(txtCopies, [this](qint16& key) {
        forms::RunEvent({}, [this, &key] { return frmCopyLocation_txtCopies_KeyPress_Core(*this, key); });
    });
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return frmCopyLocation_Form_Load_Core(*this); });
}

}  // namespace koru
