/*
 * Shows the commodities of one risk in two lists, available and selected, and records each move
 * between them as a new object in a collection instead of writing at once. Buttons, double-clicks
 * and drops all end in ManageList, which marks the object to be written or deleted. OK saves the
 * collection in one transaction; closing with work still pending asks first. Form_Load has to run
 * before any move, since it takes over the risk row and builds the collection.
 */
#include "sections/marine/frmMarComm.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/textutil.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/listdrag.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridstore.h"

#include <QKeyEvent>
#include <QVector>

namespace koru {

namespace {

constexpr qint32 kMsgUnsavedMoves = 2618;
constexpr qint32 kMsgCommoditiesNotRead = 2636;
constexpr qint32 kMsgCommoditiesNotSaved = 2637;

// Runs the handler under its routine name: traced, an error reported and the handler ended.
template <class Body>
void routine(const char* name, Body&& body) {
    // A body returns nothing, so a plain return inside one just ends that body, and the routine
    // still reports true. The names passed on carry the prefix frmUKMarComm, which differs from
    // the class name.
    RunGridRoutine(QStringLiteral("frmUKMarComm:") + QLatin1String(name), true, false, [&] {
        body();
        return true;
    });
}

}  // namespace

frmMarComm::frmMarComm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    wire();
    Form_Load();
}

frmMarComm::~frmMarComm() = default;

void frmMarComm::wire() {
    connect(cmdAddCommodities, &QPushButton::clicked, this, [this] { cmdAddCommodities_Click(); });
    connect(cmdRemoveCommodities, &QPushButton::clicked, this, [this] { cmdRemoveCommodities_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(lstAvailableCommodities, &QListWidget::itemSelectionChanged, this, [this] { lstAvailableCommodities_Click(); });
    connect(lstSelectedCommodities, &QListWidget::itemSelectionChanged, this, [this] { lstSelectedCommodities_Click(); });
    // A double-click moves every highlighted entry, the one clicked among them.
    connect(lstAvailableCommodities, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        routine("lstAvailableCommodities_DblClick", [&] {
            // ManageList moves highlighted entries only, and a double-click with Ctrl held can
            // leave the clicked entry without its highlight.
            item->setSelected(true);
            ManageList(lstAvailableCommodities, lstSelectedCommodities, cmdAddCommodities, MarineCargoCommodity::kToWrite);
        });
    });
    connect(lstSelectedCommodities, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        routine("lstSelectedCommodities_DblClick", [&] {
            item->setSelected(true);
            ManageList(lstSelectedCommodities, lstAvailableCommodities, cmdRemoveCommodities,
                       MarineCargoCommodity::kToDelete);
        });
    });
    // Whatever is dropped on a list moves the other list's highlighted entries to it.
    const auto dropped = [this](QListWidget* target) {
        if (target == lstSelectedCommodities)
            routine("lstSelectedCommodities_DragDrop", [&] {
                ManageList(lstAvailableCommodities, lstSelectedCommodities, cmdAddCommodities,
                           MarineCargoCommodity::kToWrite);
            });
        else if (target == lstAvailableCommodities)
            routine("lstAvailableCommodities_DragDrop", [&] {
                ManageList(lstSelectedCommodities, lstAvailableCommodities, cmdRemoveCommodities,
                           MarineCargoCommodity::kToDelete);
            });
    };
    forms::enableListDrag(lstAvailableCommodities, dropped);
    forms::enableListDrag(lstSelectedCommodities, dropped);
    lstAvailableCommodities->installEventFilter(this);
    lstSelectedCommodities->installEventFilter(this);
}

