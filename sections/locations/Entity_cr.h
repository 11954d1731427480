#pragma once
// The cores of the entity screen (frmEntity): its load, OK, Cancel, the hidden acceptance of the
// first entity and the public methods. They reach the controls of the screen they are given.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace koru {

class frmEntity;

namespace Entity_cr {

bool frmEntity_Form_Load_Core(frmEntity& s);
bool frmEntity_cmdOK_Click_Core(frmEntity& s);
bool frmEntity_cmdCancel_Click_Core(frmEntity& s);
bool frmEntity_GetFirstEntity_Core(frmEntity& s);
bool frmEntity_FrmEntity_LoadEnqDetails_Core(frmEntity& s);
bool frmEntity_FrmEntity_DisableControls_Core(frmEntity& s);
bool frmEntity_FrmEntity_locate_rec_in_list_entity_Core(qint16& index, const QWidget* list, const QString& entity);

}  // namespace Entity_cr
}  // namespace koru
