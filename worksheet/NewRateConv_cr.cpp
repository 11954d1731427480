/*
 * Turns the money columns of the rating sheet into the display currency and back. The first
 * conversion reads the cells into base amounts, eight slots a line, and keeps limits written with
 * slashes in separate lists of three parts each. Later changes start from these base amounts, so
 * rounding does not add up from one currency to the next. Results are matched by position alone,
 * so reading and writing must walk the lines and columns in the same order. The form's
 * m_lConvRetCode tells the caller how a run ended.
 */
#include "worksheet/NewRateConv_cr.h"

#include "common/globals.h"
#include "common/services/display_currency.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/griddisplay.h"
#include "worksheet/ratingstate.h"

#include <QPushButton>

#include <algorithm>
#include <vector>
#include "worksheet/worksheet_constants.h"

namespace koru::NewRate_cr {

namespace {

constexpr qint32 kMsgPartInvalid = 10359;
constexpr qint32 kMsgPartInvalidEnd = 10361;
constexpr long kTypeMismatch = 13;
// Must equal the length of kConvColumns, as every slot index is built from it.
constexpr int kSlotsPerLine = 8;
constexpr int kLimitsCol = 6;
constexpr int kShareLimitsCol = 11;

// A failed component call: its box is shown, its code is the run's result.
struct ConversionFailed {
    qint32 code;
};

// Reads with the decimal and thousands marks in force; a text that is no amount gives no value,
// and the caller decides what that means.
std::optional<Currency> number(const QString& text) {
    return Currency::parse(text.trimmed(), DecimalMark(), ThousandsMark());
}

// A cell's amount: 0 for an empty cell; a text that is no amount ends the run.
Currency cellAmount(const QString& text) {
    if (text.trimmed().isEmpty()) return Currency();
    if (const std::optional<Currency> v = number(text)) return *v;
    throw RuntimeError(kTypeMismatch, QStringLiteral("Type mismatch: '%1' is not an amount.").arg(text.trimmed()));
}

// The deductible's amount: between its two leading characters and its first "/". A deductible
// held as a bare amount converts whole; a text without one is shown as it is.
std::optional<Currency> deductibleAmount(const QString& text) {
    if (text.isEmpty()) return Currency();
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) return number(text);
    // In AB500/1 the slash is at index 5, so three characters from index 2 give 500. With a slash
    // at index 0 or 1 the length is held at 0 and the amount is zero.
    const QString part = text.mid(2, qMax<qsizetype>(0, slash - 2)).trimmed();
    return part.isEmpty() ? Currency() : cellAmount(part);
}

// Puts the amount back where deductibleAmount found it: AB500/1 keeps AB and /1 around the new
// amount. A text that is neither split nor a number is returned unchanged, so the zero kept in its
// slot never shows.
QString deductibleText(const QString& shown, const Currency& amount) {
    if (shown.isEmpty()) return shown;
    const qsizetype slash = shown.indexOf(u'/');
    if (slash < 0) return number(shown) ? StandardText(amount) : shown;
    return shown.left(2) + StandardText(amount) + shown.mid(slash).trimmed();
}

// Every amount, thirty to a call; the results at the same positions. The worksheet sends no
// call for a list it has nothing in (no split limits, say).
std::vector<Currency> convertAll(const std::vector<Currency>& amounts, qint32& retCode) {
    std::vector<Currency> out;
    if (amounts.empty()) return out;
    const qint32 rc = ConvertToDisplayCurrencyInBlocks(amounts, out);
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        // Thrown after its box, so trapped() only stores the code and shows no second one.
        throw ConversionFailed{rc};
    }
    retCode = 0;
    return out;
}

QString splitText(const std::vector<Currency>& parts, size_t& next) {
    // A part past the end of the list counts as zero. The first two parts are always written and
    // the third only when it is not zero, but the position moves on by three either way, because
    // three parts were stored for the cell.
    const auto part = [&](size_t i) { return i < parts.size() ? parts[i] : Currency(); };
    QString text = StandardText(part(next)) + u'/' + StandardText(part(next + 1));
    if (!part(next + 2).isZero()) text += u'/' + StandardText(part(next + 2));
    next += 3;
    return text;
}