// Installed on the two lists only. Ctrl+S is swallowed, so the list never acts on it itself; other
// keys go on as usual.
bool frmMarComm::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+S in a list updates its button as a click does.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_S && (key->modifiers() & Qt::ControlModifier)) {
            if (watched == lstAvailableCommodities)
                routine("lstAvailableCommodities_KeyDown", [this] { lstAvailableCommodities_Click(); });
            else if (watched == lstSelectedCommodities)
                routine("lstSelectedCommodities_KeyDown", [this] { lstSelectedCommodities_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmMarComm::Form_Load() {
    routine("Form_Load", [this] {
        // The labels are translated before the size is adjusted, so that the form fits the
        // translated texts, and it is centred only once its size is known. If the rating screen is
        // loaded, that placement then replaces the centring.
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
        adjustSize();
        CenterForm(this);
        if (QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"))) PlaceFormAtBottomOf(rating, this);
        // The worksheet's row in hand, as its dispatch left it.
        mRiskRow = gGridRow;
        txtRisk->setText(mRiskRow.Name.trimmed());
        // The general information screen or its product list may not be there; the product box is
        // then set to blank.
        const QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
        const QWidget* products = ginfo ? ginfo->findChild<QWidget*>(QStringLiteral("cmbProdList")) : nullptr;
        txtProduct->setText(products ? GetDelimitedField(forms::ListText(products), 1, QStringLiteral("\t")) : QString());
        GridRow section;
        qint16 parent = mRiskRow.Parent;
        if (GridGetRow(parent, section) == kGridOk) txtSection->setText(section.Name.trimmed());
        LoadMarineCargoCommodities();
        // An enquiry only looks: its lists take no highlight, so nothing moves.
        SetFormControlsEditable(this, gstrAppMode != u"QS");
        // Has to follow the general call above, whose setting it overrides: these three boxes only
        // show where the risk belongs and stay read-only in every mode.
        for (QWidget* box : {static_cast<QWidget*>(txtProduct), static_cast<QWidget*>(txtSection),
                             static_cast<QWidget*>(txtRisk)})
            SetControlEditable(box, false);
        lstAvailableCommodities->setEnabled(gstrAppMode != u"QS");
        lstSelectedCommodities->setEnabled(gstrAppMode != u"QS");
        cmdAddCommodities->setEnabled(false);
        cmdRemoveCommodities->setEnabled(false);
    });
}

void frmMarComm::LoadMarineCargoCommodities() {
    routine("LoadMarineCargoCommodities", [this] {
        mCommodities = std::make_unique<MarineCargoCommodities>();
        // A failed load is reported but does not end the routine; the rows read so far stay in the
        // collection and are matched below.
        if (!mCommodities->LoadSelectedMarineCargoCommodities(mRiskRow.SectNo, mRiskRow.RiskNo))
            forms::MsgBox(GetMessageText(kMsgCommoditiesNotRead), forms::vbCritical);
        QVector<QStringList> rows;
        if (!ReadCommandRows("Execute cl_CR_get_marine_cgo_comm " + SQL_FormatValue(gstrRefGroupCd, 1) +
                                 ", 'CARGO_COMMODITY', " + QString::number(GetListLanguageId()),
                             &rows))
            return;
        for (const QStringList& r : rows) {
            const QString entry = PadToWidth(r.value(0), kEntryWidth);
            // Text that is no number gives code 0. The code travels as the entry's item data, and
            // ManageList hands it to Add, which raises error 1059 for a zero.
            const qint32 code = PadToWidth(r.value(1), 4).trimmed().toInt();
            bool chosen = false;
            // A code the risk holds twice is listed twice.
            for (const auto& c : *mCommodities)
                if (c->commodity_cd() == code) {
                    forms::setItemData(lstSelectedCommodities, forms::AddItem(lstSelectedCommodities, entry), code);
                    chosen = true;
                }
            if (!chosen) forms::setItemData(lstAvailableCommodities, forms::AddItem(lstAvailableCommodities, entry), code);
        }
    });
}

void frmMarComm::ManageList(QListWidget* source, QListWidget* target, QPushButton* button, qint32 state) {
    routine("ManageList", [&] {
        // The index moves on only past an entry that stays, because removing one brings the next
        // entry to the same index. With A, B, C and A and C highlighted: A goes at 0, B is passed
        // at 0, and C goes at 1.
        for (int i = 0; i < forms::ListCount(source);) {
            if (!forms::Selected(source, i)) {
                ++i;
                continue;
            }
            const qint32 code = forms::ItemData(source, i);
            // Each move appends an object and never changes an earlier one. A loaded commodity
            // taken out and put back leaves three objects with states 1, 4 and 2, and saving them
            // in order deletes the row and then writes it again. Add comes before the list
            // changes, so when it raises an error the entry is still in its old list.
            mCommodities->Add(mRiskRow.SectNo, mRiskRow.RiskNo, code).set_save_state(state);
            forms::setItemData(target, forms::AddItem(target, forms::List(source, i)), code);
            forms::RemoveItem(source, i);
        }
        // No highlighted entry is left in the source, so its button goes off. This comes last
        // because removing entries can raise selection changes, which set the same button.
        button->setEnabled(false);
    });
}

void frmMarComm::cmdAddCommodities_Click() {
    routine("cmdAddCommodities_Clickt", [this] {
        ManageList(lstAvailableCommodities, lstSelectedCommodities, cmdAddCommodities, MarineCargoCommodity::kToWrite);
    });
}

void frmMarComm::cmdRemoveCommodities_Click() {
    routine("cmdRemoveCommodities_Click", [this] {
        ManageList(lstSelectedCommodities, lstAvailableCommodities, cmdRemoveCommodities,
                   MarineCargoCommodity::kToDelete);
    });
}

void frmMarComm::lstAvailableCommodities_Click() {
    routine("lstAvailableCommodities_Click",
            [this] { cmdAddCommodities->setEnabled(forms::SelectedCount(lstAvailableCommodities) > 0); });
}

void frmMarComm::lstSelectedCommodities_Click() {
    routine("lstSelectedCommodities_Click",
            [this] { cmdRemoveCommodities->setEnabled(forms::SelectedCount(lstSelectedCommodities) > 0); });
}

void frmMarComm::cmdOk_Click() {
    routine("cmdOk_Click", [this] {
        if (!mCommodities->Validate_Success()) return;
        bool saved = false;
        {
            // The block ends the hourglass before the failure box can open.
            forms::HourglassPointer hourglass;
            saved = mCommodities->SaveWholeCollection();
        }
        // After a success each object is in state 1, so QueryUnload finds nothing pending and the
        // form closes without a question. After a failure the collection has put the states back,
        // and pressing OK again sends everything once more.
        if (saved) {
            forms::Unload(this);
            return;
        }
        forms::MsgBox(GetMessageText(kMsgCommoditiesNotSaved), forms::vbCritical,
                      TranslateLabel(QStringLiteral("Marine Cargo Commodities")));
    });
}

void frmMarComm::cmdCancel_Click() {
    routine("cmdCancel_Click", [this] { forms::Unload(this); });
}

// One object not in state 1 is enough to ask, and the question comes once. Moves that cancel out
// still count: a commodity taken out and put back leaves states 4 and 2, though the lists look
// unchanged. Answering No keeps the form open.
void frmMarComm::QueryUnload(bool& cancel, int) {
    routine("Form_QueryUnload", [&] {
        if (!mCommodities) return;
        for (const auto& c : *mCommodities)
            if (c->save_state() != MarineCargoCommodity::kInStep) {
                cancel = forms::MsgBox(GetMessageText(kMsgUnsavedMoves), forms::vbYesNo,
                                       TranslateLabel(QStringLiteral("Warning"))) == forms::vbNo;
                return;
            }
    });
}

// Drops the collection with any moves not saved. ManageList and cmdOk_Click use it without a null
// test, so neither may run after this; QueryUnload does test and returns at once.
void frmMarComm::Unload(bool&) {
    routine("Form_Unload", [this] { mCommodities.reset(); });
}

}  // namespace koru
