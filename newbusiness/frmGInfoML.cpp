/*
 * Sets up the full general information screen and turns its signals, window events and public
 * calls into named events and methods. These run through runEvent and runMethod, with a GInfoArgs
 * that carries parameters in and results out. The constructor binds the controls by name, prepares
 * the producer grid, connects the signals and only then loads. While m_bLoading is set, values
 * arriving in the controls come from the load and must not count as the user's. The manual
 * endorsement count, the market segment and the filling from a submission are worked here
 * directly.
 */
#include "newbusiness/frmGInfoML.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/policylookup.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/numtext.h"
#include "newbusiness/GInfoCancel_cr.h"
#include "newbusiness/GInfoLoad_cr.h"
#include "newbusiness/ginfo_events.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QLayout>

namespace koru {

namespace {

// Looks the control up by type and object name. One that is not found leaves the member null and
// adds its name to missing, so a single pass reports the gaps instead of stopping at the first.
template <typename T>
void bindOne(QWidget* form, T*& member, const QString& name, QStringList& missing) {
    member = form->findChild<T*>(name);
    if (!member) missing << name;
}

// The low byte is red in this order; read as RGB the same value would be blue.
constexpr qint32 kRed = 0x0000FF;  // BGR

}  // namespace

// Expands once for each entry of KORU_GINFOML_CONTROLS, the list that also declares the members in
// the header, so a control added there is declared and bound together. It relies on the names form
// and missing of the function around it.
#define KORU_GINFOML_BIND_ONE(type, name) bindOne(form, name, QStringLiteral(#name), missing);

QStringList GInfoMLControls::bindControls(QWidget* form) {
    QStringList missing;
    KORU_GINFOML_CONTROLS(KORU_GINFOML_BIND_ONE, KORU_GINFOML_BIND_ONE)
    return missing;
}

frmGInfoML::frmGInfoML(QWidget* parent) : QDialog(parent) {
    ui_.setupUi(this);
    layout()->setMenuBar(ui_.menuBar);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Has to follow setupUi, which creates the children searched here, and to precede
    // setUpProducerGrid, which dereferences sprProducer.
    missing_ = GInfoControls::bindControls(this) + GInfoMLControls::bindControls(this);

    setUpSharedControls();
    setUpProducerGrid();

    forms::markLoaded(this);
    // Connected before the load, so values the load puts into the controls fire the handlers too;
    // m_bLoading lets them tell the difference.
    wire();
    runEvent(QStringLiteral("Form_Initialize"));
    Form_Load();
}

void frmGInfoML::Form_Load() {
    // Both scope objects live until the function returns, so they also cover the LostFocus and
    // KeepScreenEntries steps at the end.
    const DateSettingsScope dateSettings;
    const PolicyLookupScope lookups;  // the product choice and the load ask the same
    forms::RunEvent({}, [this] {
        m_bLoading = true;
        m_bManCntModFg = false;
        m_bMainProd = false;
        GInfoArgs args;
        // A load that closed the screen again (a failed copy or status update) leaves no work kind.
        if (runMethod(QStringLiteral("Form_Load"), args) && gbGInfoOpen) gstrGInfoContext = QStringLiteral("NB");
        // Switched off before the closing steps: a change to an enabled manual count from here on
        // is treated as the user's.
        m_bLoading = false;
        if (giQuoteOption == 2) framasterPolicy->hide();
        runEvent(QStringLiteral("txtExpDt_LostFocus"));
        GInfoML_cr::KeepScreenEntries(*this);
        return true;
    });
}

void frmGInfoML::setUpProducerGrid() {
    forms::Grid& g = *sprProducer;
    g.setGridStyle(forms::Grid::Spreadsheet);
    g.setMaxCols(5);
    g.setMaxRows(0);
    // Six widths for five data columns: index 0 is the column in front of them.
    const int widths[] = {300, 1125, 1500, 900, 825, 1200};
    for (int c = 0; c < 6; ++c) g.setColWidth(c, widths[c]);
    // The grid has no rows yet, so the formats are given for row -1 and not for a numbered row.
    for (int c : {4, 5}) {
        g.setCellType(-1, c, forms::Grid::CellTypeFloat);
        // The limit is in ten-thousandths: 9999900 / 10000 = 999.99.
        g.setTypeFloat(-1, c, {2, Currency(), Currency::fromUnits(9999900), false});  // 0 to 999.99
        g.setCellHAlign(-1, c, forms::Grid::HAlignRight);
    }
    g.setTypeMaxEditLen(-1, 1, 10);
}

void frmGInfoML::wire() {
    wireSharedEvents(this);
    // Makes a slot that runs one named event. The name is captured by value because the slot is
    // called long after this function has returned.
    const auto on = [this](const char* event) {
        const QString name = QString::fromLatin1(event);
        return [this, name] { runEvent(name); };
    };
    const std::pair<QAbstractButton*, const char*> clicks[] = {
        {ui_.cmdProdAdd, "cmdProdAdd_Click"}, {ui_.cmdProdDel, "cmdProdDel_Click"},
        {ui_.optUF, "optUF_Click"}, {ui_.optUDP, "optUDP_Click"}, {ui_.optUS, "optUS_Click"},
    };
    for (const auto& [control, event] : clicks) connect(control, &QAbstractButton::clicked, this, on(event));

    // The producer grid.
    connect(sprProducer, &forms::Grid::Change, this, [this](int col, int row) {
        GInfoArgs a;
        a.Col = col;
        a.Row = row;
        runEvent(QStringLiteral("sprProducer_Change"), a);
    });
    // The cell is taken from the grid's current column and row, not from the signal.
    connect(sprProducer, &forms::Grid::DblClick, this, [this] {
        GInfoArgs a;
        a.Col = sprProducer->currentColumn();
        a.Row = sprProducer->currentRow();
        runEvent(QStringLiteral("sprProducer_DblClick"), a);
    });
    connect(sprProducer, &forms::Grid::KeyPress, this, [this](qint16& keyAscii) {
        GInfoArgs a;
        a.KeyAscii = keyAscii;
        runEvent(QStringLiteral("sprProducer_KeyPress"), a);
        // keyAscii is a reference, so a key the event changed or cancelled has to be copied back;
        // without this the grid would go on with the key as typed.
        keyAscii = a.KeyAscii;
    });
    // Enter that ends a cell's edit is the grid's Enter too: the typed code is looked up.
    connect(sprProducer->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's item delegates send SubmitModelCache when Enter ends the edit. Tab sends
                // EditNextItem and Esc RevertModelCache, so those leave the cell without a lookup.
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                GInfoArgs a;
                // 13 is the carriage return; the edit is already over, so nothing is copied back
                // here.
                a.KeyAscii = 13;
                runEvent(QStringLiteral("sprProducer_KeyPress"), a);
            });

