/*
 * Keeps the rating screen in step with the policy and the worksheet: caption, button and menu
 * states, status label and the tooltip over a cell. Most routines reach the screen through
 * ratingScreen() and do nothing to it while it is null. For a tooltip, GridPlaceToolTip finds the
 * cell under the pointer, GridFormatCellValue turns its text into the tip, and the result is sized
 * and placed over the cell. The flag gbToolTipShown keeps that work from being repeated on each
 * call.
 */
#include "worksheet/ratingstate.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/services/ratinginval.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridstore.h"
#include "worksheet/quote.h"
#include "worksheet/ratingscreen.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <optional>

namespace koru {

namespace {

// The spread measures in twips and Qt in pixels; at 1440 twips and 96 pixels to the inch, one
// pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;
constexpr qint32 kMsgNoStatusResult = 1506;

// Worksheet columns the tooltip explains.
constexpr int kColLimits = 6;
constexpr int kColRate = 7;
constexpr int kColDeductible = 8;
constexpr int kColPremium = 9;

// The spread freezes its heading line, nothing below it.
constexpr int kRowsFrozen = 0;
// Cells of this spread meet without a gap: its grid lines lie inside the column widths and row
// heights, so nothing is added for them when the pointer's cell is found.
constexpr int kGridLineTwips = 0;

const QString kAmountFormat = QStringLiteral("##,##,##,##0.00#");

// The runtime's errors the tooltip text can meet: a malformed entry, a value that is no number.
[[noreturn]] void raise(long number) { throw RuntimeError(number, StandardErrorText(number)); }

// A number typed or shown in the workstation's marks; none for a text that is not one.
std::optional<Currency> cellNumber(const QString& text) {
    return Currency::parse(TrimBlanks(text), DecimalMark(), ThousandsMark());
}

// For values that must be numeric: where cellNumber would answer nothing, this raises error 13,
// type mismatch, which ends the formatting of the whole tip.
Currency requiredNumber(const QString& text) {
    const std::optional<Currency> v = cellNumber(text);
    if (!v) raise(13);
    return *v;
}

QString ratingstateTranslated(const QString& text) {
    return TranslateLabel(text);
}

// Matches the status exactly, so a caller with mixed-case text has to raise it to capitals first.
// A status outside the table changes neither the colour nor glUWDecision, and setDecision false
// limits the effect to the colour.
void colourStatus(QLabel* label, const QString& status, bool setDecision) {
    const struct {
        const char* status;
        qint32 colour;
        qint32 decision;
    } kinds[] = {{"DECLINE", kGridRed, kUWDecline}, {"REFER", kGridBlue, kUWRefer}, {"ACCEPT", kGridBlack, kUWAccept}};
    for (const auto& k : kinds) {
        if (status != QLatin1String(k.status)) continue;
        forms::setForeColor(label, k.colour);
        if (setDecision) glUWDecision = k.decision;
        return;
    }
}

// The limits cell: one line for each limit that is not zero.
QString limitsTip(const QString& text) {
    // With 1000 per occurrence, a zero aggregate and no other limit, only the first line comes
    // out; when all three are zero the tip is empty.
    Currency perOcc, agg, other;
    GridParseLimits(text, perOcc, agg, other);
    const struct {
        const char* label;
        Currency amount;
    } lines[] = {{"Por Incidente: ", perOcc}, {"Aggregate: ", agg}, {"Other: ", other}};
    QStringList out;
    for (const auto& l : lines)
        if (!l.amount.isZero())
            out << QString::fromLatin1(l.label) + TrimBlanks(FormatNumberPattern(l.amount, kAmountFormat));
    return out.join(QStringLiteral("\r\n"));
}

// Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
QString wholeNumber(const QString& value) {
    return FormatNumberPattern(requiredNumber(value).round(0, Rounding::HalfToEven), QStringLiteral("0"));
}

// One deductible entry: its kind's word, an arrow and the value as the kind shows it (nothing
// for a blank value).
QString deductibleEntry(QChar kind, const QString& value) {
    const bool spanish = TrimBlanks(gstrLanguageID) == u"3";
    const auto entry = [&](const char* english, const char* other, const std::function<QString()>& shown) {
        // The formatter runs only for a value that is there, so a blank one leaves the arrow alone
        // instead of raising a type mismatch in requiredNumber.
        return QString::fromLatin1(spanish ? other : english) + QStringLiteral(" --> ") +
               (value.isEmpty() ? QString() : shown());
    };
    switch (kind.unicode()) {
        case 'P':
            return entry("Percentage", "Porcentaje", [&] {
                return FormatNumberPattern(requiredNumber(value), QStringLiteral("0.00#")) + u'%';
            });
        case 'A':
            return entry("Amount", "Monto", [&] { return FormatNumberPattern(requiredNumber(value), kAmountFormat); });
        case 'T': return entry("Text", "Text", [&] { return value; });
        case 'H': return entry("Hours", "Horas", [&] { return wholeNumber(value); });
        // Any kind letter other than P, A, T and H is shown as days, and its value must then be a
        // number.
        default: return entry("Days", "Dias", [&] { return wholeNumber(value); });
    }
}

// "P-10/A-5000": one line for each kind-and-value entry.
QString deductibleTip(QString text) {
    // Each entry is read up to its "/", so the last one gets a slash of its own. "P-10/A-5000"
    // first yields P with 10, leaving "A-5000"; that becomes "A-5000/" and yields A with 5000,
    // after which nothing is left and the loop ends.
    if (!text.contains(u'/')) text += u'/';
    QStringList entries;
    while (text.contains(u'-') && text.contains(u'/')) {
        const QChar kind = text.at(0).toUpper();
        const qsizetype dash = text.indexOf(u'-');
        const qsizetype slash = text.indexOf(u'/');
        // A slash ahead of the dash, as in "P/A-5", would give the value a negative length, so it
        // is raised as error 5, an invalid argument.
        if (slash < dash) raise(5);
        entries << deductibleEntry(kind, TrimBlanks(text.mid(dash + 1, slash - dash - 1)));
        if (TrimBlanks(text).size() <= dash + 1) break;
        text = TrimBlanks(text.mid(slash + 1));
        // What remains without a dash is no entry: a trailing slash ends the list here without an
        // empty line.
        if (!text.contains(u'-')) break;
        if (!text.contains(u'/')) text += u'/';
    }
    return entries.join(QStringLiteral("\r\n"));
}

// Button and tool are looked up separately, so either may be missing while the other is still set.
void enableButtonAndTool(const QString& button, int toolIndex, bool enabled) {
    RatingScreen* screen = ratingScreen();
    if (!screen) return;
    if (QPushButton* b = screen->ratingButton(button)) b->setEnabled(enabled);
    if (QAction* tool = screen->ratingTool(toolIndex)) tool->setEnabled(enabled);
}

// The quote items of the rating screen, both there or neither.
template <class Set>
void withQuoteMenu(Set set) {
    RatingScreen* screen = ratingScreen();
    if (!screen) return;
    QAction* issue = screen->ratingMenu(QStringLiteral("mnuIssueQuote"));
    QAction* details = screen->ratingMenu(QStringLiteral("mnuQuoteDetails"));
    if (issue && details) set(issue, details);
}

// The walk over columns (or rows) up to the pointer: the index under it and its leading edge.
struct Hit {
    int index = 0;
    int edge = 0;
    int passed = 0;  // lines of positive size passed, the one found included
};

template <class Size>
Hit walkTo(float pos, int count, int frozen, int firstInView, Size size) {
    Hit hit;
    // The loop stops short of the line numbered count, so a position beyond all the others falls
    // to that last line. Its edge is then the sum of the lines in view before it, and passed does
    // not count it.
    hit.index = count;
    for (int i = 0; i < count; ++i) {
        if (i > frozen && i < firstInView) continue;  // scrolled out of view
        const int extent = size(i);
        // A position exactly on the border belongs to the line that ends there.
        if (float(hit.edge + extent) >= pos) {
            hit.index = i;
            ++hit.passed;
            return hit;
        }
        // A line of no size takes no room and must not raise passed, which the tooltip uses to
        // recognise the heading.
        if (extent > 0) {
            hit.edge += extent + kGridLineTwips;
            ++hit.passed;
        }
    }
    return hit;
}

}  // namespace

// The hooks look the rating screen up at each call and hold no pointer to it, so they may be
// installed before the screen is there and do nothing while it is missing.
void InstallRatingScreenHooks() {
    RatingScreenHooks hooks;
    hooks.enableRateButton = enableButtonAndTool;
    hooks.setQuoteMenuState = [] { withQuoteMenu([](QAction* i, QAction* d) { SetQuoteMenuState(i, d); }); };
    hooks.disableIssueQuoteMenu = [] { withQuoteMenu([](QAction* i, QAction* d) { DisableIssueQuoteMenu(i, d); }); };
    setRatingScreenHooks(std::move(hooks));
}

// The mode picks the caption. In mode QS the record type decides: U, like E, gives the endorsement
// enquiry caption. A mode or record type not listed keeps plain "Enquiry". Translation comes last,
// on the finished English text.
void SetRatingCaption(QWidget* form) {
    if (!form) return;
    QString caption = QStringLiteral("Enquiry");
    if (gstrAppMode == u"NS") caption = QStringLiteral("New Business - Rating");
    else if (gstrAppMode == u"RS") caption = QStringLiteral("Renewal - Rating");
    else if (gstrAppMode == u"ES") caption = QStringLiteral("Endorsement - Rating");
    else if (gstrAppMode == u"XS") caption = QStringLiteral("Cancellation - Rating");
    else if (gstrAppMode == u"QS") {
        const QString record = TrimBlanks(gstrRecordTypeCd);
        if (record == u"N") caption = QStringLiteral("New Business - Rating (Enquiry)");
        else if (record == u"E" || record == u"U") caption = QStringLiteral("Endorsement - Rating (Enquiry)");
        else if (record == u"R" || record == u"V") caption = QStringLiteral("Renewal - Rating (Enquiry)");
        else if (record == u"X") caption = QStringLiteral("Cancellation - Rating (Enquiry)");
    }
    form->setWindowTitle(ratingstateTranslated(caption));
}

void UpdateButtons(const GridRow& row) {
    RunGridRoutine(QStringLiteral("UpdateButtons"), true, 0, [&]() -> int {
        RatingScreen* screen = ratingScreen();
        if (!screen) return 0;
        QPushButton* add = screen->ratingButton(QStringLiteral("cmdAdd"));
        QPushButton* del = screen->ratingButton(QStringLiteral("cmdDelete"));
        // Both buttons must be there before either is touched; otherwise error 91, object not set,
        // is raised.
        if (!add || !del) RaiseGridError(91);
        del->setEnabled(!row.Deleted);
        // Enabled first because the L and C cases switch it off; without this a move from such a
        // row to another level would leave the button disabled.
        add->setEnabled(true);
        // The caption names the level an addition would create, one below the row's own: a P row
        // offers L, an S row offers R. Other level letters keep the caption already shown.
        const auto addTo = [](const char* level) { return GridLevelCommand(QStringLiteral("&Add"), QString::fromLatin1(level)); };
        switch (GridLevelLetter(row.Level)) {
            case 'P': add->setText(addTo("L")); break;
            case 'L':
                add->setText(addTo("S"));
                add->setEnabled(false);
                break;
            case 'S': add->setText(addTo("R")); break;
            case 'R': add->setText(addTo("C")); break;
            case 'C':
                add->setText(TranslateLabel(QStringLiteral("&Add")));
                add->setEnabled(false);
                break;
            default: break;
        }
        return 0;
    });
}

// Queries the status by reference number, iteration and issuing office, then shows it and sets
// glUWDecision from it. The query runs even without a rating screen, but the decision is then left
// alone, since the return comes before colourStatus.
void LoadUnderwritingStatus() {
    RatingScreen* screen = ratingScreen();
    QString status;
    SP_Begin(QStringLiteral("cl_cr_Get_polstat"));
    SP_AddParam(FixedWidth(gstrRefNo, 10));
    SP_AddParam(FixedWidth(gstrWipIterNo, 2));
    SP_AddParam(gstrPolicyIssOffCd);
    if (SP_Exec() == dbclient::SUCCEED) {
        if (SP_Results() == dbclient::SUCCEED) {
            // Each row overwrites the one before, so the last row's status counts. FAIL ends the
            // loop as well as NO_MORE_ROWS, or a broken read would go round without end.
            for (int rc = SP_NextRow(); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SP_NextRow())
                status = TrimBlanks(SP_Data(1));
        } else {
            forms::MsgBox(GetMessageText(kMsgNoStatusResult), forms::vbOKOnly | forms::vbExclamation,
                          ratingstateTranslated(QStringLiteral("Error Selecting Record(s)")));
        }
    }
    // Runs on every path, after a failed call too, so that no unread results stay on the shared
    // connection for the next command.
    SQL_FlushResults(giDBConn);
    if (!screen) return;
    QLabel* label = screen->lblUnderwStatus();
    // When the call failed or gave no row, status is still empty and the label is cleared.
    label->setText(status);
    colourStatus(label, label->text(), true);
}

// Takes the status from the general information screen instead of the database, and only for
// country code 132 outside quote mode. It answers 0 whether or not it set the label.
qint16 ShowPolicyStatusLabel() {
    if (gstrCountryCd != u"132" || !gstrQuoteMode.isEmpty()) return 0;
    RatingScreen* screen = ratingScreen();
    QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    auto* policyStatus = ginfo ? ginfo->findChild<QLineEdit*>(QStringLiteral("txtPolicyStatus")) : nullptr;
    if (!screen || !policyStatus) return 0;
    QLabel* label = screen->lblUnderwStatus();
    label->setText(policyStatus->text());
    // Capitals are used for the match only, so the label keeps the text as typed. The false leaves
    // glUWDecision as it was.
    colourStatus(label, label->text().toUpper(), false);
    return 0;
}

// Rewrites text in place and answers through the QVariant: kGridOk when there is something to
// show, kGridNoSuchRow for a blank cell, kGridFailed on an error. The caller has to tell the last
// two apart.
QVariant GridFormatCellValue(QString& text, int column, int row) {
    return RunGridRoutine(QStringLiteral("GridFormatCellValue"), false, QVariant(qint32(kGridFailed)), [&] {
        if (TrimBlanks(text).isEmpty()) return QVariant(qint32(kGridNoSuchRow));
        switch (column) {
            case kColLimits: text = limitsTip(text); break;
            case kColRate: {
                const std::optional<Currency> rate = cellNumber(text);
                // A rate that is zero or no number keeps the cell's own text and still counts as
                // kGridOk.
                if (!rate || rate->isZero()) break;
                // The spread row shows the worksheet's display line one above it.
                GridRow shown;
                if (GridGetPhysicalRow(qint16(row - 1), shown) != kGridOk) return QVariant(qint32(kGridFailed));
                // The user's own rate stands in for a base rate the server has not given.
                const Currency base = !shown.BaseRate.isZero() ? shown.BaseRate : shown.UserRate;
                text = QStringLiteral("Base Rate: ") + FormatNumberPattern(base, QStringLiteral("#0.0000"));
                break;
            }
            case kColDeductible: text = deductibleTip(text); break;
            case kColPremium: {
                // Unlike a deductible, a premium that is no number raises nothing and is shown as
                // it stands.
                const std::optional<Currency> premium = cellNumber(text);
                if (premium && !premium->isZero()) text = FormatNumberPattern(*premium, kAmountFormat);
                break;
            }
            default:
                // Columns 2 to 5 get a leading blank; the remaining columns pass through
                // unchanged.
                if (column >= 2 && column <= 5) text.prepend(u' ');
                break;
        }
        return QVariant(qint32(kGridOk));
    });
}

qint16 GridPlaceToolTip(forms::Grid* spread, QLabel* picture, float x, float y) {
    // A set flag turns the call away at once, and nothing further down can clear it, so it has to
    // be reset elsewhere before the next tip can appear.
    if (gbToolTipShown) return kGridOk;
    if (!spread || !picture) return kGridOk;
    // Reading a cell's text means making it the current cell, so the user's position is kept here,
    // outside the guarded routine, where it can still be put back after a failure within it.
    const int keptRow = spread->Row();
    const int keptCol = spread->Col();
    bool restore = false;
    const qint16 result = RunGridRoutine(QStringLiteral("GridPlaceToolTip"), false, kGridFailed, [&]() -> qint16 {
        picture->hide();
        gbToolTipShown = false;

        const Hit col = walkTo(x, spread->MaxCols(), spread->ColsFrozen(), spread->LeftCol(),
                               [&](int c) { return spread->ColWidth(c); });
        const Hit row = walkTo(y, spread->MaxRows(), kRowsFrozen, spread->TopRow(),
                               [&](int r) { return spread->RowHeight(r); });
        // Only one visible row passed means the pointer is on the heading. The flag is set
        // although no picture is shown, so further calls return early.
        if (row.passed == 1) {
            gbToolTipShown = true;
            return kGridOk;
        }

        // Set just before the current cell moves; the earlier returns have nothing to put back.
        restore = true;
        spread->setRow(row.index);
        spread->setCol(col.index);
        QString text = spread->Text();
        const qint32 formatted = GridFormatCellValue(text, col.index, row.index).toInt();
        // A failure leaves the flag false, so the next call tries again, whereas a blank cell sets
        // it and is not looked at again.
        if (formatted == kGridFailed) return kGridFailed;
        if (formatted != kGridOk) {
            gbToolTipShown = true;
            return kGridOk;
        }

        // The tip's lines are parted by a carriage return and line feed; QFontMetrics and the
        // label are given the plain line feed they break at.
        const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The text as the picture holds it: inside its border.
        const QSize textSize = QFontMetrics(picture->font()).size(0, shown) +
                               QSize(2 * picture->frameWidth(), 2 * picture->frameWidth());
        const int textWidth = textSize.width() * kTwipsPerPixel;
        const int textHeight = textSize.height() * kTwipsPerPixel;
        const int colWidth = spread->ColWidth(col.index);
        const int rowHeight = spread->RowHeight(row.index);
        // The tip covers at least its cell. In a column of 1500 twips, text of 80 pixels is 1200
        // twips and gives 1515; text of 120 pixels is 1800 and gives 1850.
        const int width = colWidth > textWidth ? colWidth + 15 : textWidth + 50;
        const int height = rowHeight > textHeight ? rowHeight + 25 : textHeight + 25;

        // Measured in the form, so that a tip near its right border ends 100 twips inside it.
        QWidget* form = spread->window();
        // The picture is moved in its parent's coordinates, so the cell is mapped to that parent.
        // Qt's mapTo requires the parent to be an ancestor of the spread.
        QWidget* host = picture->parentWidget() ? picture->parentWidget() : form;
        const int frame = spread->frameWidth();
        // Starting inside the frame matches the edges from walkTo, which count from the first
        // cell.
        const QPoint origin = spread->mapTo(host, QPoint(frame, frame)) * kTwipsPerPixel;
        int left = origin.x() + col.edge;
        // In a form 600 pixels wide, 9000 twips, a tip 1850 wide starting at 8000 would end at
        // 9850, so it moves to 9000 - 1850 - 100 = 7050. The lower bound 0 keeps the start of an
        // overly wide tip in view.
        if (left + width > form->frameGeometry().width() * kTwipsPerPixel)
            left = qMax(0, form->width() * kTwipsPerPixel - width - 100);

        // Amounts and rates end at the right, as in their cells.
        const bool rightAligned = col.index == kColRate || col.index == kColPremium;
        picture->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        // The 30 twips come to 2 pixels, keeping right-aligned figures off the border.
        picture->setContentsMargins(0, 0, rightAligned ? 30 / kTwipsPerPixel : 0, 0);
        picture->setText(shown);
        picture->resize(width / kTwipsPerPixel, height / kTwipsPerPixel);

        picture->move(left / kTwipsPerPixel, (origin.y() + row.edge) / kTwipsPerPixel);
        // Brings the picture above its sibling widgets, the spread among them if they share a
        // parent.
        picture->raise();
        picture->show();
        // Set last, so that an error while sizing or placing the picture does not mark the tip as
        // shown.
        gbToolTipShown = true;
        return kGridOk;
    });
    // Runs after failures as well, so looking at a cell does not move the user's current one.
    if (restore) {
        spread->setRow(keptRow);
        spread->setCol(keptCol);
    }
    return result;
}

}  // namespace koru