// The texts of every line from the slot amounts and the split parts, written only when all are made.
void writeBack(frmNewRate& s, const std::vector<Currency>& slots, const std::vector<Currency>& limitParts,
               const std::vector<Currency>& shareParts) {
    forms::Grid* grid = s.sprRating();
    const int lines = grid->MaxRows();
    // The new texts are built from what the cells still show, so no cell may be overwritten until
    // this pass is over.
    QVector<QStringList> texts(lines);
    size_t nextLimit = 0, nextShare = 0;
    for (int line = 1; line <= lines; ++line) {
        QStringList& row = texts[line - 1];
        for (int k = 0; k < kSlotsPerLine; ++k) {
            const int col = kConvColumns[k];
            const QString shown = grid->TextMatrix(line, col);
            const size_t slot = size_t((line - 1) * kSlotsPerLine + k);
            const Currency amount = slot < slots.size() ? slots[slot] : Currency();
            // The same test as in SubNewRateXQ5Conv, and it has to stay the same: a cell judged
            // differently here would shift the parts of all later cells. It also holds on a second
            // conversion, since splitText always writes a slash.
            if ((col == kLimitsCol || col == kShareLimitsCol) && shown.contains(u'/'))
                row << splitText(col == kLimitsCol ? limitParts : shareParts, col == kLimitsCol ? nextLimit : nextShare);
            else if (col == kDeductibleCol)
                row << deductibleText(shown, amount);
            else
                row << (shown.isEmpty() ? shown : StandardText(amount));
        }
    }
    for (int line = 1; line <= lines; ++line)
        for (int k = 0; k < kSlotsPerLine; ++k) grid->setTextMatrix(line, kConvColumns[k], texts[line - 1][k]);
}

// Runs one conversion routine under its trap: a failure leaves a non-zero code for the caller.
template <typename Body>
void trapped(frmNewRate& s, Body body) {
    // Only these two kinds of failure are caught; any other exception passes on to the caller.
    try {
        body();
    } catch (const ConversionFailed& failed) {
        s.m_lConvRetCode = failed.code;
    } catch (const RuntimeError& e) {
        forms::ShowErrorNumberBox(e.number(), e.description());
        // An error numbered 0 would read as success, so it is stored as a type mismatch.
        s.m_lConvRetCode = qint32(e.number() != 0 ? e.number() : kTypeMismatch);
    }
}

void lockAmounts(forms::Grid* grid, bool locked) {
    // A block needs at least one line and a sheet that reaches the limits column; the protection
    // is set in any case.
    if (grid->MaxRows() >= 1 && grid->MaxCols() >= kLimitsCol)
        grid->LockBlock(1, kLimitsCol, grid->MaxRows(), grid->MaxCols(), locked);
    grid->setProtect(locked);
}

void setNewBusinessRowCommands(frmNewRate& s, bool enabled) {
    if (gstrAppMode != u"NS") return;
    s.cmdAdd->setEnabled(enabled);
    s.cmdDelete->setEnabled(enabled);
    s.cmdCopyLoc->setEnabled(enabled);
}

}  // namespace

void ParseLiabForConv(const QString& strLiab, Currency& cLiabOcc, Currency& cLiabAgg, Currency& cLiabOther) {
    // Zeroed first, so parts that are blank or come after an invalid one are zero for the caller.
    // With 100/200/ the third part is empty and stays 0; with 1/2/3/4 it is 3/4, which is no
    // amount.
    cLiabOcc = cLiabAgg = cLiabOther = Currency();
    if (strLiab.isEmpty()) return;
    const qsizetype first = strLiab.indexOf(u'/');
    const QString occ = first < 0 ? strLiab : strLiab.left(first);
    QString agg, other;
    if (first >= 0) {
        const QString rest = strLiab.mid(first + 1);
        const qsizetype second = rest.indexOf(u'/');
        agg = second < 0 ? rest : rest.left(second);
        if (second >= 0) other = rest.mid(second + 1);
    }
    // Each part in turn; the first that is no amount is said and ends the reading.
    for (auto [part, target] : {std::pair{occ, &cLiabOcc}, std::pair{agg, &cLiabAgg}, std::pair{other, &cLiabOther}}) {
        const QString t = part.trimmed();
        if (t.isEmpty()) continue;
        const std::optional<Currency> v = number(t);
        if (!v) {
            forms::MsgBox(GetMessageText(kMsgPartInvalid) + u'\'' + t + u'\'' + GetMessageText(kMsgPartInvalidEnd),
                          forms::vbOKOnly);
            return;
        }
        *target = *v;
    }
}

