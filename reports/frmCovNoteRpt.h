#pragma once
// Report Selection of the cover notes: the reference group's reports and the fixed options. In the
// report group OK (or a double-click) opens the chosen report's screen; PrintCoverNote runs the
// chosen report on the rows its caller selects.

#include "ui_frmCovNoteRpt.h"

#include <QDialog>
#include <QStringList>

namespace koru {

class frmCovNoteRpt : public QDialog, public Ui::frmCovNoteRpt {
    Q_OBJECT
public:
    explicit frmCovNoteRpt(QWidget* parent = nullptr);

    // Runs the chosen report: its procedure with the literals given, the rows the selection
    // formula keeps. False, after a box saying why, at the first thing that fails.
    bool PrintCoverNote(const QStringList& literals, const QString& selectionFormula);

    // Chosen last: a report row's name, file and id, or an option's text.
    QString mstrChosenName, mstrChosenFile, mstrChosenId;

protected:
    void reject() override;
};

}  // namespace koru
