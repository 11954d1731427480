/*
 * Connects the widgets of the clause screen to the functions that do the work in
 * StdEndorsement_cr, StdEndorsement_ba and clause_documents. Events run through forms::bind or
 * forms::RunEvent and the public methods through forms::RunSteps, with the ba functions in the
 * slots before or after a core. Many of the steps are wrapped in trapped, which turns an exception
 * into a message box. Methods that return a value hand the step a local variable by reference and
 * read it once the steps are through.
 */
#include "policy/endorsements/frmStdEndorsement.h"

#include "common/globals.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "policy/endorsements/StdEndorsement_ba.h"
#include "policy/endorsements/StdEndorsement_cr.h"
#include "policy/endorsements/clause_documents.h"
#include "platform/winapi/windows.h"

#include <QPainter>
#include <QPixmap>

#include <exception>

namespace koru {

namespace cr = StdEndorsement_cr;
namespace ba = StdEndorsement_ba;
namespace cd = clause_documents;

namespace {

// An arrow drawn once: normal (dark) or grey, pointing right or left.
QPixmap arrow(bool right, bool grey) {
    // The tip lies at y 8, half way down the picture, and the base runs from y 2 to y 14; the left
    // arrow swaps x 4 and x 12. Without the transparent fill the pixels around the triangle would
    // be undefined.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey ? QColor(160, 160, 160) : QColor(0, 0, 128));
    const QPolygon tip = right ? QPolygon({QPoint(4, 2), QPoint(12, 8), QPoint(4, 14)})
                               : QPolygon({QPoint(12, 2), QPoint(4, 8), QPoint(12, 14)});
    painter.drawPolygon(tip);
    return p;
}

// The mark of a clause with a document of its own, and the blank one of any other.
QPixmap documentMark(bool document) {
    // With a one pixel pen drawRect covers one pixel more than the size given, so the sheet spans
    // x 2 to 9 and y 1 to 10 and just fits the 11 pixel square.
    QPixmap p(11, 11);
    p.fill(Qt::transparent);
    if (document) {
        QPainter painter(&p);
        painter.setPen(QColor(0, 0, 128));
        painter.drawRect(2, 1, 7, 9);
        painter.drawLine(4, 4, 7, 4);
        painter.drawLine(4, 6, 7, 6);
    }
    return p;
}

// A core under the screen's trap: the error's number and description, then on as if done.
forms::Step trapped(std::function<bool()> core) {
    // The core is moved into the step because a bound step outlives this call. Whatever the core
    // holds by reference must still exist when the step runs.
    return [core = std::move(core)] {
        try {
            return core();
        } catch (const RuntimeError& e) {
            forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbCritical);
        } catch (const std::exception& e) {
            // An exception that carries no number is shown under 1000.
            forms::MsgBox(QStringLiteral("1000\r\n") + QString::fromUtf8(e.what()), forms::vbCritical);
        }
        return true;
    };
}

}  // namespace

frmStdEndorsement::frmStdEndorsement(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    picRightN->setPixmap(arrow(true, false));
    picRightG->setPixmap(arrow(true, true));
    picLeftN->setPixmap(arrow(false, false));
    picLeftG->setPixmap(arrow(false, true));
    // On this form picHidden holds the document mark and imgHidden the blank one.
    picHidden->setPixmap(documentMark(true));
    imgHidden->setPixmap(documentMark(false));
    forms::markLoaded(this);
    forms::bind(cmdRight, &QPushButton::clicked, trapped([this] { return cr::cmdRight_Click_Core(*this); }));
    forms::bind(cmdLeft, &QPushButton::clicked, trapped([this] { return cr::cmdLeft_Click_Core(*this); }));
    forms::bind(cmdSelectAll, &QPushButton::clicked, trapped([this] { return cr::cmdSelectAll_Click_Core(*this); }));
    // pressOK runs an event of its own with the trap inside, so none is set here.
    forms::bind(cmdOK, &QPushButton::clicked, [this] { pressOK(); return true; });
    forms::bind(cmdCancel, &QPushButton::clicked, trapped([this] { return cr::cmdCancel_Click_Core(*this); }));
    forms::bind(cmdView, &QPushButton::clicked, trapped([this] { return cr::cmdView_Click_Core(*this); }));
    forms::bind(chkRI, &QCheckBox::toggled, trapped([this] { return cr::chkRI_Click_Core(*this); }));
    forms::bind(lstEndorsement, &QListWidget::itemSelectionChanged,
                trapped([this] { return cr::lstEndorsement_click_Core(*this); }));
    forms::bind(lstAllOtherEndor, &QListWidget::itemSelectionChanged,
                trapped([this] { return cr::lstAllOtherEndor_Click_Core(*this); }));
    forms::bind(lstEndorsement, &QListWidget::itemDoubleClicked,
                trapped([this] { return cr::lstEndorsement_DblClick_Core(*this); }));
    connect(grdSelEndorsement, &forms::Grid::Click, this, [this](int, int) {
        forms::RunEvent({}, trapped([this] { return cr::grdSelEndorsement_Click_Core(*this); }));
    });
    // The clicked column and row are dropped, so a step that needs the cell must ask the grid for
    // it. The ba step runs outside the trap, the core inside it.
    connect(grdSelEndorsement, &forms::Grid::DblClick, this, [this](int, int) {
        forms::RunEvent([this] { return ba::grdSelEndorsement_DblClick_Before(*this); },
                        trapped([this] { return cd::grdSelEndorsement_DblClick_Core(*this); }));
    });
    // Pictures and handlers are in place before the load steps run. The trap covers the load core
    // alone; ReadRIFlag follows when the whole load event is over.
    forms::RunEvent({}, trapped([this] { return cr::Form_Load_Core(*this); }),
                    [this] { return ba::Form_Load_After(*this); });
    cr::ReadRIFlag(*this);
}

