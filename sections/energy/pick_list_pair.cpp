#include "sections/energy/pick_list_pair.h"

#include "common/services/codelists.h"
#include "platform/forms/bind.h"
#include "platform/forms/controls.h"
#include "sections/energy/CHNEnergyProducts_cr.h"

#include <QAbstractButton>
#include <QListWidget>

namespace koru {

using namespace CHNEnergyProducts_cr;

PickListPair::PickListPair(QListWidget* from, QListWidget* to, QAbstractButton* choose, QAbstractButton* back)
    : QObject(from), from_(from), to_(to), choose_(choose), back_(back) {
    forms::bind(choose_, &QAbstractButton::clicked, [this] { return MovePickItemToChosen(from_, to_); });
    forms::bind(back_, &QAbstractButton::clicked, [this] { return MovePickItemBack(from_, to_); });
    // A double-click presses the list's button, so it runs the button's whole chain.
    connect(from_, &QListWidget::itemDoubleClicked, this, [this] { forms::setValue(choose_, 1); });
    connect(to_, &QListWidget::itemDoubleClicked, this, [this] { forms::setValue(back_, 1); });
}

void PickListPair::chooseStored(const QString& code) {
    const int at = FindListIndexByPaddedCode(from_, code, kEnergyListWidth);
    if (at < 0) return;
    from_->setCurrentRow(at);
    forms::setValue(choose_, 1);
}

QStringList PickListPair::chosenCodes() const { return PickListCodes(to_); }

}  // namespace koru
