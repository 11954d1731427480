#pragma once
// The one interface over the two general-information screens (the full screen frmGInfoML and
// the quick-quote screen): the controls the cores reach by name, the screen state both keep
// between events, the public methods with their arguments and results, and the test "is this
// the full screen". Every event and method runs its before-hook, core and after-hook from the
// event table (ginfo_events.h).

#include "money/currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace koru::forms {
class AmountEdit;
class ColumnCombo;
class CountEdit;
class DateEdit;
class FormattedEdit;
class Grid;
}  // namespace koru::forms

namespace koru {

class clsCHNProducer;
class frmGInfoML;

// The controls both screens carry under these names; arrays are the old control arrays (name_N
// on the form). X(type, name) for one control, A(type, name, count) for an array.
#define KORU_GINFO_CONTROLS(X, A)                                                                             \
    X(QTabWidget, SSTab)                                                                                       \
    X(forms::ColumnCombo, cmbProdList) X(QComboBox, cmbProductType) X(QComboBox, cmbInstallOption)            \
    X(QComboBox, cmbLinks) X(forms::ColumnCombo, cmbUnderWriterID)                                            \
    X(QLineEdit, txtRefText) X(QLineEdit, txtPolicy) X(QLineEdit, txtCertNo) X(QLineEdit, txtRenewalCertNo)   \
    X(QLineEdit, txtEndorsement) X(QLineEdit, txtPolicyStatus)                                                 \
    X(QLineEdit, txtClientID) X(QLineEdit, txtInsuredName) X(QLineEdit, txtDBNumber) X(QLineEdit, txtCountry) \
    X(QLineEdit, txtBookName) X(forms::DateEdit, txtEffectiveDate) X(forms::FormattedEdit, txtRUTNo)          \
    X(QCheckBox, chkMailLocn1) X(QCheckBox, chkQuilvanto) X(QRadioButton, optMarketSegmMajor)                 \
    X(forms::DateEdit, txtInceptDt) X(forms::DateEdit, txtExpDt) X(forms::DateEdit, txtEndorEffDt)            \
    X(forms::DateEdit, txtEndorExpDt) X(forms::DateEdit, txtEndAppDt) X(forms::DateEdit, txtProposalDt)       \
    X(forms::DateEdit, txtInstallDate) X(QLineEdit, txtEffectiveTime) X(QLineEdit, txtUnderwritingYear)       \
    X(QLineEdit, txtMasterPolicy) X(QPushButton, cmdMasterPolicy) X(QLabel, lblMasterPolicy)                  \
    X(QGroupBox, framasterPolicy) X(QRadioButton, optPrimary) X(QRadioButton, optExcess)                      \
    X(QGroupBox, fraUnderWriterID) X(QGroupBox, fraAdmin) A(QRadioButton, optAdmin, 3)                        \
    X(QGroupBox, fraClaimind) X(QLabel, lblClaimInd) X(QPushButton, cmdpolexperience) X(QLabel, lblCount)     \
    X(QLabel, lblBookName) X(QLabel, lblDateChanged) X(QLabel, lblEndAppDt) X(QLabel, lblEndorEffDt)          \
    X(QLabel, lblEndorExpDt) X(QGroupBox, fraProdInfo) X(QGroupBox, fraMagtInfo) X(QGroupBox, fraAddlProducer)\
    X(QLineEdit, txtProdNo) X(QLineEdit, txtProducerCd) X(QLineEdit, txtSubProdNo)                            \
    X(QLineEdit, txtSubProducerCd) X(QLineEdit, txtAddlProducer) X(QLineEdit, txtAddlProducerCd)              \
    A(forms::AmountEdit, txtComm, 3) A(forms::AmountEdit, txtParticipation, 3) A(QRadioButton, optPct, 3)     \
    A(QRadioButton, optAmount, 3) X(QCheckBox, chkBordereaux) X(QCheckBox, chkBordereaux2)                    \
    X(QCheckBox, chkBorderaux3) X(QPushButton, cmdInsData) X(QPushButton, cmdComments)                        \
    X(QPushButton, cmdPolicyDetail) X(QPushButton, cmdGenLnOK) X(QPushButton, cmdGenLnCancel)                 \
    X(QAction, mnuFile) X(QAction, mnuPrint) X(QAction, mnuProposal) X(QAction, mnuScreen) X(QAction, mnuUtil)\
    X(QAction, mnuExcel) X(QAction, mnuGenInfo) X(QAction, mnuCopyPolicy) X(QAction, mnuPolicyDetails)        \
    X(QAction, mnuPolicyRemarks) X(QAction, mnuInsuredData) X(QAction, mnuWithdrawal)                         \
    X(QAction, mnuNCDVerification) X(QAction, mnuEntitlement) X(QAction, PaymentHistory)

#define KORU_GINFO_MEMBER(type, name) type* name = nullptr;
#define KORU_GINFO_ARRAY(type, name, n) std::array<type*, n> name{};

struct GInfoControls {
    KORU_GINFO_CONTROLS(KORU_GINFO_MEMBER, KORU_GINFO_ARRAY)

