#pragma once
// What both renewal review lists do alike: the decision buttons a selected renewal offers, a
// whole number from a cell, and the producer search a key in the producer name box opens.

#include <QString>

class QLineEdit;
class QWidget;

namespace koru {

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
