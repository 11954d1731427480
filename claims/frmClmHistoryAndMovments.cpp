/*
 * Builds the claims experience dialog and hands its events and public methods to the cores in
 * ClmHistr_CR, which do the screen's work. The constructor lays out the controls, adds the menu,
 * connects the signals and then runs the load core, so the load has already run when the new
 * object reaches its caller. User actions pass through forms::RunEvent and the public methods
 * through forms::RunSteps. Both give the core this object, so state shared between calls lives in
 * its fields and controls.
 */
#include "claims/frmClmHistoryAndMovments.h"

#include "claims/ClmHistr_cr.h"
#include "platform/forms/control_array.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace koru {

using namespace ClmHistr_CR;

// The order matters: setupUi creates the controls that the later lines look up by name, and the
// load core comes last because it needs the menu and the connected controls in place.
frmClmHistoryAndMovments::frmClmHistoryAndMovments(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    menuBar = new QMenuBar(this);
    layout()->setMenuBar(menuBar);
    mnuScreens = menuBar->addMenu(QStringLiteral("Screens"));
    mnuScreens->setObjectName(QStringLiteral("mnuScreens"));
    // The index is the command's identity, not its position: it names the action and is the number
    // the core receives. Choosing "Rating Grid", for example, runs Sub_mnuScreens_Click_Core with
    // 13.
    const struct {
        int index;
        const char* caption;
        const char* keys;
    } items[] = {{10, "Coinsurance", "Ctrl+C"},
                 {11, "Policy Details Screen", "Ctrl+D"},
                 {12, "Policy/Premium Summary Screens", "Ctrl+S"},
                 {13, "Rating Grid", "Ctrl+G"},
                 {14, "Reinsurance", "Ctrl+I"}};
    for (const auto& item : items) {
        QAction* a = mnuScreens->addAction(QString::fromLatin1(item.caption));
        // Sub_mnuScreens(i) finds the action by this name, so both must build it the same way;
        // index 10 gives "Sub_mnuScreens_10".
        a->setObjectName(QStringLiteral("Sub_mnuScreens_%1").arg(item.index));
        a->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
        addAction(a);  // the shortcut works wherever the focus is
        // Copied into the lambda by value, because the items table is local and is gone when the
        // action is triggered later.
        const int index = item.index;
        connect(a, &QAction::triggered, this,
                [this, index] { forms::RunEvent({}, [this, index] { return Sub_mnuScreens_Click_Core(*this, index); }); });
    }
    forms::DetachPanel(SSPanels_10);
    // The buttons are found from their names, so one added to the SSCommands array in the form is
    // connected without a change here.
    for (const int index : forms::ArrayIndexes(this, QStringLiteral("SSCommands")))
        connect(SSCommands(index), &QPushButton::clicked, this, [this, index] { SSCommands_Click(index); });
    // A pick from the list (by mouse or keys), not a change made by code.
    for (const int index : {2, 100, 101})
        connect(ComboBoxes(index), &QComboBox::activated, this, [this, index] { ComboBoxes_Click(index); });
    // The same three lists as above; an index added to one loop usually belongs in the other.
    for (const int index : {2, 100, 101})
        forms::onKeyPress(ComboBoxes(index), [this, index](qint16& key) {
            // The key is passed by reference through to the core, so a change the core makes to it
            // reaches onKeyPress. The reference is good only during this call.
            forms::RunEvent({}, [this, index, &key] { return ComboBoxes_KeyPress_Core(*this, index, key); });
        });
    // Unlike the lists' activated signal, currentChanged also fires when code switches the tab, so
    // a tab change made by the load core runs SSTab_Click_Core too. The connection comes after
    // setupUi, so the initial tab set there does not.
    connect(SSTab, &QTabWidget::currentChanged, this,
            [this] { forms::RunEvent({}, [this] { return SSTab_Click_Core(*this); }); });
    forms::RunEvent({}, [this] { return Form_Load_Core(*this); });
}

QLineEdit* frmClmHistoryAndMovments::TextBoxes(int i) const { return forms::ArrayItem<QLineEdit>(this, "TextBoxes", i); }
QComboBox* frmClmHistoryAndMovments::ComboBoxes(int i) const { return forms::ArrayItem<QComboBox>(this, "ComboBoxes", i); }
QLabel* frmClmHistoryAndMovments::Labels(int i) const { return forms::ArrayItem<QLabel>(this, "Labels", i); }
QPushButton* frmClmHistoryAndMovments::SSCommands(int i) const { return forms::ArrayItem<QPushButton>(this, "SSCommands", i); }
QWidget* frmClmHistoryAndMovments::Frames(int i) const { return forms::ArrayItem<QWidget>(this, "Frames", i); }
forms::Grid* frmClmHistoryAndMovments::Grids(int i) const { return forms::ArrayItem<forms::Grid>(this, "Grids", i); }
QAction* frmClmHistoryAndMovments::Sub_mnuScreens(int i) const {
    // Gives null when no menu command has this index; the lookup is recursive, as the action
    // belongs to the menu and not directly to the dialog.
    return findChild<QAction*>(QStringLiteral("Sub_mnuScreens_%1").arg(i));
}

