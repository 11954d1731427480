#pragma once
// User Detail: one user's profile (name, type and rights group, company and department, address,
// phone and fax, the default codes the sign-on takes and the override authority), shown and saved.

#include "platform/forms/loaded.h"
#include "ui_frmUserDetail.h"

#include <QDialog>

namespace koru {

class frmUserDetail : public QDialog, public Ui::frmUserDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmUserDetail(QWidget* parent = nullptr);

    // Selects in the list the entry whose code is the text; none when no entry has it.
    bool select_opt_this(QComboBox* list, const QString& code);
    // The required boxes are filled; false after the validation list named the empty ones.
    bool UsrDataValidation();
};

}  // namespace koru