void SubNewRateXQ5Conv(frmNewRate& s) {
    trapped(s, [&] {
        forms::Grid* grid = s.sprRating();
        const int lines = grid->MaxRows();
        std::vector<Currency> base(size_t(lines * kSlotsPerLine + 1));
        std::vector<Currency> limitParts, shareParts;
        for (int line = 1; line <= lines; ++line) {
            for (int k = 0; k < kSlotsPerLine; ++k) {
                const int col = kConvColumns[k];
                const QString text = grid->TextMatrix(line, col);
                Currency& slot = base[size_t((line - 1) * kSlotsPerLine + k)];
                if ((col == kLimitsCol || col == kShareLimitsCol) && text.contains(u'/')) {
                    Currency occ, agg, other;
                    ParseLiabForConv(text, occ, agg, other);
                    auto& parts = col == kLimitsCol ? limitParts : shareParts;
                    parts.insert(parts.end(), {occ, agg, other});
                } else if (col == kDeductibleCol) {
                    // A deductible in words goes in as zero, to keep its slot filled and the
                    // positions right.
                    slot = deductibleAmount(text).value_or(Currency());
                } else {
                    slot = cellAmount(text);
                }
            }
        }
        // The spare slot is kept, not sent.
        const std::vector<Currency> lineSlots(base.begin(), base.end() - 1);
        std::vector<Currency> converted = convertAll(lineSlots, s.m_lConvRetCode);
        // Fills the spare slot again so that both lists on the form have the same length.
        converted.push_back(Currency());
        const std::vector<Currency> limitsConverted = convertAll(limitParts, s.m_lConvRetCode);
        const std::vector<Currency> sharesConverted = convertAll(shareParts, s.m_lConvRetCode);
        writeBack(s, converted, limitsConverted, sharesConverted);
        // The lists are stored after the sheet has been written, so a failure further up leaves
        // the form's earlier base amounts alone.
        s.m_dBaseAmt = std::move(base);
        s.m_dConvAmt = std::move(converted);
        s.m_dLimitParts = std::move(limitParts);
        s.m_dShareLimitParts = std::move(shareParts);
        s.m_lConvRetCode = 0;
    });
}

void SubNewRateXQ5Conv2(frmNewRate& s) {
    trapped(s, [&] {
        // Back to the policy currency: no call is needed, as the kept amounts are written as they
        // are.
        if (gstrDispCurCd.trimmed() == gstrPrevDispCurCd.trimmed()) {
            writeBack(s, s.m_dBaseAmt, s.m_dLimitParts, s.m_dShareLimitParts);
            SetRatingCaption(&s);
            gbConvertDispCur = false;
            s.m_lConvRetCode = 0;
            lockAmounts(s.sprRating(), false);
            EnableRateButton(QStringLiteral("cmdRate"), 4, true);
            EnableRateButton(QStringLiteral("cmdReins"), 6, true);
            if (gstrAppMode == u"NS") s.cmdSave->setEnabled(true);
            setNewBusinessRowCommands(s, true);
            return;
        }
        // The spare slot goes along here, and a zero at the end disturbs no position.
        const std::vector<Currency> converted = convertAll(s.m_dBaseAmt, s.m_lConvRetCode);
        const std::vector<Currency> limitsConverted = convertAll(s.m_dLimitParts, s.m_lConvRetCode);
        const std::vector<Currency> sharesConverted = convertAll(s.m_dShareLimitParts, s.m_lConvRetCode);
        writeBack(s, converted, limitsConverted, sharesConverted);
        // Only the converted list is replaced; the base amounts stay in the policy currency for
        // the next change.
        s.m_dConvAmt = converted;
        s.m_lConvRetCode = 0;
    });
}

void DisableCtlsForConv(frmNewRate& s) {
    if (!gbConvertDispCur) return;
    // Outside mode QS a sheet whose cmdOK is disabled is left as it is; in QS the button does not
    // count.
    if (gstrAppMode != u"QS" && !s.cmdOK->isEnabled()) return;
    lockAmounts(s.sprRating(), true);
    s.cmdSave->setEnabled(false);
    EnableRateButton(QStringLiteral("cmdRate"), 4, false);
    EnableRateButton(QStringLiteral("cmdReins"), 6, false);
    setNewBusinessRowCommands(s, false);
}

}  // namespace koru::NewRate_cr