// Reached from the button's clicked signal, and public so that other code can run the command by
// index without the button.
void frmClmHistoryAndMovments::SSCommands_Click(int index) {
    forms::RunEvent({}, [this, index] { return SSCommands_Click_Core(*this, index); });
}
void frmClmHistoryAndMovments::ComboBoxes_Click(int index) {
    forms::RunEvent({}, [this, index] { return ComboBoxes_Click_Core(*this, index); });
}

void frmClmHistoryAndMovments::Load_labels() { forms::RunSteps({}, [this] { return Load_labels_Core(*this); }); }
void frmClmHistoryAndMovments::Load_General_Info(const QString& policyNo, qint32 endorNo, const QString& renewalCertNo,
                                                 const QString& appMode, const QString& office) {
    forms::RunSteps({}, [&] { return Load_General_Info_Core(*this, policyNo, endorNo, renewalCertNo, appMode, office); });
}
// The type of the first argument picks the core: a list is passed on as the items, a single string
// as a command.
void frmClmHistoryAndMovments::Load_ComboBox(const QStringList& items, const QString& firstItem, QComboBox* combo) {
    forms::RunSteps({}, [&] { return Load_ComboBox_Core(*this, items, firstItem, combo); });
}
void frmClmHistoryAndMovments::Load_ComboBox(const QString& command, const QString& firstItem, QComboBox* combo) {
    forms::RunSteps({}, [&] { return Load_ComboBox_Core(*this, command, firstItem, combo); });
}
void frmClmHistoryAndMovments::load_clmsummary(const QString& office, const QString& policyNo, qint32 certNo,
                                               qint32 year, const QString& claimNo, const QString& status,
                                               qint32 messageNo, const QString& attachment) {
    forms::RunSteps({}, [&] {
        return load_clmsummary_Core(*this, office, policyNo, certNo, year, claimNo, status, messageNo, attachment);
    });
}
void frmClmHistoryAndMovments::load_prmclm_experience(const QString& office, const QString& policyNo, qint32 certNo,
                                                      qint32 year) {
    forms::RunSteps({}, [&] { return load_prmclm_experience_Core(*this, office, policyNo, certNo, year); });
}
void frmClmHistoryAndMovments::Load_Clmsummery_gen_info(const QString& year) {
    forms::RunSteps({}, [&] { return Load_Clmsummery_gen_info_Core(*this, year); });
}
bool frmClmHistoryAndMovments::sLoadPrevLossClaimDtl() {
    // The core's own return value goes to RunSteps, so the answer travels through this reference
    // instead. It stays true unless the core sets it to false.
    bool result = true;
    forms::RunSteps({}, [&] { return sLoadPrevLossClaimDtl_Core(*this, result); });
    return result;
}
void frmClmHistoryAndMovments::load_grd_Header() { forms::RunSteps({}, [this] { return load_grd_Header_Core(*this); }); }
void frmClmHistoryAndMovments::load_grd_clmsummary(const QVector<QStringList>& rows) {
    forms::RunSteps({}, [&] { return load_grd_clmsummary_Core(*this, rows); });
}
void frmClmHistoryAndMovments::load_grd_prmclm_experience(const QVector<QStringList>& rows) {
    forms::RunSteps({}, [&] { return load_grd_prmclm_experience_Core(*this, rows); });
}
void frmClmHistoryAndMovments::Calc_Totals() { forms::RunSteps({}, [this] { return Calc_Totals_Core(*this); }); }

void frmClmHistoryAndMovments::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // With the search panel open, Escape goes to its button 10 and leaves the screen alone; a
        // second Escape, with the panel hidden, reaches button 0. Using click() sends both through
        // SSCommands_Click, as a mouse click would.
        if (SSPanels_10->isVisible()) SSCommands(10)->click();
        else if (SSCommands(0)->isEnabled()) SSCommands(0)->click();
        // The key is used up even when button 0 is disabled. Passing it on would let QDialog
        // reject the dialog and so bypass the Cancel command.
        return;
    }
    // Other keys, and Escape with a modifier, keep QDialog's handling, such as Enter pressing the
    // default button.
    QDialog::keyPressEvent(event);
}

}  // namespace koru
