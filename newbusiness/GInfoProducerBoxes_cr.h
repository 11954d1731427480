#pragma once
// Cores of the producer boxes of both general-information screens: a name box opens the producer
// search, a code box reads the producer by its code, and emptying a name asks whether the
// producer goes. On the full screen the producer a box takes is its slot's producer in the grid.

#include <QtGlobal>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

// slot: 0 main producer, 1 second producer, 2 additional producer.
bool ProducerName_GotFocus_Core(GInfoScreen& s, int slot);
bool ProducerName_KeyPress_Core(GInfoScreen& s, int slot, qint16& KeyAscii);
bool ProducerName_LostFocus_Core(GInfoScreen& s, int slot);
// A blank name closes and empties the slot's commission box.
bool ProducerName_Change_Core(GInfoScreen& s, int slot);
bool ProducerCode_Change_Core(GInfoScreen& s, int slot);
bool ProducerCode_KeyPress_Core(GInfoScreen& s, int slot, qint16& KeyAscii);
bool ProducerCode_LostFocus_Core(GInfoScreen& s);
// Full screen: what is typed into a slot's commission box is its Comm % in the producer grid.
bool ProducerCommission_Change_Core(GInfoScreen& s, int slot);

// The slot's boxes show the producer its record holds (empty for none), as the grid chose it.
void ShowSlotRecordInBoxes(GInfoScreen& s, int slot);

}  // namespace koru::GInfoML_cr