void frmStdEndorsement::GetStdEnds(const QString&) {
    forms::RunSteps([this] { return ba::GetStdEnds_Before(*this); }, {});
}

void frmStdEndorsement::GetSelEnds() {
    forms::RunSteps({}, trapped([this] { return cr::GetSelEnds_Core(*this); }));
}

void frmStdEndorsement::GetStdEndLabels() {
    forms::RunSteps({}, [this] { return cr::GetStdEndLabels_Core(*this); });
}

QString frmStdEndorsement::fnccheck_mut_excl(const QString& sFromItemCd) {
    QString result;
    forms::RunSteps({}, [&] { return cr::fnccheck_mut_excl_Core(*this, sFromItemCd, result); });
    return result;
}

void frmStdEndorsement::Pack_grdSelEndorse() {
    forms::RunSteps({}, [this] { return cr::Pack_grdSelEndorse_Core(*this); });
}

void frmStdEndorsement::cmdRight_click_spl() {
    // A failure ends the move without a box; what was moved stays moved.
    try {
        forms::RunSteps([this] { return ba::cmdRight_click_spl_Before(*this); }, {});
    } catch (const std::exception&) {
    }
}

// After an error and its message the caller gets what result held at that moment: False unless the
// core had already set it.
bool frmStdEndorsement::FlushAll() {
    bool result = false;
    forms::RunSteps({}, trapped([&] { return cr::FlushAll_Core(*this, result); }));
    return result;
}

bool frmStdEndorsement::FlushFile(const QString& strFileName) {
    bool result = false;
    forms::RunSteps({}, [&] { return cr::FlushFile_Core(*this, strFileName, result); });
    return result;
}

QString frmStdEndorsement::GetFileName() {
    QString result;
    forms::RunSteps({}, [&] {
        result = cd::GetFileName();
        return true;
    });
    return result;
}

bool frmStdEndorsement::LoadDocInMSWord(int lngListIndex) {
    bool result = false;
    forms::RunSteps({}, trapped([&] {
        result = cd::LoadDocInMSWord(*this, lngListIndex);
        return true;
    }));
    return result;
}

bool frmStdEndorsement::IsFileChanged(const QString& strFileName, qint32 lngOldSize, const QString& strOldDateTime) {
    bool result = false;
    forms::RunSteps({}, [&] {
        result = cd::IsFileChanged(strFileName, lngOldSize, strOldDateTime);
        return true;
    });
    return result;
}

bool frmStdEndorsement::WriteDocsToServer(forms::Grid* ctlControl) {
    bool result = false;
    forms::RunSteps({}, trapped([&] {
        result = cd::WriteDocsToServer(*this, ctlControl);
        return true;
    }));
    return result;
}

bool frmStdEndorsement::DisplayDocumentInWord(qint64 iAppHwnd, const QString& sFileName) {
    bool result = false;
    forms::RunSteps([&] { return ba::DisplayDocumentInWord_Before(*this, result, iAppHwnd, sFileName); }, {});
    return result;
}

qint16 frmStdEndorsement::FindOpenWindows(QVector<qint64>& hWndArray, qint64, const QString& WindowTitle,
                                         const QString& Class) {
    // Emptied first, so that handles from an earlier call are not counted again. A window is taken
    // when both its title and its class match.
    hWndArray.clear();
    forms::RunSteps({}, [&] {
        for (const winapi::WindowInfo& w : winapi::TopLevelWindows())
            if (winapi::TextLike(w.title, WindowTitle) && winapi::TextLike(w.className, Class)) hWndArray << w.handle;
        return true;
    });
    return qint16(hWndArray.size());
}

bool frmStdEndorsement::ModuleActive(qint64 ihWnd, const QString& strModuleTitle) {
    bool result = false;
    forms::RunSteps({}, [&] {
        // A window without a title counts as not active, whatever the pattern is.
        const QString title = winapi::WindowText(ihWnd);
        result = !title.isEmpty() && winapi::TextLike(title, strModuleTitle);
        return true;
    });
    return result;
}

// Runs the OK step directly, because click() does nothing on a disabled button. Escape does go
// through click(), so it has no effect while Cancel is disabled.
void frmStdEndorsement::pressOK() {
    forms::RunEvent(trapped([this] { return ba::cmdOK_Click_Before(*this); }), {});
}

void frmStdEndorsement::QueryUnload(bool& cancel, int unloadMode) {
    forms::RunEvent({}, [&] { return cr::Form_QueryUnload_Core(*this, cancel, unloadMode); });
}

// The flag is not handed to the core, so a refusal to close has to come from QueryUnload.
void frmStdEndorsement::Unload(bool&) {
    forms::RunEvent({}, [this] { return cr::Form_Unload_Core(*this); });
}

// Escape leaves as Cancel does.
void frmStdEndorsement::reject() { cmdCancel->click(); }

}  // namespace koru
