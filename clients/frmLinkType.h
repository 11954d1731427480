#pragma once
// Type: asks whether the client the client search is creating is an individual or an
// organisation, presets that in the client in work and opens the client information screen.

#include "platform/forms/loaded.h"

#include "ui_frmLinkType.h"

#include <QDialog>

namespace koru {

class frmLinkType : public QDialog, public Ui::frmLinkType {
    Q_OBJECT
public:
    explicit frmLinkType(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
