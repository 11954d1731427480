#pragma once
// What both renewal review lists do alike: their grid's columns and claim colours, the decision
// written for a row, the decision buttons a selected renewal offers, a whole number from a cell,
// the producer search a key in the producer name box opens, and the close.

#include <QString>

#include <span>

class QLineEdit;
class QWidget;

namespace koru {

namespace forms {
class Grid;
}

// The claim text's colours (BGR): a prior claim blue, a new one or one after the quote red, on white.
constexpr qint32 kRenewalBlue = 0xFF0000;
constexpr qint32 kRenewalRed = 0x0000FF;
constexpr qint32 kRenewalWhite = 0xFFFFFF;

// A column of a review grid, from column 1.
struct RenewalColumn {
    const char* title;
    double width;  // in characters; 0 hides the column
    int result;    // result column it shows
    int align;
};

// The grid emptied to its title row with the columns' widths; column 0 hidden.
void LayOutRenewalColumns(forms::Grid& grid, std::span<const RenewalColumn> columns);

// The decision (a record type) written for the WIP, and the validation list of its answer shown;
// false when the server refused the command.
bool WriteRenewalDecision(const QString& wip, const QString& iteration, const QString& code);

// Close: the review code and the main menu's rights back, the screen unloaded.
void CloseRenewalReview(QWidget& screen);

// Issue Notice on a row whose notice is still pending: the user is told so (message 1113) and
// true comes back, nothing to be done; false for any other status.
bool RenewalNoticePending(const QString& status);

// A whole number from a cell; a text that is none counts as 0.
qint32 RenewalCellNumber(const QString& text);

// A released renewal ("R") offers the notice and, renewed before, Accept and Accept Now; any
// other offers Release, except an accepted one ("A").
void SetRenewalDecisionButtons(const QString& recordType, const QString& termCount, QWidget* notice, QWidget* accept,
                               QWidget* acceptNow, QWidget* release);

// The key typed into the producer name box opens the producer search (only while no code is
// in the value box); the producer picked fills both boxes and the focus moves to next. The key
// never reaches the box.
void TypedProducerSearch(QLineEdit* code, QLineEdit* name, QWidget* next, qint16& keyAscii);

}  // namespace koru
