#pragma once
// The progress window: a percentage bar (panProgress) and a line of text (panInfo), modeless,
// shown by long operations. Its callers drive it; it only translates and centres itself.

#include "ui_frmProgress.h"

#include <QDialog>

namespace koru {

class frmProgress : public QDialog, public Ui::frmProgress {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);
};

// The loaded progress window, loaded first when there is none.
frmProgress* LoadProgressForm();

}  // namespace koru
