#pragma once
// "Document Viewer": the document View of "Policy Documents" expanded, shown read-only with when
// and by whom it was printed, scrolled ten lines a click, and reprinted with a reason.

#include "platform/forms/loaded.h"

#include "ui_frmDocViewer.h"

#include <QDialog>

namespace koru {

class frmDocViewer : public QDialog, public Ui::frmDocViewer, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmDocViewer(QWidget* parent = nullptr);

    // The container's document is laid out: the scroll buttons scroll it.
    bool appIsRunning = false;

    void QueryUnload(bool& cancel, int unloadMode) override;
};

}  // namespace koru
