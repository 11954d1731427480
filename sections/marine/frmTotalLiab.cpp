/*
 * Shows which certificates sail on a vessel at a given date and what they add up to. Choosing a
 * vessel reads its details and fills the list of sail dates; choosing a date fills the grid and
 * the total by two further calls with identical arguments. Each choice first clears what depended
 * on the previous one. Sail dates travel as yyyymmdd numbers in the list's item data, so the
 * display format never reaches the server.
 */
#include "sections/marine/frmTotalLiab.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "sections/marine/frmMerchPartCond.h"
#include "sections/marine/vessel_entries.h"

#include <QDate>
#include <QFontMetrics>
#include <QSignalBlocker>

namespace koru {

namespace {

// One grid column: its untranslated heading and a sample text that sets its least width.
struct Column {
    const char* heading;
    const char* sample;  // as wide as the column
};
// The order must match the column numbers that cboSailDate_Click writes to. Each of the kColumns
// entries needs both texts, as Form_Load reads them without a null check.
constexpr Column kGridColumns[frmTotalLiab::kColumns] = {{"Policy No.", "88888888888"},
                                                         {"Cert No.", "8888888"},
                                                         {"Issue Date", "22/22/1992"},
                                                         {"Liability", "#######.##"},
                                                         {"Insured Name", "8888888888888888888"}};

// An amount of the server's as the "Standard" format shows it; the text as it came when it is none.
QString standardAmount(const QString& value) {
    const QString plain = TrimBlanks(NormalizeNumberText(value));
    const auto amount = ServerAmountOf(plain);
    return amount ? StandardText(*amount) : plain;
}

// A server date as the item data of a sail date (yyyymmdd), which goes back whatever form it shows in.
qint32 dateNumber(const QString& serverDate) {
    const auto d = ParseDateText(serverDate.trimmed());
    // 22 January 1992 becomes 1992 * 10000 + 1 * 100 + 22 = 19920122. Text that is no date becomes
    // 0, which isoDate turns into an empty string.
    return d ? qint32(d->date().year() * 10000 + d->date().month() * 100 + d->date().day()) : 0;
}

QString isoDate(qint32 n) {
    // Takes the number apart again: 19920122 gives 1992, then 199201 % 100 = 1, then 22, so
    // "1992-01-22".
    const QDate d(n / 10000, n / 100 % 100, n % 100);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

}  // namespace

frmTotalLiab::frmTotalLiab(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    // Index -1 means the list was emptied or its choice removed; there is no vessel to read then.
    connect(cboVesselName, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) cboVesselName_Click();
    });
    connect(cboSailDate, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) cboSailDate_Click();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

void frmTotalLiab::Form_Load() {
    CenterForm(this);
    WriteTraceLine(windowTitle());
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    VesselEntries::FillVesselNames(cboVesselName);
    forms::Grid* g = grdTotalLiability;
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setCols(kColumns);
    g->setRows(1);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics metrics(g->font());
    for (int c = 0; c < kColumns; ++c) {
        const QString heading = TranslateLabel(QString::fromLatin1(kGridColumns[c].heading));
        // The heading is measured after translation, so a long one widens its column. With a
        // sample 70 pixels wide and a heading of 90, the width is 90 + 12 = 102.
        const int width = std::max(metrics.horizontalAdvance(QString::fromLatin1(kGridColumns[c].sample)),
                                   metrics.horizontalAdvance(heading)) + 12;
        g->setColWidth(c, width * 15);
        g->setTextMatrix(0, c, heading);
    }
    // The rule for looking only is shared with the merchandise screen, so a change to ViewOnly
    // there changes this screen as well.
    if (frmMerchPartCond::ViewOnly()) SetFormReadOnly(this);
}

// afterVessel must be empty or bring its own leading comma. Empty, the vessel is followed directly
// by "CL"; with a sail date, the date lands between the two.
QString frmTotalLiab::Arguments(const QString& afterVessel) const {
    return SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," + SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) +
           "," + SqlNumber(glCertNo) + "," + SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo) + "," +
           SqlText(gstrRightsRefGroup) + "," + SqlText(cboVesselName->currentText()) + afterVessel + "," +
           SqlText(QStringLiteral("CL")) + "," + SqlText(gstrEnsureUserID);
}

void frmTotalLiab::ClearLiabilityGrid() {
    forms::Grid* g = grdTotalLiability;
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < kColumns; ++c) g->setTextMatrix(r, c, QString());
    g->setRows(1);
}

void frmTotalLiab::cboVesselName_Click() {
    forms::HourglassPointer hourglass;
    {
        // Keeps the list's slots from running while its old dates are removed.
        const QSignalBlocker quiet(cboSailDate);
        cboSailDate->clear();
    }
    ClearLiabilityGrid();
    // The old total goes before any read, so a failed call cannot leave it standing beside another
    // vessel or date.
    txtTotalLiab->setText(QStringLiteral(" "));
    QVector<QStringList> rows;
    if (ReadCommandRows("exec cl_chl_select_tvessel" + VesselEntries::Literal(cboVesselName->currentText()), &rows))
        for (const QStringList& r : rows) {
            txtYearBuilt->setText(r.value(2).trimmed());
            txtVesselKind->setText(r.value(3).trimmed());
        }
    // The vessel's rows must not be taken for sail dates below.
    rows.clear();
    if (!ReadCommandRows("exec cl_chl_select_tcertificate" + Arguments(QString()), &rows)) return;
    // The first item added to an empty combo box becomes current and would signal it, loading the
    // grid for a date nobody chose. The blocker holds to the end of the method, so the reset to -1
    // is silent too.
    const QSignalBlocker quiet(cboSailDate);
    for (const QStringList& r : rows) {
        const int at = forms::AddItem(cboSailDate, FormatServerDate(r.value(0)));
        forms::setItemData(cboSailDate, at, dateNumber(r.value(0)));
    }
    // With nothing selected, picking any date is a change of index and runs cboSailDate_Click,
    // even for the first or only one.
    cboSailDate->setCurrentIndex(-1);
}

void frmTotalLiab::cboSailDate_Click() {
    forms::HourglassPointer hourglass;
    ClearLiabilityGrid();
    txtTotalLiab->setText(QStringLiteral(" "));
    // The date goes back as the server gave it, not as the list shows it.
    const QString sail = "," + SqlText(isoDate(forms::ItemData(cboSailDate, cboSailDate->currentIndex())));
    forms::Grid* g = grdTotalLiability;
    QVector<QStringList> rows;
    if (ReadCommandRows("Execute cl_chl_selectliab_tcertificate " + Arguments(sail), &rows)) {
        // Row 0 is the heading, so certificates start at 1 and the grid grows by one row for each:
        // three certificates make four rows.
        int n = 1;
        for (const QStringList& r : rows) {
            g->setRows(n + 1);
            g->setTextMatrix(n, 0, r.value(0).trimmed());
            g->setTextMatrix(n, 1, r.value(1).trimmed());
            g->setTextMatrix(n, 2, FormatServerDate(r.value(2)));
            g->setTextMatrix(n, 3, standardAmount(r.value(3)));
            g->setTextMatrix(n, 4, r.value(4).trimmed());
            ++n;
        }
    }
    rows.clear();
    // The total is the server's own sum and is not added up from the grid. If this call fails the
    // box stays blank although the grid may be filled.
    if (ReadCommandRows("Execute cl_chl_sumliab_tcertificate" + Arguments(sail), &rows))
        for (const QStringList& r : rows) txtTotalLiab->setText(standardAmount(r.value(0)));
}

void frmTotalLiab::cmdClose_Click() {
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(this);
}

}  // namespace koru
