/*
 * Connects the buttons and the grid of the read-only clause view to the cores in
 * StdEndorsementView_cr. The constructor sets both marks and binds the handlers before it runs the
 * load core, so the core finds them ready. Escape presses the Close button and so takes the same
 * path as a click on it.
 */
#include "policy/endorsements/frmStdEndorsementView.h"

#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "policy/endorsements/StdEndorsementView_cr.h"

#include <QPainter>
#include <QPixmap>

namespace koru {

namespace {

// A small mark drawn once: a dark red cross for a deleted element, nothing for the hidden one.
QPixmap deletedMark() {
    QPixmap p(11, 11);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QPen(Qt::darkRed, 2));
    painter.drawLine(2, 2, 8, 8);
    painter.drawLine(8, 2, 2, 8);
    return p;
}

// As large as the cross; the fill is needed because a new pixmap starts with undefined pixels.
QPixmap blankMark() {
    QPixmap p(11, 11);
    p.fill(Qt::transparent);
    return p;
}

}  // namespace

frmStdEndorsementView::frmStdEndorsementView(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    PicDeleted->setPixmap(deletedMark());
    picHidden->setPixmap(blankMark());
    forms::markLoaded(this);
    forms::bind(cmdClose, &QPushButton::clicked, [this] { return StdEndorsementView_cr::cmdClose_Click_Core(*this); });
    forms::bind(cmdExpand, &QPushButton::clicked, [this] { return StdEndorsementView_cr::cmdExpand_Click_Core(*this); });
    forms::bind(cmdCollapse, &QPushButton::clicked,
                [this] { return StdEndorsementView_cr::cmdCollapse_Click_Core(*this); });
    connect(sprdStdEnd, &forms::Grid::DblClick, this, [this](int col, int row) {
        forms::RunEvent({}, [&] { return StdEndorsementView_cr::sprdStdEnd_DblClick_Core(*this, col, row); });
    });
    // The key is passed by reference, so the core can change it for the grid.
    connect(sprdStdEnd, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return StdEndorsementView_cr::sprdStdEnd_KeyPress_Core(*this, keyAscii); });
    });
    forms::RunEvent({}, [this] { return StdEndorsementView_cr::Form_Load_Core(*this); });
}

// The core gets the caller's own cancel flag and can set it to keep the view open.
void frmStdEndorsementView::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return StdEndorsementView_cr::Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// Escape leaves as Close does.
void frmStdEndorsementView::reject() { cmdClose->click(); }

}  // namespace koru
