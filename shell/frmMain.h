#pragma once
// The main menu: a panel of command buttons and their twins under Options. Each command sets
// the state of its transaction and opens its first screen; closing the menu is the way out of
// the program.

#include "platform/forms/loaded.h"
#include "ui_frmMain.h"

#include <QMainWindow>

#include <vector>

namespace koru {

class frmMain : public QMainWindow, public Ui::frmMain, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Loads the screen (its load runs); not shown.
    explicit frmMain(QWidget* parent = nullptr);

    // The window's own, not the generated members of the same names.
    using QMainWindow::centralWidget;
    using QMainWindow::menuBar;

    // The 21 command buttons and their menu twins.
    struct CommandPair {
        QPushButton* button;
        QAction* menu;
    };
    const std::vector<CommandPair>& commandPairs() const { return pairs_; }

    // Click handlers (the menu twins run the same).
    void cmdNewBusiness_Click();
    void cmdQkQuote_Click();
    void cmdMarineCertificates_Click();
    void cmdPolicyMaint_Click();
    void mnuExit_Click();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void wire();

    std::vector<CommandPair> pairs_;
};

}  // namespace koru
