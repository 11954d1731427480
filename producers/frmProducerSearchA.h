#pragma once
// Producers Search: finds producers by code or by name and kind, for producer maintenance from
// the main menu (view, change, create, link producers) or as the picker of a screen that wants a
// producer in one of the three record copies.

#include "common/services/producer_record.h"
#include "platform/forms/loaded.h"

#include "ui_frmProducerSearchA.h"

#include <QDialog>

namespace koru {

class frmProducerSearchA : public QDialog, public Ui::frmProducerSearchA, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerSearchA(QWidget* parent = nullptr);

    // The screen's public methods; each runs its before-hook, core and after-hook.
    bool DisplayGridLabels();
    // Loads and shows the producer of the current row; false only when that row has no code.
    bool DisplayChange();
    // The name search on Enter; the key comes back unchanged.
    qint16 search_type(qint16 key);
    // The not-found message (a question offering a creation to a user who may create); always 0.
    qint16 PRODUCER_MSG(const QString& lastName, const QString& firstName);
    // Carries out giProducerAction on the selected row.
    bool prod_state_set();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    // Kept for the life of the screen: the copies Cancel gives back, the link state (1 not
    // linking, 2 linking), whether an opener waits for a producer (the start text was not "-1"),
    // and whether creating and opening for change are allowed: the user held CreateProducer when
    // the screen loaded and no opener waits.
    ProducerRecord keptMain, keptSub;
    qint16 linkState = 1;
    bool picking = false;
    bool canCreate = false;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void wire();
    bool arrowKey_ = false;  // the grid's cursor is being moved by an arrow key
};

}  // namespace koru