    // Worked in the screen itself.
    connect(txtManEndCnt, &QLineEdit::textChanged, this, [this] {
        forms::RunEvent({}, [this] {
            txtManEndCnt_Change();
            return true;
        });
    });
    forms::onKeyPress(txtManEndCnt, [this](qint16& keyAscii) {
        forms::RunEvent({}, [this, &keyAscii] {
            txtManEndCnt_KeyPress(keyAscii);
            return true;
        });
    });
    for (QRadioButton* segment : {optMarketSegmMajor, optMarketSegmCommercial, optMarketSegmCaptive})
        connect(segment, &QRadioButton::clicked, this, [this] {
            forms::RunEvent({}, [this] {
                optMarketSegm_Click();
                return true;
            });
        });
}

// Digits and Backspace (8) pass unchanged. Another key beeps and is set to 0 in the caller's
// variable: 'a' arrives as 97 and goes back as 0.
void frmGInfoML::txtManEndCnt_KeyPress(qint16& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return;
    QApplication::beep();
    keyAscii = 0;
}

void frmGInfoML::txtManEndCnt_Change() {
    // An emptied box keeps the last count in m_nManual_Endt_Count, so clearing it to type a new
    // number changes nothing yet.
    if (txtManEndCnt->text().isEmpty()) return;
    const qint32 value = txtManEndCnt->Value();
    // Bounded before it is narrowed to 16 bits: 40000 becomes 32767, where the bare cast would
    // wrap to -25536.
    m_nManual_Endt_Count = qint16(qBound<qint32>(-32768, value, 32767));
    // Values put in by the load neither turn red nor count as the user's change.
    if (txtManEndCnt->isEnabled() && !m_bLoading) {
        forms::setForeColor(txtManEndCnt, kRed);
        m_bManCntModFg = true;
    }
}

