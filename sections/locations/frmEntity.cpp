/*
 * Runs the events and public methods of the entity dialog, each with a core step alone. The load
 * finishes in the constructor, so the form can then either be shown to the user or be driven
 * hidden through GetFirstEntity.
 */
#include "sections/locations/frmEntity.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "sections/locations/Entity_cr.h"

namespace koru {

using namespace Entity_cr;

frmEntity::frmEntity(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::bind(cmdOK, &QPushButton::clicked, {}, [this] { return frmEntity_cmdOK_Click_Core(*this); });
    forms::bind(cmdCancel, &QPushButton::clicked, {}, [this] { return frmEntity_cmdCancel_Click_Core(*this); });
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return frmEntity_Form_Load_Core(*this); });
}

void frmEntity::GetFirstEntity() {
    // The core may already have unloaded the form, hence the isLoaded test before Unload below.
    forms::RunEvent({}, [this] { return frmEntity_GetFirstEntity_Core(*this); });
    // Hidden, the screen cannot be closed by the user: it never outlives the acceptance.
    if (forms::isLoaded(this)) forms::Unload(this);
}

void frmEntity::FrmEntity_LoadEnqDetails() {
    forms::RunSteps({}, [this] { return frmEntity_FrmEntity_LoadEnqDetails_Core(*this); });
}

void frmEntity::FrmEntity_DisableControls() {
    forms::RunSteps({}, [this] { return frmEntity_FrmEntity_DisableControls_Core(*this); });
}

// The position comes back through index, which the lambda captures by reference; the core gets no
// form, only the list to search.
void frmEntity::FrmEntity_locate_rec_in_list_entity(qint16& index, const QWidget* list, const QString& entity) {
    forms::RunSteps({}, [&] { return frmEntity_FrmEntity_locate_rec_in_list_entity_Core(index, list, entity); });
}

}  // namespace koru
