#pragma once
// Labels Help: the pick list of the label entry screen. Every label (or message) of the language
// being maintained in one list sorted on the chosen key, narrowed by a filter as the user types,
// the picked number handed back through gstrLabelHelpText.

#include "platform/forms/loaded.h"
#include "ui_frmLabelHelp.h"

#include <QDialog>

namespace koru {

class frmLabelHelp : public QDialog, public Ui::frmLabelHelp, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmLabelHelp(QWidget* parent = nullptr);

    // (Re)fills the list from the database in the chosen order.
    void LoadAllLblMsgs();
    // The index of the first entry the filter finds between the bounds, or -2 for none.
    int Search(int& plStart, int& plEnd);

    bool mbFilterKeyed = false;      // a key was typed in the filter: only then its change searches
    bool mbIgnoreNextClick = false;  // the search moves the selection: that Click copies nothing

protected:
    void reject() override;
};

}  // namespace koru
