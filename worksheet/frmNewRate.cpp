#include "worksheet/frmNewRate.h"

#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace koru {

frmNewRate::frmNewRate(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmNewRate"));
    setWindowTitle(QStringLiteral("Rating"));
    auto* layout = new QVBoxLayout(this);
    lblNotice = new QLabel(NotAvailableText(QStringLiteral("RatingWorksheet")), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    sprRating = new forms::Grid(this);
    sprRating->setObjectName(QStringLiteral("sprRating"));
    sprRating->setGridStyle(forms::Grid::Spreadsheet);
    cmdAdd = new QPushButton(QStringLiteral("&Add Location"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdOK = new QPushButton(QStringLiteral("&Next >>"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Nothing to add to or go on from while the worksheet is not there.
    cmdAdd->setEnabled(false);
    cmdOK->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    layout->addWidget(lblNotice);
    layout->addWidget(sprRating, 1);
    layout->addLayout(buttons);
    resize(900, 500);
    forms::markLoaded(this);
}

}  // namespace koru
