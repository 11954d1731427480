#pragma once
// The request selection: the user types a request number or searches the requests by office, D&B
// number and client name and picks one; Display hands the loaded request back, or nothing when the
// user cancels. Its handlers hold its logic.

#include "platform/gateways/gateways.h"

#include "ui_frmDURLRequestSelection.h"

#include <QDialog>

#include <optional>

namespace koru {

class KeyCollection;
class clsLabelSource;
class clsMessageSource;

class frmDURLRequestSelection : public QDialog, public Ui::frmDURLRequestSelection {
    Q_OBJECT
public:
    explicit frmDURLRequestSelection(QWidget* parent = nullptr);

    // Shows the screen modally; the request the user took, or nothing.
    static std::optional<gateways::DURLRequest> Display(const clsMessageSource& objMessage,
                                                        const clsLabelSource& objLabel,
                                                        gateways::LossHistoryGateway* objDURLConnection,
                                                        const KeyCollection& colOffices);
    // What Display does before it shows the screen: request-number mode, the captions, the sources.
    void SetUp(const clsMessageSource& objMessage, const clsLabelSource& objLabel,
               gateways::LossHistoryGateway* objDURLConnection, const KeyCollection& colOffices);
    void AssignLabels(const clsLabelSource& objLabel);
    void DebugLabels() {}

    // While shown: what Display was given, the search and the request to hand back.
    const KeyCollection* mcolOffices = nullptr;
    const clsMessageSource* mobjMessage = nullptr;
    gateways::LossHistoryGateway* mobjConnection = nullptr;
    gateways::DURLRequestList mobjRequestList;
    std::optional<gateways::DURLRequest> mobjResult;

private:
    void Form_Load();
    void optRequestNumber_Click();
    void optSelectionCriteria_Click();
    void cmdSelect_Click();
    void cmdClear_Click();
    void lvRequestList_Click();
    void lvRequestList_DblClick();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Loads the request of the selected row or the typed number; false after its message.
    bool loadChosen(bool byNumber, const QString& number);
    // A request neither accepted nor cleared: said, and no result.
    bool statusRefused();
    void paint(QWidget* w, bool white);
};

}  // namespace koru