// Index -1 means no product is chosen. A disabled list keeps its product, whatever segment is
// clicked.
void frmGInfoML::optMarketSegm_Click() {
    // A new segment offers other products: the choice starts again.
    if (cmbProdList->isEnabled()) forms::setListIndex(cmbProdList, -1);
}

qint16 frmGInfoML::fManual_Endorsement_Count() {
    GInfoArgs a;
    // Preset to 0, so a run that sets no result returns a count of 0.
    a.result = qint16(0);
    runMethod(QStringLiteral("fManual_Endorsement_Count"), a);
    return qint16(a.result.toInt());
}

void frmGInfoML::load_commis_TrigRef() {
    runMethod(QStringLiteral("load_commis_TrigRef"));
}

void frmGInfoML::sLoadProducerData() { runEvent(QStringLiteral("sLoadProducerData")); }

void frmGInfoML::sRelatedProducer(const ProducerPtr& cProd, bool bFormLoadFg) {
    GInfoArgs a;
    a.producer = cProd;
    a.formLoad = bFormLoadFg;
    runEvent(QStringLiteral("sRelatedProducer"), a);
}

void frmGInfoML::sRemoveRelatedProducer(const ProducerPtr& cProd) {
    GInfoArgs a;
    a.producer = cProd;
    runEvent(QStringLiteral("sRemoveRelatedProducer"), a);
}

namespace {

// The submission's date ("YYYY-MM-DD") as the workstation writes dates; another text as it came.
QString submissionDate(const QString& text) {
    // Blanks around the date are ignored, but text that is no real date, such as 30 February, goes
    // back untrimmed.
    const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d.isValid() ? DateToText(d) : text;
}

}  // namespace

void frmGInfoML::InitFromOrvane(const clsOrvaneSubmission& objSubmission) {
    // Without a selected producer code the two globals are left alone, and the producer boxes
    // below show what they already held.
    if (!TrimBlanks(gstrSelProducerCd).isEmpty()) {
        gstrGIProducerName = gProducerMain.LastName.str();
        gstrGIProducerCd = gProducerMain.ProducerCd.str();
    }
    gstrPolicyNo = FixedWidth(TrimBlanks(objSubmission.PolicyNumber), 10);
    gstrSubmissionNo = FixedWidth(TrimBlanks(objSubmission.SubmissionNumber), 12);
    txtProdNo->setText(gstrGIProducerName);
    txtProducerCd->setText(gstrGIProducerCd);
    SetDateText(txtInceptDt, submissionDate(objSubmission.EffectiveDate));
    SetDateText(txtExpDt, submissionDate(objSubmission.ExpirationDate));
    txtPolicy->setText(gstrPolicyNo);
    // A box left empty is as blank as one showing the mask.
    if (!IsDateBlank(txtInceptDt->text())) txtUnderwritingYear->setText(GInfoML_cr::underwritingYear(txtInceptDt->text()));
    runEvent(QStringLiteral("cmbInstallOption_Click"));
    txtClientID->setText(TrimBlanks(gClientRecord.ClientId.str()));
    txtInsuredName->setText(TrimBlanks(gClientRecord.LastName.str()));
    txtDBNumber->setText(TrimBlanks(gClientRecord.DunsNo.str()));
    txtCountry->setText(TrimBlanks(gClientRecord.CountryName.str()));
}

void frmGInfoML::QueryUnload(bool& cancel, int unloadMode) { runQueryUnload(cancel, unloadMode); }

void frmGInfoML::Unload(bool& cancel) {
    GInfoArgs a;
    a.Cancel = cancel;
    // The work kind and quote option are cleared only when the event reports success. The cancel
    // flag is copied back either way, so the caller learns of a refusal.
    if (runEvent(QStringLiteral("Form_Unload"), a)) {
        gstrGInfoContext.clear();
        giQuoteOption = 0;
    }
    cancel = a.Cancel;
}

void frmGInfoML::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; the second test keeps
    // Form_Activate to the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) runEvent(QStringLiteral("Form_Activate"));
}

void frmGInfoML::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    runEvent(QStringLiteral("Form_Resize"));
}

void frmGInfoML::focusInEvent(QFocusEvent* event) {
    QDialog::focusInEvent(event);
    runEvent(QStringLiteral("Form_GotFocus"));
}

}  // namespace koru