    // Finds every control on the form by its name (a menu's own action for a menu); gives the
    // names it did not find.
    QStringList bindControls(QWidget* form);
};

// The event's own arguments, the method's arguments and its result, handed by reference to the
// hooks and the core in that order; what one step writes the next sees.
struct GInfoArgs {
    qint16 KeyCode = 0;
    qint16 Shift = 0;
    qint16 KeyAscii = 0;
    qint16 Index = 0;
    qint16 UnloadMode = 0;
    qint32 Col = 0;  // the producer grid's cell
    qint32 Row = 0;
    bool Cancel = false;
    QStringList texts;      // text arguments in their order (strFetchAllFg, EffectiveDate ...)
    QList<qint16> numbers;  // number arguments in their order (duplicate_check ...)
    QWidget* list = nullptr;  // locate_rec_in_product_list's combo
    std::shared_ptr<clsCHNProducer> producer;  // sRelatedProducer's cProd and bFormLoadFg
    bool formLoad = false;
    QVariant result;          // a method's result: starts False, 0 or empty
};

class GInfoScreen : public GInfoControls {
public:
    virtual ~GInfoScreen() = default;

    virtual QWidget* widget() = 0;
    // The full screen, or nullptr for the quick-quote screen.
    virtual frmGInfoML* fullScreen() { return nullptr; }
    bool isFullScreen() { return fullScreen() != nullptr; }

    // Runs the named event's three steps inside the error trap: an escaping error ends in the
    // "Error Number" box and the screen stays open. True when every step returned True.
    bool runEvent(const QString& name, GInfoArgs& args);
    bool runEvent(const QString& name);
    // The same for a public method: an error goes on to the caller.
    bool runMethod(const QString& name, GInfoArgs& args);
    bool runMethod(const QString& name);
    // Connects the controls both screens share to their events (the form's constructor).
    void wireSharedEvents(QWidget* form);
    // The formats of the shared controls: the tax id's mask, the lists' columns, the decimals.
    void setUpSharedControls();
    // The query-unload event with its mode; true when the screen lets itself be unloaded.
    void runQueryUnload(bool& cancel, int unloadMode);
    // A control's plain event (a click, a text change, focus); a screen may put steps of its own
    // around one.
    virtual void raise(const QString& event);

    // --- Public methods of both screens ----------------------------------------------------------
    void Load_UnderWriterID(const QString& strFetchAllFg);
    void AdminIndicator();
    void ChangeListLang();
    qint16 Endorsement_Count();
    void Fin_Clmade();
    QString GetDateRuleCode();
    void InitProductList(const QString& strProducerCode, const QString& strProductCode);
    void ReloadProdList();
    void ProcessProdList();
    bool IsProductListEnabledForNewBusiness();
    void ProcessInceptionDate();
    void ProcessEndorEffectDate();
    void GetBookName(const QString& EffectiveDate);
    void SetBookEffectiveName(const QString& EffectiveDate);
    void load_client_data();
    void load_commis();
    bool InsertPolicyDetails();
    bool WipExists();
    void MasterPolicyM2W();
    bool SubMLGINFOXQ5Conv();
    bool ValidateInput();
    QString PrepareGenScreenBuf(qint16 duplicate_check);
    void ShowRatingScreen();
    // False when the server did not take the tax row or could not give the commission rows.
    bool GetCharge();
    bool PolicyRow();
    bool Chkuwriproducts(const QString& prod);
    qint16 locate_rec_in_product_list(QWidget* comb, const QString& match_code, qint16 concat_length,
                                      qint16 max_length);
    void ProcessInstallDate();
    void ProcessInstallDate(qint16& installmentFlag);

    // --- Screen state, kept between events -------------------------------------------------------
    QString m_strProdCommSrc;
    QString m_strSubProdCommSrc;
    QString m_strLoadedProductCd;
    QString m_strProdEffDt;
    QString m_dtEndorExpDt;
    QString m_strEndorExpDt;
    QString m_strExtPolPeriodDt;
    bool m_bCheckInceptDt = false;
    QString m_strInceptDtRef;
    QString m_strProdNameOnEntry;
    QString m_strSubProdNameOnEntry;
    qint16 m_bProdRemoved = 0;
    qint16 m_bSubProdRemoved = 0;
    QString m_strBordereauxFg;
    QString m_strLinkTypeCd;
    QString m_strMasterPolicyFg;
    QString m_strMasterPolicyNo;
    std::vector<Currency> m_acurConvAmounts;
    std::vector<Currency> m_acurConvResults;
    // The two commission texts in the policy currency while the boxes show converted amounts;
    // empty while the boxes show the policy currency.
    QStringList m_astrPolCurComm;
    QString m_strScreenCaption;
    bool m_bLoading = false;
    // The entries as the load left them or the last save stored them (GInfoCancel_cr.h).
    QString entriesKept_;
};

// The general-information screen in use (gfrmGInfo's loaded screen), or nullptr.
GInfoScreen* LoadedGInfoScreen();

}  // namespace koru
